#include <algorithm>
#include <set>
#include <climits>
#include <string_view>

#include "word/model/field_codes.h"
#include "word/ooxml/builtin_style_names.h"
#include "word/ooxml/drawing_xml.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/schema_order.h"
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

void Add(std::vector<Mark>& into, int pos, Mark::Kind kind, int tiebreak, int index) {
  into.push_back(Mark{pos, kind, tiebreak, index});
}

}  // namespace

WriteContext::WriteContext(const DocData& d) : data(d) {
  for (std::size_t i = 0; i < d.styles.size(); ++i) {
    styleIds[d.styles[i].get()] = StyleIdFor(*d.styles[i], static_cast<int>(i));
  }
  std::set<Text> bookmarkNames;  // upper case: the format allows no name twice
  for (std::size_t i = 0; i < d.bookmarks.size(); ++i) {
    const auto& a = d.bookmarks[i].anchor;
    bookmarkIds.push_back(-1);
    if (!a || a->dead || !a->story) continue;
    if (!bookmarkNames.insert(UCase(d.bookmarks[i].name)).second) continue;
    auto& m = marks[a->story];
    const int idx = static_cast<int>(i);
    if (a->start == a->end) {
      Add(m, a->start, Mark::BookmarkPoint, 0, idx);
    } else {
      Add(m, a->start, Mark::BookmarkStart, -a->end, idx);  // the outer bookmark begins first
      Add(m, a->end, Mark::BookmarkEnd, -a->start, idx);    // the inner bookmark ends first
    }
  }
  std::vector<const std::shared_ptr<model::Anchor>*> results;
  for (const auto& f : d.fields) {
    fieldCodes.push_back(f->code);
    results.push_back(&f->result);
  }
  for (const auto& t : d.tocs) {
    fieldCodes.push_back(TocFieldCode(*t));
    results.push_back(&t->range);
  }
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto& a = *results[i];
    if (!a || a->dead || !a->story) continue;
    auto& m = marks[a->story];
    const int idx = static_cast<int>(i);
    if (a->start == a->end) {
      Add(m, a->start, Mark::FieldPoint, 0, idx);
    } else {
      Add(m, a->start, Mark::FieldBegin, -a->end, idx);   // the outer field begins first
      Add(m, a->end, Mark::FieldEnd, -a->start, idx);     // the inner field ends first
    }
  }
  for (std::size_t i = 0; i < d.shapes.size(); ++i) {
    const auto& a = d.shapes[i]->anchor;
    if (!a || a->dead || !a->story) continue;
    Add(marks[a->story], a->start, Mark::Shape, 0, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < d.footnotes.size(); ++i) {
    footnoteOrder.push_back(i);
    const auto& a = d.footnotes[i]->reference;
    if (!a || a->dead || !a->story) continue;
    Add(marks[a->story], a->start, Mark::FootnoteRef, 0, static_cast<int>(i));
    const model::FootnoteData& f = *d.footnotes[i];
    if (f.numbered && f.text && f.text->Slice(0, static_cast<int>(f.mark.size())) == f.mark) {
      Add(marks[f.text.get()], 0, Mark::FootnoteNumber, 0, static_cast<int>(i));
    }
  }
  // Footnotes go into the file in the order of their references, with ids
  // that count up in that order: the office suite pairs them by that order.
  auto place = [&](std::size_t i) {
    const auto& a = d.footnotes[i]->reference;
    return a && !a->dead && a->story ? a->start : INT_MAX;
  };
  std::stable_sort(footnoteOrder.begin(), footnoteOrder.end(),
                   [&](std::size_t x, std::size_t y) { return place(x) < place(y); });
  footnoteIds.resize(d.footnotes.size());
  for (std::size_t k = 0; k < footnoteOrder.size(); ++k) footnoteIds[footnoteOrder[k]] = static_cast<int>(k) + 1;
  for (auto& [story, m] : marks) {
    std::stable_sort(m.begin(), m.end(), [](const Mark& x, const Mark& y) {
      if (x.pos != y.pos) return x.pos < y.pos;
      if (x.kind != y.kind) return x.kind < y.kind;
      return x.tiebreak < y.tiebreak;
    });
  }
}

