// Packages written by other word processors: other prefixes, the format's own
// style names, wrappers around runs, simple fields, numbered footnotes, VML and
// pictures. What the model holds is read; the rest is kept as it was.
#include <gtest/gtest.h>

#include <set>

#include "ooxml_document_model.h"
#include "word/model/error.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

using namespace word;
using namespace word::model;

namespace {

const char* kRels =
    "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
    "<Relationship Id='R1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument' Target='/word/document.xml'/>"
    "</Relationships>";
const char* kTypes =
    "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
    "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
    "<Default Extension='xml' ContentType='application/xml'/>"
    "<Override PartName='/word/document.xml' ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml'/>"
    "</Types>";
const char* kDocRels =
    "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
    "<Relationship Id='a' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles' Target='styles.xml'/>"
    "<Relationship Id='b' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings' Target='settings.xml'/>"
    "<Relationship Id='c' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes' Target='footnotes.xml'/>"
    "<Relationship Id='d' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink' Target='http://example.invalid/' TargetMode='External'/>"
    "<Relationship Id='e' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/image' Target='media/missing.png'/>"
    "</Relationships>";
const char* kStyles =
    "<x:styles xmlns:x='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
    "<x:style x:type='paragraph' x:default='1' x:styleId='a'><x:name x:val='Normal'/>"
    "<x:rPr><x:sz x:val='24'/></x:rPr></x:style>"
    "<x:style x:type='paragraph' x:styleId='1'><x:name x:val='heading 1'/><x:basedOn x:val='a'/>"
    "<x:next x:val='a'/><x:pPr><x:outlineLvl x:val='0'/></x:pPr></x:style>"
    "<x:style x:type='paragraph' x:customStyle='1' x:styleId='b'><x:name x:val='正文首行缩进'/>"
    "<x:basedOn x:val='a'/><x:pPr><x:ind x:firstLine='420'/></x:pPr></x:style>"
    "<x:style x:type='paragraph' x:styleId='c'><x:name x:val='标题 2'/><x:basedOn x:val='a'/></x:style>"
    "<x:style x:type='table' x:styleId='t'><x:name x:val='Table Grid'/></x:style>"
    "</x:styles>";
const char* kSettings =
    "<w:settings xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
    "<w:evenAndOddHeaders w:val='true'/>"
    "<w:docVars><w:docVar w:name='VER' w:val='10'/><w:docVar w:name='ParNo' w:val=''/></w:docVars>"
    "</w:settings>";
const char* kFootnotes =
    "<w:footnotes xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
    "<w:footnote w:type='separator' w:id='-1'><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
    "<w:footnote w:id='5'><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space='preserve'> 说明。</w:t></w:r></w:p></w:footnote>"
    "</w:footnotes>";
const char* kDocument =
    "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'"
    " xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'"
    " xmlns:v='urn:schemas-microsoft-com:vml'"
    " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
    " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
    " xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture'"
    " xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml' mc:Ignorable='w14'><w:body>"
    "<w:p w14:paraId='1'><w:pPr><w:pStyle w:val='1'/></w:pPr><w:bookmarkStart w:id='0' w:name='Dw前言'/>"
    "<w:r><w:t>前</w:t></w:r><w:proofErr w:type='spellStart'/><w:r><w:rPr><w:b/></w:rPr><w:t>言</w:t></w:r>"
    "<w:bookmarkEnd w:id='0'/></w:p>"
    "<w:sdt><w:sdtPr/><w:sdtContent><w:p><w:pPr><w:pStyle w:val='b'/></w:pPr>"
    "<w:hyperlink r:id='d'><w:r><w:t>链接</w:t></w:r></w:hyperlink>"
    "<w:ins><w:r><w:t>插入</w:t></w:r></w:ins><w:del><w:r><w:delText>删除</w:delText></w:r></w:del>"
    "<w:fldSimple w:instr=' SEQ 表 \\* ARABIC '><w:r><w:t>2</w:t></w:r></w:fldSimple>"
    "<w:r><w:footnoteReference w:id='5'/></w:r></w:p></w:sdtContent></w:sdt>"
    "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1' cy='1'/><a:graphic><a:graphicData"
    " uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic/></a:graphicData></a:graphic>"
    "</wp:inline></w:drawing></w:r>"
    "<w:r><mc:AlternateContent><mc:Choice Requires='wpc'><w:t>never</w:t></mc:Choice><mc:Fallback>"
    "<w:pict><v:shape style='position:absolute;margin-left:10pt;margin-top:20pt;width:100pt;height:50pt'>"
    "<v:textbox><w:txbxContent><w:p><w:r><w:t>框中</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape>"
    "</w:pict></mc:Fallback></mc:AlternateContent></w:r>"
    "<w:r><w:t>图</w:t></w:r></w:p>"
    "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>内</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:tc>"
    "<w:tc><w:p/></w:tc></w:tr></w:tbl>"
    "<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:top='1440' w:right='1800' w:bottom='1440'"
    " w:left='1800' w:header='851' w:footer='992' w:gutter='0'/></w:sectPr>"
    "</w:body></w:document>";

std::unique_ptr<DocData> ReadForeign() {
  const std::string bytes = ooxml::BuildPackage(
      {{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}, {"word/_rels/document.xml.rels", kDocRels},
       {"word/document.xml", kDocument}, {"word/styles.xml", kStyles}, {"word/settings.xml", kSettings},
       {"word/footnotes.xml", kFootnotes}},
      u"foreign");
  return ooxml::ReadDocx(bytes, u"earlier.doc");
}

Text ParagraphText(const Story& s, int i) { return s.Slice(s.ParaStart(i), s.ParaEnd(i) - 1); }

TEST(OoxmlForeign, ContentIsReadAsFarAsTheModelHoldsIt) {
  auto d = ReadForeign();
  const Story& m = d->main;
  ASSERT_GE(m.ParaCount(), 4);
  EXPECT_EQ(ParagraphText(m, 0), u"前言");
  EXPECT_EQ(m.Para(0).style->name, u"标题 1");                    // the format's name, mapped
  EXPECT_EQ(m.Para(0).style->base->name, u"正文");
  // Link text, insertion, the deletion kept as one character, field result, mark.
  EXPECT_EQ(ParagraphText(m, 1), Text(u"链接插入") + model::kObjectChar + u"21");
  EXPECT_EQ(m.Para(1).style->name, u"正文首行缩进");
  EXPECT_EQ(ParagraphText(m, 2), model::kObjectChar + Text(u"图"));  // the picture, kept as one character
  EXPECT_EQ(ParagraphText(m, 3), Text(1, model::kObjectChar));      // a nested table, kept whole in its cell
  EXPECT_EQ(d->sections.size(), 1u);
  EXPECT_EQ(d->sections[0]->pageSetup.leftMargin, 90.f);
  EXPECT_EQ(d->oddAndEvenPagesHeaderFooter, 1);

  StyleData* normal = FindStyle(*d, u"正文");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->font.size, 12.f);
  EXPECT_NE(FindStyle(*d, u"标题 2"), nullptr);
  EXPECT_EQ(FindStyle(*d, u"Table Grid"), nullptr);

