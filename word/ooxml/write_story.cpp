#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "word/model/field_codes.h"
#include "word/model/formulas.h"
#include "word/ooxml/builtin_style_names.h"
#include "word/ooxml/drawing_xml.h"
#include "word/ooxml/field_code_text.h"
#include "word/ooxml/formula_scripts.h"
#include "word/ooxml/framed_section_start.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/table_props.h"
#include "word/ooxml/style_names.h"
#include "word/ooxml/toc_code.h"
#include "word/ooxml/units.h"
#include "word/ooxml/write_context.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

using model::DocData;
using model::ParaData;
using model::ParaEnd;
using model::Story;

namespace {

std::string StyleIdFor(const model::StyleData& s, int index) {
  std::string_view builtin = FormatStyleName(s.name);
  std::string id;
  for (char c : builtin.empty() ? ToUtf8(s.name) : std::string(builtin)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) id += c;
  }
  // Ids of local names keep to ASCII: numbered after the style's place.
  if (builtin.empty() || id.empty()) id = "s" + std::to_string(index) + id;
  return id;
}

// The id of a style kept whole, as its start tag says it.
std::string KeptStyleId(const model::KeptXml& style) {
  constexpr std::string_view kId = " w:styleId=\"";
  const std::size_t end = style.xml.find('>');
  const std::size_t at = std::string_view(style.xml).substr(0, end).find(kId);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + kId.size();
  return style.xml.substr(from, style.xml.find('"', from) - from);
}

// Whether a part carries `utf8` as it is: no character left out, no byte
// that makes no character.
bool CarriedAsItIs(const std::string& utf8) {
  Text text = FromUtf8(utf8);
  const Text decoded = text;
  KeepSavableChars(text);
  return text == decoded && ToUtf8(text) == utf8;
}

// The name a style is written under: the one the reader will know it by, told
// apart from those of the styles written before it; the format's own name for
// a built-in style, unless the file named it otherwise (a local name, another
// case) and the style still has the name that reads as.
std::string WrittenStyleName(StyleNames& names, const model::StyleData& s) {
  const std::string_view format = FormatStyleName(s.name);
  const Text name = names.Take(StyleNameRead(format.empty() ? ToUtf8(s.name) : std::string(format)));
  if (s.kept && name == s.name && StyleNameRead(s.kept->name) == name && CarriedAsItIs(s.kept->name)) return s.kept->name;
  const std::string_view builtin = FormatStyleName(name);
  return builtin.empty() ? ToUtf8(name) : std::string(builtin);
}

constexpr char16_t kTextInRowEnd[] = u"表格的行结束符中有文字。";
constexpr char16_t kCellMarkInParagraph[] = u"段落中有单元格结束符。";

void Add(std::vector<Mark>& into, int pos, Mark::Kind kind, int tiebreak, int index) {
  into.push_back(Mark{pos, kind, tiebreak, index});
}

bool HiddenSequence(const Text& code);

// Where an empty field is written. The office suite ignores a page break that
// hidden field runs follow: a hidden sequence field right behind page breaks
// of its paragraph is written in front of them, which changes nothing that
// shows.
int FieldPointPlace(const Story& s, int pos, const Text& code) {
  if (!HiddenSequence(code)) return pos;
  const int k = s.ParaIndexAt(pos);
  while (pos > s.ParaStart(k) && s.CharAt(pos - 1) == model::kBreakChar) --pos;
  return pos;
}

// Where a field's end is written. A table of contents spans whole paragraphs:
// its end goes in front of its last paragraph's mark, so that a table that
// follows begins in a paragraph of its own, as the office suite needs to lay
// out its first entry.
int FieldEndPlace(const Story& s, int end, bool contents) {
  if (contents && end > 0 && s.CharAt(end - 1) == model::kParagraphMark) return end - 1;
  return end;
}

}  // namespace