const std::string& WriteContext::StyleId(const model::StyleData* s) const {
  static const std::string kNone;
  auto found = styleIds.find(s);
  return found == styleIds.end() ? kNone : found->second;
}

namespace {

// Text of runs: XML cannot carry most control characters; surrogates that do
// not pair are replaced so the part stays valid UTF-8.
void AppendXmlSafe(std::string& out, const Text& text) {
  Text clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      clean += c;
      clean += text[++i];
      continue;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) c = 0xFFFD;
    clean += c;
  }
  out += ToUtf8(clean);
}

// A switch that follows a word directly ("\\* ALPHABETIC\\c") is written with
// a blank in front: the office suite otherwise takes the word and the switch
// for one unknown format. Switches that follow switches ("\\h\\r") it reads.
Text SpacedSwitches(const Text& code) {
  Text out;
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char16_t c = code[i];
    if (c == u'"') quoted = !quoted;
    const bool afterWord = i >= 1 && code[i - 1] != u' ' && code[i - 1] != u'"' && (i < 2 || code[i - 2] != u'\\');
    if (c == u'\\' && !quoted && afterWord) out += u' ';
    out += c;
  }
  return out;
}

// A sequence field with \h shows nothing: its runs are hidden text, so that
// a reader which computes the number anyway does not show it.
bool HiddenSequence(const Text& code) {
  if (model::FieldTypeOf(code) != 12) return false;
  const auto tokens = model::FieldTokens(code);
  return std::any_of(tokens.begin(), tokens.end(), [](const Text& t) { return t == u"\\h" || t == u"\\H"; });
}

class StoryWriter {
 public:
  StoryWriter(WriteContext& ctx, const Story& s,
              const std::function<void(pugi::xml_node, int)>& sectPr)
      : ctx_(ctx), d_(ctx.data), s_(s), sectPr_(sectPr) {
    auto found = ctx.marks.find(&s);
    if (found != ctx.marks.end()) marks_ = &found->second;
  }

  void Write(pugi::xml_node container) {
    const int count = s_.ParaCount();
    int i = 0;
    while (i < count) {
      const ParaData& p = s_.Para(i);
      if (p.tableId != 0) {
        i = WriteTable(container, i);
      } else {
        WriteParagraph(container, i);
        ++i;
      }
    }
  }

 private:
  int ParaStart(int i) const { return i == 0 ? 0 : s_.ParaEnd(i - 1); }

