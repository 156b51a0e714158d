// What a saved file says to readers other than ours: fonts by the format's
// script classes, the document grid, page numbers on the outside of the page,
// numbered footnotes, unique bookmarks, text boxes in both drawing forms, and
// values that stay as read when a file is opened and saved again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/frames.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/shapes.h"

using namespace word;
using namespace word::model;

namespace {

const char* kWordNs = "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
                 " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";

// A package of another writer: the document and, by relationship type, other parts.
std::string Foreign(const std::string& body, const std::vector<std::pair<std::string, std::string>>& parts = {}) {
  // Relationships of the main document part; one entry is appended per extra part, and the closing
  // tag is added only after the loop, just before the rels part is stored.
  std::string rels = "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>";
  // Each package holds a content-types part, the root relationships pointing at word/document.xml,
  // and the body wrapped in a w:document element that declares both namespaces.
  std::vector<ooxml::PackagePart> files{
      {"[Content_Types].xml",
       "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
       "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
       "<Default Extension='xml' ContentType='application/xml'/>"
       "<Override PartName='/word/document.xml' ContentType='application/"
       "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/></Types>"},
      {"_rels/.rels",
       "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
       "<Relationship Id='R1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
       "officeDocument' Target='word/document.xml'/></Relationships>"},
      {"word/document.xml", std::string("<w:document ") + kWordNs + "><w:body>" + body + "</w:body></w:document>"}};
  // Ids count from 1, so the first extra part of type "footnotes" becomes word/footnotes1.xml with
  // relationship Id x1 and target footnotes1.xml.
  int id = 0;
  for (const auto& [type, xml] : parts) {
    const std::string name = type + std::to_string(++id) + ".xml";
    rels += "<Relationship Id='x" + std::to_string(id) +
            "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type + "' Target='" +
            name + "'/>";
    files.push_back({"word/" + name, xml});
  }
  // The document's relationships part is stored last, once every extra part has added its entry.
  files.push_back({"word/_rels/document.xml.rels", rels + "</Relationships>"});
  // The second argument is the name used for this package.
  return ooxml::BuildPackage(files, u"foreign");
}

// Reads one part of a written package, or an empty string when the package has no such part, so
// searches in a missing part simply find nothing.
std::string Part(const std::string& docx, const std::string& name) {
  ooxml::PackageReader package(docx, u"t.docx");
  return package.Has(name) ? package.Read(name) : std::string();
}

// Counts occurrences, including overlapping ones, because each search restarts one byte past the
// previous match.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Serialises a model to .docx bytes; tests write twice and compare the bytes to show that a write
// is deterministic.
std::string WrittenDocx(const DocData& d) { return ooxml::WriteDocx(d, u"t.docx"); }

TEST(OoxmlOtherReaders, TheOtherFontIsTheFormatsHighAnsiFont) {
  auto d = NewBlankData();
  // The Normal style is looked up by its localized name; the test sets all three of the model's
  // font slots on it.
  StyleData* normal = FindStyle(*d, u"正文");
  normal->font.nameAscii = u"Times New Roman";
  normal->font.nameOther = u"Arial";
  normal->font.nameFarEast = u"黑体";
  const std::string styles = Part(WrittenDocx(*d), "word/styles.xml");
  // The model's "other" font is expected as w:hAnsi, with the attributes in the order ascii,
  // eastAsia, hAnsi.
  EXPECT_NE(styles.find("w:ascii=\"Times New Roman\" w:eastAsia=\"黑体\" w:hAnsi=\"Arial\""), std::string::npos)
      << styles;
  // The model has no complex-script slot, so no w:cs attribute may appear.
  EXPECT_EQ(styles.find("w:cs="), std::string::npos);
  auto read = ooxml::ReadDocx(WrittenDocx(*d), u"t.docx");
  EXPECT_EQ(FindStyle(*read, u"正文")->font.nameOther, u"Arial");
  EXPECT_EQ(FindStyle(*read, u"正文")->font.nameAscii, u"Times New Roman");

  // Another writer's complex-script font is none of the model's fonts.
  auto foreign = ooxml::ReadDocx(
      Foreign("<w:p><w:r><w:rPr><w:rFonts w:ascii='A' w:hAnsi='B' w:cs='C'/></w:rPr><w:t>x</w:t></w:r></w:p>"),
      u"f.docx");
  // Run formats are stored once in the fonts table; FmtAt(0) gives the index of the format of the
  // body's first character.
  const FontProps& run = foreign->fonts[foreign->main.FmtAt(0)];
  EXPECT_EQ(run.nameAscii, u"A");
  // B, the foreign hAnsi value, lands in nameOther; C from w:cs is dropped.
  EXPECT_EQ(run.nameOther, u"B");
}

TEST(OoxmlOtherReaders, NewDocumentsHaveALineGridAndTheGridKeepsItsPitchesAsRead) {
  const std::string document = Part(WrittenDocx(*NewBlankData()), "word/document.xml");
  // A fresh blank document already carries a line-type grid with a line pitch.
  EXPECT_NE(document.find("<w:docGrid w:type=\"lines\" w:linePitch="), std::string::npos) << document;

  // Pitches another writer worked out from other margins still give the
  // same lines and characters: they are written again as they were.
  const std::string sectPr =
      "<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:top='1418' w:right='1134' w:bottom='1134'"
      " w:left='1134' w:header='851' w:footer='992' w:gutter='0'/>"
      "<w:docGrid w:type='lines' w:linePitch='311' w:charSpace='855'/></w:sectPr>";
  // The text height is 16838 − 1418 − 1134 = 14286 twips, about 45.9 pitches of 311, and the test
  // expects the model to hold 46 lines.
  auto read = ooxml::ReadDocx(Foreign("<w:p/>" + sectPr), u"f.docx");
  EXPECT_EQ(read->sections[0]->pageSetup.charsLine, 45.f);
  EXPECT_EQ(read->sections[0]->pageSetup.linesPage, 46.f);
  const std::string again = Part(WrittenDocx(*read), "word/document.xml");
  // Unchanged counts bring the foreign pitch values back verbatim, not values recomputed from the
  // counts.
  EXPECT_NE(again.find("w:linePitch=\"311\" w:charSpace=\"855\""), std::string::npos) << again;
  // A changed count is worked out anew.
  read->sections[0]->pageSetup.charsLine = 40;
  EXPECT_EQ(Part(WrittenDocx(*read), "word/document.xml").find("w:charSpace=\"855\""), std::string::npos);
}

TEST(OoxmlOtherReaders, PageNumbersOutsideStandRightOnOddPagesAndLeftOnEvenOnes) {
  Application app;
  Document& doc = app.Documents().Add();
  // Separate odd and even footers are switched on, so the primary footer serves odd pages and the
  // even-pages footer serves even pages.
  doc.PageSetup().SetOddAndEvenPagesHeaderFooter(1);
  Section section = doc.Sections().Item(1);
  // Alignment 4, with the first-page flag set, is what the test name calls outside.
  section.Footers().Item(wd::kHeaderFooterPrimary).PageNumbers().Add(4, true);
  section.Footers().Item(wd::kHeaderFooterEvenPages).PageNumbers().Add(4, true);
  const std::string bytes = WrittenDocx(doc.Data());
  // The primary footer is written to footer1 and aligned right; the even footer goes to footer2
  // and is aligned left, because outside flips with the page side.
  EXPECT_NE(Part(bytes, "word/footer1.xml").find("w:xAlign=\"right\""), std::string::npos);
  EXPECT_NE(Part(bytes, "word/footer2.xml").find("w:xAlign=\"left\""), std::string::npos);
  // Read back, both stand outside again, and the file stays the same.
  Document& read = app.Documents().Add(ooxml::ReadDocx(bytes, u"t.docx"));
  for (int index : {wd::kHeaderFooterPrimary, wd::kHeaderFooterEvenPages}) {
    EXPECT_EQ(read.Sections().Item(1).Footers().Item(index).PageNumbers().Item(1).Alignment(), 4);
  }
  // After the round trip the model writes exactly the bytes it was read from.
  EXPECT_EQ(WrittenDocx(read.Data()), bytes);
}

TEST(OoxmlOtherReaders, NumberedFootnotesKeepTheirNumberingThroughAReadAndAWrite) {
  // Another writer's footnotes part: a separator with id −1, and note 1 whose mark is a
  // w:footnoteRef in a superscript run.
  const std::string footnotes =
      std::string("<w:footnotes ") + kWordNs +
      "><w:footnote w:type='separator' w:id='-1'><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
      "<w:footnote w:id='1'><w:p><w:r><w:rPr><w:vertAlign w:val='superscript'/></w:rPr><w:footnoteRef/></w:r>"
      "<w:r><w:t xml:space='preserve'> 说明。</w:t></w:r></w:p></w:footnote></w:footnotes>";
  auto read = ooxml::ReadDocx(
      Foreign("<w:p><w:r><w:t>正文</w:t></w:r><w:r><w:footnoteReference w:id='1'/></w:r></w:p>",
              {{"footnotes", footnotes}}),
      u"f.docx");
  ASSERT_EQ(read->footnotes.size(), 1u);
  // The note's mark comes from footnoteRef rather than literal text, so the note is read as
  // automatically numbered.
  EXPECT_TRUE(read->footnotes[0]->numbered);
  const std::string bytes = WrittenDocx(*read);
  const std::string document = Part(bytes, "word/document.xml");
  const std::string notes = Part(bytes, "word/footnotes.xml");
  EXPECT_NE(document.find("<w:footnoteReference w:id=\"1\"/>"), std::string::npos) << document;
  // customMarkFollows would mark the reference as a custom mark; a numbered note must not have it.
  EXPECT_EQ(document.find("customMarkFollows"), std::string::npos);
  EXPECT_NE(notes.find("<w:footnoteRef/>"), std::string::npos) << notes;
  EXPECT_EQ(notes.find(">1<"), std::string::npos) << "the number stands once, as the reference's own";
  auto again = ooxml::ReadDocx(bytes, u"t.docx");
  EXPECT_TRUE(again->footnotes[0]->numbered);
  EXPECT_EQ(again->footnotes[0]->mark, u"1");
  // Reading the written file again keeps the number as "1", and a second write reproduces the
  // first byte for byte.
  EXPECT_EQ(WrittenDocx(*again), bytes);
}

TEST(OoxmlOtherReaders, BookmarkNamesAreUniqueOnReadingAndOnWriting) {
  // The two names differ only in case; the second bookmark is expected to be dropped on reading.
  auto read = ooxml::ReadDocx(
      Foreign("<w:p><w:bookmarkStart w:id='0' w:name='Dup'/><w:r><w:t>ab</w:t></w:r><w:bookmarkEnd w:id='0'/>"
              "<w:bookmarkStart w:id='1' w:name='dup'/><w:r><w:t>cd</w:t></w:r><w:bookmarkEnd w:id='1'/></w:p>"),
      u"f.docx");
  ASSERT_EQ(read->bookmarks.size(), 1u);
  EXPECT_EQ(read->bookmarks[0].name, u"Dup");
  // The kept bookmark covers "ab", so its anchor ends at character 2.
  EXPECT_EQ(read->bookmarks[0].anchor->End(), 2);

  // A model that holds a name twice still writes it once.
  read->bookmarks.push_back({u"DUP", std::make_shared<Anchor>(&read->main, 2, 4, AnchorKind::Normal)});
  const std::string document = Part(WrittenDocx(*read), "word/document.xml");
  EXPECT_EQ(Count(document, "<w:bookmarkStart"), 1u) << document;
  EXPECT_EQ(Count(document, "<w:bookmarkEnd"), 1u) << document;
}

TEST(OoxmlOtherReaders, TextBoxesAreWrittenInBothDrawingFormsAndReadBackOnce) {
  Application app;
  Document& doc = app.Documents().Add();
  // The box is placed at left 100 and top 200 and is 150 wide by 40 high; the VML fallback must
  // carry the same numbers in points.
  Shape box = doc.Shapes().AddTextbox(1, 100, 200, 150, 40);
  box.TextFrame().TextRange().SetText(u"企业标准");
  Range bookmarked = box.TextFrame().TextRange();
  // The bookmark sits inside the box's text, which is written twice: once in the wps choice and
  // once in the fallback.
  doc.Bookmarks().Add(u"InBox", bookmarked);
  const std::string bytes = WrittenDocx(doc.Data());
  const std::string document = Part(bytes, "word/document.xml");
  // Every fallback check starts its search here, so the VML copy is checked rather than the
  // choice.
  const std::size_t fallback = document.find("<mc:Fallback>");
  ASSERT_NE(fallback, std::string::npos) << document;
  EXPECT_NE(document.find("<mc:Choice Requires=\"wps\">"), std::string::npos);
  EXPECT_NE(document.find("margin-left:100pt;margin-top:200pt;width:150pt;height:40pt", fallback), std::string::npos)
      << document;
  EXPECT_NE(document.find("企业标准", fallback), std::string::npos);
  // The bookmark appears once, which shows the fallback copy of the text is written without it.
  EXPECT_EQ(Count(document, "<w:bookmarkStart"), 1u) << "the fallback's copy holds no bookmark";
  auto read = ooxml::ReadDocx(bytes, u"t.docx");
  // Both drawing forms are read back as one shape, and writing that shape again gives the same
  // bytes.
  ASSERT_EQ(read->shapes.size(), 1u);
  EXPECT_EQ(WrittenDocx(*read), bytes);
}

TEST(OoxmlOtherReaders, PageFieldsOfFootersShowTheirPageWhenSaved) {
  Application app;
  Document& doc = app.Documents().Add();
  // Break type 2 starts a new section, so the document now has two.
  doc.Selection().InsertBreak(2);  // a second section
  Section second = doc.Sections().Item(2);
  // The second section's footer is unlinked so that its page number belongs to that section alone.
  second.Footers().Item(wd::kHeaderFooterPrimary).SetLinkToPrevious(false);
  second.Footers().Item(wd::kHeaderFooterPrimary).PageNumbers().Add(1, true);
  // Numbered after the field came: restart at 1 in upper-case Roman.
  word::PageNumbers numbers = second.Footers().Item(wd::kHeaderFooterPrimary).PageNumbers();
  // Numbering is changed after the PAGE field already exists, so the footer text still holds the
  // field's earlier result until something refreshes it.
  numbers.SetRestartNumberingAtSection(true);
  numbers.SetStartingNumber(1);
  numbers.SetNumberStyle(1);
  const std::string path = ::testing::TempDir() + "page-fields.docx";
  // Saving to a file is what updates the field's shown result; the file is removed right after,
  // and only the model's footer text is checked.
  doc.SaveAs(FromUtf8(path));
  std::remove(path.c_str());
  EXPECT_NE(second.Footers().Item(wd::kHeaderFooterPrimary).Range().Text().find(u"I"), Text::npos);
  const std::string bytes = WrittenDocx(doc.Data());
  std::string footers;
  // Footers 1 to 6 are joined without knowing which part holds the second section; absent parts
  // read as empty.
  for (int i = 1; i <= 6; ++i) footers += Part(bytes, "word/footer" + std::to_string(i) + ".xml");
  EXPECT_NE(footers.find("<w:t>I</w:t>"), std::string::npos) << footers;
  // The earlier result 2, the second section's page under continuous numbering, must be gone.
  EXPECT_EQ(footers.find("<w:t>2</w:t>"), std::string::npos) << footers;
}

}  // namespace
