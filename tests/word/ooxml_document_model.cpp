/*
 * Builds document models for the OOXML tests and compares two models the way a saved and reopened
 * file would hold them. AddParagraph appends text, one end character and a paragraph record;
 * ManyParagraphs and EveryKindOfObject build whole models on it, the second covering styles,
 * lists, frames, fields, bookmarks, footnotes, shapes, a table, two sections, variables and
 * footnote options. AsInAFile, OnTwipGrid and KeptXmlOf bring values to the form a file keeps, so
 * that models that would write the same file compare equal. Differences hands both models to Diff,
 * which lines up their stories by position, checks every part in turn and returns one line per
 * mismatch, or an empty string when none is found.
 */
#include "ooxml_document_model.h"

#include <cmath>
#include <map>
#include <sstream>
#include <type_traits>

#include "word/ooxml/schema_order.h"
#include "word/ooxml/toc_code.h"

namespace ooxml_test {

using namespace word;
using namespace word::model;

namespace {

// Replaces whatever the slot held with a fresh story of the given type and returns it, so the
// caller can fill it with AddParagraph at once.
template <class Holder>  // a footnote's own story, or a section's header or footer
Story& NewStory(Holder& slot, int type) {
  slot = std::make_unique<Story>();
  slot->type = type;
  return *slot;
}

// An anchor over the characters start to end of story s; Diff later compares it by the story's
// position in the story list and by this span.
std::shared_ptr<Anchor> At(Story& s, int start, int end, AnchorKind kind = AnchorKind::Normal) {
  return std::make_shared<Anchor>(&s, start, end, kind);
}

// Appends the format to the model's font table and returns its index, the number Story::Append
// takes as the characters' format; equal formats are not merged, so each call adds an entry.
std::uint32_t Font(DocData& d, const FontProps& f) {
  d.fonts.push_back(f);
  return static_cast<std::uint32_t>(d.fonts.size() - 1);
}

}  // namespace

// The text goes in first, then one end character in the same format: the break character for a
// section break, the cell mark for a cell or a row's end, the paragraph mark otherwise. On an
// empty story, text "ab" takes positions 0 and 1 and its mark position 2. The record gets the end
// kind and the style found by name, and the stored record is returned so callers can set its list,
// frame or table fields.
ParaData& AddParagraph(DocData& d, Story& s, const Text& text, const Text& style,
                       std::uint32_t fmt, ParaEnd kind) {
  s.Append(text, fmt);
  s.Append(kind == ParaEnd::SectionBreak ? kBreakChar
           : (kind == ParaEnd::Cell || kind == ParaEnd::RowEnd) ? kCellMark
                                                                 : kParagraphMark,
           fmt);
  ParaData p;
  p.kind = kind;
  p.style = FindStyle(d, style);
  s.AppendPara(p);
  return s.LastPara();
}

// Gives n paragraphs in the body style, each with its own number in the text; n of zero or less
// leaves the main story empty.
std::unique_ptr<DocData> ManyParagraphs(int n) {
  auto d = NewBlankData();
  // The blank model's main story is replaced by an empty one, so the story holds only the
  // paragraphs added here.
  d->main = Story{};
  for (int i = 0; i < n; ++i) {
    AddParagraph(*d, d->main, u"第" + Num(i) + u"段：企业标准的正文文字，用于检查保存与打开的耗时。", u"正文");
  }
  return d;
}

// One model holding an instance of each kind of object the writer handles, for round trips that
// must come back with no differences. Positions taken with m.Size() before a paragraph is added
// let the fields, bookmarks and notes below point into its text.
std::unique_ptr<DocData> EveryKindOfObject() {
  auto d = NewBlankData();
  DocData& doc = *d;
  Story& m = doc.main;
  m = Story{};

  // Styles: a custom paragraph style with base, next and a list link.
  auto outline = std::make_shared<ListTemplateData>();
  // The outline template: nine levels with the same positions, the first tied to the first heading
  // style both ways, through linkedStyle here and through the style's listTemplate below.
  outline->name = u"标准条款";
  outline->outline = true;
  // The first five levels show the numbers of every level down to their own, as in "1.2.3"; the
  // last four show only their own number.
  const char16_t* formats[9] = {u"%1  ", u"%1.%2  ", u"%1.%2.%3  ", u"%1.%2.%3.%4  ", u"%1.%2.%3.%4.%5  ",
                                u"%6", u"%7", u"%8", u"%9"};
  for (int i = 0; i < 9; ++i) {
    ListLevelData& l = outline->levels[static_cast<std::size_t>(i)];
    l.numberFormat = formats[i];
    l.numberStyle = 0;
    l.numberPosition = 0;
    l.textPosition = 21;
    l.trailingCharacter = 2;
  }
  outline->levels[0].font.nameFarEast = u"黑体";
  outline->levels[0].linkedStyle = u"标题 1";
  auto annex = std::make_shared<ListTemplateData>();
  annex->levels[0].numberFormat = u"附　录　%1";
  annex->levels[0].numberStyle = 3;
  annex->levels[0].trailingCharacter = 2;
  annex->levels[0].tabPosition = 42;
  annex->levels[0].alignment = 1;
  auto notes = std::make_shared<ListTemplateData>();
  notes->levels[0].numberFormat = u"注 %1：";
  notes->levels[1].numberFormat = u"%2） ";
  notes->levels[1].numberStyle = 4;
  notes->levels[1].resetOnHigher = false;
  notes->levels[1].startAt = 3;
  // A copy of a gallery template, and a code another writer gave.
  notes->galleryCode = 0x54530207;
  annex->galleryCode = 0x0409001F;
  // The order here is the one Diff goes by: templates are matched by index, so a reader must give
  // them back as outline, annex and notes.
  doc.listTemplates = {outline, annex, notes};
  // Every list, frame and table id comes from the one nextId counter, so no two objects share an
  // id. Each template's styleListId is also the key of its first list, which Diff compares by
  // template index.
  outline->styleListId = doc.nextId++;
  doc.lists[outline->styleListId] = ListData{outline};
  // Each template's first list is its own, as the model makes them.
  const int annexList = annex->styleListId = doc.nextId++;
  doc.lists[annexList] = ListData{annex};
  const int notesList = notes->styleListId = doc.nextId++;
  doc.lists[notesList] = ListData{notes};
  // A second list over the notes template, which is not its style list; the paragraph at the
  // second level below numbers by it.
  const int notesList2 = doc.nextId++;
  doc.lists[notesList2] = ListData{notes};

  // The heading style is linked to the outline template at level 1, the same level the template's
  // first level names it for.
  StyleData* heading = FindStyle(doc, u"标题 1");
  heading->listTemplate = outline;
  heading->listLevel = 1;
  // The new style goes at the end of the style table; Diff compares styles by position, so it must
  // be read back last.
  doc.styles.push_back(std::make_unique<StyleData>());
  StyleData* custom = doc.styles.back().get();
  custom->name = u"标准文件_段";
  custom->base = FindStyle(doc, u"正文");
  // A style whose next style is itself: Diff treats an empty next as the style itself, so this and
  // no next compare the same.
  custom->next = custom;
  custom->automaticallyUpdate = true;
  custom->languageId = 1033;
  custom->font.nameFarEast = u"宋体";
  custom->font.nameAscii = u"Times New Roman";
  custom->font.nameOther = u"Arial";
  custom->font.size = 10.5f;
  custom->font.kerning = 0;
  custom->para.firstLineIndent = 21;
  custom->para.lineSpacingRule = 4;
  custom->para.lineSpacing = 15.6f;
  custom->para.tabStops = std::vector<TabStopData>{{420, 2, 1}};
  custom->para.farEastLineBreakControl = 0;
  custom->para.disableLineHeightGrid = 1;
  custom->para.borderBottom = BorderData{1, 6, 1};
  custom->para.borderDistanceFromBottom = 1;
  doc.styles.push_back(std::make_unique<StyleData>());
  StyleData* charStyle = doc.styles.back().get();
  charStyle->name = u"强调";
  charStyle->type = 2;
  charStyle->base = FindStyle(doc, u"默认段落字体");
  charStyle->font.bold = 1;

  // Direct run formatting with East Asian fonts, grid and spacing settings.
  FontProps rich;
  // Sets many run properties at once, and gives italic, superscript and subscript an explicit
  // zero, which the difference text shows apart from an unset value ("none").
  rich.nameFarEast = u"黑体";
  rich.nameAscii = u"Arial";
  rich.size = 14;
  rich.bold = 1;
  rich.italic = 0;
  rich.underline = 3;
  rich.spacing = 1.5f;
  rich.scaling = 90;
  rich.position = 3;
  rich.kerning = 1;
  rich.colorIndex = 6;
  rich.disableCharacterSpaceGrid = 1;
  rich.emphasisMark = 1;
  rich.superscript = 0;
  rich.subscript = 0;
  const std::uint32_t richFmt = Font(doc, rich);
  FontProps small;
  small.size = 9;
  small.hidden = 0;
  small.allCaps = 1;
  const std::uint32_t smallFmt = Font(doc, small);

  // Section 1: a framed PAGE field, headings, a title with bookmarks and a variable.
  ParaData& framed = AddParagraph(doc, m, u"1", u"页脚");
  // The frame's id is stored on the paragraph and its data kept in the model's frame map under
  // that id.
  framed.frameId = doc.nextId++;
  FrameData frame;
  frame.textWrap = 0;
  frame.widthRule = 2;
  frame.width = 28.35f;
  frame.heightRule = 1;
  frame.height = 14.2f;
  frame.horizontalPosition = -999996;
  frame.verticalPosition = 700;
  frame.relativeHorizontalPosition = 0;
  frame.relativeVerticalPosition = 1;
  frame.horizontalDistanceFromText = 9;
  frame.lockAnchor = true;
  frame.borders[0] = BorderData{1, 4, 0};
  frame.orientation = 2;
  doc.frames[framed.frameId] = frame;
  auto page = std::make_unique<FieldData>();
  page->type = 33;
  page->code = u" PAGE ";
  // The main story was emptied above, so this footer-style paragraph starts at 0 and the PAGE
  // result from 0 to 1 is just its text "1".
  page->result = At(m, 0, 1, AnchorKind::Atomic);
  doc.fields.push_back(std::move(page));

  // A frame of upward text on its own, as the back cover's number stands,
  // with a bookmark over it and one inside.
  const int upStart = m.Size();
  // The text is 14 characters long; the first bookmark below spans it and its mark, the second
  // spans positions 2 to 5 of it, the "XXX".
  ParaData& upward = AddParagraph(doc, m, u"Q/XXX 002\u25002001", u"正文", smallFmt);
  upward.frameId = doc.nextId++;
  ParaProps upwardDirect;
  upwardDirect.disableLineHeightGrid = 1;
  // Direct paragraph formatting lives in a shared table; the paragraph holds only the index
  // InternParaFormat returns.
  upward.paraFormat = InternParaFormat(doc, upwardDirect);
  FrameData upFrame;
  upFrame.textWrap = 0;
  upFrame.horizontalPosition = 555.6f;
  upFrame.verticalPosition = 70.85f;
  upFrame.relativeHorizontalPosition = 1;
  upFrame.relativeVerticalPosition = 1;
  upFrame.horizontalDistanceFromText = 9.05f;
  upFrame.lockAnchor = true;
  upFrame.orientation = 2;
  doc.frames[upward.frameId] = upFrame;
  doc.bookmarks.push_back({u"QBzFdbzh", At(m, upStart, m.Size())});
  doc.bookmarks.push_back({u"编号", At(m, upStart + 2, upStart + 5)});

  // In this title, position titleStart + 2 is its third character, which alone gets the small
  // format below, and titleStart + 4 is the space before "Q/XXX".
  const int titleStart = m.Size();
  ParaData& title = AddParagraph(doc, m, u"企业标准 Q/XXX 001—2001", u"标准文件_段", richFmt);
  ParaProps titleDirect;
  titleDirect.alignment = 1;
  titleDirect.spaceBefore = 12;
  titleDirect.outlineLevel = 1;
  titleDirect.keepWithNext = 1;
  title.paraFormat = InternParaFormat(doc, titleDirect);
  m.SetFmt(titleStart + 2, smallFmt);  // a run of its own
  // Ends one before the mark, so the bookmark covers the title's text but not its paragraph mark.
  doc.bookmarks.push_back({u"QBz标准名称", At(m, titleStart, m.Size() - 1)});
  doc.bookmarks.push_back({u"Dw前言", At(m, titleStart + 4, titleStart + 4)});  // collapsed

  // A heading, a paragraph of the annex list and two of the notes lists, each at the level given,
  // and a heading whose list id is -1, a value Diff requires back unchanged.
  const int headStart = m.Size();
  AddParagraph(doc, m, u"范围", u"标题 1");
  ParaData& numbered = AddParagraph(doc, m, u"附录标题", u"正文");
  numbered.listId = annexList;
  numbered.listLevel = 1;
  ParaData& note1 = AddParagraph(doc, m, u"第一个注", u"正文");
  note1.listId = notesList;
  note1.listLevel = 1;
  ParaData& note2 = AddParagraph(doc, m, u"列项", u"正文");
  note2.listId = notesList2;
  note2.listLevel = 2;
  ParaData& unnumbered = AddParagraph(doc, m, u"无编号的标题", u"标题 1");
  unnumbered.listId = -1;
  doc.bookmarks.push_back({u"BzSecZW5", At(m, headStart, m.Size())});

  // A SEQ field with its result, a hidden one with an empty result, a tab,
  // a line break and a page break.
  const int capStart = m.Size();
  // Counting from capStart, the characters are "表", a space and "1", so the SEQ result from
  // capStart + 2 to capStart + 3 is the "1"; the hidden field's result is empty at the paragraph's
  // start.
  AddParagraph(doc, m, u"表 1\t名称\u000B第二行\u000C", u"题注");
  auto seq = std::make_unique<FieldData>();
  seq->type = 12;
  seq->code = u" SEQ 表 \\* ARABIC ";
  seq->result = At(m, capStart + 2, capStart + 3, AnchorKind::Atomic);
  doc.fields.push_back(std::move(seq));
  auto hidden = std::make_unique<FieldData>();
  hidden->type = 12;
  hidden->code = u"SEQ 图 \\h\\r";
  hidden->result = At(m, capStart, capStart, AnchorKind::Atomic);
  doc.fields.push_back(std::move(hidden));

  // A footnote with a custom mark.
  const int fnStart = m.Size();
  AddParagraph(doc, m, u"正文a）后续", u"正文");
  auto fn = std::make_unique<FootnoteData>();
  fn->mark = u"a）";
  // In "正文a）后续" positions 2 to 4 are "a）", so the reference covers the custom mark as it stands in
  // the body.
  fn->reference = At(m, fnStart + 2, fnStart + 4, AnchorKind::Atomic);
  Story& fnText = NewStory(fn->text, 2);
  AddParagraph(doc, fnText, u"a）脚注的文字。", u"脚注文本");
  doc.footnotes.push_back(std::move(fn));
  // The separator story is held by the model itself rather than by a note, and Diff lists it last
  // among the stories.
  Story& sep = NewStory(doc.footnoteSeparator, 12);
  AddParagraph(doc, sep, u"\u2500\u2500\u2500\u2500", u"正文");

  // A paragraph carrying a text box and a line.
  const int boxPara = m.Size();
  AddParagraph(doc, m, u"封面", u"正文");
  auto box = std::make_unique<ShapeData>();
  box->type = 17;
  // A collapsed anchor at the paragraph's first character; the line below is anchored at the same
  // place.
  box->anchor = At(m, boxPara, boxPara);
  box->left = 36;
  box->top = 144;
  box->width = 360;
  box->height = 72;
  box->relativeHorizontalPosition = 1;
  box->relativeVerticalPosition = 1;
  box->lockAnchor = true;
  box->wrapType = 3;
  box->fillVisible = false;
  box->lineVisible = false;
  box->marginLeft = 0;
  box->marginTop = 0;
  box->textOrientation = 1;
  Story& boxText = NewStory(box->text, 5);
  AddParagraph(doc, boxText, u"Q/XXX", u"正文");
  // A bookmark in the text box's own story, covering "Q/XXX"; Diff checks it stands in the same
  // story of the read model, found by position in the story list.
  doc.bookmarks.push_back({u"QBzFmBzName", At(boxText, 0, 5)});
  doc.shapes.push_back(std::move(box));
  auto line = std::make_unique<ShapeData>();
  // A line drawn right to left: it runs from x 400 to x 80 at y 100, so its box starts at 80 with
  // a width of 400 − 80 = 320 and a height of 0.
  line->type = 9;
  line->anchor = At(m, boxPara, boxPara);
  line->x1 = 400;
  line->y1 = 100;
  line->x2 = 80;
  line->y2 = 100;
  line->left = 80;
  line->top = 100;
  line->width = 320;
  line->height = 0;
  line->relativeHorizontalPosition = 1;
  line->relativeVerticalPosition = 1;
  line->lineWeight = 1;
  line->lineForeColor = 0x0000FF;
  line->lineDashStyle = 4;
  line->endArrowheadStyle = 2;
  doc.shapes.push_back(std::move(line));

  // A table of two rows with widths, heights, borders and a cell merged down.
  const int table = doc.nextId++;
  // Two rows of two cells; every table border is set, then border 4 and the first cell's border 2
  // are changed, so they differ from the rest.
  TableData t;
  t.rows = {RowData{2, 20, 1}, RowData{1, 15, 1}};
  t.cells = {{CellData{85.05f, {}, 0}, CellData{170.1f, {}, 0}},
             {CellData{85.05f, {}, 0}, CellData{170.1f, {}, 0}}};
  t.borders.fill(BorderData{1, 4, 0});
  t.borders[4] = BorderData{2, 2, 1};
  t.cells[0][0].borders[2] = BorderData{7, 12, 0};
  t.rows[0].heading = t.rows[0].cantSplit = true;
  // A merge down the second column: the cell of the first row starts it and the one below
  // continues it.
  t.cells[0][1].vMerge = VMerge::Restart;  // the second column's cells merged down
  t.cells[1][1].vMerge = VMerge::Continue;
  doc.tables[table] = t;
  // Each cell paragraph records the table's id and its row and column, counted from 1; a row's end
  // paragraph is given column 0 and ends with the cell mark, as AddParagraph writes for RowEnd.
  auto cell = [&](const Text& text, int row, int col, ParaEnd kind) -> ParaData& {
    ParaData& p = AddParagraph(doc, m, text, u"正文", 0, kind);
    p.tableId = table;
    p.row = row;
    p.col = col;
    return p;
  };
  cell(u"序号", 1, 1, ParaEnd::Cell);
  // The first cell of column 2 holds two paragraphs: the first ends with a paragraph mark, the
  // second with the cell mark that closes the cell.
  cell(u"第一段", 1, 2, ParaEnd::Paragraph);
  cell(u"第二段", 1, 2, ParaEnd::Cell);
  cell(u"", 1, 0, ParaEnd::RowEnd);
  cell(u"1", 2, 1, ParaEnd::Cell);
  cell(u"", 2, 2, ParaEnd::Cell);
  cell(u"", 2, 0, ParaEnd::RowEnd);
  // An empty paragraph ending in a section break closes the first section; what follows belongs to
  // the second.
  AddParagraph(doc, m, u"", u"正文", 0, ParaEnd::SectionBreak);

  // Section 2: its own page setup, a contents field spanning paragraphs.
  const int tocStart = m.Size();
  // Two paragraphs in the first contents style, each of title, tab and page number, which the
  // contents range below spans whole, marks included.
  AddParagraph(doc, m, u"1  范围\t1", u"目录 1");
  AddParagraph(doc, m, u"附　录　A\t3", u"目录 1");
  auto toc = std::make_unique<TocData>();
  toc->headingStyles = {{u"附录标识", 1}, {u"标题 1", 1}};
  toc->upperHeadingLevel = 1;
  toc->lowerHeadingLevel = 1;
  toc->includePageNumbers = true;
  toc->range = At(m, tocStart, m.Size());
  doc.tocs.push_back(std::move(toc));
  AddParagraph(doc, m, u"末行", u"正文");

  // Sections: page setup, grid, start types, numbering, headers and footers.
  doc.sections.clear();
  // Exactly two sections to match the one section break above; the blank model's sections are
  // dropped first.
  for (int i = 0; i < 2; ++i) doc.sections.push_back(std::make_unique<SectionData>());
  SectionData& s1 = *doc.sections[0];
  s1.pageSetup.topMargin = 70.9f;
  s1.pageSetup.bottomMargin = 56.7f;
  s1.pageSetup.leftMargin = 70.9f;
  s1.pageSetup.rightMargin = 56.7f;
  s1.pageSetup.gutter = 0;
  s1.pageSetup.headerDistance = 42.55f;
  s1.pageSetup.footerDistance = 49.6f;
  s1.pageSetup.differentFirstPageHeaderFooter = 1;
  s1.pageSetup.sectionStart = 2;
  s1.pageSetup.layoutMode = 2;
  s1.pageSetup.linesPage = 45;
  s1.pageSetup.charsLine = 40;
  s1.pageSetup.verticalAlignment = 1;
  s1.pageNumbers.numberStyle = 1;
  s1.pageNumbers.restartNumberingAtSection = true;
  s1.pageNumbers.startingNumber = 1;
  // Section 1 fills all four header and footer slots, its footer with a framed page number of its
  // own; a PAGE field is anchored over the footer's "I".
  Story& h1 = NewStory(s1.headersFooters[0], 7);
  AddParagraph(doc, h1, u"Q/XXX 001—2001", u"页眉");
  Story& f1 = NewStory(s1.headersFooters[3], 9);
  ParaData& pageFrame = AddParagraph(doc, f1, u"I", u"页脚");
  pageFrame.frameId = doc.nextId++;
  FrameData pf;
  pf.horizontalPosition = -999995;
  pf.verticalPosition = 0;
  pf.relativeVerticalPosition = 2;
  doc.frames[pageFrame.frameId] = pf;
  auto footerPage = std::make_unique<FieldData>();
  footerPage->type = 33;
  footerPage->code = u"PAGE";
  footerPage->result = At(f1, 0, 1, AnchorKind::Atomic);
  doc.fields.push_back(std::move(footerPage));
  // NewStory's result is not kept here; the slot itself is then passed to AddParagraph, giving
  // that header one empty paragraph.
  NewStory(s1.headersFooters[1], 10);
  AddParagraph(doc, *s1.headersFooters[1], u"", u"页眉");
  Story& even = NewStory(s1.headersFooters[2], 6);
  AddParagraph(doc, even, u"偶数页", u"页眉");
  SectionData& s2 = *doc.sections[1];
  // Section 2 starts as a copy of section 1's page setup, then turns to landscape with width and
  // height swapped and no distinct first page.
  s2.pageSetup = s1.pageSetup;
  s2.pageSetup.sectionStart = 4;
  s2.pageSetup.orientation = 1;
  s2.pageSetup.pageWidth = 841.9f;
  s2.pageSetup.pageHeight = 595.3f;
  s2.pageSetup.differentFirstPageHeaderFooter = 0;
  s2.pageNumbers.numberStyle = 0;
  // Only the footer in slot 3 is set for section 2; its other slots stay empty, which Diff lists
  // as null stories and requires to be null in both models.
  Story& f2 = NewStory(s2.headersFooters[3], 9);
  AddParagraph(doc, f2, u"正文页脚", u"页脚");  // headers of section 2 stay linked
  doc.oddAndEvenPagesHeaderFooter = 1;
  doc.mirrorMargins = 1;

  // The last value holds a carriage return and line feed, an ampersand, angle brackets and quotes,
  // all of which must come back unchanged through XML.
  doc.variables = {{u"Ver", u"20"}, {u"Developer", u"Kestrova"}, {u"BzName", u"多行\r\n值 & <特殊> \"字符\""}};
  doc.footnoteOptions.numberingRule = 1;
  doc.footnoteOptions.startingNumber = 2;
  return d;
}

float OnTwipGrid(float points) { return static_cast<float>(std::lround(static_cast<double>(points) * 20.0)) / 20.0F; }

// The kept children in the format's order, as a save writes them: a child
// the format does not name goes last.
template <class Props>
std::string KeptXmlOf(const Props& p) {
  // With nothing kept there is no XML; otherwise each child read from the file goes through the
  // writer's sorter for run properties when the type is FontProps and for paragraph properties
  // otherwise, so children kept in another order still give the same text.
  if (!p.kept) return {};
  word::ooxml::PropsXml sorted(std::is_same_v<Props, word::FontProps> ? word::ooxml::PropsKind::Run
                                                                      : word::ooxml::PropsKind::Paragraph);
  for (const word::model::KeptProps::Child& child : p.kept->read) sorted.AddXml(child.xml);
  return sorted.Sorted();
}
// The template's body is only in this file, so the two kinds other files use are instantiated
// here.
template std::string KeptXmlOf(const word::FontProps&);
template std::string KeptXmlOf(const word::ParaProps&);

namespace {

// Kept XML as a reader sees it: its elements, and each relationship's kind
// with what it names (an outside address, or a part by its bytes).
// The notes its footnote references name, by where each reference stands.
std::string KeptText(const word::model::KeptXml* kept) {
  // Walks from the innermost kept XML outward through outer. Each level gives its XML and "|",
  // then each relationship as type ">" followed by the part's byte count and content type or by
  // the target, each note-id hole with its position and relationship, and each nested note's
  // content in braces. One level "<a/>" with a relationship of type t to a ten-byte part of type c
  // gives "<a/>|t>10:c;". A null pointer gives an empty string.
  std::string out;
  for (; kept; kept = kept->outer.get()) {
    out += kept->xml + "|";
    for (const auto& r : kept->rels) {
      out += r.type + ">" + (r.part ? std::to_string(r.part->bytes.size()) + ":" + r.part->contentType : r.target) + ";";
    }
    for (const auto& hole : kept->holes) {
      if (hole.kind == word::model::KeptXml::Hole::NoteId) out += "note at " + std::to_string(hole.at) + ": " + std::to_string(hole.rel) + ";";
    }
    for (const auto& note : kept->notes) {
      out += "{";
      for (const word::model::KeptXml& block : note->content) out += KeptText(&block);
      out += "}";
    }
  }
  return out;
}

}  // namespace

// One text for everything a field's marks carry: "locked " and "dirty " when set, then each kept
// data block, then the revision its end mark carries, so two fields' marks compare as one string.
std::string FieldMarksText(const word::model::FieldMarks& marks) {
  std::string out = std::string(marks.locked ? "locked " : "") + (marks.dirty ? "dirty " : "");
  for (const word::model::KeptXml& data : marks.data) out += KeptText(&data);
  if (marks.endRevision) out += " ended in " + KeptText(marks.endRevision.get());
  return out;
}

// One of superscript and subscript set with the other an explicit zero compares the same as the
// one alone. Object, wrapper and kept children move out into a string, object first, then wrapper,
// then the sorted kept XML, each part separated by "/", and are cleared from the format, so the
// format is compared without them and the kept content as text.
std::pair<word::FontProps, std::string> AsInAFile(word::FontProps f) {
  if (f.superscript == 1 && f.subscript == 0) f.subscript.reset();
  if (f.subscript == 1 && f.superscript == 0) f.superscript.reset();
  std::string kept = KeptText(f.object.get()) + "/" + KeptText(f.wrapper.get()) + "/" + KeptXmlOf(f);
  f.object.reset();
  f.wrapper.reset();
  f.kept.reset();
  return {f, std::move(kept)};
}

// The six lengths and every tab position are rounded to the twip grid, a zero border shadow counts
// as none, and kept children are dropped: StoryEq compares them apart through KeptXmlOf.
word::ParaProps AsInAFile(word::ParaProps p) {
  for (std::optional<float>* length : {&p.leftIndent, &p.rightIndent, &p.firstLineIndent, &p.spaceBefore,
                                       &p.spaceAfter, &p.lineSpacing}) {
    if (*length) **length = OnTwipGrid(**length);
  }
  if (p.tabStops) {
    for (word::TabStopData& t : *p.tabStops) t.position = OnTwipGrid(t.position);
  }
  if (p.borderShadow == 0) p.borderShadow.reset();
  p.kept.reset();
  return p;
}

namespace {

// The properties two formats differ in, as " (name 1 read as 2, …)".
class PropsDifference {
 public:
  // Appends one difference only when same is false: the first opens with " (", later ones follow
  // ", ". For leftIndent 21 against none this gives " (leftIndent 21.000000 read as none".
  template <class T>
  void Note(const std::optional<T>& p, const std::optional<T>& q, bool same, const char* name) {
    if (!same) out_ += std::string(out_.empty() ? " (" : ", ") + name + " " + Value(p) + " read as " + Value(q);
  }
  // Closes the list with ")" when something was noted; with nothing noted the text is empty and
  // adds nothing to a check's message.
  std::string Text() const { return out_.empty() ? out_ : out_ + ")"; }

