#pragma once
// The table dialog 插入表格: the table caption (body or annex by the writing
// mode) with its title, an optional unit line, a bordered table of the given
// rows and columns in 宋体 9 pt and, on request, a last row merged into one
// cell for the table's notes. The counts are checked before the document is
// touched; a count the table cannot take is refused with a message and the
// dialog stays.
#include <functional>
#include <optional>

#include "word/shell/forms/form.h"

namespace component {
class Module;
}

namespace elements {

// The counts the dialog takes: rows up to what a table holds, columns up to
// what the column spin button offers.
inline constexpr int kMaxDialogColumns = 23;
inline constexpr int kMaxRowSpin = 1000;
inline constexpr char16_t kTableInTableMessage[] = u"请不要在表中插入表";
inline constexpr char16_t kBadRowCountMessage[] = u"行数应为 1 到 32767 之间的整数！";
inline constexpr char16_t kBadColumnCountMessage[] = u"列数应为 1 到 23 之间的整数！";
inline constexpr char16_t kNotesNeedTwoRowsMessage[] = u"表中有注时，表格至少应有 2 行！";
// The message for a table whose document could no longer be saved (the
// number is the limit on a document's cells).
word::Text TableTooLargeMessage();

// What the dialog takes from the component above it: the module, for the busy
// bracket, and the reader of the writing mode (raises when it cannot be read).
struct TableDialogServices {
  component::Module* module = nullptr;
  std::function<int()> writingMode;
};

// The number a box holds: blanks around it, a sign, a decimal point, digit
// grouping and an exponent allowed; nothing for an empty box or other text.
std::optional<double> BoxNumber(const word::Text& text);

class tablefrm : public word::Form {
 public:
  explicit tablefrm(word::Application& app);

  void Attach(TableDialogServices services) { services_ = std::move(services); }

  void SpinButton1_Change();
  void SpinButton2_Change();
  void Textrow_BeforeUpdate();
  void Textcol_BeforeUpdate();
  void Checkzu_Click();
  void CommandButton1_Click();
  void CommandButton2_Click() { Unload(); }

 private:
  // The counts as whole numbers, or a message and nothing when one is refused.
  bool CountsAccepted(int& rows, int& columns);
  void EnableNotesBox();
  void BuildTableBlock(int rows, int columns);

  TableDialogServices services_;
};

}  // namespace elements
