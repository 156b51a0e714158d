#pragma once
// List items: first-level items with a dash, a dot or a letter a）, b）, …, and
// second-level items numbered 1）, 2）, … or with a dash or a dot. Lettered and
// numbered items start a new list or continue the previous one.
#include "elements/option_dialog.h"
#include "word/model/text.h"

namespace elements {

inline constexpr int kLetterItemTemplate = 6;
inline constexpr int kDigitItemTemplate = 7;

// Gives the selection's paragraphs a style whose mark comes with the style.
void bzInsertLx(word::Application& app, const word::Text& style);
// Gives them 列项a or 二列项1 and lettering or numbering from the template.
void bzInsertLxNum(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious);

// The dialog 列项.
class frmLX : public OptionDialog {
 public:
  explicit frmLX(word::Application& app);
  void cmdOk_Click();
};

}  // namespace elements