  // --- tables ---
  int WriteTable(pugi::xml_node container, int first) {
    const int tableId = s_.Para(first).tableId;
    const auto found = d_.tables.find(tableId);
    const model::TableData empty;
    const model::TableData& t = found == d_.tables.end() ? empty : found->second;
    pugi::xml_node tbl = container.append_child("w:tbl");
    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    pugi::xml_node grid = tbl.append_child("w:tblGrid");

    const int count = s_.ParaCount();
    int i = first;
    int rowIndex = 0;
    std::size_t gridColumns = 0;
    while (i < count && s_.Para(i).tableId == tableId) {
      pugi::xml_node tr = tbl.append_child("w:tr");
      const model::RowData row = rowIndex < static_cast<int>(t.rows.size())
                                     ? t.rows[static_cast<std::size_t>(rowIndex)]
                                     : model::RowData{};
      pugi::xml_node trPr = tr.append_child("w:trPr");
      if (row.heightRule != 0) {
        pugi::xml_node h = trPr.append_child("w:trHeight");
        h.append_attribute("w:val").set_value(Dec(Twips(row.height)).c_str());
        h.append_attribute("w:hRule").set_value(row.heightRule == 2 ? "exact" : "atLeast");
      }
      if (row.alignment != 0) {
        AddVal(trPr, "w:jc", "w:val", row.alignment == 1 ? "center" : "right");
      }
      if (!trPr.first_child()) tr.remove_child(trPr);
      int col = 0;
      pugi::xml_node tc;
      while (i < count && s_.Para(i).tableId == tableId) {
        const ParaData& p = s_.Para(i);
        if (p.kind == ParaEnd::RowEnd) {
          ++i;
          break;
        }
        if (!tc) {
          tc = tr.append_child("w:tc");
          WriteCellProps(tc, t, rowIndex, col);
        }
        WriteParagraph(tc, i);
        ++i;
        if (p.kind == ParaEnd::Cell) {
          tc = pugi::xml_node();
          ++col;
        }
      }
      if (tc) ++col;  // a cell cut short by the end of the story
      gridColumns = std::max(gridColumns, static_cast<std::size_t>(col));
      ++rowIndex;
    }
    // The grid: widths from the first row with every column.
    std::vector<float> widths(gridColumns, 0.f);
    for (const auto& cells : t.cells) {
      if (cells.size() < gridColumns) continue;
      for (std::size_t c = 0; c < gridColumns; ++c) widths[c] = cells[c].width;
      break;
    }
    long total = 0;
    for (float w : widths) {
      AddVal(grid, "w:gridCol", "w:w", Dec(Twips(w)));
      total += Twips(w);
    }
    pugi::xml_node tblW = tblPr.append_child("w:tblW");
    tblW.append_attribute("w:w").set_value(Dec(total).c_str());
    tblW.append_attribute("w:type").set_value(total > 0 ? "dxa" : "auto");
    static const char* kSides[6] = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
    pugi::xml_node borders = tblPr.append_child("w:tblBorders");
    for (int b = 0; b < 6; ++b) WriteBorder(borders, kSides[b], t.borders[static_cast<std::size_t>(b)]);
    pugi::xml_node layout = tblPr.append_child("w:tblLayout");
    layout.append_attribute("w:type").set_value("fixed");
    SortProps(tblPr, PropsKind::Table);
    return i;
  }

  void WriteCellProps(pugi::xml_node tc, const model::TableData& t, int row, int col) {
    pugi::xml_node tcPr = tc.append_child("w:tcPr");
    if (row < static_cast<int>(t.cells.size()) &&
        col < static_cast<int>(t.cells[static_cast<std::size_t>(row)].size())) {
      const model::CellData& c = t.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      pugi::xml_node w = tcPr.append_child("w:tcW");
      w.append_attribute("w:w").set_value(Dec(Twips(c.width)).c_str());
      w.append_attribute("w:type").set_value("dxa");
      if (c.merged > 0) AddVal(tcPr, "w:gridSpan", "w:val", Dec(c.merged + 1));
      static const char* kSides[4] = {"w:top", "w:left", "w:bottom", "w:right"};
      pugi::xml_node borders = tcPr.append_child("w:tcBorders");
      for (int b = 0; b < 4; ++b) WriteBorder(borders, kSides[b], c.borders[static_cast<std::size_t>(b)]);
    }
    SortProps(tcPr, PropsKind::Cell);
  }

