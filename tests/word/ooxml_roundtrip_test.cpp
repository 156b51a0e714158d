// Saving a document and reading it back keeps the model equal, through files
// and through the document API.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/field_codes.h"
#include "word/model/frames.h"
#include "word/model/toc.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/tables.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/document_files.h"
#include "word/ooxml/file_io.h"
#include "word/ooxml/framed_section_start.h"
#include "word/ooxml/package.h"

namespace fs = std::filesystem;
using namespace word;

namespace {

TEST(OoxmlRoundTrip, EveryKindOfObjectComesBackEqual) {
  auto original = ooxml_test::EveryKindOfObject();
  const std::string bytes = ooxml::WriteDocx(*original, u"t.docx");
  auto read = ooxml::ReadDocx(bytes, u"t.docx");
  EXPECT_EQ(ooxml_test::Differences(*original, *read), "");
  ASSERT_EQ(read->sections.size(), 2u);
  EXPECT_EQ(read->main.CharAt(read->sections[0]->breakPos), model::kBreakChar);
  EXPECT_EQ(read->sections[1]->breakPos, -1);
  // A second trip is byte for byte the first.
  EXPECT_EQ(ooxml::WriteDocx(*read, u"t.docx"), bytes);
}

// The standards of the examples (styles, lists, bookmarks, sections with
// their headers): what a file gives, saved and read again, is the same model,
// and saved again, the same bytes.
TEST(OoxmlRoundTrip, TheExampleStandardsReadBackToTheSameModelAndBytes) {
  for (const char* name : {"old-standard.docx", "bare-standard.docx"}) {
    SCOPED_TRACE(name);
    const fs::path file = fs::path(TESMARA_SOURCE_DIR) / "examples" / name;
    auto first = ooxml::ReadDocx(ooxml::ReadWholeFile(file, u"f", 1 << 24), u"f");
    ASSERT_FALSE(first->bookmarks.empty());
    const std::string saved = ooxml::WriteDocx(*first, u"f");
    auto second = ooxml::ReadDocx(saved, u"f");
    EXPECT_EQ(ooxml_test::Differences(*first, *second), "");
    EXPECT_EQ(ooxml::WriteDocx(*second, u"f"), saved);
  }
}

TEST(OoxmlRoundTrip, UpwardFrameTextTravelsInAVerticalTextBoxOfItsFrame) {
  auto original = ooxml_test::EveryKindOfObject();
  ooxml::PackageReader package(ooxml::WriteDocx(*original, u"t.docx"), u"t.docx");
  const std::string xml = package.Read("word/document.xml");
  // The number's paragraph keeps its frame; its text sits in a box turned
  // upward, so readers that ignore a frame's direction still turn it.
  const std::size_t box = xml.find("name=\"Frame Text ");
  ASSERT_NE(box, std::string::npos);
  EXPECT_EQ(xml.find("name=\"Frame Text ", box + 1), std::string::npos) << "a frame holding a field keeps its text";
  EXPECT_NE(xml.find("vert=\"vert270\"", box), std::string::npos);
  const std::size_t open = xml.find("<w:txbxContent>", box);
  const std::size_t close = xml.find("</w:txbxContent>", open);
  ASSERT_NE(open, std::string::npos);
  const std::string inside = xml.substr(open, close - open);
  EXPECT_NE(inside.find(" 002\u25002001"), std::string::npos);
  EXPECT_NE(inside.find("w:name=\"编号\""), std::string::npos);
  EXPECT_EQ(inside.find("framePr"), std::string::npos);
  // The frame's paragraph holds the box and the bookmark over it.
  const std::size_t frame = xml.rfind("<w:framePr", open);
  const std::size_t over = xml.find("w:name=\"QBzFdbzh\"");
  EXPECT_LT(frame, over);
  EXPECT_LT(over, open);
  // Written once more, in the older drawing form beside the box, and no more.
  const std::size_t fallback = xml.find("<mc:Fallback>", close);
  ASSERT_NE(fallback, std::string::npos);
  EXPECT_GT(xml.find("002\u25002001", close), fallback);
  EXPECT_EQ(xml.find("002\u25002001", xml.find("</mc:Fallback>", fallback)), std::string::npos);
}

// Footnotes made out of document order: the file pairs them by id and by
// order alike, each custom mark standing once in the text, as text of its own
// behind the reference, and once at the start of the footnote.
TEST(OoxmlRoundTrip, FootnotesAreWrittenInTheOrderOfTheirReferences) {
  Application app;
  Document& doc = app.Documents().Add();
  doc.Selection().TypeText(u"甲乙丙");
  doc.Footnotes().Add(doc.Range(3, 3), u"3）", u"丙注");
  doc.Footnotes().Add(doc.Range(1, 1), u"1）", u"甲注");
  doc.Footnotes().Add(doc.Range(4, 4), u"2）", u"乙注");
  const std::string bytes = ooxml::WriteDocx(doc.Data(), u"t.docx");
  ooxml::PackageReader package(bytes, u"t.docx");
  const std::string body = package.Read("word/document.xml");
  const std::string notes = package.Read("word/footnotes.xml");
  std::vector<std::string> ids;
  for (std::size_t at = body.find("<w:footnoteReference"); at != std::string::npos;
       at = body.find("<w:footnoteReference", at + 1))
    ids.push_back(body.substr(body.find("w:id=\"", at) + 6, 1));
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_LT(notes.find("甲注"), notes.find("乙注"));
  EXPECT_LT(notes.find("乙注"), notes.find("丙注"));
  EXPECT_NE(body.find("<w:footnoteReference w:customMarkFollows=\"1\" w:id=\"1\"/><w:t>\u200B</w:t></w:r><w:r>"),
            std::string::npos);

  auto read = ooxml::ReadDocx(bytes, u"t.docx");
  Document& again = app.Documents().Add(std::move(read));
  EXPECT_EQ(again.Range().Text(), u"甲1）乙2）丙3）\r");
  std::vector<Text> notesRead;
  for (int i = 1; i <= again.Footnotes().Count(); ++i) {
    auto f = again.Footnotes()(i);
    notesRead.push_back(f.Reference().Text() + u"|" + f.Range().Text());
  }
  EXPECT_EQ(notesRead, (std::vector<Text>{u"1）|甲注", u"2）|乙注", u"3）|丙注"}));
}

// What the office suite needs to lay out: a page break inside a paragraph
// written behind the hidden fields that follow it, a table of contents ending in its last
// paragraph so that the next one begins a paragraph of its own, and the
// setting for lines that end in a line break; each read back as it was.
TEST(OoxmlRoundTrip, BreaksBeforeHiddenFieldsTablesOfContentsInARowAndCompatibility) {
  Application app;
  Document& doc = app.Documents().Add();
  Selection& sel = doc.Selection();
  sel.TypeText(u"甲\r丁\f");
  doc.Fields().Add(sel.Range(), -1, u"SEQ 附录 \\h");
  sel.TypeText(u"乙\r");
  doc.Paragraphs()(1).SetStyle(u"标题 1");
  doc.TablesOfContents().Add(sel.Range(), u"标题 1,1", false, true, true, true);
  sel.Collapse(word::wd::kCollapseEnd);
  doc.TablesOfContents().Add(sel.Range(), u"标题 1,1", false, true, true, true);
  doc.SetCompatibility(wd::kExpandShiftReturn, true);
  const std::string bytes = ooxml::WriteDocx(doc.Data(), u"t.docx");
  ooxml::PackageReader package(bytes, u"t.docx");
  const std::string body = package.Read("word/document.xml");
  EXPECT_LT(body.find("SEQ 附录"), body.find("w:type=\"page\"")) << body;
  EXPECT_NE(body.find("w:type=\"page\""), std::string::npos) << body;
  // The first table's end and the second one's beginning are in different paragraphs.
  const std::size_t second = body.find("TOC", body.find("TOC") + 1);
  const std::size_t firstEnd = body.rfind("w:fldCharType=\"end\"", second);
  EXPECT_NE(body.substr(firstEnd, second - firstEnd).find("</w:p>"), std::string::npos) << body;
  EXPECT_NE(std::string_view(package.Read("word/settings.xml")).find("<w:compat><w:doNotExpandShiftReturn/></w:compat>"),
            std::string::npos);

  Document& again = app.Documents().Add(ooxml::ReadDocx(bytes, u"t.docx"));
  EXPECT_TRUE(again.Compatibility(wd::kExpandShiftReturn));
  ASSERT_EQ(again.TablesOfContents().Count(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(again.TablesOfContents()(i).Range().Start(), doc.TablesOfContents()(i).Range().Start()) << i;
    EXPECT_EQ(again.TablesOfContents()(i).Range().End(), doc.TablesOfContents()(i).Range().End()) << i;
  }
  EXPECT_EQ(again.Range().Text(), doc.Range().Text());
  EXPECT_EQ(ooxml::WriteDocx(again.Data(), u"t.docx"), bytes);
}

// A page break that opens a paragraph is written as the break before it,
// marked as the text's own, where reading gives back the very model: behind
// the ends of bookmarks, in front of the hidden fields that follow it, in
// the format of the text behind it; a second trip gives the same bytes. Where
// reading could not put it back so, or the paragraph breaks before already,
// it stays a break in the text. Hidden sequence fields in front of it (as an
// earlier file gives them) come back behind it, where an annex heading has them.
// A field or bookmark over [start, end) of the main text.
void AddField(model::DocData& d, const char16_t* code, int start, int end) {
  auto f = std::make_unique<model::FieldData>();
  f->type = model::FieldTypeOf(code);
  f->code = code;
  f->result = std::make_shared<model::Anchor>(&d.main, start, end, model::AnchorKind::Atomic);
  d.fields.push_back(std::move(f));
}
void AddBookmark(model::DocData& d, const char16_t* name, int start, int end) {
  d.bookmarks.push_back(
      {name, std::make_shared<model::Anchor>(&d.main, start, end, model::AnchorKind::Normal)});
}

TEST(OoxmlRoundTrip, APageBreakOpeningAParagraphIsWrittenAsTheBreakBeforeIt) {
  using model::DocData;
  struct Case {
    const char* what;
    Text text;  // of the paragraph behind "甲"
    bool asProperty;
    void (*more)(DocData& d, int start);
  };
  const Case cases[] = {
      {"hidden fields behind the break, a bookmark ending in front of it", u"\f乙", true,
       [](DocData& d, int start) {
         for (const char16_t* code : {u"SEQ 附录 \\h", u"SEQ 附录表 \\h\\r"}) AddField(d, code, start + 1, start + 1);
         AddBookmark(d, u"前段", 0, start);
       }},
      {"the break alone in its paragraph", u"\f", false, [](DocData&, int) {}},

      {"a bookmark beginning at the break", u"\f乙", false,
       [](DocData& d, int start) { AddBookmark(d, u"附录", start, start + 2); }},
      // Its end would stand where one in front of the break stands.
      {"a bookmark ending behind the break", u"\f乙", false,
       [](DocData& d, int start) { AddBookmark(d, u"跨段", 0, start + 1); }},
      {"a bookmark ending behind the break alone in its paragraph", u"\f", false,
       [](DocData& d, int start) { AddBookmark(d, u"跨段", 0, start + 1); }},
      {"a field result beginning at the break", u"\f乙", false,
       [](DocData& d, int start) { AddField(d, u"PAGE", start, start + 2); }},
      {"a bold break", u"\f乙", false,
       [](DocData& d, int start) {
         FontProps bold;
         bold.bold = 1;
         d.fonts.push_back(bold);
         d.main.SetFmt(start, static_cast<std::uint32_t>(d.fonts.size() - 1));
       }},
      {"the style breaks before", u"\f乙", false,
       [](DocData& d, int start) { d.main.Para(d.main.ParaIndexAt(start)).style->para.pageBreakBefore = 1; }},
      {"the paragraph's own break before, turned off", u"\f乙", false,
       [](DocData& d, int start) {
         ParaProps off;
         off.pageBreakBefore = 0;
         d.main.Para(d.main.ParaIndexAt(start)).paraFormat = model::InternParaFormat(d, off);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = model::NewBlankData();
    d->main = model::Story{};
    ooxml_test::AddParagraph(*d, d->main, u"甲", u"正文");
    const int start = d->main.Size();
    ooxml_test::AddParagraph(*d, d->main, c.text, u"标题 1");
    ooxml_test::AddParagraph(*d, d->main, u"丙", u"正文");
    c.more(*d, start);
    const std::string bytes = ooxml::WriteDocx(*d, u"t.docx");
    const std::string body = ooxml::PackageReader(bytes, u"t.docx").Read("word/document.xml");
    EXPECT_EQ(body.find("<w:pageBreakBefore tsm:breakCharacter=\"1\"/>") != std::string::npos, c.asProperty) << body;
    EXPECT_EQ(body.find("w:type=\"page\"") == std::string::npos, c.asProperty) << body;
    auto read = ooxml::ReadDocx(bytes, u"t.docx");
    EXPECT_EQ(ooxml_test::Differences(*d, *read), "");
    EXPECT_EQ(ooxml::WriteDocx(*read, u"t.docx"), bytes);
  }

  auto d = model::NewBlankData();
  d->main = model::Story{};
  ooxml_test::AddParagraph(*d, d->main, u"甲", u"正文");
  const int start = d->main.Size();
  ooxml_test::AddParagraph(*d, d->main, u"\f乙", u"标题 1");
  AddField(*d, u"SEQ 附录 \\h", start, start);
  AddField(*d, u"PAGE", start + 2, start + 2);  // a field that shows stays where it was
  const std::string bytes = ooxml::WriteDocx(*d, u"t.docx");
  EXPECT_NE(std::string_view(ooxml::PackageReader(bytes, u"t.docx").Read("word/document.xml")).find("tsm:breakCharacter"),
            std::string::npos);
  auto read = ooxml::ReadDocx(bytes, u"t.docx");
  EXPECT_EQ(ooxml_test::Differences(*d, *read), "field SEQ 附录 \\h span " + std::to_string(start) + "-" +
                                                    std::to_string(start) + " vs " + std::to_string(start + 1) + "-" +
                                                    std::to_string(start + 1) + "\n");
  EXPECT_EQ(ooxml::WriteDocx(*read, u"t.docx"), bytes);
}

TEST(OoxmlRoundTrip, ABlankDocumentComesBackEqual) {
  auto blank = model::NewBlankData();
  auto read = ooxml::ReadDocx(ooxml::WriteDocx(*blank, u"b"), u"b");
  EXPECT_EQ(ooxml_test::Differences(*blank, *read), "");
}

TEST(OoxmlRoundTrip, SaveOpenAndTemplatesThroughTheDocumentApi) {
  const fs::path dir = fs::temp_directory_path() / ("ooxml-api-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Application app;
  Document& doc = app.Documents().Add(ooxml_test::EveryKindOfObject());
  doc.SetSaved(false);
  // The ".doc" name stays a name: the file is a package all the same.
  const Text name = FromUtf8((dir / "标准.doc").string());
  doc.SaveAs(name, 0, false, u"", false, u"", false, false, false, false, false);
  EXPECT_TRUE(doc.Saved());
  EXPECT_EQ(doc.FullName(), name);
  doc.Save();

  Document& opened = app.Documents().Open(name, false, u"", u"", u"");
  EXPECT_EQ(app.Documents().Active(), &opened);
  EXPECT_EQ(opened.FullName(), name);
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), opened.Data()), "");

  Document& fromTemplate = app.Documents().Add(name);
  EXPECT_NE(fromTemplate.FullName(), name);  // a new, unnamed document
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), fromTemplate.Data()), "");

  Document& unnamed = app.Documents().Add();
  EXPECT_EQ(
      [&] {
        try {
          unnamed.Save();
        } catch (const Error& e) {
          return e.Number();
        }
        return 0;
      }(),
      err::kSaveFailed);
  fs::remove_all(dir);
}

