#include "structure/page_section.h"

#include "component/module.h"
#include "structure/headers_footers.h"
#include "structure/page_steps.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"

namespace structure {

namespace {

// Inserts a next-page break at `at`, a paragraph start, and selects the place
// in front of it: the new section made of that break alone.
void BreakAt(word::Document& doc, int at) {
  doc.Range(at, at).Select();
  doc.Selection().InsertBreak(word::wd::kSectionBreakNextPage);
  doc.Range(at, at).Select();
}

}  // namespace

void OpenSectionBehind(word::Document& doc, const word::Range& partText) {
  word::Range end = partText;
  end.Collapse(word::wd::kCollapseEnd);
  end.Select();
  doc.Selection().InsertBreak(word::wd::kSectionBreakNextPage);
  // The part now ends with the new break; the selection stands behind it, in
  // the new section, which holds the part's former closing break alone.
}

void OpenSectionInFront(word::Document& doc, const word::Range& partText) {
  BreakAt(doc, partText.Start());
}

void OpenSectionAtCursor(component::Module& m, word::Document& doc) {
  word::Selection& sel = doc.Selection();
  sel.Collapse(word::wd::kCollapseEnd);
  const int at = sel.Start();
  const word::Range paragraph = sel.Paragraphs().Item(1).Range();
  int place = at == paragraph.Start() ? at : paragraph.End();
  // Behind the document's last paragraph there is no paragraph to stand in
  // front of: the page goes in front of that paragraph.
  if (place >= doc.Content().End()) place = paragraph.Start();
  if (doc.Range(place, place).Sections().Item(1).Range().Start() != place) {
    // Split the section between the two paragraphs, so that the page can go
    // in front of the text behind it.
    BreakAt(doc, place);
    ++place;
    doc.Range(place, place).Select();
    ContinuePageNumbering(m);
  }
  if (place == 0) {
    BreakAt(doc, place);
    return;
  }
  // Behind the section in front, as a page behind a part goes: the sections
  // on both sides keep their own start, headers, footers and numbering, and
  // the page's section is all that goes when the page is deleted.
  doc.Range(place - 1, place - 1).Select();
  doc.Selection().InsertBreak(word::wd::kSectionBreakNextPage);
}

void RejoinSectionAt(component::Module& m, word::Document& doc, int seam) {
  if (seam <= 0 || seam >= doc.Content().End()) return;
  const word::Section second = doc.Range(seam, seam).Sections().Item(1);
  if (second.Index() <= 1 || second.Index() >= doc.Sections().Count()) return;
  const word::Range secondRange = second.Range();
  const word::Range firstRange = doc.Sections().Item(second.Index() - 1).Range();
  if (secondRange.Start() != seam) return;
  // Two parts of their own stay apart.
  for (const SectionRoleInfo& role : SectionRoles()) {
    if (!*role.bookmark || !doc.Bookmarks().Exists(role.bookmark)) continue;
    const word::Range mark = doc.Bookmarks().Item(role.bookmark).Range();
    if (mark.Start() == seam || mark.IsEqual(firstRange)) return;
  }
  if (!ContinuesPreviousSection(second)) return;
  // The split's break stands in a paragraph of its own, which took the style
  // of the paragraph it was put in front of.
  word::Range closing = firstRange.Paragraphs().Last().Range();
  if (closing.Start() != seam - 1 ||
      closing.Style().NameLocal() != secondRange.Paragraphs().Item(1).Range().Style().NameLocal())
    return;
  const word::Range cursor = doc.Selection().Range();
  firstRange.Select();
  TakeOverFromCurrentSection(m);
  closing.Delete();
  cursor.Select();
}

std::optional<word::Range> WritePage(PageSteps& steps, word::Document& doc,
                                     const OptionalPageInfo& page) {
  word::Selection& sel = doc.Selection();
  auto paragraphOfSection = [&doc](int n) {
    return CurrentSection(doc).Range().Paragraphs().Item(n).Range();
  };
  std::optional<word::Range> body;
  steps.Run({
      [&] {
        sel.TypeParagraph();
        sel.TypeParagraph();
      },
      [&] {
        word::Range title = paragraphOfSection(1);
        title.Collapse(word::wd::kCollapseStart);
        title.Select();
        sel.TypeText(page.title);
      },
      [&] { paragraphOfSection(1).SetStyle(page.titleStyle); },
      [&] {
        word::Range at = paragraphOfSection(2);
        at.Collapse(word::wd::kCollapseStart);
        body = at;
      },
      [&] { paragraphOfSection(2).SetStyle(page.bodyStyle); },
      [&] { paragraphOfSection(3).SetStyle(page.bodyStyle); },
      [&] { doc.Bookmarks().Add(page.positionBookmark, Need(body)); },
      [&] {
        Need(body).Select();
        MarkPart(doc, page.role);
      },
  });
  return body;
}

void SetPageItemsAfterInsert(component::Module& m, const OptionalPageInfo& page) {
  m.Host().SetInsertItemState(page.pageWord, page.insertTag, false, u"");
  m.Host().SetInsertItemState(page.pageWord, page.deleteTag, true, u"");
}

void SetPageItemsAfterDelete(component::Module& m, const OptionalPageInfo& page) {
  const word::Text caption = page.page == OptionalPage::Contents ? kAddContentsCaption : u"";
  m.Host().SetInsertItemState(page.pageWord, page.insertTag, true, caption);
  m.Host().SetInsertItemState(page.pageWord, page.deleteTag, false, u"");
}

}  // namespace structure
