// The body and every other story's blocks: paragraphs, their frames, runs
// and what a run holds.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "word/model/utf8.h"
#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/drawing_xml.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/framed_section_start.h"
#include "word/ooxml/lifted_marks.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/parallel_shares.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

using namespace model;

namespace {

// UTF-16 units of the UTF-8 text: at most one per lead byte, two for the
// four-byte forms. A counted loop, which the compiler runs on whole vectors.
std::size_t Utf16Units(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    n += (b & 0xC0) != 0x80;
    n += b >= 0xF0;
  }
  return n;
}

}  // namespace

void DocxReader::ReadBlocks(Story& s, pugi::xml_node container, bool main, int tableId, int row, int col) {
  for (pugi::xml_node n : container.children()) {
    if (Is(n, "w:p")) {
      if (main && tableId == 0 && IsFramedSectionStart(n)) continue;  // the writer's, for other readers
      Paragraph(s, n, main, tableId, row, col);
    } else if (Is(n, "w:tbl")) {
      // A table in a cell stands whole in a paragraph of that cell, kept.
      if (tableId) {
        BlockObject(s, n, tableId, row, col);
      } else {
        Table(s, n, main);
      }
    } else if (pugi::xml_node inside = BlockContent(n)) {
      NotePassedOver(n);
      ReadBlocks(s, inside, main, tableId, row, col);
    } else if (Is(n, "w:bookmarkStart") || Is(n, "w:bookmarkEnd")) {
      RangeMark(s, n);
    } else if (IsKeptMark(n.name())) {
      KeepMark(s, n);
    } else if (n.type() == pugi::node_element && !PassedOverBetweenBlocks(n.name())) {
      BlockObject(s, n, tableId, row, col);
    }
  }
}

// A wrapper around paragraphs, rows or cells whose content is read in its
// place and which itself cannot be kept: the user is told on opening.
void DocxReader::NotePassedOver(pugi::xml_node wrapper) {
  if (Is(wrapper, "w:sdt")) Note(u"内容控件");
  if (Is(wrapper, "w:customXml")) Note(u"自定义 XML 标记");
}

void DocxReader::Note(const char16_t* kind) {
  if (std::find(d_.passedOver.begin(), d_.passedOver.end(), kind) == d_.passedOver.end()) d_.passedOver.emplace_back(kind);
}

// What stands among the blocks and is read elsewhere or holds nothing to keep.
bool DocxReader::PassedOverBetweenBlocks(std::string_view name) {
  for (const char* own : {"w:sectPr", "w:tcPr", "w:trPr", "w:tblPr", "w:tblPrEx", "w:tblGrid", "w:proofErr",
                          "w:customXmlPr", "w:sdtPr", "w:sdtEndPr"}) {
    if (name == own) return true;
  }
  return false;
}

void DocxReader::EmptyParagraph(Story& s, int tableId, int row, int col) {
  AppendChar(s, kParagraphMark, 0);
  ParaData p;
  p.style = NormalStyle();
  p.tableId = tableId;
  p.row = row;
  p.col = col;
  CountParagraph();
  s.AppendPara(p);
}

void DocxReader::AppendChar(Story& s, char16_t c, std::uint32_t fmt) {
  s.Append(c, fmt);
}

// A run's decoded text appended as the story holds it: returns, cell and
// page marks go, line feeds become line breaks.
void DocxReader::KeepDecoded(Story& s, Text& run, std::uint32_t fmt) {
  auto out = std::find_if(run.begin(), run.end(),
                          [](char16_t ch) { return ch == 13 || ch == 7 || ch == 12 || ch == 10; });
  for (auto in = out; in != run.end(); ++in) {
    const char16_t ch = *in;
    if (ch == 13 || ch == 7 || ch == 12) continue;
    *out++ = ch == 10 ? kLineBreakChar : ch;
  }
  run.erase(out, run.end());
  s.Append(run, fmt);
}

