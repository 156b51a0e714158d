#pragma once
// Footnotes of a figure or a table: paragraphs led by a superscript letter a,
// b, c, … that start a new lettering or continue the previous one. The mark in
// the figure or table itself is the user's to place.
#include "elements/option_dialog.h"

namespace elements {

inline constexpr const char16_t* kFigureFootnoteStyle = u"图表脚注";
inline constexpr int kFigureFootnoteTemplate = 5;

// Gives the selection's paragraphs the style and the lettering.
void bzInsertTableFootnotes(word::Application& app, bool continuePrevious);

// The dialog 图表脚注.
class frmTTJZ : public OptionDialog {
 public:
  explicit frmTTJZ(word::Application& app);
  void cmdOk_Click();
};

}  // namespace elements