 private:
  // Numbers print through std::to_string, texts as UTF-8, kept XML on its own indented lines; any
  // other type, such as tab stops or borders, prints only "set".
  template <class T>
  static std::string Value(const std::optional<T>& v) {
    if (!v) return "none";
    if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(*v);
    } else if constexpr (std::is_same_v<T, word::Text>) {
      return word::ToUtf8(*v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "\n    " + *v + "\n   ";
    } else {
      return "set";
    }
  }
  std::string out_;
};

// Paragraph formats differ only where they differ as a file holds them.
std::string ParaPropsDifference(const word::ParaProps& p, const word::ParaProps& q) {
  // Equality is judged on the forms a file holds, but the values printed are the ones before
  // rounding, so a message shows what was actually set.
  PropsDifference d;
  const word::ParaProps x = AsInAFile(p), y = AsInAFile(q);
// Each use compares one named property of the rounded copies and notes the raw values under the
// property's name.
#define PROP(f) d.Note(p.f, q.f, x.f == y.f, #f)
  PROP(leftIndent); PROP(rightIndent); PROP(firstLineIndent); PROP(spaceBefore); PROP(spaceAfter);
  PROP(lineSpacingRule); PROP(lineSpacing); PROP(alignment); PROP(widowControl); PROP(keepWithNext);
  PROP(keepTogether); PROP(pageBreakBefore); PROP(outlineLevel); PROP(tabStops); PROP(noLineNumber);
  PROP(hyphenation); PROP(autoAdjustRightIndent); PROP(disableLineHeightGrid); PROP(farEastLineBreakControl);
  PROP(wordWrap); PROP(hangingPunctuation); PROP(halfWidthPunctuationOnTopOfLine);
  PROP(addSpaceBetweenFarEastAndAlpha); PROP(addSpaceBetweenFarEastAndDigit); PROP(baseLineAlignment);
  PROP(shadingTexture); PROP(shadingForegroundPatternColorIndex); PROP(shadingBackgroundPatternColorIndex);
  PROP(borderTop); PROP(borderLeft); PROP(borderBottom); PROP(borderRight); PROP(borderDistanceFromTop);
  PROP(borderDistanceFromLeft); PROP(borderDistanceFromBottom); PROP(borderDistanceFromRight); PROP(borderShadow);
#undef PROP
  return d.Text();
}

// Compares two models part by part and gathers one line for each mismatch; its checks go by
// position wherever a file keeps order, and by name, code or id elsewhere.
class Diff {
 public:
  // Both story lists are built in the same order, so index i names the same story in each model.
  Diff(const DocData& a, const DocData& b) : a_(a), b_(b) {
    Stories(a, sa_);
    Stories(b, sb_);
  }