// Allocates the main story once: its paragraphs and at most its characters
// are counted ahead, within what the reader allows a file.
void DocxReader::Reserve(Story& s, pugi::xml_node body) {
  // The body's children shared among the cores, each share counted alone
  // from the child it starts at.
  std::size_t children = 0;
  for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling()) ++children;
  const std::size_t shares = SharesFor(children, 1024);
  std::vector<pugi::xml_node> starts(shares);
  std::size_t index = 0, next = 0;
  for (pugi::xml_node n = body.first_child(); n && next < shares; n = n.next_sibling(), ++index) {
    if (index == children * next / shares) starts[next++] = n;
  }
  std::vector<std::pair<std::size_t, std::size_t>> counts(shares);
  RunShares(shares, [&](std::size_t share) {
    std::size_t begin = 0, end = 0;
    ShareOf(children, shares, share, begin, end);
    pugi::xml_node n = starts[share];
    for (std::size_t i = begin; i < end; ++i, n = n.next_sibling()) Count(n, counts[share].first, counts[share].second);
  });
  std::size_t paras = 1, chars = 1;
  for (const auto& [p, c] : counts) {
    paras += p;
    chars += c;
  }
  chars = std::min<std::size_t>(chars, limits_.max_characters);
  paras = std::min<std::size_t>(paras, limits_.max_paragraphs);
  s.Reserve(chars, paras);
}

// The paragraphs and characters `top` and what it holds come to.
void DocxReader::Count(pugi::xml_node top, std::size_t& paras, std::size_t& chars) {
  for (pugi::xml_node n = top; n;) {
    bool descend = false;
    if (n.type() == pugi::node_element) {
      const std::string_view name = n.name();
      if (name == "w:p" || name == "w:tr") {
        ++paras;
        ++chars;
      } else if (name == "w:t") {
        chars += Utf16Units(n.child_value());
      } else if (name != "w:rPr" && Is(n.parent(), "w:r")) {
        ++chars;  // a tab, a break, a symbol …
      } else if (name == "w:pPr" && n.child("w:pageBreakBefore").attribute(kBreakCharacterMark)) {
        ++chars;  // the page break that opens the paragraph
      }
      descend = name != "w:t" && name != "w:rPr" && name != "w:pPr" && n.first_child();
    }
    if (descend) {
      n = n.first_child();
      continue;
    }
    while (n != top && !n.next_sibling()) n = n.parent();
    n = n == top ? pugi::xml_node() : n.next_sibling();
  }
}

void DocxReader::Paragraph(Story& s, pugi::xml_node p, bool main, int tableId, int row, int col) {
  const int start = s.Size();
  pugi::xml_node pPr = p.child("w:pPr");
  ParaData para;
  para.style = StyleById(pPr.child("w:pStyle").attribute("w:val").value());
  if (!para.style) para.style = NormalStyle();
  ParaProps direct = ReadParaProps(pPr);
  // A page break that opened the paragraph, written as the break before it.
  const bool openingBreak =
      direct.pageBreakBefore == 1 && pPr.child("w:pageBreakBefore").attribute(kBreakCharacterMark);
  if (openingBreak) direct.pageBreakBefore.reset();
  para.tableId = tableId;
  para.row = row;
  para.col = col;
  if (pugi::xml_node numPr = pPr.child("w:numPr")) {
    if (ParseLong(numPr.child("w:numId").attribute("w:val").value(), 0) == 0) {
      para.listId = -1;
    } else if (const int listId = ListOf(numPr)) {
      para.listId = listId;
      para.listLevel = static_cast<int>(ParseLong(numPr.child("w:ilvl").attribute("w:val").value(), 0)) + 1;
    }
  }
  if (pugi::xml_node fp = pPr.child("w:framePr")) {
    para.frameId = Frame(fp, pPr, direct);
  } else {
    lastFrameKey_.clear();
  }
  paraStart_ = start;
  const int outerUpward = upwardFrame_;  // a text box's paragraph is read inside another
  upwardFrame_ = para.frameId != 0 && d_.frames[para.frameId].orientation == 2 ? para.frameId : 0;
  pugi::xml_node content = p.first_child();
  if (openingBreak) {
    // The ends of bookmarks written in front of the break stand in front of it.
    for (; content && (Is(content, "w:pPr") || Is(content, "w:bookmarkEnd")); content = content.next_sibling())
      if (Is(content, "w:bookmarkEnd")) BookmarkEnd(s, content);
    AppendChar(s, kBreakChar, 0);
  }
  InlineFrom(s, content);
  if (markInNextRun_) {  // no run followed with the mark
    markInNextRun_ = false;
    FinishFootnoteMark(s);
  }
  upwardFrame_ = outerUpward;
  // A section ends at a paragraph of the main text; the mark of a section
  // inside a table cell is no break (the cell's mark stands there).
  const bool sectionBreak = main && tableId == 0 && pPr.child("w:sectPr");
  AppendChar(s, sectionBreak ? kBreakChar : kParagraphMark, InternOf(pPr.child("w:rPr")));
  if (openingBreak) s.SetFmt(start, s.FmtAt(start + 1));  // it was written only where the two agree
  const int end = s.Size();
  // Parts read again for every reference (headers of many sections) could
  // multiply a small file: the text read in all is bounded.
  charsRead_ += static_cast<std::uint64_t>(end - start);
  if (charsRead_ > limits_.max_characters) RaiseUnreadable(pkg_.Label(), TooManyCharacters());
  para.kind = sectionBreak ? ParaEnd::SectionBreak : ParaEnd::Paragraph;
  const bool framed = para.frameId != 0;
  auto keeps = [&](pugi::xml_node c) { return !MappedElsewhere(c, framed, openingBreak); };
  // A paragraph its style says all of: the writer writes none of its properties.
  const std::string_view written =
      direct.Empty() ? std::string_view() : WrittenOf(writtenParas_, direct, PropsKind::Paragraph, WriteOwnParaProps);
  if (!OwnWriting(pPr, keeps, written)) {
    PropsXml made(PropsKind::Paragraph);
    WriteOwnParaProps(made, direct);
    direct.kept = KeepNotMade(pPr, made, keeps);
  }
  const std::size_t formats = d_.paraFormats.size();
  para.paraFormat = InternParaFormat(d_, direct);
  CountParagraph();
  if (d_.paraFormats.size() > formats)
    Charge(2 * sizeof(ParaProps) + kNodeBytes + (direct.tabStops ? direct.tabStops->size() * sizeof(TabStopData) : 0));
  s.AppendPara(para);
  if (sectionBreak) {
    // A field's result never spans a section break (an update would delete
    // the break): fields are matched within a section, so none is open here.
    d_.sections.push_back(Section(pPr.child("w:sectPr")));
  }
}

