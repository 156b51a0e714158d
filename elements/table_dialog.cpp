#include "elements/table_dialog.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "component/busy.h"
#include "elements/captions.h"
#include "elements/notes_dialog.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/model/tables.h"
#include "word/model/units.h"
#include "word/ooxml/limits.h"
#include "word/shell/dialog_host.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"

namespace elements {

namespace {

using word::Text;

constexpr int kAnnexModes = 2;  // writing modes above this are the annexes'
constexpr int kRightAligned = 2;
constexpr int kOuterWidth = 8;  // 1 pt
constexpr int kInnerWidth = 4;  // 0.5 pt
constexpr int kBlack = 1;
constexpr int kOuterBorders[] = {-1, -2, -3, -4};
constexpr int kInnerBorders[] = {-5, -6};
constexpr std::size_t kMaxBoxDigits = 64;

struct ControlPlace {
  double left, top, width, height;
  int tab;
};

void Place(word::Control& c, const ControlPlace& p) {
  c.Move(p.left, p.top, p.width, p.height);
  c.SetTabIndex(p.tab);
  c.SetFontName(u"宋体");
  c.SetFontSize(9);
}

void BuildTableLayout(word::Form& f) {
  const std::pair<const char16_t*, const char16_t*> labels[] = {
      {u"Label1", u"行数"}, {u"Label2", u"列数"}, {u"Label3", u"表格标题"}, {u"Label4", u"表中单位"}};
  int row = 0;
  for (auto [name, caption] : labels) {
    auto& label = f.Add<word::Label>(name);
    label.SetCaption(caption);
    Place(label, {8, 10 + 28.0 * row, 45, 14, 12 + row});
    ++row;
  }
  auto& rows = f.Add<word::TextBox>(u"Textrow");
  rows.SetText(u"1");
  Place(rows, {56, 8, 60, 18, 0});
  auto& rowSpin = f.Add<word::SpinButton>(u"SpinButton1");
  rowSpin.SetMin(1);
  rowSpin.SetMax(kMaxRowSpin);
  rowSpin.SetValue(1);
  Place(rowSpin, {117, 8, 12, 18, 5});
  auto& cols = f.Add<word::TextBox>(u"Textcol");
  cols.SetText(u"1");
  Place(cols, {56, 36, 60, 18, 1});
  auto& colSpin = f.Add<word::SpinButton>(u"SpinButton2");
  colSpin.SetMin(1);
  colSpin.SetMax(kMaxDialogColumns);
  colSpin.SetValue(1);
  Place(colSpin, {117, 36, 12, 18, 6});
  Place(f.Add<word::TextBox>(u"Textbt"), {56, 64, 150, 18, 2});
  Place(f.Add<word::TextBox>(u"TxtUnit"), {56, 92, 150, 18, 16});

  auto& frame1 = f.Add<word::FormFrame>(u"Frame1");
  Place(frame1, {8, 122, 266, 66, 7});
  auto& notes = f.Add<word::CheckBox>(u"Checkzu", &frame1);
  notes.SetCaption(u"表中有注");
  Place(notes, {8, 8, 80, 16, 8});
  auto& frame2 = f.Add<word::FormFrame>(u"Frame2", &frame1);
  Place(frame2, {96, 4, 160, 50, 9});
  auto& single = f.Add<word::OptionButton>(u"OpbSingle", &frame2);
  single.SetCaption(u"单注");
  Place(single, {8, 6, 60, 16, 10});
  auto& lot = f.Add<word::OptionButton>(u"OpbLot", &frame2);
  lot.SetCaption(u"多注");
  Place(lot, {8, 26, 60, 16, 11});
  single.SetValue(true);
  single.SetEnabled(false);
  lot.SetEnabled(false);

  auto& ok = f.Add<word::CommandButton>(u"CommandButton1");
  ok.SetCaption(u"确定");
  Place(ok, {214, 8, 60, 22, 3});
  auto& cancel = f.Add<word::CommandButton>(u"CommandButton2");
  cancel.SetCaption(u"取消");
  Place(cancel, {214, 36, 60, 22, 4});
}

// A whole number within [1, max], or nothing.
std::optional<int> Count(const Text& text, int max) {
  auto n = BoxNumber(text);
  if (!n || *n != std::floor(*n) || *n < 1 || *n > max) return std::nullopt;
  return static_cast<int>(*n);
}

// The steps of a table block in turn, each reporting its failure and going
// on: the caption above the table, the unit line, the table with its font and
// borders, and the notes row. The selection is taken in each step: without a
// document each step fails and is reported.
class TableBlock {
 public:
  TableBlock(word::Application& app, const TableDialogServices& services)
      : app_(app), services_(services), report_([&app](const word::Error& e) {
          app.Platform().MsgBox(word::Num(e.Number()) + e.Description());
        }) {}

  const word::ErrorReport& Report() const { return report_; }

