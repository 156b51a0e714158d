// Hostile and broken packages: reading stays within the memory budget, numbers
// are kept in the format's ranges, each story's reading state stays its own,
// and every part saved is XML that any reader takes.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "fuzz/parts_package.h"
#include "tests/common/peak_memory.h"
#include "tests/common/raised.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/lists.h"
#include "word/model/paragraph_format.h"
#include "word/model/paragraphs.h"
#include "word/model/styles.h"
#include "word/model/variables.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/package.h"
#include "word/ooxml/units.h"
#include "word/model/range.h"

using namespace word;
using namespace word::model;

namespace {

constexpr char kDocumentOpen[] =
    "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'"
    " xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'><w:body>";
constexpr char kDocumentClose[] = "</w:body></w:document>";
constexpr char kW[] = " xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

std::string Body(const std::string& inner) { return kDocumentOpen + inner + kDocumentClose; }

// The parts in the order fuzz/parts_package.h joins them.
std::string Joined(const std::string& document, const std::string& styles = "", const std::string& numbering = "",
                   const std::string& footnotes = "", const std::string& header = "",
                   const std::string& settings = "") {
  std::string out = document;
  for (const std::string* part : {&styles, &numbering, &footnotes, &header, &settings}) {
    out += fuzz::kPartSeparator;
    out += part->empty() ? std::string("<w:x") + kW + "/>" : *part;
  }
  return out;
}

std::unique_ptr<DocData> Read(const std::string& joined) {
  return ooxml::ReadDocx(fuzz::PartsPackage(joined), u"hostile.docx");
}

constexpr std::int64_t kMiB = 1 << 20;
// The budget for opening any package (docs/file-format.md).
constexpr std::int64_t kBudget = 1024 * kMiB;

TEST(OoxmlHostile, NestedAlternateContentIsReadInPlaceNotCopiedAtEveryLevel) {
  // Each level nests the next in its fallback; the innermost holds much text.
  constexpr int kLevels = 120;
  std::string inner;
  for (int i = 0; i < 20000; ++i) inner += "<w:t>x</w:t>";
  std::string run = inner;
  for (int i = 0; i < kLevels; ++i) {
    run = "<mc:AlternateContent><mc:Choice Requires='other'/><mc:Fallback>" + run +
          "</mc:Fallback></mc:AlternateContent>";
  }
  const std::string joined = Joined(Body("<w:p><w:r>" + run + "</w:r></w:p>"));
  auto d = Read(joined);
  EXPECT_EQ(d->main.Slice(0, d->main.Size()), Text(20000, u'x') + u"\r");
  if (!testing_support::kMemoryIsMeasured) GTEST_SKIP() << "memory is not measured under AddressSanitizer";
  const std::int64_t peak = testing_support::PeakMemoryOf([&] { Read(joined); });
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 48 * kMiB);
}

// A main part of `bytes` bytes of paragraphs whose numbers vary, so that it
// packs no better than ordinary text and passes the compression-ratio rule.
std::string LargeBody(std::size_t bytes, const char* paragraph) {
  std::mt19937 random(7);
  std::string body = kDocumentOpen;
  while (body.size() < bytes) {
    body += "<w:p w:rsidR='" + std::to_string(random()) + "'>";
    body += paragraph;
    body += "</w:p>";
  }
  return body + kDocumentClose;
}

TEST(OoxmlHostile, APartPastTheLimitIsRefusedOnceItsLimitIsInflated) {
  const std::string package = fuzz::PartsPackage(Joined(LargeBody(24 * kMiB, "<w:r><w:t>text</w:t></w:r>")));
  ooxml::PackageLimits limits;
  limits.max_xml_bytes = 16 * kMiB;
  EXPECT_EQ(testing_support::Raised([&] { ooxml::ReadDocx(package, u"large.docx", limits); }), err::kFileError);
  if (!testing_support::kMemoryIsMeasured) GTEST_SKIP() << "memory is not measured under AddressSanitizer";
  const std::int64_t peak = testing_support::PeakMemoryOf([&] { ooxml::ReadDocx(package, u"large.docx", limits); });
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, static_cast<std::int64_t>(package.size()) + 64 * kMiB);
}

