// The optional pages of the front matter: the introduction behind the foreword
// and the contents in front of it.
#include "component/busy.h"
#include "component/module.h"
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

namespace structure {

namespace {

constexpr char16_t kNoForewordForIntroduction[] = u"找不到前言页标签，不能插入引言页！";
constexpr char16_t kIntroductionExists[] = u"引言页已存在，不能再插入引言页！";
constexpr char16_t kNoForewordForContents[] =
    u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当节前插入目次页?\r\n（目次页应插在前言之前）";

}  // namespace

void InsertIntroductionPage(component::Module& m) {
  component::BusyBracket busy(m);
  word::Application& app = m.gWordGlobal();
  auto doc = [&app]() -> word::Document& { return app.ActiveDocument(); };
  PageSteps steps = PageStepsDefining(m, StepReport::kDescription, styles::DefineQYTitleStyle);
  if (!steps.Test([&] { return PartPresent(doc(), SectionRole::Foreword); })) {
    app.Platform().MsgBox(kNoForewordForIntroduction, word::mb::kInformation);
    return;
  }
  if (steps.Test([&] { return PartPresent(doc(), SectionRole::Introduction); })) {
    app.Platform().MsgBox(kIntroductionExists, word::mb::kInformation);
    return;
  }
  const OptionalPageInfo& page = InfoOf(OptionalPage::Introduction);
  std::optional<word::Range> foreword;
  // Without its own section the page would be written into the foreword.
  if (!steps.Run([&] {
        GoToLastSectionOfPart(doc(), SectionRole::Foreword);
        foreword = PartText(doc());
        OpenSectionBehind(doc(), *foreword);
      }))
    return;
  std::optional<word::Range> body = WritePage(steps, doc(), page);
  steps.Run({
      [&] { ContinuePageNumbering(m); },
      [&] {
        word::Range start = Need(foreword);
        start.Collapse(word::wd::kCollapseStart);
        start.Select();
        MarkPart(doc(), SectionRole::Foreword);
      },
      [&] { SetPageItemsAfterInsert(m, page); },
      [&] { Need(body).Select(); },
  });
}

void InsertContentsPage(component::Module& m) {
  component::BusyBracket busy(m);
  word::Application& app = m.gWordGlobal();
  auto doc = [&app]() -> word::Document& { return app.ActiveDocument(); };
  PageSteps steps = PageStepsDefining(m, StepReport::kDescription, styles::DefineMcTitleStyle);
  const bool hasForeword = steps.Test([&] { return PartPresent(doc(), SectionRole::Foreword); });
  if (hasForeword) {
    steps.Run([&] { GoToLastSectionOfPart(doc(), SectionRole::Foreword); });
  } else if (steps.Ask([&] {
               return app.Platform().MsgBox(kNoForewordForContents,
                                            word::mb::kYesNo | word::mb::kInformation);
             },
                       word::mb::kNo) != word::mb::kYes ||
             !CursorCanTakeAPage(app)) {
    return;
  }
  std::optional<word::Range> following;
  if (!steps.Run([&] {
        following = PartText(doc());
        OpenSectionInFront(doc(), *following);
      }))
    return;
  std::optional<word::Range> body = WritePage(steps, doc(), InfoOf(OptionalPage::Contents));
  steps.Run({
      [&] {
        word::Range end = Need(following);
        end.Collapse(word::wd::kCollapseEnd);
        end.Select();
        if (hasForeword) MarkPart(doc(), SectionRole::Foreword);
      },
      // The section behind the contents now goes on counting from them.
      [&] { ContinuePageNumbering(m); },
      [&] { Need(body).Select(); },
  });
}

}  // namespace structure
