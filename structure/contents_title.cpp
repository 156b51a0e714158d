#include "structure/contents_title.h"

#include "structure/optional_page.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"
#include "word/model/selection.h"

namespace structure {

std::vector<word::Step> ContentsPageTitleSteps(word::Application& app) {
  const OptionalPageInfo& page = InfoOf(OptionalPage::Contents);
  word::Selection& sel = app.Selection();
  return {
      [&sel] { sel.TypeParagraph(); },
      [&app, &sel, &page] {
        CurrentSection(app.ActiveDocument()).Range().Paragraphs().Item(1).Range().Select();
        sel.Collapse(word::wd::kCollapseStart);
        sel.TypeText(page.title);
      },
      [&sel, &page] {
        sel.Paragraphs().Item(1).Range().Select();
        sel.SetStyle(page.titleStyle);
      },
      [&sel] {
        sel.Collapse(word::wd::kCollapseEnd);
        sel.TypeParagraph();
      },
      [&sel, &page] { sel.SetStyle(page.bodyStyle); },
      [&sel, &page] {
        sel.MoveStart(word::wd::kCharacter, -1);
        sel.Collapse(word::wd::kCollapseStart);
        sel.SetStyle(page.bodyStyle);
      },
  };
}

}  // namespace structure