// A main part of `bytes` bytes of the same element, over and over.
// (inside `around`'s two halves, when given).
std::string Repeated(std::size_t bytes, const std::string& element,
                     std::pair<const char*, const char*> around = {"", ""}) {
  std::string body = kDocumentOpen;
  body.reserve(bytes + 1024);
  body += around.first;
  while (body.size() < bytes) body += element;
  return body + around.second + kDocumentClose;
}

// What costs the reader most for the bytes it takes, at the limits: the
// parsed tree (empty elements it does not read, attributes), the model's
// paragraphs with their text, its cells.
TEST(OoxmlHostile, TheDensestPartsAreReadOrRefusedWithinTheBudget) {
  if (!testing_support::kMemoryIsMeasured) GTEST_SKIP() << "memory is not measured under AddressSanitizer";
  const std::string row = "<w:tr>" + [] {
    std::string cells;
    for (int i = 0; i < 23; ++i) cells += "<w:tc><w:p/></w:tc>";
    return cells;
  }() + "</w:tr>";
  struct Case {
    const char* what;
    std::string document;
  } cases[] = {
      {"nodes", Repeated(34 * kMiB, "<w:x/>")},
      {"attributes", Repeated(40 * kMiB, "<w:x a='' b='' c='' d='' e='' f='' g=''/>")},
      // Paragraphs and their text both just within their limits.
      {"paragraphs and characters", Repeated(46 * kMiB, "<w:p><w:r><w:t>" + std::string(15, 'x') + "</w:t></w:r></w:p>")},
      {"cells", Repeated(12 * kMiB, row, {"<w:tbl>", "</w:tbl>"})},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string package = fuzz::PartsPackage(Joined(c.document));
    c.document.clear();
    const std::int64_t peak = testing_support::PeakMemoryOf([&] { ooxml::ReadDocx(package, u"dense.docx"); });
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, kBudget);
  }
}

// The writer refuses what the reader would, before anything is written.
TEST(OoxmlHostile, AFileTheReaderWouldRefuseIsNotWritten) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hostile-limits-" + std::to_string(::getpid()) + ".docx");
  const Text name = FromUtf8(file.string());
  Application app;
  Document& doc = app.Documents().Add();
  doc.Content().InsertAfter(u"earlier");
  doc.SaveAs(name);
  doc.Content().InsertAfter(Text(ooxml::kLimits.max_characters, u'x'));
  Text description;
  EXPECT_EQ(testing_support::Raised([&] { doc.SaveAs(name); }, &description), err::kSaveFailed);
  EXPECT_NE(description.find(u"字符"), Text::npos) << ToUtf8(description);
  EXPECT_EQ(app.Documents().Open(name).Content().Text(), u"earlier\r");
  std::filesystem::remove(file);
}

TEST(OoxmlHostile, FieldsOpenedInOneStoryNeverCloseInAnotherNorSpanASectionBreak) {
  // The separator opens a field; the header closes one; the body's first
  // field starts before the section break whose header is read meanwhile.
  const std::string footnotes = std::string("<w:footnotes") + kW +
                                "><w:footnote w:type='separator' w:id='-1'><w:p><w:r><w:t>ab</w:t></w:r>"
                                "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
                                "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>c</w:t></w:r></w:p>"
                                "</w:footnote></w:footnotes>";
  const std::string header = std::string("<w:hdr") + kW +
                             "><w:p><w:r><w:t>h</w:t></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r></w:p></w:hdr>";
  const std::string body = Body(
      "<w:p><w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>12345</w:t></w:r>"
      "<w:pPr><w:sectPr><w:headerReference w:type='default' r:id='rId5'/></w:sectPr></w:pPr></w:p>"
      "<w:p><w:r><w:t>more</w:t></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>"
      "<w:p><w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>9</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>"
      "<w:p><w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>");
  auto data = Read(Joined(body, "", "", footnotes, header));
  for (const auto& f : data->fields) {
    ASSERT_TRUE(f->result->story);
    EXPECT_LE(0, f->result->Start());
    EXPECT_LE(f->result->Start(), f->result->End());
    EXPECT_LE(f->result->End(), f->result->story->Size());
  }
  // Only the field whole in the body's second section is one; the one that
  // would span the section break is dropped, its text kept.
  ASSERT_EQ(data->fields.size(), 1u);
  const Anchor& result = *data->fields[0]->result;
  EXPECT_EQ(result.story, &data->main);
  EXPECT_EQ(data->main.Slice(result.Start(), result.Start() + 1), u"9");
  EXPECT_EQ(data->main.Slice(0, 5), u"12345");
  Application app;
  Document& doc = app.Documents().Add(std::move(data));
  doc.Content().Fields().Update();
  EXPECT_EQ(doc.Data().sections.size(), 2u);
  EXPECT_NE(doc.Data().main.Slice(0, doc.Data().main.Size()).find(kBreakChar), Text::npos);
}