  // --- paragraphs ---
  void WriteParagraph(pugi::xml_node container, int index) {
    const ParaData& p = s_.Para(index);
    const int start = ParaStart(index);
    const int mark = s_.ParaEnd(index) - 1;
    const bool last = index + 1 == s_.ParaCount();
    para_ = container.append_child("w:p");
    run_ = pugi::xml_node();
    pugi::xml_node pPr = para_.append_child("w:pPr");
    if (p.style) AddVal(pPr, "w:pStyle", "w:val", ctx_.StyleId(p.style));
    if (p.listId != 0) {
      pugi::xml_node numPr = pPr.append_child("w:numPr");
      AddVal(numPr, "w:ilvl", "w:val", Dec(std::max(0, p.listLevel - 1)));
      AddVal(numPr, "w:numId", "w:val", Dec(p.listId < 0 ? 0 : p.listId));
    }
    ParaProps direct = ParaFormat(d_, p.paraFormat);
    if (p.frameId != 0) WriteFrame(pPr, p.frameId, direct);
    WriteParaProps(pPr, direct);
    if (mark >= 0 && mark < s_.Size() && s_.FmtAt(mark) != 0) {
      WriteFontProps(pPr.append_child("w:rPr"), d_.fonts[s_.FmtAt(mark)]);
    }
    if (p.kind == ParaEnd::SectionBreak && sectPr_) sectPr_(pPr, sectionsSeen_);
    if (p.kind == ParaEnd::SectionBreak) ++sectionsSeen_;
    SortProps(pPr, PropsKind::Paragraph);
    if (!pPr.first_child()) {
      para_.remove_child(pPr);
      pPr = pugi::xml_node();
    }

    if (UpwardFrameText(index)) {
      WriteUpwardFrameText(pPr, index, start, mark);
    } else {
      WriteText(start, mark);
    }
    EmitMarksUpTo(mark);
    FlushText();
    if (last) {
      // Bookmarks that take in the story's final mark close after its paragraph:
      // inside it they would read back as ending before the mark.
      container_ = container;
      EmitMarksUpTo(s_.Size());
      container_ = pugi::xml_node();
      FlushText();
    }
  }

