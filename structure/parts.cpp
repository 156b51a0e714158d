#include "structure/parts.h"

#include <algorithm>

#include "word/model/document.h"

namespace structure {

bool PartPresent(word::Document& doc, SectionRole role) {
  return doc.Bookmarks().Exists(SectionBookmark(role));
}

void GoToPart(word::Document& doc, SectionRole role) {
  doc.Bookmarks().Item(SectionBookmark(role)).Range().Select();
}

void GoToLastSectionOfPart(word::Document& doc, SectionRole role) {
  word::Range mark = doc.Bookmarks().Item(SectionBookmark(role)).Range();
  const int last = std::max(mark.Start(), mark.End() - 1);
  doc.Range(last, last).Sections().Item(1).Range().Select();
}

word::Section CurrentSection(word::Document& doc) {
  return doc.Selection().Sections().Item(1);
}

word::Range PartText(word::Document& doc) {
  word::Range section = CurrentSection(doc).Range();
  int start = section.Paragraphs().Item(1).Range().Start();
  return doc.Range(start, section.End() - 1);
}

bool PartHoldsBookmark(word::Document& doc, SectionRole role, const word::Text& name) {
  GoToPart(doc, role);
  return doc.Selection().Bookmarks().Exists(name);
}

void MarkPart(word::Document& doc, SectionRole role) {
  word::Range section = CurrentSection(doc).Range();
  doc.Bookmarks().Add(SectionBookmark(role), section);
}

}  // namespace structure