  // A new paragraph behind a paragraph that holds text, the caption as the
  // writing mode numbers it, the title behind it, then a paragraph of body text.
  std::vector<word::Step> CaptionSteps(const Text& title) {
    return {
        [this] {
          if (Test([this] {
                word::Range first = Sel().Paragraphs().Item(1).Range();
                return !word::Range(&first.Document(), &first.StoryRef(), first.Start(), first.End() - 1)
                            .Text()
                            .empty();
              })) {
            Sel().InsertParagraphAfter();
            Sel().Collapse(word::wd::kCollapseEnd);
          } else {
            Sel().Collapse(word::wd::kCollapseStart);
          }
        },
        [this] {
          if (Test([this] { return services_.writingMode() <= kAnnexModes; })) {
            InsertTableCaption(app_);
          } else {
            InsertAnnexTableCaption(app_);
          }
          Sel().Collapse(word::wd::kCollapseEnd);
        },
        [this, title] {
          if (title.empty()) return;
          Sel().TypeText(u"  " + title);
          Sel().Collapse(word::wd::kCollapseEnd);
        },
        [this] { Sel().TypeParagraph(); },
        [this] { Sel().SetStyle(u"正文"); },
    };
  }

  // "单位为…" right-aligned in small print above the table, when a unit is given.
  word::Step UnitLine(const Text& unit) {
    return [this, unit] {
      if (unit.empty()) return;
      word::RunSteps(
          {
              [&] { Sel().InsertAfter(u"单位为" + unit); },
              [&] {
                Sel().Font().SetSize(9);
                Sel().Font().SetName(u"宋体");
              },
              [&] {
                word::ParagraphFormat pf = Sel().Paragraphs().Item(1).Range().ParagraphFormat();
                pf.SetAlignment(kRightAligned);
                pf.SetRightIndent(word::MillimetersToPoints(1));
              },
              [&] { Sel().Collapse(word::wd::kCollapseEnd); },
              [&] { Sel().TypeParagraph(); },
              [&] { Sel().SetStyle(u"正文"); },
          },
          report_);
    };
  }

  // The table, its text in small print, and its borders drawn on itself.
  std::vector<word::Step> TableSteps(int rows, int columns) {
    return {
        [this, rows, columns] { table_ = app_.ActiveDocument().Tables().Add(Sel().Range(), rows, columns); },
        [this] {
          TheTable().Select();
          Sel().Font().SetName(u"宋体");
          Sel().Font().SetSize(9);
        },
        [this] { Borders({kOuterBorders[0], kOuterBorders[1], kOuterBorders[2], kOuterBorders[3]}, kOuterWidth); },
        [this, rows, columns] {
          if (rows > 1 || columns > 1) Borders({kInnerBorders[0], kInnerBorders[1]}, kInnerWidth);
        },
    };
  }

  // The last row merged into one cell for the notes, numbered or single; without
  // notes the selection collapses.
  word::Step NotesRow(bool notes, bool numberedNotes) {
    return [this, notes, numberedNotes] {
      if (!notes) {
        Sel().Collapse();
        return;
      }
      word::RunSteps(
          {
              [&] { TheTable().Rows().Last().Cells().Merge(); },
              [&] {
                TheTable().Rows().Last().Range().Select();
                Sel().Collapse(word::wd::kCollapseStart);
              },
              [&] {
                if (numberedNotes) {
                  ApplyNoteNumbering(app_, kNumberedNoteStyle, kNoteNumberingTemplate, false);
                } else {
                  ApplyNoteNumbering(app_, kSingleNoteStyle, kSingleNoteTemplate, true);
                }
              },
          },
          report_);
    };
  }

 private:
  word::Selection& Sel() { return app_.Selection(); }

  // A test that fails is reported and the branch a passing test leads to runs.
  bool Test(const std::function<bool()>& test) {
    bool result = true;
    word::TryStep([&] { result = test(); }, report_);
    return result;
  }

  word::Table& TheTable() {
    if (!table_) word::Raise(word::err::kMemberMissing);
    return *table_;
  }

  void Borders(std::initializer_list<int> which, int width) {
    const int lineStyle = app_.Platform().Options().DefaultBorderLineStyle;
    for (int index : which) {
      word::Border b = TheTable().Borders().Item(index);
      b.SetLineStyle(lineStyle);
      b.SetLineWidth(width);
      b.SetColorIndex(kBlack);
    }
  }