  void WriteText(int start, int mark) {
    for (int pos = start; pos < mark; ++pos) {
      EmitMarksUpTo(pos);
      if (pos < skipUntil_) continue;
      WriteChar(pos);
    }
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

  void WriteUpwardFrameText(pugi::xml_node pPr, int index, int start, int mark) {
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
    WriteFrameTextBox(ctx_, d_.frames.at(p.frameId), length, thickness, para_.append_child("w:r"),
                      [&](pugi::xml_node content) {
                        pugi::xml_node outer = para_;
                        para_ = content.append_child("w:p");
                        if (pPr) {
                          pugi::xml_node inner = para_.append_copy(pPr);
                          inner.remove_child("w:framePr");
                          inner.remove_child("w:textDirection");
                        }
                        WriteText(start, mark);
                        EndRun();
                        para_ = outer;
                      });
  }

  float FontSizeAt(const ParaData& p, int pos) const {
    const std::uint32_t fmt = s_.FmtAt(pos);
    if (fmt != 0 && fmt < d_.fonts.size() && d_.fonts[fmt].size) return *d_.fonts[fmt].size;
    for (const model::StyleData* st = p.style; st; st = st->base)
      if (st->font.size) return *st->font.size;
    return 10.5f;
  }

  void WriteFrame(pugi::xml_node pPr, int frameId, ParaProps& direct) {
    auto found = d_.frames.find(frameId);
    if (found == d_.frames.end()) return;
    const model::FrameData& f = found->second;
    pugi::xml_node fp = pPr.append_child("w:framePr");
    if (f.widthRule != 0) fp.append_attribute("w:w").set_value(Dec(Twips(f.width)).c_str());
    if (f.heightRule != 0) {
      fp.append_attribute("w:h").set_value(Dec(Twips(f.height)).c_str());
      fp.append_attribute("w:hRule").set_value(f.heightRule == 2 ? "exact" : "atLeast");
    }
    fp.append_attribute("w:hSpace").set_value(Dec(Twips(f.horizontalDistanceFromText)).c_str());
    fp.append_attribute("w:vSpace").set_value(Dec(Twips(f.verticalDistanceFromText)).c_str());
    fp.append_attribute("w:wrap").set_value(f.textWrap ? "around" : "notBeside");
    static const char* kH[] = {"margin", "page", "text"};
    static const char* kV[] = {"margin", "page", "text"};
    fp.append_attribute("w:hAnchor").set_value(kH[std::clamp(f.relativeHorizontalPosition, 0, 2)]);
    fp.append_attribute("w:vAnchor").set_value(kV[std::clamp(f.relativeVerticalPosition, 0, 2)]);
    const char* xAlign = FrameAlignName(SidedPosition(f.horizontalPosition, ctx_.pageSide));
    if (xAlign) {
      fp.append_attribute("w:xAlign").set_value(xAlign);
    } else {
      fp.append_attribute("w:x").set_value(Dec(Twips(f.horizontalPosition)).c_str());
    }
    const char* yAlign = FrameAlignName(f.verticalPosition);
    if (yAlign) {
      fp.append_attribute("w:yAlign").set_value(yAlign);
    } else {
      fp.append_attribute("w:y").set_value(Dec(Twips(f.verticalPosition)).c_str());
    }
    if (f.lockAnchor) fp.append_attribute("w:anchorLock").set_value("1");
    // The frame's borders are its paragraphs' borders in the format.
    std::optional<BorderData>* sides[] = {&direct.borderTop, &direct.borderLeft,
                                          &direct.borderBottom, &direct.borderRight};
    for (int b = 0; b < 4; ++b) {
      if (!*sides[b] && f.borders[static_cast<std::size_t>(b)].lineStyle != 0) {
        *sides[b] = f.borders[static_cast<std::size_t>(b)];
      }
    }
    if (f.orientation == 2) AddVal(pPr, "w:textDirection", "w:val", "btLr");
  }

  // --- runs ---
  void WriteChar(int pos) {
    const char16_t c = s_.CharAt(pos);
    const std::uint32_t fmt = s_.FmtAt(pos);
    switch (c) {
      case 9: Element(fmt, "w:tab"); return;
      case 10:
      case 11: Element(fmt, "w:br"); return;
      case 12: Element(fmt, "w:br").append_attribute("w:type").set_value("page"); return;
      case 14: Element(fmt, "w:br").append_attribute("w:type").set_value("column"); return;
      case 30: Element(fmt, "w:noBreakHyphen"); return;
      case 31: Element(fmt, "w:softHyphen"); return;
      default: break;
    }
    if (c < 0x20) return;  // no meaning outside the layer's own structure
    if (!run_ || runFmt_ != fmt) StartRun(fmt);
    pending_ += c;
  }

  void StartRun(std::uint32_t fmt) {
    FlushText();
    run_ = para_.append_child("w:r");
    runFmt_ = fmt;
    if (fmt != 0 && fmt < d_.fonts.size() && !d_.fonts[fmt].Empty()) {
      WriteFontProps(run_.append_child("w:rPr"), d_.fonts[fmt]);
    }
  }

  pugi::xml_node Element(std::uint32_t fmt, const char* name) {
    if (!run_ || runFmt_ != fmt) StartRun(fmt);
    FlushText();
    return run_.append_child(name);
  }

  void FlushText() {
    if (pending_.empty()) return;
    pugi::xml_node t = run_.append_child("w:t");
    if (pending_.front() == u' ' || pending_.back() == u' ' || pending_.find(u"  ") != Text::npos) {
      t.append_attribute("xml:space").set_value("preserve");
    }
    std::string utf8;
    AppendXmlSafe(utf8, pending_);
    t.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    pending_.clear();
  }

  void EndRun() {
    FlushText();
    run_ = pugi::xml_node();
  }

  pugi::xml_node FieldRun(bool hidden) {
    EndRun();
    pugi::xml_node r = para_.append_child("w:r");
    if (hidden) r.append_child("w:rPr").append_child("w:vanish");
    return r;
  }

  void FieldChar(const char* type, bool hidden = false) {
    FieldRun(hidden).append_child("w:fldChar").append_attribute("w:fldCharType").set_value(type);
  }

  void FieldCode(int index, bool hidden = false) {
    FieldChar("begin", hidden);
    pugi::xml_node instr = FieldRun(hidden).append_child("w:instrText");
    instr.append_attribute("xml:space").set_value("preserve");
    std::string utf8;
    AppendXmlSafe(utf8, SpacedSwitches(ctx_.fieldCodes[static_cast<std::size_t>(index)]));
    instr.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    FieldChar("separate", hidden);
  }

  void EmitMarksUpTo(int pos) {
    if (!marks_) return;
    while (next_ < marks_->size() && (*marks_)[next_].pos <= pos) {
      const Mark& m = (*marks_)[next_++];
      switch (m.kind) {
        case Mark::BookmarkStart:
        case Mark::BookmarkPoint: {
          EndRun();
          const auto& b = d_.bookmarks[static_cast<std::size_t>(m.index)];
          pugi::xml_node n = BookmarkParent().append_child("w:bookmarkStart");
          int& id = ctx_.bookmarkIds[static_cast<std::size_t>(m.index)];
          id = ctx_.nextBookmarkId++;
          n.append_attribute("w:id").set_value(Dec(id).c_str());
          n.append_attribute("w:name").set_value(ToUtf8(b.name).c_str());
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
          FieldChar("end", hidden);
          break;
        }
        case Mark::FieldEnd:
          FieldChar("end");
          break;
        case Mark::Shape: {
          EndRun();
          pugi::xml_node r = para_.append_child("w:r");
          WriteShape(ctx_, *d_.shapes[static_cast<std::size_t>(m.index)], r);
          break;
        }
        case Mark::FootnoteRef:
          WriteFootnoteReference(m.index);
          break;
        case Mark::FootnoteNumber:
          WriteFootnoteNumber(m.index);
          break;
      }
    }
  }

  void BookmarkEnd(int index) {
    const int id = ctx_.bookmarkIds[static_cast<std::size_t>(index)];
    BookmarkParent().append_child("w:bookmarkEnd").append_attribute("w:id").set_value(Dec(id).c_str());
  }

  // Bookmark marks past the final paragraph mark stand beside the paragraphs.
  pugi::xml_node BookmarkParent() const { return container_ ? container_ : para_; }

  // The reference run, then its custom mark as text in a run of its own (see
  // kMarkInNextRun); a numbered footnote's reference shows its number by itself.
  void WriteFootnoteReference(int index) {
    const model::FootnoteData& f = *d_.footnotes[static_cast<std::size_t>(index)];
    const int start = f.reference->start;
    const int end = std::max(start, f.reference->end);
    StartRun(FmtAt(start));
    pugi::xml_node ref = run_.append_child("w:footnoteReference");
    const std::uint32_t fmt = FmtAt(start);
    if (!f.numbered) ref.append_attribute("w:customMarkFollows").set_value("1");
    ref.append_attribute("w:id").set_value(Dec(ctx_.footnoteIds[static_cast<std::size_t>(index)]).c_str());
    if (!f.numbered) {
      pending_ = Text(kMarkInNextRun);
      EndRun();
      StartRun(fmt);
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
    run_.append_child("w:footnoteRef");
    EndRun();
    skipUntil_ = static_cast<int>(d_.footnotes[static_cast<std::size_t>(index)]->mark.size());
  }

  std::uint32_t FmtAt(int pos) const {
    return s_.FmtAt(std::min<int>(pos, s_.Size() - 1));
  }

  WriteContext& ctx_;
  const DocData& d_;
  const Story& s_;
  const std::function<void(pugi::xml_node, int)>& sectPr_;
  const std::vector<Mark>* marks_ = nullptr;
  std::size_t next_ = 0;
  int sectionsSeen_ = 0;
  int skipUntil_ = -1;
  pugi::xml_node para_;
  pugi::xml_node container_;  // set while writing marks that follow the story's last paragraph
  pugi::xml_node run_;
  std::uint32_t runFmt_ = 0;
  Text pending_;
};

}  // namespace

void WriteStory(WriteContext& ctx, const Story& story, pugi::xml_node container,
                const std::function<void(pugi::xml_node, int)>& sectPr) {
  StoryWriter(ctx, story, sectPr).Write(container);
}

}  // namespace word::ooxml