  ASSERT_EQ(d->variables.size(), 2u);
  EXPECT_EQ(d->variables[0].name, u"VER");
  EXPECT_EQ(d->variables[0].value, u"10");

  ASSERT_EQ(d->bookmarks.size(), 1u);
  EXPECT_EQ(d->bookmarks[0].name, u"Dw前言");
  EXPECT_EQ(d->bookmarks[0].anchor->End(), 2);

  ASSERT_EQ(d->fields.size(), 1u);
  EXPECT_EQ(d->fields[0]->code, u" SEQ 表 \\* ARABIC ");
  EXPECT_EQ(d->fields[0]->type, 12);

  // A numbered footnote: the layer holds its number as the mark, copied into its text.
  ASSERT_EQ(d->footnotes.size(), 1u);
  EXPECT_EQ(d->footnotes[0]->mark, u"1");
  EXPECT_EQ(ParagraphText(*d->footnotes[0]->text, 0), u"1 说明。");

  ASSERT_EQ(d->shapes.size(), 1u);  // the VML text box of the fallback
  EXPECT_EQ(d->shapes[0]->type, 17);
  EXPECT_EQ(d->shapes[0]->left, 10.f);
  EXPECT_EQ(ParagraphText(*d->shapes[0]->text, 0), u"框中");
}

