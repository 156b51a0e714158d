#pragma once
// Reading the standard's information record back into an information form's
// controls: the information dialog reads the active document's record when it
// opens, the earlier-layout loader reads an old document's into the wizard.
#include <functional>

#include "standardinfo/info_fields.h"
#include "standardinfo/record_values.h"

namespace standardinfo {

enum class RecordReader { kInfoDialog, kEarlierLayoutLoader };

// What the information dialog remembers of the record as it was read.
struct RecordAsRead {
  word::Text mOldNumber;
  bool mOldDoubleSided = true;
};

// Reads `variables` (the document's, in collection order) into the controls.
// A direct read of a variable the document lacks fails: onReadFailure hears of
// it (the loader reports it) and the control keeps what it had.
RecordAsRead ReadRecord(const std::vector<Variable>& variables, InfoFields& fields, RecordReader reader,
                        const std::function<void(word::TextView name)>& onReadFailure = {});

}  // namespace standardinfo