TEST(OoxmlHostile, ASectionMarkInsideATableCellIsNoSectionBreak) {
  auto d = Read(Joined(Body("<w:tbl><w:tr><w:tc><w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
                            "</w:tc></w:tr></w:tbl><w:p><w:r><w:t>b</w:t></w:r></w:p>")));
  EXPECT_EQ(d->sections.size(), 1u);
  EXPECT_EQ(d->main.Slice(0, d->main.Size()).find(kBreakChar), Text::npos);
}

TEST(OoxmlHostile, NumbersOutsideTheFormatsRangesAreClampedAndWrittenBackInRange) {
  const std::string numbering = std::string("<w:numbering") + kW +
                                "><w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='1999999999'/>"
                                "<w:numFmt w:val='lowerLetter'/><w:lvlText w:val='%1%1%1%1%1%1%1%1%1%1%1%1%1%1%1%1'/></w:lvl>"
                                "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num></w:numbering>";
  const std::string body = Body(
      "<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr>"
      "<w:r><w:rPr><w:sz w:val='-20'/></w:rPr><w:t>a</w:t></w:r></w:p>"
      "<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr></w:p>"
      "<w:sectPr><w:pgSz w:w='-5000' w:h='0'/><w:pgMar w:top='1999999999' w:bottom='-1999999999' w:left='0'"
      " w:right='0' w:header='0' w:footer='0' w:gutter='0'/><w:pgNumType w:start='-7'/></w:sectPr>");
  auto data = Read(Joined(body, "", numbering));
  const PageSetupData& ps = data->sections.back()->pageSetup;
  EXPECT_FLOAT_EQ(ps.pageWidth, 7.2f);    // 0.1 inch, the smallest page
  EXPECT_FLOAT_EQ(ps.pageHeight, 7.2f);
  EXPECT_FLOAT_EQ(ps.topMargin, 1584.f);  // 22 inches, the largest distance
  EXPECT_FLOAT_EQ(ps.bottomMargin, 1584.f);
  EXPECT_EQ(data->sections.back()->pageNumbers.startingNumber, 0);
  EXPECT_EQ(data->listTemplates.front()->levels[0].startAt, 32767);
  ASSERT_FALSE(data->fonts.empty());
  EXPECT_FLOAT_EQ(*data->fonts.back().size, 1.f);

  Application app;
  Document& doc = app.Documents().Add(std::move(data));
  // The largest letter number repeats its letter 1261 times; a number's text
  // stays bounded however often the format repeats it.
  const Text& first = NumberOf(doc, doc.Data().main, 0).text;
  EXPECT_EQ(first.substr(0, 1261), Text(1261, u'g'));
  EXPECT_LE(first.size(), 2048u);
  EXPECT_LE(NumberOf(doc, doc.Data().main, 1).text.size(), 2048u);

  const std::string saved = ooxml::WriteDocx(doc.Data(), u"clamped.docx");
  ooxml::PackageReader package(saved, u"clamped.docx");
  const std::string document = package.Read("word/document.xml");
  for (const char* written : {"w:w=\"144\"", "w:h=\"144\"", "w:top=\"31680\"", "w:sz w:val=\"2\""}) {
    EXPECT_NE(document.find(written), std::string::npos) << written;
  }
}