// Children of a paragraph's properties that the mapping reads apart from
// its format: its style, list, frame (and a frame's borders and direction),
// the mark's format, the section it ends, the page break that opens it.
bool DocxReader::MappedElsewhere(pugi::xml_node c, bool framed, bool openingBreak) {
  const std::string_view name = c.name();
  for (const char* own : {"w:pStyle", "w:numPr", "w:framePr", "w:rPr", "w:sectPr"})
    if (name == own) return true;
  if (framed && (name == "w:pBdr" || name == "w:textDirection")) return true;
  return openingBreak && name == "w:pageBreakBefore";
}

// Consecutive paragraphs with the same frame properties share one frame.
int DocxReader::Frame(pugi::xml_node fp, pugi::xml_node pPr, ParaProps& direct) {
  std::string key;
  for (pugi::xml_attribute a : fp.attributes()) key += std::string(a.name()) + "=" + a.value() + ";";
  key += std::string_view(pPr.child("w:textDirection").attribute("w:val").value());
  if (key == lastFrameKey_) {
    direct.borderTop.reset();
    direct.borderLeft.reset();
    direct.borderBottom.reset();
    direct.borderRight.reset();
    return lastFrameId_;
  }
  FrameData f;
  f.widthRule = fp.attribute("w:w") ? 2 : 0;
  f.width = FromTwips(ParseLongIn(fp.attribute("w:w").value(), 0, range::kDistance));
  const std::string_view hRule = fp.attribute("w:hRule").value();
  f.heightRule = fp.attribute("w:h") ? (hRule == "exact" ? 2 : hRule == "auto" ? 0 : 1) : 0;
  f.height = FromTwips(ParseLongIn(fp.attribute("w:h").value(), 0, range::kDistance));
  f.horizontalDistanceFromText = FromTwips(ParseLongIn(fp.attribute("w:hSpace").value(), 0, range::kDistance));
  f.verticalDistanceFromText = FromTwips(ParseLongIn(fp.attribute("w:vSpace").value(), 0, range::kDistance));
  const std::string_view wrap = fp.attribute("w:wrap").value();
  f.textWrap = wrap == "notBeside" || wrap == "none" ? 0 : 1;
  auto anchor = [](std::string_view v, int fallback) {
    return v == "margin" ? 0 : v == "page" ? 1 : v == "text" ? 2 : fallback;
  };
  f.relativeHorizontalPosition = anchor(fp.attribute("w:hAnchor").value(), 2);
  f.relativeVerticalPosition = anchor(fp.attribute("w:vAnchor").value(), 2);
  if (FrameAlignValue(fp.attribute("w:xAlign").value(), f.horizontalPosition)) {
    f.horizontalPosition = UnsidedPosition(f.horizontalPosition, pageSide_);
  } else {
    f.horizontalPosition = FromTwips(ParseLongIn(fp.attribute("w:x").value(), 0, range::kOffset));
  }
  if (!FrameAlignValue(fp.attribute("w:yAlign").value(), f.verticalPosition)) {
    f.verticalPosition = FromTwips(ParseLongIn(fp.attribute("w:y").value(), 0, range::kOffset));
  }
  f.lockAnchor = ParseLong(fp.attribute("w:anchorLock").value(), 0) != 0 ||
                 std::string_view(fp.attribute("w:anchorLock").value()) == "true";
  std::optional<BorderData>* sides[] = {&direct.borderTop, &direct.borderLeft,
                                        &direct.borderBottom, &direct.borderRight};
  for (int b = 0; b < 4; ++b) {
    if (*sides[b]) f.borders[static_cast<std::size_t>(b)] = **sides[b];
    sides[b]->reset();
  }
  if (std::string_view(pPr.child("w:textDirection").attribute("w:val").value()) == "btLr") f.orientation = 2;
  const int id = d_.nextId++;
  Charge(sizeof(FrameData) + kNodeBytes);
  d_.frames[id] = f;
  lastFrameKey_ = key;
  lastFrameId_ = id;
  return id;
}

