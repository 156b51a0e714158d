#include "structure/end_line.h"

#include <optional>

#include "component/busy.h"
#include "component/module.h"
#include "structure/bookmark_names.h"
#include "structure/page_steps.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"
#include "word/model/tables.h"
#include "word/model/units.h"

namespace structure {

namespace {

constexpr float kCellWidthMm = 41.25f;
constexpr float kCellHeightMm = 5;
constexpr int kHeightExactly = 2;
constexpr int kEndLineAlignRight = 2;
constexpr int kRowsCentred = 1;
constexpr float kFontSize = 8;
constexpr int kLineWidth1pt = 8;

// A table added in an empty paragraph takes that paragraph's place, as the
// word processor adds one: the paragraph behind it then follows the table
// directly. The story's last paragraph stays (a table never ends a story),
// and so does one in front of another table, which the two would join.
void TakeThePlaceOfAnEmptyParagraph(word::Document& doc, const word::Table& table) {
  const int end = table.Range().End();
  const word::Paragraph behind = doc.Range(end, end).Paragraphs().Item(1);
  if (behind.Range().Text() != u"\r" || behind.Range().End() >= doc.Content().End()) return;
  if (behind.Next().Range().Information(word::wd::kWithInTable)) return;
  doc.Range(end, end + 1).Delete();
}

}  // namespace

void InsertLastLine(component::Module& m) {
  word::Application& global = m.gWordGlobal();
  auto report = [&global](const word::Error& e) {
    global.Platform().MsgBox(e.Description(), word::mb::kExclamation);
  };
  auto sel = [&global]() -> word::Selection& { return global.Selection(); };

  word::TryStep([&] { sel().Collapse(word::wd::kCollapseStart); }, report);
  // When the test itself fails, the refusal it guards is what follows.
  bool inTable = true;
  word::TryStep([&] { inTable = sel().Information(word::wd::kWithInTable) != 0; }, report);
  if (inTable) {
    global.Platform().MsgBox(u"不能在表中插入终结线", word::mb::kCritical);
    return;
  }

  int n = 0;  // the end line's row: 1, or behind the rows of a table above
  std::optional<word::Table> table;
  std::optional<word::Cell> cell;
  std::optional<int> formerBorderWidth;
  auto options = [&m]() -> word::Options& { return m.gWordApp().Platform().Options(); };

  // Closed on every way out, a failure while a failure is reported included.
  std::optional<component::BusyBracket> busy;
  word::RunSteps(
      {
          [&] { busy.emplace(m); },
          // Up and down by a paragraph returns to the same place and tells
          // whether the paragraph above belongs to a table.
          [&] { sel().MoveUp(word::wd::kParagraph, 1); },
          [&] {
            n = sel().Information(word::wd::kWithInTable)
                    ? sel().Range().Tables().Item(1).Rows().Count() + 1
                    : 1;
          },
          [&] { sel().MoveDown(word::wd::kParagraph, 1); },
          [&] { table = word::Tables(&m.gWordApp().ActiveDocument()).Add(sel().Range(), 1, 1); },
          [&] { TakeThePlaceOfAnEmptyParagraph(m.gWordApp().ActiveDocument(), Need(table)); },
          [&] { cell = Need(table).Cell(n, 1); },
          [&] { Need(cell).Range().ParagraphFormat().SetAlignment(kEndLineAlignRight); },
          [&] { Need(cell).Range().Font().SetSize(kFontSize); },
          [&] { Need(cell).Range().Select(); },
          [&] { global.ActiveDocument().Bookmarks().Add(kLastLineBookmark, sel().Range()); },
          [&] { Need(cell).SetWidth(word::MillimetersToPoints(kCellWidthMm)); },
          [&] { Need(cell).SetHeightRule(kHeightExactly); },
          [&] { Need(cell).SetHeight(word::MillimetersToPoints(kCellHeightMm)); },
          [&] { Need(cell).Borders().Item(word::wd::kBorderLeft).SetVisible(false); },
          [&] { Need(cell).Borders().Item(word::wd::kBorderRight).SetVisible(false); },
          [&] {
            // A row joined to a table above keeps the top border the table gave it.
            if (n == 1) Need(cell).Borders().Item(word::wd::kBorderTop).SetVisible(false);
          },
          // The bottom rule is drawn with the default border at 1 pt; the
          // user's own default width is given back afterwards.
          [&] { formerBorderWidth = options().DefaultBorderLineWidth; },
          [&] { options().DefaultBorderLineWidth = kLineWidth1pt; },
          [&] {
            Need(cell).Borders().Item(word::wd::kBorderBottom).SetLineStyle(
                options().DefaultBorderLineStyle);
          },
          [&] {
            Need(cell).Borders().Item(word::wd::kBorderBottom).SetLineWidth(
                options().DefaultBorderLineWidth);
          },
          [&] {
            Need(cell).Borders().Item(word::wd::kBorderBottom).SetColorIndex(
                options().DefaultBorderColorIndex);
          },
          [&] { options().DefaultBorderLineWidth = Need(formerBorderWidth); },
          [&] { Need(table).Rows().SetAlignment(kRowsCentred); },
          [&] { busy.reset(); },
      },
      report);
}

void DrawEndLineAtEndOfPart(component::Module& m) {
  word::Document& doc = m.gWordGlobal().ActiveDocument();
  word::Range end = PartText(doc);
  end.Collapse(word::wd::kCollapseEnd);
  end.Select();
  word::Selection& sel = doc.Selection();
  if (sel.Start() != sel.Paragraphs().Item(1).Range().Start()) sel.TypeParagraph();
  InsertLastLine(m);
}

}  // namespace structure