WriteContext::WriteContext(const DocData& d) : data(d), firstNoteId(d.keptProps.continuationNotice ? 2 : 1) {
  // The styles kept whole, and those read, keep their ids (tables and other
  // kept content name them); the program's own styles take others.
  std::set<std::string> taken;
  for (const model::KeptXml& style : d.keptProps.styles) taken.insert(KeptStyleId(style));
  for (const auto& s : d.styles) {
    if (s->kept && !s->kept->id.empty() && taken.insert(s->kept->id).second) styleIds[s.get()] = s->kept->id;
  }
  StyleNames names;
  for (std::size_t i = 0; i < d.styles.size(); ++i) {
    const model::StyleData* s = d.styles[i].get();
    if (!styleIds.count(s)) {
      std::string id = StyleIdFor(*s, static_cast<int>(i));
      if (taken.count(id)) {
        int n = 1;
        while (taken.count(id + "_" + std::to_string(n))) ++n;
        id += "_" + std::to_string(n);
      }
      taken.insert(id);
      styleIds[s] = id;
    }
    styleIdsByName.emplace(s->name, styleIds[s]);  // the first of a name
    styleNames[s] = WrittenStyleName(names, *s);
  }
  std::set<Text> bookmarkNames;  // upper case: the format allows no name twice
  for (const model::BookmarkData& b : d.bookmarks) {
    const auto& a = b.anchor;
    const int idx = static_cast<int>(bookmarks.size());
    bookmarks.push_back(&b);
    bookmarkIds.push_back(-1);
    if (!a || a->dead || !a->story) continue;
    if (!bookmarkNames.insert(UCase(b.name)).second) continue;
    auto& m = marks[a->story];
    if (a->Start() == a->End()) {
      Add(m, a->Start(), Mark::BookmarkPoint, 0, idx);
    } else {
      Add(m, a->Start(), Mark::BookmarkStart, -a->End(), idx);  // the outer bookmark begins first
      Add(m, a->End(), Mark::BookmarkEnd, -a->Start(), idx);    // the inner bookmark ends first
    }
  }
  std::vector<const std::shared_ptr<model::Anchor>*> results;
  for (const auto& f : d.fields) {
    fieldCodes.push_back(f->code);
    fieldMarks.push_back(&f->marks);
    results.push_back(&f->result);
  }
  for (const auto& t : d.tocs) {
    fieldCodes.push_back(TocWrittenCode(*t));
    fieldMarks.push_back(&t->marks);
    results.push_back(&t->range);
  }
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto& a = *results[i];
    if (!a || a->dead || !a->story) continue;
    auto& m = marks[a->story];
    const int idx = static_cast<int>(i);
    if (a->Start() == a->End()) {
      Add(m, FieldPointPlace(*a->story, a->Start(), fieldCodes[i]), Mark::FieldPoint, 0, idx);
    } else {
      const bool contents = i >= d.fields.size();
      Add(m, a->Start(), Mark::FieldBegin, -a->End(), idx);   // the outer field begins first
      Add(m, FieldEndPlace(*a->story, a->End(), contents), Mark::FieldEnd, -a->Start(), idx);  // the inner field ends first
    }
  }
  for (std::size_t i = 0; i < d.keptMarks.size(); ++i) {
    const auto& a = d.keptMarks[i].anchor;
    if (!a || a->dead || !a->story) continue;
    Add(marks[a->story], a->Start(), Mark::Kept, 0, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < d.shapes.size(); ++i) {
    const auto& a = d.shapes[i]->anchor;
    if (!a || a->dead || !a->story) continue;
    Add(marks[a->story], a->Start(), Mark::Shape, 0, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < d.footnotes.size(); ++i) {
    footnoteOrder.push_back(i);
    const auto& a = d.footnotes[i]->reference;
    if (!a || a->dead || !a->story) continue;
    Add(marks[a->story], a->Start(), Mark::FootnoteRef, 0, static_cast<int>(i));
    const model::FootnoteData& f = *d.footnotes[i];
    if (f.numbered && f.text && f.text->Slice(0, static_cast<int>(f.mark.size())) == f.mark) {
      Add(marks[f.text.get()], 0, Mark::FootnoteNumber, 0, static_cast<int>(i));
    }
  }
  // Footnotes go into the file in the order of their references, with ids
  // that count up in that order: the office suite pairs them by that order.
  auto place = [&](std::size_t i) {
    const auto& a = d.footnotes[i]->reference;
    return a && !a->dead && a->story ? a->Start() : INT_MAX;
  };
  std::stable_sort(footnoteOrder.begin(), footnoteOrder.end(),
                   [&](std::size_t x, std::size_t y) { return place(x) < place(y); });
  footnoteIds.resize(d.footnotes.size());
  for (auto& [story, m] : marks) {
    std::stable_sort(m.begin(), m.end(), [](const Mark& x, const Mark& y) {
      if (x.pos != y.pos) return x.pos < y.pos;
      if (x.kind != y.kind) return x.kind < y.kind;
      return x.tiebreak < y.tiebreak;
    });
  }
}

namespace {
const std::string kNoStyleId;
}

const std::string& WriteContext::StyleId(const model::StyleData* s) const {
  auto found = styleIds.find(s);
  return found == styleIds.end() ? kNoStyleId : found->second;
}

const std::string& WriteContext::StyleName(const model::StyleData* s) const {
  auto found = styleNames.find(s);
  return found == styleNames.end() ? kNoStyleId : found->second;
}

int WriteContext::FootnoteId(std::size_t i) {
  int& id = footnoteIds[i];
  if (id == 0) {
    notes.push_back({i, nullptr});
    id = static_cast<int>(notes.size()) - 1 + firstNoteId;
  }
  return id;
}

std::vector<int> WriteContext::KeptNoteIds(const model::KeptXml& kept) {
  std::vector<int> given;
  for (const auto& note : kept.notes) {
    notes.push_back({SIZE_MAX, note.get()});
    given.push_back(static_cast<int>(notes.size()) - 1 + firstNoteId);
  }
  return given;
}

const std::string& WriteContext::StyleIdByName(const Text& name) const {
  auto found = styleIdsByName.find(name);
  return found == styleIdsByName.end() ? kNoStyleId : found->second;
}

namespace {

// A sequence field with \h shows nothing: its runs are hidden text, so that
// a reader which computes the number anyway does not show it.
bool HiddenSequence(const Text& code) {
  return model::FieldTypeOf(code) == 12 && model::HasSwitch(code, u"\\h");
}

// Wrappers around runs (hyperlinks, insertions, content controls, formulas
// …) are chains, each naming the one around it: the innermost stands for
// the chain, null for none.
int WrapperDepth(const model::KeptXml* w) {
  int n = 0;
  for (; w; w = w->outer.get()) ++n;
  return n;
}

// The wrappers two chains share.
const model::KeptXml* SharedWrappers(const model::KeptXml* a, const model::KeptXml* b) {
  if (a == b) return a;
  int da = WrapperDepth(a), db = WrapperDepth(b);
  for (; da > db; --da) a = a->outer.get();
  for (; db > da; --db) b = b->outer.get();
  while (a != b) {
    a = a->outer.get();
    b = b->outer.get();
  }
  return a;
}

// The wrappers of a chain that a mark or a field may stand in: those outside
// any formula, whose markup holds only its own runs.
const model::KeptXml* OutsideFormulas(const model::KeptXml* w) {
  const model::KeptXml* out = w;
  for (; w; w = w->outer.get())
    if (model::IsFormula(w)) out = w->outer.get();
  return out;
}

class StoryWriter {
 public:
  StoryWriter(WriteContext& ctx, const Story& s, const SectionPropsWriter& sectPr)
      : ctx_(ctx), d_(ctx.data), s_(s), sectPr_(sectPr) {
    auto found = ctx.marks.find(&s);
    if (found != ctx.marks.end()) marks_ = &found->second;
    PlaceFields();
  }

  void Write(XmlWriter& out) {
    out_ = &out;
    const int count = s_.ParaCount();
    int i = 0;
    while (i < count) {
      const ParaData& p = s_.Para(i);
      if (OpensSectionFramedUpToTable(i)) out.Raw(kFramedSectionStart);
      if (p.tableId != 0) {
        tableFrame_ = FrameAround(i);
        i = WriteTable(i);
        tableFrame_ = 0;
      } else {
        WriteParagraph(i);
        ++i;
      }
    }
  }

 private:
  int ParaStart(int i) const { return i == 0 ? 0 : s_.ParaEnd(i - 1); }

  // --- where marks stand among the wrappers ---
  // The wrappers a mark may stand in beside the character at pos.
  const model::KeptXml* MarkWrappersAt(int pos) const { return OutsideFormulas(WrapperOf(s_.FmtAt(pos))); }

  // The wrappers each field's begin and end stand in (fieldWrappers_, by
  // mark): those every character of its result stands in, outside formulas,
  // and none where it spans paragraphs; so a field is written whole where it
  // stood, inside a hyperlink or beside a formula. One walk of the story:
  // each character counts for the innermost field open, a field for the one
  // around it.
  void PlaceFields() {
    if (!marks_) return;
    fieldWrappers_.assign(marks_->size(), nullptr);
    struct Open {
      std::size_t mark;
      int pos;
      const model::KeptXml* wrappers = nullptr;
      bool any = false;  // of a character yet
    };
    std::vector<Open> open;
    auto take = [](Open& f, const model::KeptXml* w) {
      f.wrappers = f.any ? SharedWrappers(f.wrappers, w) : w;
      f.any = true;
    };
    int walked = 0;
    for (std::size_t k = 0; k < marks_->size(); ++k) {
      const Mark& m = (*marks_)[k];
      if (m.kind != Mark::FieldBegin && m.kind != Mark::FieldEnd) continue;
      if (!open.empty() && m.pos > walked) {
        const std::uint32_t* fmts = s_.FmtsIn(walked, m.pos, fmtScratch_);
        for (int i = 0; i < m.pos - walked; ++i)
          if (i == 0 || fmts[i] != fmts[i - 1]) take(open.back(), OutsideFormulas(WrapperOf(fmts[i])));
      }
      walked = std::max(walked, m.pos);
      if (m.kind == Mark::FieldBegin) {
        open.push_back({k, m.pos});
        continue;
      }
      auto begin = std::find_if(open.rbegin(), open.rend(),
                                [&](const Open& f) { return (*marks_)[f.mark].index == m.index; });
      if (begin == open.rend()) continue;
      Open f = *begin;
      open.erase(std::next(begin).base(), open.end());
      if (s_.ParaIndexAt(f.pos) != s_.ParaIndexAt(std::min(m.pos, s_.Size() - 1))) f.wrappers = nullptr;
      fieldWrappers_[f.mark] = fieldWrappers_[k] = f.wrappers;
      if (!open.empty()) take(open.back(), f.wrappers);
    }
  }

  // The wrappers a mark at pos stands in: those around the characters on
  // both sides of it in the paragraph, outside formulas, and at least those
  // of the field open around it.
  const model::KeptXml* PointWrappers(int pos) const {
    const model::KeptXml* left = pos > paraFrom_ ? MarkWrappersAt(pos - 1) : nullptr;
    const model::KeptXml* right = pos < paraTo_ ? MarkWrappersAt(pos) : nullptr;
    const model::KeptXml* w = SharedWrappers(left, right);
    if (!openFields_.empty() && SharedWrappers(w, openFields_.back()) == w) w = openFields_.back();
    return w;
  }

  // Opens and closes the wrappers the k-th mark stands in, inside a
  // paragraph (between paragraphs none is open). A footnote's reference is
  // a run, which opens its own.
  void PlaceMark(std::size_t k, const Mark& m) {
    const bool field = m.kind == Mark::FieldBegin || m.kind == Mark::FieldEnd;
    if (paraFrom_ >= 0 && m.kind != Mark::FootnoteRef && m.kind != Mark::FootnoteNumber)
      SyncWrappers(field ? fieldWrappers_[k] : PointWrappers(m.pos));
    if (m.kind == Mark::FieldBegin) openFields_.push_back(fieldWrappers_[k]);
    if (m.kind == Mark::FieldEnd && !openFields_.empty()) openFields_.pop_back();
  }

  // The characters of the paragraph (or piece) being written, whose
  // neighbouring wrappers the marks among them stand in.
  void Within(int from, int to) {
    paraFrom_ = from;
    paraTo_ = to;
  }

  // --- frames around tables ---
  // True when paragraph i opens a section of the main text with framed
  // paragraphs that run on to a table before any paragraph outside a frame.
  bool OpensSectionFramedUpToTable(int i) const {
    if (!sectPr_ || (i > 0 && s_.Para(i - 1).kind != ParaEnd::SectionBreak)) return false;
    for (int k = i; k < s_.ParaCount(); ++k) {
      const ParaData& p = s_.Para(k);
      if (p.tableId != 0) return k > i;
      if (p.frameId == 0 || p.kind == ParaEnd::SectionBreak) return false;
    }
    return false;
  }

  // The frame whose paragraphs stand on both sides of the table starting at
  // `first`, or 0. Such a table stands inside the frame, and its cells'
  // paragraphs carry the frame as well: otherwise the table would split it
  // into two frames at one place, one over the other.
  int FrameAround(int first) const {
    if (first == 0) return 0;
    const ParaData& before = s_.Para(first - 1);
    if (before.frameId == 0 || before.tableId != 0) return 0;
    int after = first;
    while (after < s_.ParaCount() && s_.Para(after).tableId == s_.Para(first).tableId) ++after;
    if (after >= s_.ParaCount()) return 0;
    const ParaData& next = s_.Para(after);
    return next.tableId == 0 && next.frameId == before.frameId ? before.frameId : 0;
  }

  // --- tables ---
  // The most cells any row of the table starting at `first` has.
  int GridColumns(int first, int tableId) const {
    const int count = s_.ParaCount();
    int columns = 0, col = 0;
    bool inCell = false;
    for (int i = first; i < count && s_.Para(i).tableId == tableId; ++i) {
      const ParaEnd kind = s_.Para(i).kind;
      if (kind == ParaEnd::RowEnd) {
        columns = std::max(columns, col + (inCell ? 1 : 0));
        col = 0;
        inCell = false;
      } else if (kind == ParaEnd::Cell) {
        ++col;
        inCell = false;
      } else {
        inCell = true;
      }
    }
    return std::max(columns, col + (inCell ? 1 : 0));  // a row cut short by the end of the story
  }

  int WriteTable(int first) {
    XmlWriter& out = *out_;
    const int tableId = s_.Para(first).tableId;
    const auto found = d_.tables.find(tableId);
    const model::TableData empty;
    const model::TableData& t = found == d_.tables.end() ? empty : found->second;
    out.Open("w:tbl");

    // The grid: as many columns as a row's cells take with their spans.
    const std::vector<float> widths = GridWidths(t, static_cast<std::size_t>(GridColumns(first, tableId)));
    PropsXml made(PropsKind::Table);
    WriteTableProps(made, t, widths);
    WriteKept(made, t.kept.get(), "w:tblPr", /*keepEmpty=*/true);
    PropsXml madeGrid(PropsKind::Table), grid(PropsKind::Table);
    WriteGrid(madeGrid, widths);
    MergeKept(madeGrid, t.keptGrid.get(), grid);
    if (grid.Empty()) MergeKept(madeGrid, nullptr, grid);  // the format needs one
    for (std::size_t c = 0; c < grid.Count(); ++c) out.Raw(grid.BytesAt(c));

    const int count = s_.ParaCount();
    int i = first;
    int rowIndex = 0;
    while (i < count && s_.Para(i).tableId == tableId) {
      out.Open("w:tr");
      const model::RowData noRow;
      const model::RowData& row = rowIndex < static_cast<int>(t.rows.size()) ? t.rows[static_cast<std::size_t>(rowIndex)] : noRow;
      if (row.exceptions) WriteKept(PropsXml(PropsKind::Table), row.exceptions.get(), "w:tblPrEx");
      PropsXml madeRow(PropsKind::Row);
      WriteRowProps(madeRow, row);
      WriteKept(madeRow, row.kept.get(), "w:trPr");
      int col = 0;
      bool inCell = false;
      while (i < count && s_.Para(i).tableId == tableId) {
        const ParaData& p = s_.Para(i);
        if (p.kind == ParaEnd::RowEnd) {
          // The format's row has no text of its own.
          if (s_.ParaEnd(i) - ParaStart(i) > 1) throw UnwritableText{kTextInRowEnd};
          if (inCell) out.Close();  // a cell cut short by the end of the row
          inCell = false;
          // Bookmarks that begin or end behind the row's last cell mark stand
          // beside its cells: in the next paragraph they would read back
          // behind the row's end.
          EmitBookmarksUpTo(ParaStart(i));
          ++i;
          break;
        }
        if (!inCell) {
          out.Open("w:tc");
          WriteCellProps(t, rowIndex, col);
          inCell = true;
        }
        WriteParagraph(i);
        ++i;
        if (p.kind == ParaEnd::Cell) {
          out.Close();
          inCell = false;
          ++col;
        }
      }
      if (inCell) out.Close();  // a cell cut short by the end of the story
      out.Close();
      ++rowIndex;
    }
    out.Close();
    return i;
  }

  void WriteCellProps(const model::TableData& t, int row, int col) {
    PropsXml made(PropsKind::Cell);
    const model::CellData* cell = nullptr;
    if (row < static_cast<int>(t.cells.size()) && col < static_cast<int>(t.cells[static_cast<std::size_t>(row)].size())) {
      cell = &t.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      ooxml::WriteCellProps(made, *cell);
    }
    WriteKept(made, cell ? cell->kept.get() : nullptr, "w:tcPr", /*keepEmpty=*/true);
  }

  // The writer's children of a property element merged with those the file held.
  void WriteKept(const PropsXml& made, const model::KeptProps* kept, const char* name, bool keepEmpty = false) {
    PropsXml props(made.Kind());
    MergeKept(made, kept, props);
    props.WriteTo(*out_, name, keepEmpty);
  }

  // --- paragraphs ---
  void WriteParagraph(int index) {
    const ParaData& p = s_.Para(index);
    int start = ParaStart(index);
    const int mark = s_.ParaEnd(index) - 1;
    const bool last = index + 1 == s_.ParaCount();
    // What stands in place of paragraphs (a nested table) stands between the
    // paragraph's text in front of it, written as a paragraph of its own,
    // and the rest; a paragraph that holds nothing but it is no paragraph of
    // the file, unless the format needs one there (the last of a cell or a
    // story, or one that closes a section).
    bool blocks = false;
    for (int at = NextBlockObject(start, mark); at >= 0; at = NextBlockObject(start, mark)) {
      if (at > start) WriteParagraphPiece(index, start, at);
      EmitMarksUpTo(at);
      out_->Raw(KeptXmlOut(*ObjectAt(at)));
      start = at + 1;
      blocks = true;
    }
    const bool blockMark = blocks && start == mark;
    if (blockMark && p.kind == ParaEnd::Paragraph && !last) {
      EmitMarksUpTo(mark);
      return;
    }
    out_->Open("w:p");
    if (blockMark) out_->Attr(kBlockMark, "1");
    Within(start, mark);
    inRun_ = false;
    PropsXml& pPr = paraProps_;
    pPr.Clear();
    if (p.style) pPr.Add("w:pStyle").Attr("w:val", ctx_.StyleId(p.style)).Close();
    if (p.listId != 0) {
      pPr.Add("w:numPr")
          .Leaf("w:ilvl", "w:val", Dec(std::max(0, p.listLevel - 1)))
          .Leaf("w:numId", "w:val", Dec(p.listId < 0 ? 0 : p.listId))
          .Close();
    }
    const int frameId = p.frameId != 0 ? p.frameId : p.tableId != 0 ? tableFrame_ : 0;
    const ParaProps& props = ParaFormat(d_, p.paraFormat);
    if (frameId != 0) {
      ParaProps direct = props;
      // A cell inside a frame takes the frame's place, not its borders.
      WriteFrame(pPr, frameId, direct, /*borders=*/p.tableId == 0);
      WriteParaProps(pPr, direct);
    } else {
      WriteParaProps(pPr, props);
    }
    if (!blocks && BreakWrittenBefore(index, mark, props)) {
      pPr.Add("w:pageBreakBefore").Attr(kBreakCharacterMark, "1").Close();
      skipUntil_ = std::max(skipUntil_, start + 1);
    }
    if (mark >= 0 && mark < s_.Size() && s_.FmtAt(mark) != 0) {
      FillRunProps(s_.FmtAt(mark));
      runProps_.WriteInto(pPr, "w:rPr", /*keepEmpty=*/true);
    }
    if (p.kind == ParaEnd::SectionBreak && sectPr_) sectPr_(pPr, sectionsSeen_);
    if (p.kind == ParaEnd::SectionBreak) ++sectionsSeen_;
    pPr.WriteTo(*out_, "w:pPr");

    if (UpwardFrameText(index)) {
      WriteUpwardFrameText(index, start, mark);
    } else {
      WriteText(start, mark);
    }
    EmitMarksUpTo(mark);
    if (last) {
      // Bookmarks that take in the story's final mark close after its paragraph:
      // inside it they would read back as ending before the mark.
      afterParagraph_ = true;
      EmitMarksUpTo(s_.Size());
      afterParagraph_ = false;
    }
    EndRun();
    SyncWrappers(nullptr);
    Within(-1, -1);
    out_->Close();
    if (!trailing_.empty()) {
      out_->Raw(trailing_);
      trailing_.clear();
    }
  }

  // True when the page break that opens paragraph `index` is written as the
  // break before it (see kBreakCharacterMark): a paragraph of the text, not
  // of a table or a frame, that neither it nor its style breaks before, with
  // text behind the break (a break alone in its paragraph is written as read:
  // as the break before an empty paragraph it would leave that paragraph's
  // line at the next page's head), the
  // break in the format of what follows it (which reading gives it back), and
  // nothing in front of it but the ends of bookmarks, which reading puts in
  // front of it again, and hidden sequence fields, which it puts behind (where
  // an annex heading has them; a file written before they were moved ahead of
  // the break has them in front). No bookmark may end right behind it: its end
  // would be written where one in front of it is, and read back there.
  bool BreakWrittenBefore(int index, int mark, const ParaProps& direct) const {
    const ParaData& p = s_.Para(index);
    const int start = ParaStart(index);
    if (start + 1 >= mark || s_.CharAt(start) != model::kBreakChar || p.tableId != 0 || p.frameId != 0) return false;
    if (s_.FmtAt(start) != s_.FmtAt(start + 1) || direct.pageBreakBefore) return false;
    for (const model::StyleData* st = p.style; st; st = st->base) {
      if (st->para.pageBreakBefore) {
        if (*st->para.pageBreakBefore != 0) return false;
        break;
      }
    }
    for (std::size_t i = next_; marks_ && i < marks_->size() && (*marks_)[i].pos <= start + 1; ++i) {
      const Mark& m = (*marks_)[i];
      if (m.pos < start) continue;
      if (m.pos > start) {
        if (m.kind == Mark::BookmarkEnd) return false;
        continue;
      }
      const bool hidden = m.kind == Mark::FieldPoint && HiddenSequence(ctx_.fieldCodes[static_cast<std::size_t>(m.index)]);
      if (m.kind != Mark::BookmarkEnd && !hidden) return false;
    }
    return true;
  }

  // Where the first block object of [start, mark) stands, or -1.
  int NextBlockObject(int start, int mark) {
    const char16_t* text = s_.TextIn(start, mark, textScratch_);
    const int n = mark - start;
    for (const char16_t* c = std::find(text, text + n, model::kObjectChar); c != text + n;
         c = std::find(c + 1, text + n, model::kObjectChar)) {
      const int pos = start + static_cast<int>(c - text);
      const model::KeptXml* kept = ObjectAt(pos);
      if (kept && kept->level == model::KeptLevel::Block) return pos;
    }
    return -1;
  }

  // The text [start, end) of paragraph `index` in front of a block object:
  // a paragraph of the file in the paragraph's style and format, without
  // its number, mark or section.
  void WriteParagraphPiece(int index, int start, int end) {
    const ParaData& p = s_.Para(index);
    out_->Open("w:p");
    Within(start, end);
    inRun_ = false;
    PropsXml& pPr = paraProps_;
    pPr.Clear();
    if (p.style) pPr.Add("w:pStyle").Attr("w:val", ctx_.StyleId(p.style)).Close();
    WriteParaProps(pPr, ParaFormat(d_, p.paraFormat));
    pPr.WriteTo(*out_, "w:pPr");
    WriteText(start, end);
    EmitMarksUpTo(end);
    EndRun();
    SyncWrappers(nullptr);
    Within(-1, -1);
    out_->Close();
  }

  // The kept object the character at pos stands for, or null.
  const model::KeptXml* ObjectAt(int pos) const {
    if (s_.CharAt(pos) != model::kObjectChar) return nullptr;
    const std::uint32_t fmt = s_.FmtAt(pos);
    return fmt < d_.fonts.size() ? d_.fonts[fmt].object.get() : nullptr;
  }

  // Opens and closes kept wrappers (hyperlinks, insertions) so that those
  // around `inner` (outermost first) are open; null closes all.
  void SyncWrappers(const model::KeptXml* inner) {
    std::vector<const model::KeptXml*> chain;
    for (const model::KeptXml* w = inner; w; w = w->outer.get()) chain.push_back(w);
    std::reverse(chain.begin(), chain.end());
    std::size_t same = 0;
    while (same < chain.size() && same < openWrappers_.size() && chain[same] == openWrappers_[same].first) ++same;
    if (same == openWrappers_.size() && same == chain.size()) return;
    EndRun();
    while (openWrappers_.size() > same) {
      out_->Raw(openWrappers_.back().second);
      openWrappers_.pop_back();
    }
    for (std::size_t i = same; i < chain.size(); ++i) {
      auto [open, close] = WrapperTags(WriteKeptXml(*chain[i], *ctx_.rels, ctx_.ids));
      out_->Raw(open);
      openWrappers_.emplace_back(chain[i], std::move(close));
    }
    // Inside a formula the runs are the formula markup's own.
    inFormula_ = !openWrappers_.empty() && model::IsFormula(openWrappers_.back().first);
  }

  const model::KeptXml* WrapperOf(std::uint32_t fmt) const {
    return fmt != 0 && fmt < d_.fonts.size() ? d_.fonts[fmt].wrapper.get() : nullptr;
  }

  void WriteText(int start, int mark) {
    int pos = start;
    while (pos < mark) {
      EmitMarksUpTo(pos);
      // Up to the next mark (past pos now) the characters go straight into the runs.
      const int stop = marks_ && next_ < marks_->size() ? std::min(mark, (*marks_)[next_].pos) : mark;
      const int from = std::clamp(skipUntil_, pos, stop);
      if (from < stop) WriteChars(from, stop);
      pos = stop;
    }
  }

  // The characters of [from, to), read where they stand: plain characters of
  // one format go into the run's text together.
  void WriteChars(int from, int to) {
    const char16_t* text = s_.TextIn(from, to, textScratch_);
    const std::uint32_t* fmts = s_.FmtsIn(from, to, fmtScratch_);
    const int n = to - from;
    for (int i = 0; i < n;) {
      const std::uint32_t fmt = fmts[i];
      if (text[i] < 0x20 || text[i] == model::kCellMark || text[i] == model::kObjectChar) {
        WriteChar(from + i++);
        continue;
      }
      int j = i + 1;
      while (j < n && text[j] >= 0x20 && text[j] != model::kObjectChar && fmts[j] == fmt) ++j;
      // In a formula, the end of text that a raised or lowered run follows is that script's base.
      const bool scriptNext = j < n && text[j] >= 0x20 && text[j] != model::kObjectChar &&
                              ScriptIn(fmt) == Script::None && ScriptIn(fmts[j]) != Script::None &&
                              WrapperOf(fmts[j]) == WrapperOf(fmt);
      const int base = scriptNext ? i + static_cast<int>(BaseStart(std::u16string_view(text + i, j - i))) : j;
      if (base > i) {
        if (!inRun_ || runFmt_ != fmt) StartRun(fmt);
        pending_.append(text + i, static_cast<std::size_t>(base - i));
      }
      if (scriptNext) OpenScript(ScriptIn(fmts[j]), fmt, std::u16string_view(text + base, j - base));
      i = j;
    }
  }

  // A formula's script of the format (none outside formulas).
  Script ScriptIn(std::uint32_t fmt) const {
    const model::KeptXml* wrapper = WrapperOf(fmt);
    return model::IsFormula(wrapper) ? ScriptOf(d_.fonts[fmt]) : Script::None;
  }

  // Opens a formula's script, its base written in the base's format (none
  // for an empty one); the runs of its argument follow, and the end of the
  // last of them closes it.
  void OpenScript(Script script, std::uint32_t baseFmt, std::u16string_view base) {
    EndRun();
    SyncWrappers(WrapperOf(baseFmt));
    out_->Open(ScriptElement(script));
    if (base.empty()) {
      out_->Leaf("m:e");
    } else {
      out_->Open("m:e");
      StartRun(baseFmt);
      pending_.append(base);
      EndRun();
      out_->Close();
    }
    out_->Open(ScriptArgument(script));
    script_ = script;
    scriptIn_ = WrapperOf(baseFmt);
  }

  // A frame of upward text is a frame of the format all the same, but other
  // readers ignore the direction of a framed paragraph: its text goes into a
  // vertical text box inside the frame, where they turn it. Only for a frame
  // of one paragraph whose text holds no field, footnote or shape, so that
  // everything of it reads back in its place.
  bool UpwardFrameText(int index) const {
    const ParaData& p = s_.Para(index);
    if (p.frameId == 0 || p.tableId != 0 || p.kind != ParaEnd::Paragraph) return false;
    auto found = d_.frames.find(p.frameId);
    if (found == d_.frames.end() || found->second.orientation != 2) return false;
    auto framed = [&](int k) {
      return k >= 0 && k < s_.ParaCount() && s_.Para(k).frameId == p.frameId;
    };
    if (framed(index - 1) || framed(index + 1)) return false;
    const int start = ParaStart(index), mark = s_.ParaEnd(index) - 1;
    if (mark <= start) return false;
    if (marks_) {
      for (const Mark& m : *marks_) {
        if (m.pos < start || m.pos > mark) continue;
        if (m.kind != Mark::BookmarkStart && m.kind != Mark::BookmarkEnd && m.kind != Mark::BookmarkPoint) return false;
      }
    }
    return true;
  }

  void WriteUpwardFrameText(int index, int start, int mark) {
    const ParaData& p = s_.Para(index);
    // Marks at the paragraph's start stay outside the box, with the frame.
    EmitMarksUpTo(start);
    EndRun();
    // The box is sized generously (wide characters, dashes and rules a full
    // em, others most of one, and an em to spare): a box too short breaks the
    // number in two, a longer one shows nothing.
    float length = 0, thickness = 0;
    for (int pos = start; pos < mark; ++pos) {
      const float size = FontSizeAt(p, pos);
      const char16_t c = s_.CharAt(pos);
      length += size * (c >= 0x2000 ? 1.0f : 0.62f);
      thickness = std::max(thickness, size * 1.5f);
    }
    length += thickness / 1.5f;
    // The box is a drawing, written as a tree; the paragraph inside it is
    // written as any other and put into the tree.
    pugi::xml_document drawing;
    pugi::xml_node run = drawing.append_child("w:r");
    WriteFrameTextBox(ctx_, d_.frames.at(p.frameId), length, thickness, run, [&](pugi::xml_node content) {
      std::string bytes;
      XmlWriter inner(bytes);
      XmlWriter* outer = std::exchange(out_, &inner);
      inner.Open("w:p");
      if (!paraProps_.Empty()) {
        paraProps_.WriteTo(inner, "w:pPr", /*keepEmpty=*/true, {"w:framePr", "w:textDirection"});
      }
      WriteText(start, mark);
      EndRun();
      SyncWrappers(nullptr);
      inner.Close();
      out_ = outer;
      AppendXmlFragment(content, bytes);
    });
    out_->Raw(SaveXmlNode(run));
  }

  float FontSizeAt(const ParaData& p, int pos) const {
    const std::uint32_t fmt = s_.FmtAt(pos);
    if (fmt != 0 && fmt < d_.fonts.size() && d_.fonts[fmt].size) return *d_.fonts[fmt].size;
    for (const model::StyleData* st = p.style; st; st = st->base)
      if (st->font.size) return *st->font.size;
    return 10.5f;
  }

  void WriteFrame(PropsXml& pPr, int frameId, ParaProps& direct, bool borders) {
    auto found = d_.frames.find(frameId);
    if (found == d_.frames.end()) return;
    const model::FrameData& f = found->second;
    XmlWriter& fp = pPr.Add("w:framePr");
    if (f.widthRule != 0) fp.Attr("w:w", Twips(f.width));
    if (f.heightRule != 0) {
      fp.Attr("w:h", Twips(f.height));
      fp.Attr("w:hRule", f.heightRule == 2 ? "exact" : "atLeast");
    }
    fp.Attr("w:hSpace", Twips(f.horizontalDistanceFromText));
    fp.Attr("w:vSpace", Twips(f.verticalDistanceFromText));
    fp.Attr("w:wrap", f.textWrap ? "around" : "notBeside");
    static const char* kH[] = {"margin", "page", "text"};
    static const char* kV[] = {"margin", "page", "text"};
    fp.Attr("w:hAnchor", kH[std::clamp(f.relativeHorizontalPosition, 0, 2)]);
    fp.Attr("w:vAnchor", kV[std::clamp(f.relativeVerticalPosition, 0, 2)]);
    const char* xAlign = FrameAlignName(SidedPosition(f.horizontalPosition, ctx_.pageSide));
    if (xAlign) {
      fp.Attr("w:xAlign", xAlign);
    } else {
      fp.Attr("w:x", Twips(f.horizontalPosition));
    }
    const char* yAlign = FrameAlignName(f.verticalPosition);
    if (yAlign) {
      fp.Attr("w:yAlign", yAlign);
    } else {
      fp.Attr("w:y", Twips(f.verticalPosition));
    }
    if (f.lockAnchor) fp.Attr("w:anchorLock", "1");
    fp.Close();
    // The frame's borders are its paragraphs' borders in the format.
    std::optional<BorderData>* sides[] = {&direct.borderTop, &direct.borderLeft,
                                          &direct.borderBottom, &direct.borderRight};
    for (int b = 0; b < 4 && borders; ++b) {
      if (!*sides[b] && f.borders[static_cast<std::size_t>(b)].lineStyle != 0) {
        *sides[b] = f.borders[static_cast<std::size_t>(b)];
      }
    }
    if (f.orientation == 2) pPr.Add("w:textDirection").Attr("w:val", "btLr").Close();
  }

  // --- runs ---
  void WriteChar(int pos) {
    const char16_t c = s_.CharAt(pos);
    const std::uint32_t fmt = s_.FmtAt(pos);
    switch (c) {
      case 9: Element(fmt, "w:tab").Close(); return;
      case 10:
      case 11: Element(fmt, "w:br").Close(); return;
      case 12: Element(fmt, "w:br").Attr("w:type", "page").Close(); return;
      case 14: Element(fmt, "w:br").Attr("w:type", "column").Close(); return;
      case 30: Element(fmt, "w:noBreakHyphen").Close(); return;
      case 31: Element(fmt, "w:softHyphen").Close(); return;
      default: break;
    }
    if (c == model::kCellMark) throw UnwritableText{kCellMarkInParagraph};
    if (c < 0x20) return;  // no meaning outside the layer's own structure
    if (const model::KeptXml* kept = ObjectAt(pos)) {
      WriteObject(*kept, fmt, pos);
      return;
    }
    if (!inRun_ || runFmt_ != fmt) StartRun(fmt);
    pending_ += c;
  }

  // A kept object where it stood: in a run of its own format, or between
  // runs. The ends of fields read inside a revision it is go back into it.
  void WriteObject(const model::KeptXml& kept, std::uint32_t fmt, int pos) {
    if (kept.level == model::KeptLevel::Block) return;  // written in front of the paragraph
    if (kept.level == model::KeptLevel::Run) {
      StartRun(fmt);
      out_->Raw(KeptXmlOut(kept));
      EndRun();
      return;
    }
    SyncWrappers(WrapperOf(fmt));
    EndRun();
    const std::string xml = KeptXmlOut(kept);
    // A formula taken into another stands in it as its content.
    if (inFormula_ && model::IsFormula(&kept)) {
      if (const std::optional<std::string_view> content = model::FormulaContent(xml)) {
        out_->Raw(*content);
        return;
      }
    }
    const std::size_t ends = EndsReadIn(xml, pos + 1);
    if (ends == 0) {
      out_->Raw(xml);
      return;
    }
    const auto [open, close] = WrapperTags(xml);
    out_->Raw(open);
    inRevision_ = true;
    EmitMarksUpTo(pos + 1, next_ + ends);
    inRevision_ = false;
    out_->Raw(close);
  }

  // How many of the marks next are ends, at pos, of fields read in the
  // revision written as `xml` (one of its start tag), standing among the
  // wrappers open.
  std::size_t EndsReadIn(const std::string& xml, int pos) {
    std::size_t n = 0;
    const model::KeptXml* open = openWrappers_.empty() ? nullptr : openWrappers_.back().first;
    std::string inside;  // the object as far as its end tag, once a field's end may go into it
    for (std::size_t k = next_; marks_ && k < marks_->size(); ++k, ++n) {
      const Mark& m = (*marks_)[k];
      if (m.pos != pos || m.kind != Mark::FieldEnd || fieldWrappers_[k] != open) break;
      const model::KeptXml* revision = ctx_.fieldMarks[static_cast<std::size_t>(m.index)]->endRevision.get();
      if (!revision) break;
      if (inside.empty()) inside = WrapperTags(xml).first;
      if (!inside.starts_with(WrapperTags(WriteKeptXml(*revision, *ctx_.rels, ctx_.ids)).first)) break;
    }
    return n;
  }

  // A kept object as this place of the file holds it: the footnotes its
  // references name are written as notes of their own.
  std::string KeptXmlOut(const model::KeptXml& kept) {
    if (kept.notes.empty()) return WriteKeptXml(kept, *ctx_.rels, ctx_.ids);
    const std::vector<int> noteIds = ctx_.KeptNoteIds(kept);
    return WriteKeptXml(kept, *ctx_.rels, ctx_.ids, &noteIds);
  }

  void StartRun(std::uint32_t fmt) { StartRun(fmt, WrapperOf(fmt)); }
  void StartRun(std::uint32_t fmt, const model::KeptXml* wrappers) {
    const Script script = wrappers == WrapperOf(fmt) ? ScriptIn(fmt) : Script::None;
    if (script != Script::None && script == script_ && wrappers == scriptIn_) {
      CloseRun();  // the script's argument takes this run too
    } else {
      EndRun();
      SyncWrappers(wrappers);
      if (script != Script::None) OpenScript(script, fmt, {});
    }
    out_->Open(inFormula_ ? "m:r" : "w:r");
    inRun_ = true;
    runFmt_ = fmt;
    if (fmt != 0 && fmt < d_.fonts.size() && !d_.fonts[fmt].Empty()) {
      FillRunProps(fmt);
      runProps_.WriteTo(*out_, "w:rPr");
    }
  }

  // The run properties of a format: its character style and its fields (in
  // a formula's script, not raised or lowered again).
  void FillRunProps(std::uint32_t fmt) {
    const FontProps& f = d_.fonts[fmt];
    runProps_.Clear();
    if (f.characterStyle) {
      const std::string& id = ctx_.StyleIdByName(*f.characterStyle);
      if (!id.empty()) runProps_.Add("w:rStyle").Attr("w:val", id).Close();
    }
    if (ScriptIn(fmt) == Script::None) return WriteFontProps(runProps_, f);
    FontProps level = f;
    level.superscript.reset();
    level.subscript.reset();
    WriteFontProps(runProps_, level);
  }

  // Starts a child of the run of the format (the caller closes it).
  XmlWriter& Element(std::uint32_t fmt, const char* name) {
    if (!inRun_ || runFmt_ != fmt) StartRun(fmt);
    FlushText();
    return out_->Open(name);
  }

  void FlushText() {
    if (pending_.empty()) return;
    if (inRun_) {
      out_->Open(inFormula_ ? "m:t" : "w:t");
      if (pending_.front() == u' ' || pending_.back() == u' ' || pending_.find(u"  ") != Text::npos) {
        out_->Attr("xml:space", "preserve");
      }
      // Surrogates that do not pair come out as U+FFFD; the writer deals with
      // the characters XML cannot carry.
      out_->Text(std::u16string_view(pending_)).Close();
    }
    pending_.clear();
  }

  void CloseRun() {
    FlushText();
    if (inRun_) out_->Close();
    inRun_ = false;
  }

  // Closes the run, and the formula's script it ends.
  void EndRun() {
    CloseRun();
    if (script_ == Script::None) return;
    out_->Close().Close();
    script_ = Script::None;
  }

  // A run of its own for a field character or code: opened, for the caller
  // to add one child and close.
  XmlWriter& FieldRun(bool hidden) {
    EndRun();
    out_->Open("w:r");
    if (hidden) out_->Open("w:rPr").Leaf("w:vanish").Close();
    return *out_;
  }

  void FieldChar(const char* type, bool hidden = false) {
    FieldRun(hidden).Leaf("w:fldChar", "w:fldCharType", type).Close();
  }

  // A field's begin with its lock, dirty mark and form data, its code, and
  // its separate.
  void FieldCode(int index, bool hidden = false) {
    const model::FieldMarks& marks = *ctx_.fieldMarks[static_cast<std::size_t>(index)];
    XmlWriter& begin = FieldRun(hidden).Open("w:fldChar").Attr("w:fldCharType", "begin");
    if (marks.locked) begin.Attr("w:fldLock", "1");
    if (marks.dirty) begin.Attr("w:dirty", "1");
    for (const model::KeptXml& data : marks.data) begin.Raw(WriteKeptXml(data, *ctx_.rels, ctx_.ids));
    begin.Close().Close();
    CodeRuns(ctx_.fieldCodes[static_cast<std::size_t>(index)], hidden);
    FieldChar("separate", hidden);
  }

  // A field's end, inside the revision it was read in.
  void FieldEnd(int index, bool hidden = false) {
    const model::KeptXml* revision = ctx_.fieldMarks[static_cast<std::size_t>(index)]->endRevision.get();
    if (!revision || inRevision_) return FieldChar("end", hidden);
    EndRun();
    auto [open, close] = WrapperTags(WriteKeptXml(*revision, *ctx_.rels, ctx_.ids));
    out_->Raw(open);
    FieldChar("end", hidden);
    out_->Raw(close);
  }

  // A field's code: its text in w:instrText, the fields nested in it (see
  // model::kFieldBegin) as fields, their results as text. A nested field
  // left open is closed.
  void CodeRuns(const Text& unspaced, bool hidden) {
    const Text code = SpacedFieldCode(unspaced);
    const std::size_t open = model::WalkNestedFields(
        code,
        [&](std::size_t from, std::size_t to, bool inResult) {
          if (to == from) return;
          FieldRun(hidden)
              .Open(inResult ? "w:t" : "w:instrText")
              .Attr("xml:space", "preserve")
              .Text(ToUtf8(TextView(code).substr(from, to - from)))
              .Close()
              .Close();
        },
        [&](char16_t mark) {
          FieldChar(mark == model::kFieldBegin ? "begin" : mark == model::kFieldSeparator ? "separate" : "end", hidden);
        });
    for (std::size_t i = 0; i < open; ++i) FieldChar("end", hidden);
  }

  // The marks up to pos, and no further than the limit-th.
  void EmitMarksUpTo(int pos, std::size_t limit = SIZE_MAX) {
    if (!marks_) return;
    while (next_ < std::min(limit, marks_->size()) && (*marks_)[next_].pos <= pos) {
      const Mark& m = (*marks_)[next_];
      PlaceMark(next_++, m);
      switch (m.kind) {
        case Mark::BookmarkStart:
        case Mark::BookmarkPoint: {
          EndRun();
          const auto& b = *ctx_.bookmarks[static_cast<std::size_t>(m.index)];
          int& id = ctx_.bookmarkIds[static_cast<std::size_t>(m.index)];
          id = ctx_.ids.nextBookmark++;
          BookmarkOut().Open("w:bookmarkStart").Attr("w:id", id).Attr("w:name", ToUtf8(b.name)).Close();
          if (m.kind == Mark::BookmarkPoint) BookmarkEnd(m.index);
          break;
        }
        case Mark::BookmarkEnd:
          EndRun();
          BookmarkEnd(m.index);
          break;
        case Mark::FieldBegin:
          FieldCode(m.index);
          break;
        case Mark::FieldPoint: {
          const bool hidden = HiddenSequence(ctx_.fieldCodes[static_cast<std::size_t>(m.index)]);
          FieldCode(m.index, hidden);
          FieldEnd(m.index, hidden);
          break;
        }
        case Mark::FieldEnd:
          FieldEnd(m.index);
          break;
        case Mark::Shape: {
          EndRun();
          // Drawings are written as trees.
          pugi::xml_document drawing;
          pugi::xml_node run = drawing.append_child("w:r");
          WriteShape(ctx_, *d_.shapes[static_cast<std::size_t>(m.index)], run);
          out_->Raw(SaveXmlNode(run));
          break;
        }
        case Mark::FootnoteRef:
          WriteFootnoteReference(m.index);
          break;
        case Mark::FootnoteNumber:
          WriteFootnoteNumber(m.index);
          break;
        case Mark::Kept:
          EndRun();
          BookmarkOut().Raw(WriteKeptXml(*d_.keptMarks[static_cast<std::size_t>(m.index)].xml, *ctx_.rels, ctx_.ids));
          break;
      }
    }
  }

  // The bookmark marks up to pos, as far as no other kind of mark stands
  // between them.
  void EmitBookmarksUpTo(int pos) {
    auto bookmark = [](Mark::Kind k) {
      return k == Mark::BookmarkStart || k == Mark::BookmarkEnd || k == Mark::BookmarkPoint;
    };
    std::size_t stop = next_;
    while (marks_ && stop < marks_->size() && (*marks_)[stop].pos <= pos && bookmark((*marks_)[stop].kind)) ++stop;
    if (stop > next_) EmitMarksUpTo((*marks_)[stop - 1].pos, stop);
  }

  void BookmarkEnd(int index) {
    const int id = ctx_.bookmarkIds[static_cast<std::size_t>(index)];
    BookmarkOut().Leaf("w:bookmarkEnd", "w:id", Dec(id));
  }

  // Bookmark marks past the final paragraph mark stand beside the paragraphs.
  XmlWriter& BookmarkOut() { return afterParagraph_ ? trailingOut_ : *out_; }

  // The reference run, then its custom mark as text in a run of its own (see
  // kMarkInNextRun); a numbered footnote's reference shows its number by itself.
  void WriteFootnoteReference(int index) {
    const model::FootnoteData& f = *d_.footnotes[static_cast<std::size_t>(index)];
    const int start = f.reference->Start();
    const int end = std::max(start, f.reference->End());
    // The reference's runs stand outside a formula it was typed at.
    const std::uint32_t fmt = FmtAt(start);
    const model::KeptXml* wrappers = OutsideFormulas(WrapperOf(fmt));
    StartRun(fmt, wrappers);
    XmlWriter& ref = out_->Open("w:footnoteReference");
    if (!f.numbered) ref.Attr("w:customMarkFollows", "1");
    ref.Attr("w:id", ctx_.FootnoteId(static_cast<std::size_t>(index))).Close();
    if (!f.numbered) {
      pending_ = Text(kMarkInNextRun);
      EndRun();
      StartRun(fmt, wrappers);
    }
    for (int p = start; p < end && !f.numbered && p < s_.Size(); ++p) {
      const char16_t c = s_.CharAt(p);
      if (c >= 0x20) pending_ += c;
    }
    EndRun();
    skipUntil_ = end;
  }

  // The copy of a numbered footnote's number in its text.
  void WriteFootnoteNumber(int index) {
    StartRun(FmtAt(0));
    out_->Leaf("w:footnoteRef");
    EndRun();
    skipUntil_ = static_cast<int>(d_.footnotes[static_cast<std::size_t>(index)]->mark.size());
  }

  std::uint32_t FmtAt(int pos) const {
    return s_.FmtAt(std::min<int>(pos, s_.Size() - 1));
  }

  WriteContext& ctx_;
  const DocData& d_;
  const Story& s_;
  const SectionPropsWriter& sectPr_;
  const std::vector<Mark>* marks_ = nullptr;
  std::size_t next_ = 0;
  int sectionsSeen_ = 0;
  int tableFrame_ = 0;  // the frame around the table being written
  int skipUntil_ = -1;
  XmlWriter* out_ = nullptr;
  // Marks written after the story's last paragraph, put out once it is closed.
  bool afterParagraph_ = false;
  std::string trailing_;
  XmlWriter trailingOut_{trailing_};
  bool inRun_ = false;
  std::uint32_t runFmt_ = 0;
  std::vector<const model::KeptXml*> fieldWrappers_;  // by mark: see PlaceFields
  std::vector<const model::KeptXml*> openFields_;    // the wrappers of the fields open, innermost last
  int paraFrom_ = -1, paraTo_ = -1;                  // see Within; -1 between paragraphs
  bool inRevision_ = false;                          // fields' ends go into the revision being written
  std::vector<std::pair<const model::KeptXml*, std::string>> openWrappers_;  // outermost first, with the end tag
  bool inFormula_ = false;  // the innermost wrapper open is a formula's
  Script script_ = Script::None;  // the formula's script open, its argument taking runs
  const model::KeptXml* scriptIn_ = nullptr;  // that formula
  Text pending_;
  std::vector<char16_t> textScratch_;
  std::vector<std::uint32_t> fmtScratch_;
  PropsXml paraProps_{PropsKind::Paragraph};
  PropsXml runProps_{PropsKind::Run};
};

}  // namespace

void WriteStory(WriteContext& ctx, const Story& story, XmlWriter& out, const SectionPropsWriter& sectPr) {
  StoryWriter(ctx, story, sectPr).Write(out);
}

void WriteStory(WriteContext& ctx, const Story& story, pugi::xml_node container) {
  std::string bytes;
  XmlWriter out(bytes);
  WriteStory(ctx, story, out);
  AppendXmlFragment(container, bytes);
}

}  // namespace word::ooxml