// Runs and the marks between them, through the wrappers other writers use.
void DocxReader::Inline(Story& s, pugi::xml_node parent) { InlineFrom(s, parent.first_child()); }

// The content from `first` to the last of its siblings.
void DocxReader::InlineFrom(Story& s, pugi::xml_node first) {
  for (pugi::xml_node n = first, next; n; n = next) {
    next = n.next_sibling();
    const std::string_view name = n.name();
    if (name == "w:r") {
      Run(s, n);
    } else if (name == "w:bookmarkStart") {
      BookmarkStart(s, n);
    } else if (name == "w:bookmarkEnd") {
      BookmarkEnd(s, n);
    } else if (name == "w:fldSimple") {
      SimpleField(s, n);
    } else if (IsKeptWrapper(name)) {
      // A hyperlink, an insertion, a content control …: its runs are read
      // with it kept around them.
      std::shared_ptr<KeptXml> wrapper = Keep(n, KeptLevel::Paragraph, /*withContent=*/false);
      wrapper->outer = wrapper_;
      std::shared_ptr<const KeptXml> outer = std::exchange(wrapper_, std::move(wrapper));
      Inline(s, InlineContent(n));
      wrapper_ = std::move(outer);
    } else if (pugi::xml_node inside = InlineContent(n)) {
      Inline(s, inside);
    } else if (IsKeptMark(name)) {
      KeepMark(s, n);
    } else if (n.type() == pugi::node_element && !PassedOverAmongRuns(name) && !InFieldCode()) {
      // A formula, deleted text, alternate content …: kept where it stands,
      // the marks in it read beside it (those moved in front first).
      const LiftedMarks lifted = LiftsMarks(n) ? LiftMarks(n, fieldChars_, endRevisions_) : LiftedMarks{};
      if (lifted.undeleted) Note(u"域开始处的删除或移动修订");
      if (lifted.fromAmid) Note(u"公式或修订中间的书签和域的位置");
      if (lifted.front) {
        next = lifted.front;
        continue;
      }
      next = n.next_sibling();  // the marks moved behind it
      AppendObject(s, 0, Keep(n, KeptLevel::Paragraph));
    }
  }
}

// What stands among runs and is read elsewhere or holds nothing to keep.
bool DocxReader::PassedOverAmongRuns(std::string_view name) {
  for (const char* own : {"w:pPr", "w:proofErr", "w:customXmlPr", "w:smartTagPr", "w:sdtPr", "w:sdtEndPr"}) {
    if (name == own) return true;
  }
  return false;
}

// Wrappers around runs that the model keeps as a format of the text they hold.
bool DocxReader::IsKeptWrapper(std::string_view name) {
  for (const char* kept : {"w:hyperlink", "w:ins", "w:moveTo", "w:dir", "w:bdo", "w:sdt", "w:customXml", "w:smartTag"}) {
    if (name == kept) return true;
  }
  return false;
}