  // Styles, then lists, then each story, sections and marks, then document settings, variables and
  // footnote options. Where counts differ, only the common prefix is compared after the count is
  // reported.
  std::string Run() {
    Styles();
    Lists();
    Check(sa_.size() == sb_.size(), "story count");
    for (std::size_t i = 0; i < std::min(sa_.size(), sb_.size()); ++i) StoryEq(i);
    Sections();
    Marks();
    Check(a_.oddAndEvenPagesHeaderFooter == b_.oddAndEvenPagesHeaderFooter, "odd and even headers");
    Check(a_.mirrorMargins == b_.mirrorMargins, "mirror margins");
    Check(a_.writeProtection == b_.writeProtection, "write protection");
    Check(a_.variables.size() == b_.variables.size(), "variable count");
    for (std::size_t i = 0; i < std::min(a_.variables.size(), b_.variables.size()); ++i) {
      Check(a_.variables[i].name == b_.variables[i].name && a_.variables[i].value == b_.variables[i].value,
            "variable " + ToUtf8(a_.variables[i].name));
    }
    const FootnoteOptions& fa = a_.footnoteOptions;
    const FootnoteOptions& fb = b_.footnoteOptions;
    Check(fa.location == fb.location && fa.numberingRule == fb.numberingRule &&
              fa.startingNumber == fb.startingNumber && fa.numberStyle == fb.numberStyle,
          "footnote options");
    return out_.str();
  }

