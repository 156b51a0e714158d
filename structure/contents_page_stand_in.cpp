#include "structure/contents_page_stand_in.h"

#include <optional>

#include "host/busy.h"
#include "host/module.h"
#include "structure/headers_footers.h"
#include "structure/optional_page.h"
#include "structure/parts.h"
#include "word/application.h"
#include "word/bookmarks.h"
#include "word/dialog_host.h"
#include "word/document.h"
#include "word/enums.h"
#include "word/paragraphs.h"
#include "word/platform.h"
#include "word/sections.h"
#include "word/selection.h"
#include "word/steps.h"

namespace structure {

namespace {

constexpr const char16_t* kContentsTitle = u"目    次";
constexpr const char16_t* kContentsTitleStyle = u"目次标题";
constexpr const char16_t* kPlainStyle = u"正文";
constexpr const char16_t* kNoForewordQuestion =
    u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当节前插入目次页?\r\n（目次页应插在前言之前）";
constexpr int kNextPageSection = 2;

}  // namespace

void WriteContentsPageTitle(word::Application& app) {
  word::Selection& sel = app.Selection();
  word::Document& doc = app.ActiveDocument();
  sel.TypeParagraph();
  CurrentSection(doc).Range().Paragraphs().Item(1).Range().Select();
  sel.Collapse(word::wd::kCollapseStart);
  sel.TypeText(kContentsTitle);
  sel.Paragraphs().Item(1).Range().Select();
  sel.SetStyle(kContentsTitleStyle);
  sel.Collapse(word::wd::kCollapseEnd);
  sel.TypeParagraph();
  sel.SetStyle(kPlainStyle);
  sel.MoveStart(word::wd::kCharacter, -1);
  sel.Collapse(word::wd::kCollapseStart);
  sel.SetStyle(kPlainStyle);
}

void InsertContentsPage(host::Module& m) {
  word::Application& app = m.gWordGlobal();
  word::Document& doc = app.ActiveDocument();
  word::Selection& sel = app.Selection();
  auto report = [&app](const word::Error& e) { app.Platform().MsgBox(e.Description()); };
  host::BusyBracket busy(m);
  const bool foreword = PartPresent(doc, SectionRole::Foreword);
  if (foreword) {
    GoToPart(doc, SectionRole::Foreword);
  } else if (app.Platform().MsgBox(kNoForewordQuestion, word::mb::kYesNo | word::mb::kInformation) !=
             word::mb::kYes) {
    return;
  }
  std::optional<word::Range> part;
  std::optional<word::Range> position;
  word::RunSteps(
      {
          [&] { part = PartText(doc); },
          [&] {
            part->Select();
            sel.Collapse(word::wd::kCollapseStart);
            sel.InsertBreak(kNextPageSection);
            sel.Collapse(word::wd::kCollapseStart);
            sel.Move(word::wd::kParagraph, -1);
          },
          [&] { WriteContentsPageTitle(app); },
          [&] {
            doc.Bookmarks().Add(InfoOf(OptionalPage::Contents).positionBookmark);
            position = sel.Range();
          },
          [&] { MarkPart(doc, SectionRole::Contents); },
          [&] {
            part->Select();
            sel.Collapse(word::wd::kCollapseEnd);
            if (foreword) MarkPart(doc, SectionRole::Foreword);
          },
          [&] { ContinuePageNumbering(m); },
          [&] { position->Select(); },
      },
      report);
}

}  // namespace structure