// Where sections end and what bookmarks cover, as the document API reports them.
std::vector<std::pair<int, int>> SectionSpans(Document& d) {
  std::vector<std::pair<int, int>> out;
  for (int i = 1; i <= d.Sections().Count(); ++i) {
    Range r = d.Sections().Item(i).Range();
    out.emplace_back(r.Start(), r.End());
  }
  return out;
}

std::pair<int, int> BookmarkSpan(Document& d, const Text& name) {
  Range r = d.Bookmarks().Item(name).Range();
  return {r.Start(), r.End()};
}

// Section breaks typed into a document, bookmarks over whole paragraphs (the
// last one's mark included, empty or not) and over a span ending at a mark:
// all in the same places after saving and opening in a fresh application.
TEST(OoxmlRoundTrip, SectionBreaksAndBookmarksKeepTheirPlaces) {
  const fs::path dir = fs::temp_directory_path() / ("ooxml-spans-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const Text name = FromUtf8((dir / "spans.docx").string());
  struct Case {
    const char* label;
    bool lastParagraphEmpty;
  };
  for (const Case& c : {Case{"text", false}, Case{"empty", true}}) {
    SCOPED_TRACE(c.label);
    std::vector<std::pair<int, int>> sections;
    std::map<Text, std::pair<int, int>> bookmarks;
    {
      Application app;
      Document& doc = app.Documents().Add();
      Selection& sel = doc.Selection();
      sel.TypeText(u"封面");
      sel.InsertBreak(2);
      sel.TypeText(u"前言");
      sel.TypeParagraph();
      sel.TypeText(u"正文");
      sel.InsertBreak(5);
      sel.TypeText(u"第三节");
      sel.InsertBreak(4);
      if (!c.lastParagraphEmpty) sel.TypeText(u"封底");
      const int n = doc.Paragraphs().Count();
      doc.Bookmarks().Add(u"Last", doc.Paragraphs().Item(n).Range());
      doc.Bookmarks().Add(u"Whole", doc.Content());
      doc.Bookmarks().Add(u"Second", doc.Paragraphs().Item(2).Range());
      Range toMark = doc.Paragraphs().Item(3).Range();
      doc.Bookmarks().Add(u"BeforeMark", doc.Range(toMark.Start() + 1, toMark.End() - 1));
      sections = SectionSpans(doc);
      for (const char16_t* b : {u"Last", u"Whole", u"Second", u"BeforeMark"}) bookmarks[b] = BookmarkSpan(doc, b);
      ASSERT_EQ(sections.size(), 4u);
      EXPECT_EQ(bookmarks[u"Last"].second, doc.Content().End());
      doc.SaveAs(name);
    }
    Application app;
    Document& opened = app.Documents().Open(name);
    EXPECT_EQ(SectionSpans(opened), sections);
    for (const auto& [b, span] : bookmarks) {
      SCOPED_TRACE(ToUtf8(b));
      EXPECT_EQ(BookmarkSpan(opened, b), span);
    }
  }
  fs::remove_all(dir);
}

// Framed paragraphs that open a section and come to a table: a table between
// paragraphs of one frame stands in the frame (its cells carry the frame too),
// one after the frame's paragraphs stays outside. Either way a hidden empty
// paragraph opens the section in front of the frame for other readers, and
// reading the file leaves it out: the same paragraphs and frames come back,
// and the next save gives the same bytes.
TEST(OoxmlRoundTrip, FramedParagraphsOpeningASectionBeforeATable) {
  const fs::path dir = fs::temp_directory_path() / ("ooxml-framed-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "framed.docx";
  struct Case {
    const char* label;
    int lastFramed;    // the frame's last paragraph
    int framedCells;   // cells written with the frame
  };
  for (const Case& c : {Case{"table inside the frame", 4, 2}, Case{"table after the frame", 2, 0}}) {
    SCOPED_TRACE(c.label);
    int paragraphs = 0;
    {
      Application app;
      Document& doc = app.Documents().Add();
      Selection& sel = doc.Selection();
      sel.TypeText(u"封面");
      sel.InsertBreak(2);
      for (const char16_t* text : {u"框中一", u"", u"框中二", u"正文"}) {
        sel.TypeText(text);
        if (std::u16string_view(text) != u"正文") sel.TypeParagraph();
      }
      Paragraphs ps = doc.Paragraphs();
      doc.Frames().Add(doc.Range(ps.Item(2).Range().Start(), ps.Item(c.lastFramed).Range().End()));
      const int at = ps.Item(3).Range().Start();
      doc.Tables().Add(doc.Range(at, at), 1, 2);
      paragraphs = doc.Paragraphs().Count();
      doc.SaveAs(FromUtf8(file.string()));
    }
    const std::string bytes = ooxml::ReadWholeFile(file, u"f", 1 << 24);
    const std::string xml = ooxml::PackageReader(bytes, u"f").Read("word/document.xml");
    const std::string holder(ooxml::kFramedSectionStart);
    const std::size_t first = xml.find(holder);
    // Right behind the section's break, in front of the frame's first paragraph.
    ASSERT_NE(first, std::string::npos) << xml;
    EXPECT_EQ(xml.find("</w:p>", xml.find("<w:sectPr")) + 6, first);
    const std::size_t next = first + holder.size();
    EXPECT_LT(xml.find("<w:framePr", next), xml.find("</w:pPr>", next));
    EXPECT_EQ(xml.find(holder, first + 1), std::string::npos);
    std::size_t cells = 0;
    const std::size_t table = xml.find("<w:tbl>"), tableEnd = xml.find("</w:tbl>");
    for (std::size_t p = xml.find("<w:framePr"); p != std::string::npos; p = xml.find("<w:framePr", p + 1)) {
      if (p > table && p < tableEnd) ++cells;
    }
    EXPECT_EQ(cells, static_cast<std::size_t>(c.framedCells));

    Application app;
    Document& opened = app.Documents().Open(FromUtf8(file.string()));
    EXPECT_EQ(opened.Paragraphs().Count(), paragraphs);
    EXPECT_EQ(opened.Frames().Count(), 1);
    const std::string again = ooxml::WriteDocx(opened.Data(), u"f");
    EXPECT_EQ(ooxml::PackageReader(again, u"f").Read("word/document.xml"), xml);
  }
  fs::remove_all(dir);
}

// Bookmarks that begin or end at the edges of a table's cells, rows and the
// table itself, collapsed or not, and fields at those edges that text can
// stand at: each reads back where it was written, and a second trip gives the
// same bytes.
TEST(OoxmlRoundTrip, MarksAtTheEdgesOfATableKeepTheirPlaces) {
  Application app;
  Document& doc = app.Documents().Add();
  doc.Selection().TypeText(u"前\r\r后");
  Table t = doc.Tables().Add(doc.Range(2, 2), 2, 2);
  t.Cell(1, 1).Range().InsertBefore(u"甲");
  t.Cell(2, 2).Range().InsertBefore(u"丁");
  const model::Story& m = doc.Data().main;
  auto para = [&](int row, int col) {  // the paragraph of a cell, or (col 0) of a row's end
    for (int k = 0; k < m.ParaCount(); ++k)
      if (m.Para(k).tableId != 0 && m.Para(k).row == row && m.Para(k).col == col) return k;
    return -1;
  };
  const int tableStart = m.ParaStart(para(1, 1));
  const int firstCellMark = m.ParaEnd(para(1, 1)) - 1;
  const int firstRowEnd = m.ParaStart(para(1, 0));  // behind the row's last cell mark
  const int secondRow = m.ParaEnd(para(1, 0));
  const int lastCell = m.ParaStart(para(2, 2));
  const int lastRowEnd = m.ParaStart(para(2, 0));
  const int tableEnd = m.ParaEnd(para(2, 0));
  struct Span {
    const char16_t* name;
    int start, end;
  };
  const Span spans[] = {
      {u"表前", 0, tableStart},
      {u"单元格", tableStart, firstCellMark + 1},
      {u"单元格文字", tableStart, firstCellMark},
      {u"首行", tableStart, secondRow},
      {u"首行的格", tableStart, firstRowEnd},
      {u"行尾起", firstRowEnd, secondRow},
      {u"行尾点", firstRowEnd, firstRowEnd},
      {u"末格", lastCell, lastRowEnd},
      {u"末行尾点", lastRowEnd, lastRowEnd},
      {u"整表", tableStart, tableEnd},
      {u"表到后", lastRowEnd, tableEnd + 1},
      {u"表后点", tableEnd, tableEnd},
      {u"前到格", 0, firstRowEnd},
  };
  auto data = ooxml::ReadDocx(ooxml::WriteDocx(doc.Data(), u"t.docx"), u"t.docx");
  data->bookmarks.EraseIf([](const model::BookmarkData&) { return true; });
  for (const Span& b : spans) AddBookmark(*data, b.name, b.start, b.end);
  for (int at : {tableStart, firstCellMark, secondRow, lastCell, tableEnd}) AddField(*data, u"PAGE", at, at);
  const std::string bytes = ooxml::WriteDocx(*data, u"t.docx");
  auto read = ooxml::ReadDocx(bytes, u"t.docx");
  EXPECT_EQ(ooxml_test::Differences(*data, *read), "");
  EXPECT_TRUE(ooxml::WriteDocx(*read, u"t.docx") == bytes) << "a second trip changed the bytes";
}

// The end line's case: a bookmark over an end cell, saved and opened again,
// is selected and typed over; the table keeps its row, the text goes into the
// cell and the bookmark stays, as before the save.
TEST(OoxmlRoundTrip, TypingOverACellBookmarkAfterOpeningKeepsTheTable) {
  const fs::path dir = fs::temp_directory_path() / ("ooxml-cell-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const Text name = FromUtf8((dir / "cell.docx").string());
  {
    Application app;
    Document& doc = app.Documents().Add();
    doc.Selection().TypeText(u"正文\r");
    Table t = doc.Tables().Add(doc.Selection().Range(), 1, 1);
    doc.Bookmarks().Add(u"XBzLastLine", t.Cell(1, 1).Range());
    doc.SaveAs(name);
  }
  Application app;
  Document& doc = app.Documents().Open(name);
  doc.Bookmarks().Item(u"XBzLastLine").Select();
  doc.Selection().TypeText(u"x");
  ASSERT_EQ(doc.Tables().Count(), 1);
  EXPECT_EQ(doc.Tables().Item(1).Cell(1, 1).Range().Text(), u"x\r\a");
  EXPECT_TRUE(doc.Bookmarks().Exists(u"XBzLastLine"));
  fs::remove_all(dir);
}

TEST(OoxmlRoundTrip, ThirtyThousandParagraphsComeBackWhole) {
  auto big = ooxml_test::ManyParagraphs(30000);
  auto read = ooxml::ReadDocx(ooxml::WriteDocx(*big, u"big"), u"big");
  EXPECT_EQ(read->main.ParaCount(), 30000);
  EXPECT_EQ(read->main.Slice(0, read->main.Size()), big->main.Slice(0, big->main.Size()));
}

}  // namespace
