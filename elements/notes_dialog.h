#pragma once
// Notes: a single note labelled 注：, or notes numbered 注 1：, 注 2：, … that
// start a new numbering or continue the previous one. The table dialog numbers
// the notes row of a new table the same way.
#include "elements/option_dialog.h"
#include "word/model/text.h"

namespace elements {

inline constexpr const char16_t* kSingleNoteStyle = u"注：";
inline constexpr const char16_t* kNumberedNoteStyle = u"注×：";
inline constexpr int kSingleNoteTemplate = 3;
inline constexpr int kNoteNumberingTemplate = 4;

// Gives the selection's paragraphs the note style and its label or numbering.
// A missing style is reported, defined and the step tried again (twice at
// most in one call); any other failure is reported and ends the routine.
void ApplyNoteNumbering(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious);

// The dialog 注.
class frmZu : public OptionDialog {
 public:
  explicit frmZu(word::Application& app);
  void cmdOk_Click();
};

}  // namespace elements