void DocxReader::Run(Story& s, pugi::xml_node r) {
  std::uint32_t fmt = InternOf(r.child("w:rPr"));
  if (wrapper_) {
    FontProps f = fmt != 0 ? d_.fonts[fmt] : FontProps{};
    f.wrapper = wrapper_;
    fmt = Intern(f);
  }
  RunContent(s, r, fmt);
}

// What a run holds, in the run's format; also the content an alternate
// block chooses, read in place.
void DocxReader::RunContent(Story& s, pugi::xml_node r, std::uint32_t fmt) {
  bool markFollows = std::exchange(markInNextRun_, false);
  for (pugi::xml_node c : r.children()) {
    const std::string_view name = c.name();
    if (name == "w:fldChar") {
      if (!fieldChars_.Counts(c)) continue;  // of no field: the text around it stays text
      const std::string_view type = c.attribute("w:fldCharType").value();
      if (type == "begin") {
        BeginField(c, /*simple=*/false);
      } else if (type == "separate") {
        SeparateField(s);
      } else if (type == "end") {
        EndField(s, r);
      }
      continue;
    }
    if (name == "w:instrText" || name == "w:delInstrText") {  // a deleted field's code, moved out of its deletion
      FieldCode(ElementText(c));
      continue;
    }
    if (name == "mc:AlternateContent") {
      AlternateContent(s, c, fmt);
      continue;
    }
    if (NestedFieldResult(c)) continue;
    if (InFieldCode()) {
      // A field's code is text: a picture standing in it cannot be kept there.
      if (name == "w:drawing" || name == "w:pict" || name == "w:object") Note(u"域代码中的图片或对象");
      continue;
    }
    if (name == "w:t") {
      run_.clear();
      DecodeUtf8(c.text().get(), run_);
      KeepSavableChars(run_);
      if (markFollows && run_ == kMarkInNextRun) {
        markInNextRun_ = true;
        markFollows = false;
        continue;
      }
      KeepDecoded(s, run_, fmt);
      if (markFollows) {
        FinishFootnoteMark(s);
        markFollows = false;
      }
    } else if (name == "w:tab") {
      AppendChar(s, 9, fmt);
    } else if (name == "w:br" || name == "w:cr") {
      const std::string_view type = c.attribute("w:type").value();
      AppendChar(s, type == "page" ? kBreakChar : type == "column" ? char16_t{14} : kLineBreakChar, fmt);
    } else if (name == "w:noBreakHyphen") {
      AppendChar(s, 30, fmt);
    } else if (name == "w:softHyphen") {
      AppendChar(s, 31, fmt);
    } else if (name == "w:sym" && !c.attribute("w:font")) {
      const long code = std::strtol(c.attribute("w:char").value(), nullptr, 16);
      if (code >= 0x20 && code <= 0xFFFF) {
        Text symbol(1, static_cast<char16_t>(code));
        KeepSavableChars(symbol);
        AppendChar(s, symbol[0], fmt);
      }
    } else if (name == "w:footnoteReference") {
      markFollows = FootnoteReference(s, c, fmt);
    } else if (name == "w:footnoteRef") {
      // The footnote's own number in its text: the mark copy.
      for (char16_t ch : currentMark_) AppendChar(s, ch, fmt);
    } else if (name == "w:drawing") {
      if (pugi::xml_node text = upwardFrame_ ? FrameTextBoxContent(c) : pugi::xml_node()) {
        // The frame's own upward text, boxed for other readers: it is the
        // framed paragraph's text.
        RefineFrameFromTextBox(c, d_.frames[upwardFrame_]);
        fieldChars_.Match(text, /*sections=*/false);
        for (pugi::xml_node inner : text.children("w:p")) Inline(s, inner);
        continue;
      }
      if (ShapesOnly(c, false)) {
        for (pugi::xml_node a : c.children()) Shape(s, a, false);
      } else {
        KeepDrawing(s, c, fmt);
      }
    } else if (name == "w:pict" && ShapesOnly(c, true)) {
      for (pugi::xml_node v : c.children()) Shape(s, v, true);
    } else if (name != "w:rPr" && name != "w:lastRenderedPageBreak" && c.type() == pugi::node_element) {
      // A picture, an embedded object, an endnote's or comment's mark, ruby …
      KeepDrawing(s, c, fmt);
    }
  }
  if (markFollows && !markInNextRun_) FinishFootnoteMark(s);
}