TEST(OoxmlHostile, SavedPartsHoldOnlyCharactersXmlAllows) {
  auto data = Read(Joined(Body("<w:p><w:r><w:t>a</w:t></w:r></w:p>")));
  Text every;
  for (char16_t c = 1; c < 0x20; ++c) every += c;
  every += u"\uFFFE\uFFFF|";
  data->variables.push_back({u"Every", every});
  // In the text, all but the marks the model gives a meaning (cell, line,
  // page and column breaks, paragraph ends).
  Text typed;
  for (char16_t c : every) {
    if (c != 7 && c != 10 && c != 11 && c != 12 && c != 13 && c != 14) typed += c;
  }
  data->main.InsertText(0, typed, 0);
  const std::string saved = ooxml::WriteDocx(*data, u"controls.docx");
  ooxml::PackageReader package(saved, u"controls.docx");
  for (const char* part : {"word/document.xml", "word/settings.xml"}) {
    const std::string xml = package.Read(part);
    for (std::size_t at = xml.find("&#"); at != std::string::npos; at = xml.find("&#", at + 1)) {
      const std::string reference = xml.substr(at, 5);
      EXPECT_TRUE(reference == "&#09;" || reference == "&#10;" || reference == "&#13;") << part << ": " << reference;
    }
    for (unsigned char c : xml) EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r') << part;
    EXPECT_EQ(xml.find("\xEF\xBF\xBE"), std::string::npos) << part;
    EXPECT_EQ(xml.find("\xEF\xBF\xBF"), std::string::npos) << part;
  }
  // The variable keeps what XML can hold: tab, line feed, carriage return.
  auto back = ooxml::ReadDocx(saved, u"controls.docx");
  const auto every_back = std::find_if(back->variables.begin(), back->variables.end(),
                                      [](const VariableData& v) { return v.name == u"Every"; });
  ASSERT_NE(every_back, back->variables.end());
  EXPECT_EQ(every_back->value, u"\t\n\r\uFFFD\uFFFD|");
}

}  // namespace

namespace {

// The model saved and read back is the same model: what was read is what a
// save can write.
void ExpectSameAfterASave(const DocData& d) {
  auto back = ooxml::ReadDocx(ooxml::WriteDocx(d, u"again.docx"), u"again.docx");
  EXPECT_EQ(ooxml_test::Differences(d, *back), "");
}

Text TextOf(const Story& s) { return s.Slice(0, s.Size()); }

const VariableData* VariableNamed(const DocData& d, const Text& name) {
  for (const VariableData& v : d.variables) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

std::string Settings(const std::string& inner) { return std::string("<w:settings") + kW + ">" + inner + "</w:settings>"; }

}  // namespace

// A reference to NUL, in any of its spellings, cuts nothing: the text and the
// attribute values read on behind it, the NUL left out as the save leaves
// every control character out. In a CDATA section it is no reference.
TEST(OoxmlHostile, AReferenceToNulCutsNoTextAndNoAttribute) {
  const std::string body = Body(
      "<w:p><w:r><w:t>甲A&#0;BCD甲</w:t></w:r><w:r><w:t>e&#x0;f&#00000;g</w:t></w:r><!-- <?x &#0; -->"
      "<w:r><w:t><![CDATA[<&#0;>]]></w:t></w:r><?pi &#0;?><w:r><w:t>&#0;</w:t></w:r>"
      "<w:bookmarkStart w:id='1' w:name='b&#0;m'/><w:bookmarkEnd w:id='1'/>"
      "<w:r><w:rPr><w:rFonts w:ascii='F&#0;ont' w:eastAsia='F&#0;ont'/></w:rPr><w:t>h</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PA&#0;GE</w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>1</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>");
  auto d = Read(Joined(body, "", "", "", "", Settings("<w:docVars><w:docVar w:name='v&#0;ar' w:val='va&#0;lue'/></w:docVars>")));
  EXPECT_EQ(TextOf(d->main), u"甲ABCD甲efg<&#0;>h1\r");
  ASSERT_EQ(d->bookmarks.size(), 1u);
  EXPECT_EQ(d->bookmarks[0].name, u"bm");
  ASSERT_EQ(d->fonts.size(), 2u);
  EXPECT_EQ(d->fonts[1].nameAscii, Text(u"Font"));
  ASSERT_EQ(d->fields.size(), 1u);
  EXPECT_EQ(d->fields[0]->code, u"PAGE");
  const VariableData* v = VariableNamed(*d, u"var");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->value, u"value");
  ExpectSameAfterASave(*d);
}

