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

void WriteContentsPageTitle(word::Application& app) {
  const OptionalPageInfo& page = InfoOf(OptionalPage::Contents);
  word::Selection& sel = app.Selection();
  word::Document& doc = app.ActiveDocument();
  sel.TypeParagraph();
  CurrentSection(doc).Range().Paragraphs().Item(1).Range().Select();
  sel.Collapse(word::wd::kCollapseStart);
  sel.TypeText(page.title);
  sel.Paragraphs().Item(1).Range().Select();
  sel.SetStyle(page.titleStyle);
  sel.Collapse(word::wd::kCollapseEnd);
  sel.TypeParagraph();
  sel.SetStyle(page.bodyStyle);
  sel.MoveStart(word::wd::kCharacter, -1);
  sel.Collapse(word::wd::kCollapseStart);
  sel.SetStyle(page.bodyStyle);
}

}  // namespace structure