// Alternate content in a run. Where its chosen content is objects the
// reader keeps (a picture, a shape the model does not read), it is kept
// whole, its other choices and its fallback as read, with the notes they
// refer to. Otherwise the chosen content is read where it stands, never
// copied (a copy per level of nesting multiplies a small file), its field
// characters counting inside a field's code too: drawings the model reads
// the writer draws again with a fallback of its own; what else the block
// held is not kept, which opening tells.
void DocxReader::AlternateContent(Story& s, pugi::xml_node ac, std::uint32_t fmt) {
  const pugi::xml_node chosen = ChosenContent(ac);
  const Chosen kind = InFieldCode() ? Chosen::Read : ChosenKind(chosen);
  if (kind == Chosen::Kept) {
    pugi::xml_node drawn = chosen.first_child();
    while (drawn && drawn.type() != pugi::node_element) drawn = drawn.next_sibling();
    KeepDrawing(s, ac, fmt, drawn);
    return;
  }
  const auto others = [&](pugi::xml_node other) { return other.type() == pugi::node_element && other != chosen; };
  if (kind == Chosen::Read && !InFieldCode() && std::any_of(ac.begin(), ac.end(), others))
    Note(u"替换内容的其他形式（备用内容）");
  RunContent(s, chosen, fmt);
}

DocxReader::Chosen DocxReader::ChosenKind(pugi::xml_node chosen) {
  // The children of a run RunContent reads; any other it keeps.
  constexpr std::string_view kRead[] = {"w:fldChar", "w:instrText", "mc:AlternateContent", "w:t", "w:tab", "w:br",
                                        "w:cr", "w:noBreakHyphen", "w:softHyphen", "w:footnoteReference",
                                        "w:footnoteRef"};
  bool kept = false, redrawn = false;
  for (pugi::xml_node c : chosen.children()) {
    const std::string_view name = c.name();
    if (c.type() != pugi::node_element || name == "w:rPr" || name == "w:lastRenderedPageBreak") continue;
    if ((name == "w:drawing" && ((upwardFrame_ && FrameTextBoxContent(c)) || ShapesOnly(c, false))) ||
        (name == "w:pict" && ShapesOnly(c, true))) {
      redrawn = true;
    } else if (std::find(std::begin(kRead), std::end(kRead), name) != std::end(kRead) ||
               (name == "w:sym" && !c.attribute("w:font"))) {
      return Chosen::Read;
    } else {
      kept = true;
    }
  }
  return kept && !redrawn ? Chosen::Kept : redrawn && !kept ? Chosen::Redrawn : Chosen::Read;
}

// Whether every shape of a drawing (wp:inline, wp:anchor) or of a VML
// picture is a text box or a line, which the model reads; VML's shape
// types define, they draw nothing.
bool DocxReader::ShapesOnly(pugi::xml_node drawing, bool vml) {
  bool any = false;
  for (pugi::xml_node n : drawing.children()) {
    if (n.type() != pugi::node_element || (vml && Is(n, "v:shapetype"))) continue;
    ShapeData scratch;
    pugi::xml_node content;
    if (!(vml ? ReadVmlShape(n, scratch, content) : ReadShape(n, scratch, content))) return false;
    any = true;
  }
  return any;
}

void DocxReader::Shape(Story& s, pugi::xml_node node, bool vml) {
  Charge(sizeof(ShapeData) + sizeof(Anchor) + sizeof(Story));
  auto shape = std::make_unique<ShapeData>();
  pugi::xml_node content;
  const bool ok = vml ? ReadVmlShape(node, *shape, content) : ReadShape(node, *shape, content);
  if (!ok) return;  // pictures, charts, diagrams: not held by the model
  shape->anchor = std::make_shared<Anchor>(&s, paraStart_, paraStart_, AnchorKind::Normal);
  if (shape->type == 17) {
    shape->text = std::make_unique<Story>();
    shape->text->type = 5;
    ReadStory(*shape->text, content);
  }
  d_.shapes.push_back(std::move(shape));
}

// Every story ends with a paragraph mark in a paragraph outside any table.
void DocxReader::Finish(Story& s) {
  if (s.ParaCount() == 0 || s.LastPara().tableId != 0 || s.CharAt(s.Size() - 1) != kParagraphMark) {
    AppendChar(s, kParagraphMark, 0);
    ParaData p;
    p.style = NormalStyle();
    CountParagraph();
    s.AppendPara(p);
  }
}

}  // namespace word::ooxml
