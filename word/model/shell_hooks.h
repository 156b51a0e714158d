#pragma once
// What the document model tells the user interface around it, and the one
// setting of it the model reads. The platform answers; the model never sees the
// user interface itself.
#include "word/model/para_props.h"

namespace word {

// Identifies a document to the platform (its address, given by the model).
using DocumentKey = const void*;

class ShellHooks {
 public:
  virtual ~ShellHooks() = default;
  // A document closed: its window and its command bars go.
  virtual void RemoveDocument(DocumentKey doc) = 0;
  // A text box was added: the word processor shows its text-box bar.
  virtual void TextBoxAdded() = 0;
  // The border a new table or border line gets (the application's options).
  virtual BorderData DefaultBorder() const = 0;
  // Tells the user something they should know before going on (what an
  // opened file holds that a save cannot keep).
  virtual void Notice(const Text& message) = 0;

 protected:
  ShellHooks() = default;
  ShellHooks(const ShellHooks&) = default;
  ShellHooks& operator=(const ShellHooks&) = default;
};

}  // namespace word