// A reference to what is no character (a surrogate, past U+10FFFF, past what
// 32 bits hold) is one U+FFFD, as an invalid sequence is; a symbol and a
// field's code are read by the rule the save writes by.
TEST(OoxmlHostile, ReferencesAndSymbolsToNoCharacterReadAsOneReplacementEach) {
  const std::string body = Body(
      "<w:p><w:r><w:t>a&#xD800;b&#x110000;c&#55296;d&#x100000041;e&#99999999999999999999;f</w:t></w:r>"
      // Symbols of no named font are read as characters (one of a font is kept as it stands).
      "<w:r><w:sym w:char='D800'/><w:sym w:char='DFFF'/><w:sym w:char='FFFE'/><w:sym w:char='FFFF'/>"
      "<w:sym w:char='F06C'/><w:sym w:char='1'/></w:r>"
      "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>SEQ &#1;t&#xFFFF;&#xDC00;</w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>1</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>");
  auto d = Read(Joined(body));
  EXPECT_EQ(TextOf(d->main), u"a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFD\uFFFD\uFFFD\uFFFD\uF06C1\r");
  ASSERT_EQ(d->fields.size(), 1u);
  EXPECT_EQ(d->fields[0]->code, u"SEQ t\uFFFD\uFFFD");
  ExpectSameAfterASave(*d);
}

// Every name is read by the rule of savable characters, and names the rule
// makes one are told apart: two styles whose names differ by a control
// character stay two, with their formats, and so do two styles of one name
// and a style named by a control character alone.
TEST(OoxmlHostile, NamesAreReadAsASaveWritesThemAndStylesTheyMakeOneStayApart) {
  auto style = [](const char* id, const char* name, const char* jc) {
    return std::string("<w:style w:type='paragraph' w:styleId='") + id + "'><w:name w:val='" + name +
           "'/><w:pPr><w:jc w:val='" + jc + "'/></w:pPr></w:style>";
  };
  const std::string styles = std::string("<w:styles") + kW + ">" + style("a", "S", "center") +
                             style("b", "S&#1;", "right") + style("c", "&#1;", "both") + style("d", "S", "left") +
                             style("e", "Normal", "center") + style("f", "normal", "right") + "</w:styles>";
  std::string body;
  for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
    body += std::string("<w:p><w:pPr><w:pStyle w:val='") + id + "'/></w:pPr><w:r><w:t>" + id + "</w:t></w:r></w:p>";
  }
  body += "<w:p><w:bookmarkStart w:id='1' w:name='b&#2;k'/><w:bookmarkEnd w:id='1'/>"
          "<w:bookmarkStart w:id='2' w:name='bk'/><w:bookmarkEnd w:id='2'/></w:p>";
  auto d = Read(Joined(Body(body), styles, "", "", "",
                       Settings("<w:docVars><w:docVar w:name='v&#3;' w:val='1'/><w:docVar w:name='v' w:val='2'/></w:docVars>")));
  std::set<Text> names;
  for (const auto& s : d->styles) {
    EXPECT_FALSE(s->name.empty());
    EXPECT_TRUE(names.insert(s->name).second) << ToUtf8(s->name) << " twice";
    for (char16_t c : s->name) EXPECT_GE(c, 0x20) << ToUtf8(s->name);
  }
  const int aligned[] = {1, 2, 3, 0, 1, 2};
  for (int k = 0; k < 6; ++k) {
    const StyleData* s = d->main.Para(k).style;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->para.alignment, aligned[k]) << "paragraph " << k << " of style " << ToUtf8(s->name);
  }
  EXPECT_EQ(d->main.Para(0).style->name, u"S");
  EXPECT_EQ(d->main.Para(4).style->name, u"正文");
  // Bookmarks: of a name read twice the first stays, as ever.
  ASSERT_EQ(d->bookmarks.size(), 1u);
  EXPECT_EQ(d->bookmarks[0].name, u"bk");
  ASSERT_EQ(d->variables.size(), 2u);
  EXPECT_EQ(d->variables[0].name, u"v");
  ExpectSameAfterASave(*d);
}

