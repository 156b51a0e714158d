#pragma once
// Clause footnotes: marks 1）, 2）, … that are the footnotes' places among all
// the document's footnotes. The marks are custom, so the word processor never
// renumbers them; after each insertion, and on request, they are brought back
// into order in place (each footnote keeps its text, formatting and fields).
#include "elements/option_dialog.h"
#include "word/model/text.h"

namespace component {
class Module;
}

namespace elements {

inline constexpr const char16_t* kClauseFootnoteStyle = u"条文脚注";
inline constexpr const char16_t* kFootnoteInFootnoteMessage = u"不能在脚注中插入脚注！";
// Thirteen box-drawing lines in place of the separator line.
inline constexpr const char16_t* kClauseFootnoteSeparator = u"─────────────";

// The mark of the footnote at `index`: "3）".
word::Text ClauseFootnoteMark(int index);

// Inserts a clause footnote behind the selection and leaves the cursor in its
// text; the marks are renumbered when other footnotes exist.
void InsertClauseFootnote(component::Module& m);
// Gives every footnote whose mark differs the mark of its place; the selection stays.
void RenumberClauseFootnotes(component::Module& m);

// The dialog 条文的脚注.
class frmJZ : public OptionDialog {
 public:
  explicit frmJZ(word::Application& app);
  void cmdOk_Click();
  void MakeJZOrder();
};

}  // namespace elements
