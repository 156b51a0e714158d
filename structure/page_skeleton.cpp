#include "structure/page_skeleton.h"

#include "component/module.h"
#include "structure/bookmark_names.h"
#include "structure/page_layouts.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace structure {

namespace {

word::Document& ActiveDocument(component::Module& m) { return m.gWordGlobal().ActiveDocument(); }

void SelectFirstParagraphOfSection(word::Document& doc, int section) {
  doc.Sections().Item(section).Range().Paragraphs().Item(1).Range().Select();
}

}  // namespace

void SetupDocumentPage(component::Module& m, bool doubleSided) {
  word::Document& doc = ActiveDocument(m);
  SelectFirstParagraphOfSection(doc, 1);
  word::RunInOrder(PageSetupSteps(doc, StandardPageLayout(doubleSided)));
}

void CreateStandardSections(component::Module& m) {
  word::Document& doc = ActiveDocument(m);
  word::Range first = doc.Sections().Item(1).Range().Paragraphs().Item(1).Range();
  // Everything is typed behind r, so r stays at the start of the document and
  // each break lands in front of those typed before it.
  word::Range r = doc.Range(first.Start(), first.End() - 1);
  word::Selection& sel = doc.Selection();
  const int breaks[] = {word::wd::kSectionBreakEvenPage, word::wd::kSectionBreakOddPage,
                        word::wd::kSectionBreakOddPage};
  bool firstBreak = true;
  for (int type : breaks) {
    if (!firstBreak) r.Select();
    firstBreak = false;
    sel.Collapse(word::wd::kCollapseStart);
    sel.TypeParagraph();
    sel.InsertBreak(type);
  }
  r.Select();
}

void SetupCoverSection(component::Module& m) {
  word::Document& doc = ActiveDocument(m);
  SelectFirstParagraphOfSection(doc, 1);
  word::RunInOrder(PageSetupSteps(doc, CoverPageLayout()));
}

void SetupBackCoverSection(component::Module& m) {
  // Description then number, nothing between, in a plain box.
  auto report = [&m](const word::Error& e) {
    m.gWordGlobal().Platform().MsgBox(e.Description() + word::Num(e.Number()), word::mb::kOkOnly);
  };
  word::Document* doc = nullptr;
  bool selected = word::TryStep(
      [&] {
        doc = &ActiveDocument(m);
        SelectFirstParagraphOfSection(*doc, 4);
      },
      report);
  // Without the back cover selected, the later steps would format and mark
  // whatever section holds the selection (the cover, right after the skeleton).
  if (!selected) return;
  word::RunSteps(PageSetupSteps(*doc, BackCoverPageLayout()), report);
  word::TryStep([&] { doc->Bookmarks().Add(kBackCoverBookmark, doc->Selection().Range()); },
                report);
}

}  // namespace structure
