// Deleting an optional page: its whole section goes, with every bookmark in it.
#include "component/busy.h"
#include "component/module.h"
#include "structure/bookmark_names.h"
#include "structure/end_line.h"
#include "structure/headers_footers.h"
#include "structure/page_procedures.h"
#include "structure/page_section.h"
#include "structure/page_steps.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/shell/platform.h"

namespace structure {

namespace {

constexpr char16_t kDrawEndLine[] = u"请在标准的最后一个要素之后，插入终结线！";

// Draws the end line again at the end of the nearest part before the deleted
// one; without any, tells the user to draw it and enables the end-line item.
void RedrawEndLine(component::Module& m, PageSteps& steps, OptionalPage deleted) {
  word::Application& app = m.gWordGlobal();
  for (SectionRole anchor : PartsBefore(deleted)) {
    if (!steps.Test([&] { return PartPresent(app.ActiveDocument(), anchor); })) continue;
    steps.Run([&] {
      GoToLastSectionOfPart(app.ActiveDocument(), anchor);
      DrawEndLineAtEndOfPart(m);
    });
    return;
  }
  app.Platform().MsgBox(kDrawEndLine, word::mb::kExclamation);
  steps.Run([&] { m.Host().SetLastLineItemEnabled(true); });
}

}  // namespace

void DeleteOptionalPage(component::Module& m, OptionalPage which) {
  word::Application& app = m.gWordGlobal();
  auto doc = [&app]() -> word::Document& { return app.ActiveDocument(); };
  const OptionalPageInfo& page = InfoOf(which);
  PageSteps steps(m, StepReport::kNumberAndDescription);

  bool present = false;
  // A failing test (no document) is reported and ends the command.
  if (!steps.Run([&] { present = PartPresent(doc(), page.role); })) return;
  if (!present) {
    app.Platform().MsgBox(page.missingMessage, word::mb::kExclamation);
    return;
  }
  if (steps.Ask([&] { return app.Platform().MsgBox(page.deleteQuestion, word::mb::kYesNo | word::mb::kExclamation); },
                word::mb::kNo) != word::mb::kYes)
    return;

  component::BusyBracket busy(m);
  const bool contents = which == OptionalPage::Contents;
  // Only a part behind the body can hold the end line. It is drawn again when
  // the deletion took it along; a failing test counts as "no", so that no
  // second end line is ever drawn.
  const bool endLineHeld = InfoOf(page.role).place > InfoOf(SectionRole::Body).place &&
                           steps.Test([&] { return PartHoldsBookmark(doc(), page.role, kLastLineBookmark); });
  std::optional<int> seam;  // where the page's section stood
  steps.Run({
      [&] {
        GoToPart(doc(), page.role);
        // A page split off in front of the section behind it (the contents
        // always are) took that section's start, headers, footers and
        // numbering: the section gets them back when the page goes.
        TakeOverFromCurrentSection(m);
      },
      [&] {
        GoToPart(doc(), page.role);
        word::Range section = CurrentSection(doc()).Range();
        seam = section.Start();
        section.Delete();
        if (!contents) doc().Selection().Collapse(word::wd::kCollapseStart);
      },
      // A page put into a section at the cursor leaves that section whole again.
      [&] {
        if (seam) RejoinSectionAt(m, doc(), *seam);
      },
      [&] { SetPageItemsAfterDelete(m, page); },
  });
  if (contents) {
    if (steps.Test([&] { return PartPresent(doc(), SectionRole::Foreword); }))
      steps.Run([&] {
        GoToPart(doc(), SectionRole::Foreword);
        RestartPageNumbering(m);
        doc().Selection().Collapse(word::wd::kCollapseStart);
      });
  } else if (endLineHeld && steps.Test([&] { return !MainTextBookmark(doc(), kLastLineBookmark); })) {
    RedrawEndLine(m, steps, which);
  }
}

}  // namespace structure