// A package of the given body alone.
std::unique_ptr<DocData> ReadBody(const std::string& body) {
  const std::string document =
      "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>" + body +
      "</w:body></w:document>";
  return ooxml::ReadDocx(
      ooxml::BuildPackage({{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}, {"word/document.xml", document}},
                          u"foreign"),
      u"earlier.doc");
}

// Run text is taken as the story holds it: returns, cell and page marks go,
// line feeds become line breaks, characters past the basic plane take two
// units and broken UTF-8 a replacement character; each unit has its format.
TEST(OoxmlForeign, RunTextIsReadAsTheStoryHoldsIt) {
  struct Case {
    const char* runs;
    std::u16string text;
  } cases[] = {
      {"<w:r><w:t>a&#13;b&#10;c&#12;d&#7;e</w:t></w:r>", u"ab\vcde"},
      {"<w:r><w:t xml:space='preserve'> 甲 </w:t><w:tab/><w:t>\xF0\x9D\x84\x9E</w:t></w:r>", u" 甲 \t\U0001D11E"},
      {"<w:r><w:t>x\xFFy\xE4\xB8</w:t></w:r>", u"x\uFFFDy\uFFFD"},
      {"<w:r><w:t></w:t><w:br/></w:r><w:r><w:t>乙</w:t></w:r>", u"\v乙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs);
    auto d = ReadBody(std::string("<w:p>") + c.runs + "</w:p>");
    EXPECT_EQ(ParagraphText(d->main, 0), c.text);
    EXPECT_EQ(d->main.FmtSlice(0, d->main.Size()).size(), static_cast<std::size_t>(d->main.Size()));
  }
}

// Runs of equal formats share one entry of the document's formats; formats
// that differ, in any property, do not. (Formats written otherwise are kept
// apart, each to be written back as it was.)
TEST(OoxmlForeign, EqualRunFormatsShareOneEntry) {
  auto d = ReadBody(
      "<w:p><w:r><w:rPr><w:b/><w:sz w:val='24'/></w:rPr><w:t>甲</w:t></w:r>"
      "<w:r><w:rPr><w:b/><w:sz w:val='24'/></w:rPr><w:t>乙</w:t></w:r>"
      "<w:r><w:rPr><w:b/><w:sz w:val='24'/><w:spacing w:val='20'/></w:rPr><w:t>丙</w:t></w:r>"
      "<w:r><w:rPr><w:b/><w:sz w:val='24'/><w:w w:val='90'/></w:rPr><w:t>丁</w:t></w:r>"
      "<w:r><w:t>戊</w:t></w:r></w:p>"
      "<w:p><w:pPr><w:rPr><w:b/><w:sz w:val='24'/></w:rPr></w:pPr><w:r><w:rPr><w:b/><w:sz w:val='24'/><w:w w:val='90'/></w:rPr><w:t>己</w:t></w:r></w:p>");
  const std::vector<std::uint32_t> f = d->main.FmtSlice(0, d->main.Size());
  ASSERT_EQ(d->main.Slice(0, d->main.Size()), u"甲乙丙丁戊\r己\r");
  EXPECT_NE(f[0], 0u);
  EXPECT_EQ(f[1], f[0]);
  EXPECT_NE(f[2], f[0]);
  EXPECT_NE(f[3], f[0]);
  EXPECT_NE(f[3], f[2]);
  EXPECT_EQ(f[4], 0u);
  EXPECT_EQ(f[6], f[3]);
  EXPECT_EQ(f[7], f[0]);  // the second paragraph's mark
  EXPECT_EQ(d->fonts[f[2]].spacing, 1.f);
  EXPECT_EQ(d->fonts[f[3]].scaling, 90);
  EXPECT_EQ(d->fonts.size(), 4u);  // "no format" and the three above
}

TEST(OoxmlForeign, PackagesOfOtherKindsAreRefused) {
  const std::string sheet = ooxml::BuildPackage(
      {{"[Content_Types].xml",
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Override PartName='/xl/workbook.xml' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml'/></Types>"},
       {"_rels/.rels",
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='R1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument' Target='xl/workbook.xml'/></Relationships>"},
       {"xl/workbook.xml", "<workbook/>"}},
      u"x");
  for (const std::string& bytes : {sheet, ooxml::BuildPackage({{"a.txt", "x"}}, u"x")}) {
    try {
      ooxml::ReadDocx(bytes, u"表.xlsx");
      ADD_FAILURE() << "read";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), err::kFileError);
      EXPECT_NE(e.Description().find(u"没有文字处理主文档部件"), Text::npos);
    }
  }
}

}  // namespace