 private:
  // Main story first, then every section's header and footer slots, each note's text, each shape's
  // text and the separator. Empty slots go in as null so that the positions of the stories after
  // them still line up.
  static void Stories(const DocData& d, std::vector<const Story*>& out) {
    out.push_back(&d.main);
    for (const auto& s : d.sections) {
      for (const auto& h : s->headersFooters) out.push_back(h.get());
    }
    for (const auto& f : d.footnotes) out.push_back(f->text.get());
    for (const auto& s : d.shapes) out.push_back(s->text.get());
    out.push_back(d.footnoteSeparator.get());
  }

  // Gives -1 for a story not in the list; SameAnchor compares these indices, so an anchor must
  // stand in the story at the same position in both models.
  int StoryIndex(const std::vector<const Story*>& list, const Story* s) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == s) return static_cast<int>(i);
    }
    return -1;
  }

  // Records what differs as one line of the result; a passing check adds nothing.
  void Check(bool ok, const std::string& what) {
    if (!ok) out_ << what << "\n";
  }

  // A missing base or style shows as "(none)", so an absent reference compares by name like any
  // other.
  static Text Name(const StyleData* s) { return s ? s->name : u"(none)"; }

  // Styles are matched by position, so the read table must keep the order of the saved one; fonts
  // and paragraph formats are compared in their file forms, with the differing properties added to
  // the line.
  void Styles() {
    Check(a_.styles.size() == b_.styles.size(), "style count");
    for (std::size_t i = 0; i < std::min(a_.styles.size(), b_.styles.size()); ++i) {
      const StyleData& x = *a_.styles[i];
      const StyleData& y = *b_.styles[i];
      const std::string n = "style " + ToUtf8(x.name) + ": ";
      Check(x.name == y.name, n + "name " + ToUtf8(y.name));
      Check(x.type == y.type, n + "type");
      Check(x.builtIn == y.builtIn, n + "built-in");
      Check(Name(x.base) == Name(y.base), n + "base");
      // An empty next is taken as the style itself, so "next is itself" and "no next" are the
      // same.
      Check(Name(x.next ? x.next : &x) == Name(y.next ? y.next : &y), n + "next");
      Check(x.automaticallyUpdate == y.automaticallyUpdate, n + "auto update");
      Check(x.languageId == y.languageId, n + "language");
      Check(AsInAFile(x.font) == AsInAFile(y.font), n + "font" + FontPropsDifference(x.font, y.font));
      Check(AsInAFile(x.para) == AsInAFile(y.para), n + "paragraph format" + ParaPropsDifference(x.para, y.para));
      Check(Template(a_, x.listTemplate.get()) == Template(b_, y.listTemplate.get()) && x.listLevel == y.listLevel,
            n + "list link");
    }
  }

  // A list's overrides of its template's levels, as a file holds them.
  static std::string Overrides(const ListData& list) {
    // A list without overrides prints "none"; otherwise each override prints as level ":" start or
    // "-", then "=" format "/" style when it redefines the level. An override of level 1 starting
    // at 3 gives "1:3;".
    if (!list.overrides) return "none";
    std::string out;
    for (const ListLevelOverride& o : *list.overrides) {
      out += std::to_string(o.level) + ":" + (o.startAt ? std::to_string(*o.startAt) : "-");
      if (o.definition) out += "=" + ToUtf8(o.definition->numberFormat) + "/" + std::to_string(o.definition->numberStyle);
      out += ";";
    }
    return out;
  }

  // Identifies a template by its index in the model's template list, -1 for none or one not in the
  // list, so templates of two models can be compared.
  static int Template(const DocData& d, const ListTemplateData* t) {
    for (std::size_t i = 0; i < d.listTemplates.size(); ++i) {
      if (d.listTemplates[i].get() == t) return static_cast<int>(i);
    }
    return -1;
  }

  // Templates and their nine levels are matched by index, level positions on the twip grid; lists
  // are matched by id and must point at the template of the same index.
  void Lists() {
    Check(a_.listTemplates.size() == b_.listTemplates.size(), "list template count");
    for (std::size_t i = 0; i < std::min(a_.listTemplates.size(), b_.listTemplates.size()); ++i) {
      const ListTemplateData& x = *a_.listTemplates[i];
      const ListTemplateData& y = *b_.listTemplates[i];
      Check(x.name == y.name && x.outline == y.outline, "template " + std::to_string(i));
      Check(x.galleryCode == y.galleryCode, "template " + std::to_string(i) + " code");
      // Every template has exactly nine levels here, indexed 0 to 8 and reported from 1.
      for (std::size_t l = 0; l < 9; ++l) {
        const ListLevelData& p = x.levels[l];
        const ListLevelData& q = y.levels[l];
        const std::string n = "template " + std::to_string(i) + " level " + std::to_string(l + 1) + ": ";
        Check(p.numberFormat == q.numberFormat, n + "format");
        Check(p.numberStyle == q.numberStyle, n + "style");
        Check(OnTwipGrid(p.numberPosition) == OnTwipGrid(q.numberPosition) &&
                  OnTwipGrid(p.textPosition) == OnTwipGrid(q.textPosition) &&
                  OnTwipGrid(p.tabPosition) == OnTwipGrid(q.tabPosition),
              n + "positions " + std::to_string(p.numberPosition) + "/" + std::to_string(p.textPosition) + "/" +
                  std::to_string(p.tabPosition) + " read as " + std::to_string(q.numberPosition) + "/" +
                  std::to_string(q.textPosition) + "/" + std::to_string(q.tabPosition));
        Check(p.trailingCharacter == q.trailingCharacter && p.alignment == q.alignment, n + "trailing/alignment");
        Check(p.resetOnHigher == q.resetOnHigher && p.startAt == q.startAt, n + "restart");
        Check(p.linkedStyle == q.linkedStyle, n + "linked style");
        Check(AsInAFile(p.font) == AsInAFile(q.font), n + "font" + FontPropsDifference(p.font, q.font));
      }
    }
    Check(a_.lists.size() == b_.lists.size(), "list count");
    // Each list of the first model must exist in the second under the same id; a list only the
    // second model has shows only as a different count.
    for (const auto& [id, list] : a_.lists) {
      auto other = b_.lists.find(id);
      Check(other != b_.lists.end() && Template(a_, list.tmpl.get()) == Template(b_, other->second.tmpl.get()),
            "list " + std::to_string(id));
      // A list the program made holds no overrides; written, it restarts by overrides of its own.
      if (other != b_.lists.end() && list.overrides) {
        Check(list.numbersOn == other->second.numbersOn && Overrides(list) == Overrides(other->second),
              "list " + std::to_string(id) + " overrides " + Overrides(list) + " read as " + Overrides(other->second));
      }
    }
    // Each template's style list keeps its id across the round trip.
    for (std::size_t i = 0; i < std::min(a_.listTemplates.size(), b_.listTemplates.size()); ++i) {
      Check(a_.listTemplates[i]->styleListId == b_.listTemplates[i]->styleListId, "style list of template " + std::to_string(i));
    }
  }

  // Compares the stories at one index: text, then each character's format, then each paragraph's
  // end, style, direct format, list, table place and frame. Both null counts as a match, only one
  // null as a difference.
  void StoryEq(std::size_t i) {
    const Story* x = sa_[i];
    const Story* y = sb_[i];
    const std::string n = "story " + std::to_string(i) + ": ";
    if (!x || !y) {
      Check(!x && !y, n + "present in one only");
      return;
    }
    Check(x->type == y->type, n + "type");
    Check(x->Slice(0, x->Size()) == y->Slice(0, y->Size()),
          n + "text\n  " + ToUtf8(x->Slice(0, x->Size())) + "\n  " + ToUtf8(y->Slice(0, y->Size())));
    // Once the texts differ, formats and paragraphs are not compared, since every position after
    // the first change would differ too.
    if (x->Slice(0, x->Size()) != y->Slice(0, y->Size())) return;
    for (int c = 0; c < x->Size(); ++c) {
      // Only the first character whose format differs is reported, and the cell mark that ends a
      // row is passed over.
      if (x->CharAt(c) == kCellMark && x->Para(x->ParaIndexAt(c)).kind == ParaEnd::RowEnd) continue;  // no format in a file
      if (!(AsInAFile(a_.fonts[x->FmtAt(c)]) == AsInAFile(b_.fonts[y->FmtAt(c)]))) {
        Check(false, n + "character format at " + std::to_string(c));
        break;
      }
    }
    Check(x->ParaCount() == y->ParaCount(), n + "paragraph count");
    for (int p = 0; p < std::min(x->ParaCount(), y->ParaCount()); ++p) {
      const ParaData& u = x->Para(p);
      const ParaData& v = y->Para(p);
      const std::string m = n + "paragraph " + std::to_string(p) + ": ";
      // A paragraph's end position and its kind of end are compared together.
      Check(x->ParaEnd(p) == y->ParaEnd(p) && u.kind == v.kind, m + "end");
      // A row's end mark has no paragraph properties in a file.
      if (u.kind != ParaEnd::RowEnd) {
        Check(Name(u.style) == Name(v.style), m + "style " + ToUtf8(Name(u.style)) + " read as " + ToUtf8(Name(v.style)));
        Check(AsInAFile(ParaFormat(a_, u.paraFormat)) == AsInAFile(ParaFormat(b_, v.paraFormat)) &&
                  KeptXmlOf(ParaFormat(a_, u.paraFormat)) == KeptXmlOf(ParaFormat(b_, v.paraFormat)),
              m + "direct format");
        Check(u.listId == v.listId && u.listLevel == v.listLevel, m + "list");
      }
      // Table and frame ids are compared only as set or not; the table and frame each names is
      // compared by its content.
      Check((u.tableId != 0) == (v.tableId != 0) && u.row == v.row && u.col == v.col, m + "table place");
      Check((u.frameId != 0) == (v.frameId != 0), m + "frame");
      // Frames are looked up in each model's own map by each paragraph's own id.
      if (u.frameId && v.frameId) Frame(a_.frames.at(u.frameId), b_.frames.at(v.frameId), m);
      // A table is compared once, at a paragraph whose preceding paragraph belongs to another
      // table or none.
      if (u.tableId && v.tableId && p > 0 && x->Para(p - 1).tableId != u.tableId) {
        Table(a_.tables.at(u.tableId), b_.tables.at(v.tableId), m);
      }
    }
  }

  // Frame sizes, positions, distances and borders are compared exactly, with no rounding.
  void Frame(const FrameData& f, const FrameData& g, const std::string& n) {
    Check(f.textWrap == g.textWrap && f.widthRule == g.widthRule && f.width == g.width &&
              f.heightRule == g.heightRule && f.height == g.height, n + "frame size");
    Check(f.horizontalPosition == g.horizontalPosition && f.verticalPosition == g.verticalPosition &&
              f.relativeHorizontalPosition == g.relativeHorizontalPosition &&
              f.relativeVerticalPosition == g.relativeVerticalPosition, n + "frame position");
    Check(f.horizontalDistanceFromText == g.horizontalDistanceFromText &&
              f.verticalDistanceFromText == g.verticalDistanceFromText && f.lockAnchor == g.lockAnchor,
          n + "frame distances");
    Check(f.borders == g.borders && f.orientation == g.orientation, n + "frame borders/orientation");
  }

  // Table borders, row settings and each cell's borders and merges must match exactly; cell widths
  // may differ by up to 0.025 points, half a twentieth of a point.
  void Table(const TableData& t, const TableData& u, const std::string& n) {
    Check(t.borders == u.borders, n + "table borders");
    Check(t.rows.size() == u.rows.size(), n + "row count");
    for (std::size_t r = 0; r < std::min(t.rows.size(), u.rows.size()); ++r) {
      Check(t.rows[r].heightRule == u.rows[r].heightRule && t.rows[r].height == u.rows[r].height &&
                t.rows[r].alignment == u.rows[r].alignment && t.rows[r].gridBefore == u.rows[r].gridBefore &&
                t.rows[r].gridAfter == u.rows[r].gridAfter && t.rows[r].heading == u.rows[r].heading &&
                t.rows[r].cantSplit == u.rows[r].cantSplit, n + "row " + std::to_string(r));
      Check(t.cells[r].size() == u.cells[r].size(), n + "cell count");
      for (std::size_t c = 0; c < std::min(t.cells[r].size(), u.cells[r].size()); ++c) {
        // Widths are kept in twentieths of a point.
        Check(std::abs(t.cells[r][c].width - u.cells[r][c].width) <= 0.025f && t.cells[r][c].borders == u.cells[r][c].borders &&
                  t.cells[r][c].merged == u.cells[r][c].merged && t.cells[r][c].vMerge == u.cells[r][c].vMerge, n + "cell " + std::to_string(r) + "," + std::to_string(c) + " width " + std::to_string(t.cells[r][c].width) + " read as " + std::to_string(u.cells[r][c].width));
      }
    }
  }

  // Every page-setup field is compared exactly and printed on a mismatch; the starting page number
  // counts only when the section restarts its numbering.
  void Sections() {
    Check(a_.sections.size() == b_.sections.size(), "section count");
    for (std::size_t i = 0; i < std::min(a_.sections.size(), b_.sections.size()); ++i) {
      const PageSetupData& p = a_.sections[i]->pageSetup;
      const PageSetupData& q = b_.sections[i]->pageSetup;
      const std::string n = "section " + std::to_string(i) + ": ";
// Each use checks one page-setup field and, on a mismatch, names it with the values of both
// models.
#define SAME(f) Check(p.f == q.f, n + #f + " " + std::to_string(p.f) + " vs " + std::to_string(q.f))
      SAME(topMargin); SAME(bottomMargin); SAME(leftMargin); SAME(rightMargin); SAME(gutter);
      SAME(headerDistance); SAME(footerDistance); SAME(pageWidth); SAME(pageHeight);
      SAME(orientation); SAME(firstPageTray); SAME(otherPagesTray); SAME(sectionStart);
      SAME(differentFirstPageHeaderFooter); SAME(verticalAlignment); SAME(suppressEndnotes);
      SAME(gutterOnTop); SAME(charsLine); SAME(linesPage); SAME(layoutMode);
      SAME(lineNumberingActive); SAME(twoOnOne);
#undef SAME
      const PageNumberSettings& u = a_.sections[i]->pageNumbers;
      const PageNumberSettings& v = b_.sections[i]->pageNumbers;
      Check(u.numberStyle == v.numberStyle && u.restartNumberingAtSection == v.restartNumberingAtSection &&
                (!u.restartNumberingAtSection || u.startingNumber == v.startingNumber) &&
                u.includeChapterNumber == v.includeChapterNumber, n + "page numbers");
    }
  }

  // Two anchors match when they stand in the story at the same list position and cover the same
  // start and end.
  template <typename Get>
  void SameAnchor(const std::shared_ptr<Anchor>& x, const std::shared_ptr<Anchor>& y, const std::string& n) {
    Check(StoryIndex(sa_, x->story) == StoryIndex(sb_, y->story), n + " story");
    Check(x->Start() == y->Start() && x->End() == y->End(),
          n + " span " + std::to_string(x->Start()) + "-" + std::to_string(x->End()) + " vs " +
              std::to_string(y->Start()) + "-" + std::to_string(y->End()));
  }

  // Bookmarks, fields, contents, notes and shapes, each type with its own way of pairing the two
  // models' entries.
  void Marks() {
    Check(a_.bookmarks.size() == b_.bookmarks.size(), "bookmark count");
    for (const BookmarkData& x : a_.bookmarks) {
      const BookmarkData* y = nullptr;
      for (const BookmarkData& c : b_.bookmarks) {
        // Bookmarks pair by name; with several of one name, the last one in the second model is
        // taken.
        if (c.name == x.name) y = &c;
      }
      Check(y != nullptr, "bookmark " + ToUtf8(x.name) + " missing");
      if (y) SameAnchor<int>(x.anchor, y->anchor, "bookmark " + ToUtf8(x.name));
    }
    Check(a_.fields.size() == b_.fields.size(), "field count");
    for (const auto& x : a_.fields) {
      const FieldData* y = nullptr;
      // Fields of one code are told apart by where they stand: their story and span.
      for (const auto& c : b_.fields) {
        // Among the second model's fields of the same code, the first is taken, then replaced by
        // any that stands in the same story with the same span.
        const bool there = StoryIndex(sb_, c->result->story) == StoryIndex(sa_, x->result->story) &&
                           c->result->Start() == x->result->Start() && c->result->End() == x->result->End();
        if (c->code == x->code && (!y || there)) y = c.get();
      }
      Check(y != nullptr, "field " + ToUtf8(x->code) + " missing");
      if (!y) continue;
      Check(x->type == y->type, "field " + ToUtf8(x->code) + " type");
      Check(FieldMarksText(x->marks) == FieldMarksText(y->marks),
            "field " + ToUtf8(x->code) + " marks " + FieldMarksText(x->marks) + " read as " + FieldMarksText(y->marks));
      SameAnchor<int>(x->result, y->result, "field " + ToUtf8(x->code));
    }
    Check(a_.tocs.size() == b_.tocs.size(), "contents count");
    for (std::size_t i = 0; i < std::min(a_.tocs.size(), b_.tocs.size()); ++i) {
      const TocData& x = *a_.tocs[i];
      const TocData& y = *b_.tocs[i];
      // Contents are matched by position, then by their settings, the code the writer would write
      // for them and their marks.
      Check(x.headingStyles == y.headingStyles && x.useHeadingStyles == y.useHeadingStyles &&
                x.useFields == y.useFields && x.includePageNumbers == y.includePageNumbers &&
                x.rightAlignPageNumbers == y.rightAlignPageNumbers && x.upperHeadingLevel == y.upperHeadingLevel &&
                x.lowerHeadingLevel == y.lowerHeadingLevel, "contents settings");
      Check(word::ooxml::TocWrittenCode(x) == word::ooxml::TocWrittenCode(y) &&
                FieldMarksText(x.marks) == FieldMarksText(y.marks),
            "contents code " + ToUtf8(word::ooxml::TocWrittenCode(x)) + " read as " +
                ToUtf8(word::ooxml::TocWrittenCode(y)));
      SameAnchor<int>(x.range, y.range, "contents");
    }
    Check(a_.footnotes.size() == b_.footnotes.size(), "footnote count");
    for (std::size_t i = 0; i < std::min(a_.footnotes.size(), b_.footnotes.size()); ++i) {
      // Notes are matched by position, comparing their mark, whether they are numbered, and where
      // the reference stands.
      Check(a_.footnotes[i]->mark == b_.footnotes[i]->mark && a_.footnotes[i]->numbered == b_.footnotes[i]->numbered,
            "footnote mark");
      SameAnchor<int>(a_.footnotes[i]->reference, b_.footnotes[i]->reference, "footnote reference");
    }
    Check(a_.shapes.size() == b_.shapes.size(), "shape count");
    for (std::size_t i = 0; i < std::min(a_.shapes.size(), b_.shapes.size()); ++i) {
      const ShapeData& x = *a_.shapes[i];
      const ShapeData& y = *b_.shapes[i];
      const std::string n = "shape " + std::to_string(i) + ": ";
      SameAnchor<int>(x.anchor, y.anchor, n + "anchor");
      Check(x.type == y.type, n + "type");
      Check(x.left == y.left && x.top == y.top && x.width == y.width && x.height == y.height &&
                x.rotation == y.rotation, n + "box");
      Check(x.relativeHorizontalPosition == y.relativeHorizontalPosition &&
                x.relativeVerticalPosition == y.relativeVerticalPosition, n + "relative");
      Check(x.lockAnchor == y.lockAnchor && x.lockAspectRatio == y.lockAspectRatio && x.wrapType == y.wrapType,
            n + "locks/wrap");
      // The fill colour and transparency count only when the fill is visible, and the line colour
      // only when the line is.
      Check(x.fillVisible == y.fillVisible && (!x.fillVisible || (x.fillForeColor == y.fillForeColor &&
                x.fillTransparency == y.fillTransparency)), n + "fill");
      Check(x.lineVisible == y.lineVisible && x.lineWeight == y.lineWeight &&
                x.lineDashStyle == y.lineDashStyle && x.lineStyle == y.lineStyle &&
                (!x.lineVisible || x.lineForeColor == y.lineForeColor), n + "line");
      Check(x.beginArrowheadStyle == y.beginArrowheadStyle && x.endArrowheadStyle == y.endArrowheadStyle, n + "arrows");
      // For a line only its end points are compared; for other shapes, the text frame's margins
      // and text orientation.
      if (x.type == 9) {
        Check(x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2, n + "ends");
      } else {
        Check(x.marginLeft == y.marginLeft && x.marginRight == y.marginRight && x.marginTop == y.marginTop &&
                  x.marginBottom == y.marginBottom && x.textOrientation == y.textOrientation, n + "text frame");
      }
    }
  }

  // References to the models passed in; a Diff must not outlive them, which Differences ensures by
  // using a temporary.
  const DocData& a_;
  const DocData& b_;
  // The two models' stories in the order Stories gives them; anchors name a story by its index
  // here.
  std::vector<const Story*> sa_, sb_;
  std::ostringstream out_;
};

}  // namespace