// Names a save cannot carry whole are refused where a user gives them (a
// save would write another name: two styles, variables or bookmarks would
// become one), and a user's style named as the format names a built-in one
// ("heading 1" beside 标题 1) stays apart with its format after a save.
TEST(OoxmlHostile, NamesASaveCannotCarryAreRefusedAndStylesItWouldMergeStayApart) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hostile-names-" + std::to_string(::getpid()) + ".docx");
  Application app;
  Document& doc = app.Documents().Add();
  doc.Content().InsertAfter(u"one\rtwo\rthree");
  for (const Text& name : {Text(u"S\x01"), Text(u"\x01"), Text(u"S\uFFFF"), Text(u"S\xD800")}) {
    EXPECT_EQ(testing_support::Raised([&] { doc.Styles().Add(name, 1); }), err::kInvalidArgument);
    EXPECT_EQ(testing_support::Raised([&] { doc.Variables().Add(name, u"1"); }), err::kInvalidArgument);
  }
  doc.Styles().Add(u"S", 1).ParagraphFormat().SetAlignment(1);
  EXPECT_EQ(testing_support::Raised([&] { doc.Styles().Item(u"S").SetNameLocal(u"S\x01"); }), err::kInvalidArgument);
  EXPECT_EQ(testing_support::Raised([&] { doc.Styles().Item(u"S").SetNameLocal(u""); }), err::kInvalidArgument);
  doc.Styles().Add(u"heading 1", 1).ParagraphFormat().SetAlignment(2);
  doc.Styles().Item(u"标题 1").ParagraphFormat().SetAlignment(3);
  const Text named[] = {u"S", u"heading 1", u"标题 1"};
  for (int i = 0; i < 3; ++i) doc.Paragraphs().Item(i + 1).SetStyle(named[i]);
  doc.SaveAs(FromUtf8(file.string()));
  Document& back = app.Documents().Open(FromUtf8(file.string()));
  std::set<Text> names;
  for (int i = 1; i <= back.Styles().Count(); ++i) {
    EXPECT_TRUE(names.insert(back.Styles().Item(i).NameLocal()).second) << ToUtf8(back.Styles().Item(i).NameLocal());
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.Paragraphs().Item(i + 1).Format().Alignment(), i + 1) << "paragraph " << i + 1;
  }
  EXPECT_EQ(back.Paragraphs().Item(1).Range().Style().NameLocal(), u"S");
  EXPECT_EQ(back.Paragraphs().Item(3).Range().Style().NameLocal(), u"标题 1");
  std::filesystem::remove(file);
}

// A bookmark's name a save cannot carry whole (a character XML has no place
// for) is refused as any other bad name: two such names would be written as
// one and a bookmark lost.
TEST(OoxmlHostile, BookmarkNamesASaveCannotCarryAreRefused) {
  Application app;
  Document& doc = app.Documents().Add();
  doc.Content().InsertAfter(u"one two");
  const Range range = doc.Range(0, 3);
  for (const Text& name : {Text(u"b\uFFFE"), Text(u"b\uFFFF"), Text(u"b\xD800x"), Text(u"b\xDC00")}) {
    EXPECT_EQ(testing_support::Raised([&] { doc.Bookmarks().Add(name, &range); }), err::kBadBookmarkName);
  }
  doc.Bookmarks().Add(u"b\U0002000B", &range);  // a letter beyond the first plane: a pair
  EXPECT_EQ(doc.Bookmarks().Count(), 1);
}