namespace {

// Sections that take turns with two large headers share them: each part is
// read once, into one story, however many sections name it (read again for
// each, the text would pass the reader's limits and the file be refused).
TEST(OoxmlForeign, PartsNamedAgainAndAgainAreReadOnce) {
  const std::string w = "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
                        " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";
  const std::string header = "<w:hdr " + w + "><w:p><w:r><w:t>" + std::string(60000, 'x') +
                             "</w:t></w:r></w:p></w:hdr>";
  std::string body = "<w:document " + w + "><w:body>";
  for (int i = 0; i < 1200; ++i) {
    body += std::string("<w:p><w:pPr><w:sectPr><w:headerReference w:type='default' r:id='") +
            (i % 2 ? "h1" : "h2") + "'/></w:sectPr></w:pPr></w:p>";
  }
  body += "</w:body></w:document>";
  const std::string rels =
      "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
      "<Relationship Id='h1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/header' Target='header1.xml'/>"
      "<Relationship Id='h2' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/header' Target='header2.xml'/>"
      "</Relationships>";
  const std::string bytes = ooxml::BuildPackage(
      {{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels}, {"word/_rels/document.xml.rels", rels},
       {"word/document.xml", body}, {"word/header1.xml", header}, {"word/header2.xml", header}},
      u"x");
  const auto d = ooxml::ReadDocx(bytes, u"many.docx");
  ASSERT_EQ(d->sections.size(), 1201u);
  std::set<const Story*> headers;
  for (const auto& section : d->sections)
    if (section->headersFooters[0]) headers.insert(section->headersFooters[0].get());
  EXPECT_EQ(headers.size(), 2u);
}

}  // namespace

