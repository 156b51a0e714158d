// Fields, tables of contents and bookmarks.
#include <algorithm>
#include <memory>
#include <utility>

#include "word/ooxml/read_context.h"
#include "word/ooxml/toc_code.h"

namespace word::ooxml {

using namespace model;

namespace {

int FieldTypeOf(const Text& code) {
  std::size_t i = 0;
  while (i < code.size() && code[i] == u' ') ++i;
  std::size_t j = i;
  while (j < code.size() && code[j] != u' ' && code[j] != u'\\') ++j;
  const Text word = UCase(code.substr(i, j - i));
  if (word == u"PAGE") return 33;
  if (word == u"SEQ") return 12;
  if (word == u"TOC") return 13;
  if (word == u"MACROBUTTON") return 51;
  return -1;
}

}  // namespace

// A bookmark's start or end standing between blocks, rows or cells.
void DocxReader::RangeMark(Story& s, pugi::xml_node n) {
  if (Is(n, "w:bookmarkStart")) {
    BookmarkStart(s, n);
  } else if (Is(n, "w:bookmarkEnd")) {
    BookmarkEnd(s, n);
  }
}

void DocxReader::BookmarkStart(Story& s, pugi::xml_node n) {
  BookmarkData b;
  b.name = AttrText(n, "w:name");
  // Names are unique without regard to case: a later bookmark of a name
  // already read goes, as its end will.
  if (!bookmarkNames_.insert(UCase(b.name)).second) return;
  const int pos = s.Size();
  b.anchor = std::make_shared<Anchor>(&s, pos, pos, AnchorKind::Normal);
  openBookmarks_[n.attribute("w:id").value()] = d_.bookmarks.size();
  Charge(sizeof(BookmarkData) + sizeof(Anchor) + 2 * b.name.size());
  d_.bookmarks.push_back(std::move(b));
}

void DocxReader::BookmarkEnd(Story& s, pugi::xml_node n) {
  auto found = openBookmarks_.find(n.attribute("w:id").value());
  if (found == openBookmarks_.end()) return;
  Anchor& a = *d_.bookmarks[found->second].anchor;
  if (a.story == &s) a.SetEnd(std::max(a.Start(), s.Size()));
  openBookmarks_.erase(found);
}

void DocxReader::AddField(Story& s, const Text& code, int start, int end, std::size_t slot) {
  start = std::min(start, end);
  if (FieldTypeOf(code) == 13 && &s == &d_.main) {
    // A table of contents: the model keeps its settings, not a field.
    Charge(sizeof(TocData) + sizeof(Anchor));
    auto t = std::make_unique<TocData>();
    t->id = d_.nextId++;
    ReadTocFieldCode(code, *t);
    t->range = std::make_shared<Anchor>(&s, start, end, AnchorKind::Normal);
    d_.tocs.push_back(std::move(t));
    return;  // an empty place in the fields goes at the end
  }
  Count(fields_, limits_.max_fields, TooManyFields);
  Charge(sizeof(FieldData) + sizeof(Anchor) + 2 * code.size());
  auto f = std::make_unique<FieldData>();
  f->type = FieldTypeOf(code);
  f->code = code;
  f->result = std::make_shared<Anchor>(&s, start, end, AnchorKind::Atomic);
  if (slot < d_.fields.size()) {
    d_.fields[slot] = std::move(f);
  } else {
    d_.fields.push_back(std::move(f));
  }
}

// The format keeps a table's leader only on its entries' right tab stops.
void DocxReader::TocLeader(TocData& t) const {
  int start = 0;
  for (int k = 0; k < d_.main.ParaCount(); ++k) {
    if (start >= t.range->End()) break;
    const ParaProps& direct = ParaFormat(d_, d_.main.Para(k).paraFormat);
    if (d_.main.ParaEnd(k) > t.range->Start() && direct.tabStops) {
      for (const TabStopData& tab : *direct.tabStops) {
        if (tab.alignment == 2) {
          t.tabLeader = tab.leader;
          return;
        }
      }
    }
    start = d_.main.ParaEnd(k);
  }
}

// Whether any open field is in its code: told by the innermost, which knows
// it of those around it (searching every open field for each run's child
// made fields nested N deep cost N² to read).
bool DocxReader::InFieldCode() const {
  return !fieldStack_.empty() && (fieldStack_.back().inCode || fieldStack_.back().codeAround);
}

}  // namespace word::ooxml
