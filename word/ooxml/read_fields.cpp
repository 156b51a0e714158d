// Fields, tables of contents and bookmarks.
#include <algorithm>
#include <memory>
#include <utility>

#include "word/model/utf8.h"
#include "word/ooxml/field_code_text.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/toc_code.h"
#include "word/ooxml/xml_writer.h"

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
  if (found == openBookmarks_.end()) {
    // The end of a bookmark that starts in kept content is kept where it stands.
    if (keptBookmarkStarts_.contains(n.attribute("w:id").value())) KeepMark(s, n);
    return;
  }
  Anchor& a = *d_.bookmarks[found->second].anchor;
  if (a.story == &s) a.SetEnd(std::max(a.Start(), s.Size()));
  openBookmarks_.erase(found);
}

// A bookmark one end of which kept XML holds and the other not: both ends
// kept, naming one bookmark (model::KeptBookmark), so that a save writes
// the bookmark whole. A start waits for its end; an end takes the start
// read before it, kept or the model's (which is kept then too).
void DocxReader::PairKeptBookmark(KeptXml& kept, const LoneBookmarkEnd& end) {
  if (end.start) {
    keptBookmarkStarts_.insert_or_assign(end.id, kept.bookmarks[end.bookmark]);
    return;
  }
  if (openBookmarks_.contains(end.id)) KeepBookmarkStart(end.id);
  if (auto start = keptBookmarkStarts_.find(end.id); start != keptBookmarkStarts_.end()) {
    kept.bookmarks[end.bookmark] = start->second;
    keptBookmarkStarts_.erase(start);
  }
}

// The model's bookmark of that id, still open, as a kept mark of its start
// where it stands.
void DocxReader::KeepBookmarkStart(const std::string& id) {
  auto open = openBookmarks_.find(id);
  const BookmarkData& b = d_.bookmarks[open->second];
  auto start = std::make_shared<KeptXml>();
  start->xml = "<w:bookmarkStart w:id=\"";
  start->holes.push_back({start->xml.size(), 0, KeptXml::Hole::BookmarkId});
  start->xml += "\" w:name=\"";
  AppendEscaped(start->xml, ToUtf8(b.name), /*attribute=*/true);
  start->xml += "\"/>";
  start->bookmarks.push_back(std::make_shared<KeptBookmark>());
  start->level = KeptLevel::Paragraph;
  Charge(sizeof(KeptMarkData) + sizeof(Anchor) + KeptCharge(*start));
  const Anchor& at = *b.anchor;
  d_.keptMarks.push_back({std::make_shared<Anchor>(at.story, at.Start(), at.Start(), AnchorKind::Normal), start});
  keptBookmarkStarts_.insert_or_assign(id, start->bookmarks[0]);
  bookmarksKept_.push_back(&at);
  openBookmarks_.erase(open);
}

void DocxReader::AddField(Story& s, const Text& read, int start, int end, std::size_t slot, FieldMarks marks) {
  start = std::min(start, end);
  const Text code = SpacedFieldCode(read);  // as a save writes it back
  if (FieldTypeOf(code) == 13 && &s == &d_.main) {
    // A table of contents: the model keeps its settings, not a field.
    Charge(sizeof(TocData) + sizeof(Anchor) + 2 * code.size());
    auto t = std::make_unique<TocData>();
    t->id = d_.nextId++;
    ReadTocFieldCode(code, *t);
    t->codeRead = code;
    t->marks = std::move(marks);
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
  f->marks = std::move(marks);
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

// A field's begin (a w:fldChar, or a simple field): its lock, its dirty mark
// and what it holds (a form field's data …) as read. A field that begins in
// another's code is text of the outermost field's code, as the word
// processor shows it (kFieldBegin, its code, kFieldSeparator, its result,
// kFieldEnd), written into that code as it comes, so that fields nested N
// deep cost N to read.
void DocxReader::BeginField(pugi::xml_node begin, bool simple) {
  OpenField f;
  if (InFieldCode()) {
    const OpenField& outer = fieldStack_.back();
    f.nested = f.codeAround = true;
    f.root = outer.nested ? outer.root : fieldStack_.size() - 1;
    fieldStack_[f.root].code += kFieldBegin;
    // Text of the outer code, it keeps no marks of its own: said on opening.
    const bool data = simple ? static_cast<bool>(begin.child("w:fldData"))
                             : static_cast<bool>(begin.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; }));
    if (SwitchedOn(begin.attribute("w:fldLock")) || SwitchedOn(begin.attribute("w:dirty")) || data)
      Note(u"域代码中的域的锁定、更新标记或窗体数据");
  } else {
    f.marks.locked = SwitchedOn(begin.attribute("w:fldLock"));
    f.marks.dirty = SwitchedOn(begin.attribute("w:dirty"));
    f.marks.data = KeepChildren(begin, [simple](pugi::xml_node c) { return !simple || Is(c, "w:fldData"); });
    // A place in document order; filled when the field ends.
    f.slot = d_.fields.size();
    d_.fields.push_back(nullptr);
  }
  fieldStack_.push_back(std::move(f));
}

// Code text of the innermost open field, where it is in its code.
void DocxReader::FieldCode(const Text& code) {
  if (fieldStack_.empty() || !fieldStack_.back().inCode) return;
  OpenField& f = fieldStack_.back();
  (f.nested ? fieldStack_[f.root] : f).code += code;
}

void DocxReader::SeparateField(Story& s) {
  if (fieldStack_.empty()) return;
  OpenField& f = fieldStack_.back();
  if (f.nested && f.inCode) fieldStack_[f.root].code += kFieldSeparator;
  f.inCode = false;
  f.start = s.Size();
}

// A field's end; `run` the run that held it, which may have stood in a
// tracked revision (endRevisions_).
void DocxReader::EndField(Story& s, pugi::xml_node run) {
  if (fieldStack_.empty()) return;
  OpenField f = std::move(fieldStack_.back());
  fieldStack_.pop_back();
  if (f.nested) {
    fieldStack_[f.root].code += kFieldEnd;
    return;
  }
  if (auto found = endRevisions_.find(run.internal_object()); run && found != endRevisions_.end()) {
    f.marks.endRevision = Keep(found->second, KeptLevel::Paragraph, /*withContent=*/false);
    endRevisions_.erase(found);
  }
  const int end = s.Size();
  AddField(s, f.code, f.inCode ? end : f.start, end, f.slot, std::move(f.marks));
}

// The text of the result of a field nested in another's code, which is text
// of that code; false for anything else.
bool DocxReader::NestedFieldResult(pugi::xml_node c) {
  if (fieldStack_.empty() || !fieldStack_.back().nested || fieldStack_.back().inCode) return false;
  Text& code = fieldStack_[fieldStack_.back().root].code;
  if (Is(c, "w:t")) {
    Text text;
    DecodeUtf8(c.text().get(), text);
    KeepSavableChars(text);
    code += text;
  } else if (Is(c, "w:tab")) {
    code += u'\t';
  }
  return true;
}

// A simple field: its code an attribute, its runs its result.
void DocxReader::SimpleField(Story& s, pugi::xml_node n) {
  BeginField(n, /*simple=*/true);
  FieldCode(AttrText(n, "w:instr"));
  SeparateField(s);
  Inline(s, n);
  EndField(s);
}

}  // namespace word::ooxml