namespace {

// Styles based on each other in a ring would send every walk up a style's
// bases round for ever: the link that closes a ring is dropped.
// A package of the given document and styles parts.
std::unique_ptr<DocData> ReadWithStyles(const std::string& document, const std::string& styles, const Text& name) {
  const std::string rels =
      "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
      "<Relationship Id='a' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles' Target='styles.xml'/>"
      "</Relationships>";
  return ooxml::ReadDocx(ooxml::BuildPackage({{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRels},
                                              {"word/_rels/document.xml.rels", rels},
                                              {"word/document.xml", document}, {"word/styles.xml", styles}},
                                             u"x"),
                         name);
}

TEST(OoxmlForeign, StylesBasedOnEachOtherEndTheirChains) {
  const std::string styles =
      "<w:styles xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
      "<w:style w:type='paragraph' w:styleId='a'><w:name w:val='甲'/><w:basedOn w:val='b'/></w:style>"
      "<w:style w:type='paragraph' w:styleId='b'><w:name w:val='乙'/><w:basedOn w:val='c'/></w:style>"
      "<w:style w:type='paragraph' w:styleId='c'><w:name w:val='丙'/><w:basedOn w:val='a'/></w:style>"
      "<w:style w:type='paragraph' w:styleId='d'><w:name w:val='丁'/><w:basedOn w:val='d'/></w:style>"
      "</w:styles>";
  const std::string document =
      "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>"
      "<w:p><w:pPr><w:pStyle w:val='a'/></w:pPr><w:r><w:t>环</w:t></w:r></w:p></w:body></w:document>";
  auto d = ReadWithStyles(document, styles, u"ring.docx");
  for (const char16_t* name : {u"甲", u"乙", u"丙", u"丁"}) {
    const StyleData* s = FindStyle(*d, name);
    ASSERT_NE(s, nullptr);
    std::size_t steps = 0;
    for (const StyleData* x = s; x && steps <= d->styles.size(); x = x->base) ++steps;
    EXPECT_LE(steps, d->styles.size()) << ToUtf8(name);
  }
  // Only the closing link goes: the first two keep their bases.
  EXPECT_EQ(FindStyle(*d, u"甲")->base, FindStyle(*d, u"乙"));
  EXPECT_EQ(FindStyle(*d, u"乙")->base, FindStyle(*d, u"丙"));
  EXPECT_EQ(FindStyle(*d, u"丁")->base, nullptr);
}

// Another writer's break before a paragraph, its own or its style's (also
// with an attribute of its own that reads like this layer's mark), is the
// paragraph's property: no page break joins the text, and it is saved as the
// property again.
TEST(OoxmlForeign, AnotherWritersBreakBeforeStaysAParagraphProperty) {
  const std::string styles =
      "<w:styles xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
      "<w:style w:type='paragraph' w:default='1' w:styleId='n'><w:name w:val='Normal'/></w:style>"
      "<w:style w:type='paragraph' w:styleId='h'><w:name w:val='章'/><w:basedOn w:val='n'/>"
      "<w:pPr><w:pageBreakBefore/></w:pPr></w:style></w:styles>";
  const std::string document =
      "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
      " xmlns:x='urn:example:other'><w:body>"
      "<w:p><w:r><w:t>甲</w:t></w:r></w:p>"
      "<w:p><w:pPr><w:pageBreakBefore/></w:pPr><w:r><w:t>乙</w:t></w:r></w:p>"
      "<w:p><w:pPr><w:pStyle w:val='h'/></w:pPr><w:r><w:t>丙</w:t></w:r></w:p>"
      "<w:p><w:pPr><w:pageBreakBefore w:val='true' x:breakCharacter='1'/></w:pPr><w:r><w:t>丁</w:t></w:r></w:p>"
      "</w:body></w:document>";
  auto d = ReadWithStyles(document, styles, u"breaks.docx");
  const Story& m = d->main;
  ASSERT_GE(m.ParaCount(), 4);
  const char16_t* texts[] = {u"甲", u"乙", u"丙", u"丁"};
  const bool direct[] = {false, true, false, true};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ParagraphText(m, i), texts[i]);
    EXPECT_EQ(ParaFormat(*d, m.Para(i).paraFormat).pageBreakBefore == 1, direct[i]);
  }
  EXPECT_EQ(m.Para(2).style->name, u"章");
  EXPECT_EQ(m.Para(2).style->para.pageBreakBefore, 1);

  const std::string saved = ooxml::WriteDocx(*d, u"breaks.docx");
  const std::string body = ooxml::PackageReader(saved, u"breaks.docx").Read("word/document.xml");
  EXPECT_EQ(body.find("tsm:breakCharacter"), std::string::npos) << body;
  EXPECT_EQ(body.find("w:type=\"page\""), std::string::npos) << body;
  auto again = ooxml::ReadDocx(saved, u"breaks.docx");
  EXPECT_EQ(ooxml_test::Differences(*d, *again), "");
}

