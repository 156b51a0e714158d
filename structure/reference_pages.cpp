// The bibliography and index pages: twins that differ only in their table row.
#include "component/busy.h"
#include "component/module.h"
#include "structure/bookmark_names.h"
#include "structure/end_line.h"
#include "structure/headers_footers.h"
#include "structure/page_procedures.h"
#include "structure/page_section.h"
#include "structure/page_steps.h"
#include "structure/parts.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/shell/platform.h"
#include "word/model/tables.h"

namespace structure {

namespace {

struct ReferencePage {
  OptionalPage page;
  // Asked when the page exists already.
  const char16_t* existsQuestion;
  // Asked, behind the common first line, when no part to place it by is found.
  const char16_t* atCursorQuestion;
};

constexpr char16_t kBookmarksLost[] = u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n";

constexpr ReferencePage kBibliography{OptionalPage::Bibliography,
                                      u"参考文献页已存在!,是否仍要在当前位置插入参考文献页?",
                                      u"是否仍要在当前位置插入参考文献页?"};
constexpr ReferencePage kIndex{OptionalPage::Index,
                               u"索引页已存在!\r\n是否仍要在当前位置插入索引页?",
                               u"是否仍要在当前位置插入索引页?"};

void InsertReferencePage(component::Module& m, const ReferencePage& ref) {
  component::BusyBracket busy(m);
  word::Application& app = m.gWordGlobal();
  auto doc = [&app]() -> word::Document& { return app.ActiveDocument(); };
  auto ask = [&app](const word::Text& question) {
    return app.Platform().MsgBox(question, word::mb::kYesNo | word::mb::kInformation);
  };
  PageSteps steps = PageStepsDefining(m, StepReport::kNumberThenDescription, styles::DefineRefTitleStyle);
  const OptionalPageInfo& page = InfoOf(ref.page);

  // The first test that holds decides the place. A failing test counts as a
  // part not found, so that the user is asked rather than a part assumed.
  std::optional<PlaceNextTo> next;
  std::optional<word::Text> question;
  if (steps.Test([&] { return PartPresent(doc(), page.role); })) {
    question = ref.existsQuestion;
  } else {
    for (const PlaceNextTo& place : page.places) {
      if (steps.Test([&] { return PartPresent(doc(), place.neighbour); })) {
        next = place;
        break;
      }
    }
    if (!next) question = word::Text(kBookmarksLost) + ref.atCursorQuestion;
  }
  if (question && steps.Ask([&] { return ask(*question); }, word::mb::kNo) != word::mb::kYes) return;
  if (!next && !CursorCanTakeAPage(app)) return;

  std::optional<word::Range> neighbour;  // the neighbour's text, its closing break left out
  bool endLineThere = false, endLineMoved = false;
  const bool opened = steps.Run([&] {
    if (!next) {
      OpenSectionAtCursor(m, doc());
      return;
    }
    // The end line goes along when it stands in the part the page follows;
    // wherever it stood there, the page goes behind the part's whole text.
    if (next->side == Side::Behind)
      endLineThere = steps.Test([&] { return PartHoldsBookmark(doc(), next->neighbour, kLastLineBookmark); });
    GoToLastSectionOfPart(doc(), next->neighbour);
    neighbour = PartText(doc());
    if (next->side == Side::InFront)
      OpenSectionInFront(doc(), *neighbour);
    else
      OpenSectionBehind(doc(), *neighbour);
  });
  // Without its own section the page would be written into the user's text.
  if (!opened) return;
  std::optional<word::Range> body = WritePage(steps, doc(), page);
  steps.Run({
      [&] { ContinuePageNumbering(m); },
      [&] {
        // The neighbour's bookmark covers its own section alone again.
        if (!next) return;
        word::Range inside = Need(neighbour);
        inside.Collapse(next->side == Side::InFront ? word::wd::kCollapseEnd : word::wd::kCollapseStart);
        inside.Select();
        MarkPart(doc(), next->neighbour);
      },
      [&] {
        if (!endLineThere) return;
        doc().Bookmarks().Item(kLastLineBookmark).Range().Rows().Delete();
        endLineMoved = true;
      },
      [&] {
        if (!endLineMoved) return;
        // In front of the page's closing paragraph, behind its body paragraph.
        Need(body).Select();
        DrawEndLineAtEndOfPart(m);
      },
      [&] { SetPageItemsAfterInsert(m, page); },
      [&] { Need(body).Select(); },
  });
}

}  // namespace

void InsertBibliographyPage(component::Module& m) { InsertReferencePage(m, kBibliography); }
void InsertIndexPage(component::Module& m) { InsertReferencePage(m, kIndex); }

}  // namespace structure