  word::Application& app_;
  const TableDialogServices& services_;
  word::ErrorReport report_;
  std::optional<word::Table> table_;
};

}  // namespace

std::optional<double> BoxNumber(const Text& text) {
  const Text trimmed = word::Trim(text);
  if (trimmed.empty() || trimmed.size() > kMaxBoxDigits) return std::nullopt;
  std::string ascii;
  for (char16_t c : trimmed) {
    if (c == u',') continue;  // digit grouping
    if (c > 0x7F || c == u' ') return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  if (ascii.empty() || ascii.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  if (ascii.find_first_of("xXpP") != std::string::npos) return std::nullopt;  // no hexadecimal
  char* end = nullptr;
  const double value = std::strtod(ascii.c_str(), &end);
  if (end != ascii.c_str() + ascii.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

tablefrm::tablefrm(word::Application& app) : word::Form(app, u"tablefrm") {
  SetCaption(u"插入表格");
  BuildTableLayout(*this);
  Controls(u"SpinButton1").Change = [this] { SpinButton1_Change(); };
  Controls(u"SpinButton2").Change = [this] { SpinButton2_Change(); };
  Controls(u"Textrow").BeforeUpdate = [this](bool&) { Textrow_BeforeUpdate(); };
  Controls(u"Textcol").BeforeUpdate = [this](bool&) { Textcol_BeforeUpdate(); };
  Controls(u"Checkzu").Click = [this] { Checkzu_Click(); };
  Controls(u"CommandButton1").Click = [this] { CommandButton1_Click(); };
  Controls(u"CommandButton2").Click = [this] { CommandButton2_Click(); };
}

void tablefrm::EnableNotesBox() {
  auto n = BoxNumber(Controls<word::TextBox>(u"Textrow").Text());
  Controls(u"Checkzu").SetEnabled(n && *n >= 2);
}

void tablefrm::SpinButton1_Change() {
  Controls<word::TextBox>(u"Textrow").SetText(word::Num(Controls<word::SpinButton>(u"SpinButton1").Value()));
  EnableNotesBox();
}

void tablefrm::SpinButton2_Change() {
  Controls<word::TextBox>(u"Textcol").SetText(word::Num(Controls<word::SpinButton>(u"SpinButton2").Value()));
}

void tablefrm::Textrow_BeforeUpdate() {
  auto& box = Controls<word::TextBox>(u"Textrow");
  if (!BoxNumber(box.Text())) box.SetText(u"1");
  EnableNotesBox();
}

void tablefrm::Textcol_BeforeUpdate() {
  auto& box = Controls<word::TextBox>(u"Textcol");
  auto n = BoxNumber(box.Text());
  if (!n) {
    box.SetText(u"1");
  } else if (*n > kMaxDialogColumns) {
    box.SetText(word::Num(kMaxDialogColumns));
  }
}

void tablefrm::Checkzu_Click() {
  const bool ticked = Controls<word::CheckBox>(u"Checkzu").Value();
  Controls(u"OpbSingle").SetEnabled(ticked);
  Controls(u"OpbLot").SetEnabled(ticked);
  if (ticked) Controls<word::OptionButton>(u"OpbSingle").SetValue(true);
}

word::Text TableTooLargeMessage() {
  return u"表格过大：一个文档的表格共至多 " + word::FromUtf8(std::to_string(word::ooxml::kLimits.max_cells)) +
         u" 个单元格，插入这样的表格后文档将无法保存！";
}

bool tablefrm::CountsAccepted(int& rows, int& columns) {
  auto refuse = [this](const word::Text& message, const char16_t* box) {
    App().Platform().MsgBox(message, word::mb::kExclamation);
    Controls(box).SetFocus();
    return false;
  };
  auto r = Count(Controls<word::TextBox>(u"Textrow").Text(), word::kMaxTableRows);
  if (!r) return refuse(kBadRowCountMessage, u"Textrow");
  auto c = Count(Controls<word::TextBox>(u"Textcol").Text(), kMaxDialogColumns);
  if (!c) return refuse(kBadColumnCountMessage, u"Textcol");
  // A notes row is the last of at least two: a one-row table has none to spare.
  if (Controls<word::CheckBox>(u"Checkzu").Value() && *r < 2) return refuse(kNotesNeedTwoRowsMessage, u"Textrow");
  if (App().Documents().Count() > 0 && !word::ooxml::TableFitsInDocument(App().ActiveDocument().Data(), *r, *c)) {
    return refuse(TableTooLargeMessage(), u"Textrow");
  }
  rows = *r;
  columns = *c;
  return true;
}

void tablefrm::CommandButton1_Click() {
  int rows = 0;
  int columns = 0;
  if (!CountsAccepted(rows, columns)) return;
  word::ScopeGuard unload([this] { Unload(); });
  BuildTableBlock(rows, columns);
}

void tablefrm::BuildTableBlock(int rows, int columns) {
  if (services_.module == nullptr) word::Raise(word::err::kObjectNotSet);
  component::BusyBracket busy(*services_.module);
  TableBlock block(App(), services_);
  std::vector<word::Step> steps = block.CaptionSteps(Controls<word::TextBox>(u"Textbt").Value());
  steps.push_back(block.UnitLine(word::Trim(Controls<word::TextBox>(u"TxtUnit").Text())));
  for (auto& step : block.TableSteps(rows, columns)) steps.push_back(std::move(step));
  steps.push_back(
      block.NotesRow(Controls<word::CheckBox>(u"Checkzu").Value(), Controls<word::OptionButton>(u"OpbLot").Value()));
  word::RunSteps(steps, block.Report());
}

}  // namespace elements