// Lists every font property whose raw values differ, then the kept content taken out by AsInAFile,
// with the same text format as ParaPropsDifference.
std::string FontPropsDifference(const word::FontProps& p, const word::FontProps& q) {
  PropsDifference d;
// Each use compares one named property of the raw formats, without the normalization AsInAFile
// applies.
#define PROP(f) d.Note(p.f, q.f, p.f == q.f, #f)
  PROP(name); PROP(nameFarEast); PROP(nameAscii); PROP(nameOther); PROP(size); PROP(bold); PROP(italic);
  PROP(underline); PROP(strikeThrough); PROP(doubleStrikeThrough); PROP(outline); PROP(emboss); PROP(shadow);
  PROP(hidden); PROP(smallCaps); PROP(allCaps); PROP(colorIndex); PROP(engrave); PROP(superscript);
  PROP(subscript); PROP(spacing); PROP(scaling); PROP(position); PROP(kerning); PROP(animation);
  PROP(disableCharacterSpaceGrid); PROP(emphasisMark); PROP(characterStyle);
#undef PROP
  // Held as optional strings so that Note prints the two kept texts through its string branch,
  // each on lines of its own.
  const std::optional<std::string> kept = AsInAFile(p).second, keptRead = AsInAFile(q).second;
  d.Note(kept, keptRead, kept == keptRead, "kept content");
  return d.Text();
}

// An empty result means the two models match in everything Diff compares; otherwise each line
// names one difference.
std::string Differences(const DocData& a, const DocData& b) { return Diff(a, b).Run(); }

}  // namespace ooxml_test
