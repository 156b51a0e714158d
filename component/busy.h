#pragma once
// The busy bracket: wait cursor and screen updating off for a long operation,
// then back. It does not count: one EndBusy ends any number of BeginBusy calls.
#include "word/model/scope_guard.h"

namespace component {

class Module;

// Wait cursor, then screen updating off. Raises when the word processor is not
// attached yet; the cursor may then already be the wait cursor.
void BeginBusy(Module& m);
// Normal cursor, then screen updating on.
void EndBusy(Module& m);

// Opens the bracket and closes it on every way out of the scope, the way out by
// a failure included:
//   BusyBracket busy(m);
class BusyBracket {
 public:
  explicit BusyBracket(Module& m);
  BusyBracket(const BusyBracket&) = delete;
  BusyBracket& operator=(const BusyBracket&) = delete;

 private:
  word::ScopeGuard close_;
};

}  // namespace component