// Runs in a character style (another writer's footnote marks in "footnote
// reference") keep it: the model holds it with the run's format, saving
// writes it again by the style's id, and reading that gives the same model.
// A run naming a style that is missing or no character style has none.
TEST(OoxmlForeign, CharacterStylesOfRunsAreKept) {
  const std::string styles =
      "<w:styles xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
      "<w:style w:type='paragraph' w:default='1' w:styleId='n'><w:name w:val='Normal'/></w:style>"
      "<w:style w:type='character' w:styleId='fr'><w:name w:val='footnote reference'/>"
      "<w:rPr><w:vertAlign w:val='superscript'/></w:rPr></w:style>"
      "<w:style w:type='character' w:styleId='own'><w:name w:val='强调字'/></w:style></w:styles>";
  const std::string document =
      "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>"
      "<w:p><w:pPr><w:rPr><w:rStyle w:val='own'/></w:rPr></w:pPr><w:r><w:t>正文</w:t></w:r>"
      "<w:r><w:rPr><w:rStyle w:val='fr'/></w:rPr><w:t>1)</w:t></w:r>"
      "<w:r><w:rPr><w:rStyle w:val='own'/><w:b/></w:rPr><w:t>粗</w:t></w:r>"
      "<w:r><w:rPr><w:rStyle w:val='n'/></w:rPr><w:t>段</w:t></w:r>"
      "<w:r><w:rPr><w:rStyle w:val='gone'/></w:rPr><w:t>无</w:t></w:r></w:p></w:body></w:document>";
  auto d = ReadWithStyles(document, styles, u"marks.docx");
  const Story& m = d->main;
  ASSERT_EQ(m.Slice(0, m.Size()), u"正文1)粗段无\r");
  auto styleAt = [&](const DocData& data, int p) {
    const auto& f = data.fonts[data.main.FmtAt(p)];
    return f.characterStyle.value_or(u"-");
  };
  EXPECT_EQ(styleAt(*d, 0), u"-");
  EXPECT_EQ(styleAt(*d, 2), u"脚注引用");
  EXPECT_EQ(styleAt(*d, 4), u"强调字");
  EXPECT_EQ(d->fonts[m.FmtAt(4)].bold, 1);
  EXPECT_EQ(styleAt(*d, 5), u"-");
  EXPECT_EQ(styleAt(*d, 6), u"-");
  EXPECT_EQ(styleAt(*d, 7), u"强调字");  // the paragraph's mark

  const std::string saved = ooxml::WriteDocx(*d, u"marks.docx");
  const std::string body = ooxml::PackageReader(saved, u"marks.docx").Read("word/document.xml");
  const std::string written = ooxml::PackageReader(saved, u"marks.docx").Read("word/styles.xml");
  // The styles keep the ids the file gave them: what the model does not edit
  // (a nested table, a kept paragraph) may name them so.
  for (const char* id : {"fr", "own"}) {
    const std::string element = "<w:rStyle w:val=\"" + std::string(id) + "\"";
    EXPECT_NE(body.find(element), std::string::npos) << body;
    EXPECT_NE(written.find("w:type=\"character\" w:styleId=\"" + std::string(id) + "\""), std::string::npos)
        << written;
  }
  auto again = ooxml::ReadDocx(saved, u"marks.docx");
  EXPECT_EQ(ooxml_test::Differences(*d, *again), "");
  for (int p : {2, 4, 7}) EXPECT_EQ(styleAt(*again, p), styleAt(*d, p));
}

}  // namespace
