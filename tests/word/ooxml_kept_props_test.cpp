// Other writers' properties that the model does not hold (theme fonts and
// colours, highlighting, languages, shading, indents in characters, columns,
// page borders, style priorities, table styles, compatibility settings, a
// list's template codes and picture bullet …): an open and a save write them
// back as they were read; a property changed after opening is written from
// the model and the others still as read. The standard's language goes only
// on what the program makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dense_packages.h"
#include "ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/font.h"
#include "word/model/lists.h"
#include "word/model/model_data.h"
#include "word/model/paragraph_format.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/styles.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

namespace {

using word::Text;

// Each as another writer wrote it, in the format's order: what a save writes back.
constexpr char kRunFonts[] = R"(<w:rFonts w:asciiTheme="majorHAnsi" w:hAnsiTheme="majorHAnsi"/>)";
constexpr char kRunColor[] = R"(<w:color w:val="1F3864" w:themeColor="accent1" w:themeShade="80"/>)";
constexpr char kRunSize[] = R"(<w:sz w:val="28"/><w:szCs w:val="28"/>)";
constexpr char kRunRest[] = R"(<w:highlight w:val="yellow"/><w:lang w:val="en-GB"/>)";
constexpr char kShading[] = R"(<w:shd w:val="clear" w:color="auto" w:fill="D9E2F3" w:themeFill="accent1" w:themeFillTint="33"/>)";
constexpr char kBidiSpacing[] = R"(<w:bidi/><w:spacing w:before="100" w:beforeAutospacing="1"/>)";
constexpr char kIndent[] = R"(<w:ind w:left="420" w:firstLineChars="200" w:firstLine="420"/>)";
constexpr char kPageSize[] = R"(<w:pgSz w:w="11906" w:h="16838" w:code="9"/>)";
constexpr char kSectionRest[] =
    R"(<w:pgBorders w:offsetFrom="page"><w:top w:val="single" w:sz="4" w:space="24" w:color="2F5496"/></w:pgBorders>)"
    R"(<w:lnNumType w:countBy="5" w:restart="newSection"/><w:cols w:num="2" w:space="720"/><w:formProt w:val="0"/>)"
    R"(<w:textDirection w:val="lrTb"/>)";
constexpr char kDefaults[] =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:hAnsiTheme="minorHAnsi"/>)"
    R"(<w:lang w:val="en-US"/></w:rPr></w:rPrDefault></w:docDefaults>)";
constexpr char kLatent[] = R"(<w:latentStyles w:defLockedState="0" w:count="1"><w:lsdException w:name="Normal" w:qFormat="1"/></w:latentStyles>)";
constexpr char kProseKept[] = R"(<w:uiPriority w:val="9"/><w:semiHidden/><w:unhideWhenUsed/><w:rsid w:val="00AB12CD"/>)";
constexpr char kProseCharColor[] = R"(<w:color w:val="2F5496" w:themeColor="accent1" w:themeShade="BF"/>)";
constexpr char kGermanLang[] = R"(<w:lang w:val="de-DE"/>)";
constexpr char kTableStyle[] =
    R"(<w:style w:type="table" w:styleId="ProseGrid"><w:name w:val="Prose Grid"/>)"
    R"(<w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4"/></w:tblBorders></w:tblPr></w:style>)";
constexpr char kSettingsKept[] =
    R"(<w:zoom w:percent="120"/>|<w:attachedTemplate r:id="rId1"/>|<w:characterSpacingControl w:val="doNotCompress"/>|)"
    R"(<w:useFELayout/><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>|)"
    R"(<w:rsids><w:rsidRoot w:val="00AB12CD"/></w:rsids>|<w:themeFontLang w:val="en-US"/>)";
constexpr char kPictureBullet[] =
    R"(<w:numPicBullet w:numPicBulletId="0"><w:pict><v:shape style="width:9pt;height:9pt"/></w:pict></w:numPicBullet>)";
constexpr char kTemplateKept[] = R"(<w:nsid w:val="1A2B3C4D"/><w:multiLevelType w:val="hybridMultilevel"/>)";
constexpr char kLevelKept[] = R"( w:tplc="04090001"><w:start w:val="1"/><w:numFmt w:val="bullet"/>)";
constexpr char kLevelBullet[] = R"(<w:lvlPicBulletId w:val="0"/><w:lvlJc w:val="left"/>)";
constexpr char kLevelFont[] = R"(<w:rFonts w:ascii="Symbol" w:hAnsi="Symbol" w:hint="default"/>)";

std::string Package() {
  testing_support::PackageParts parts;
  parts.body = std::string("<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='3'/></w:numPr>") + kShading +
               kBidiSpacing + kIndent + "</w:pPr><w:r><w:rPr>" + kRunFonts + "<w:b/><w:bCs/>" + kRunColor + kRunSize +
               kRunRest + "</w:rPr><w:t>Theme text</w:t></w:r></w:p>"
               "<w:p><w:pPr><w:pStyle w:val='Prose'/></w:pPr><w:r><w:t>Prose</w:t></w:r></w:p>"
               "<w:p><w:pPr><w:pStyle w:val='German'/></w:pPr><w:r><w:t>Deutsch</w:t></w:r></w:p>"
               "<w:sectPr>" + kPageSize +
               "<w:pgMar w:top='1440' w:right='1440' w:bottom='1440' w:left='1440' w:header='720' w:footer='720'"
               " w:gutter='0'/>" + kSectionRest + "</w:sectPr>";
  parts.styles = std::string(kDefaults) + kLatent +
                 "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                 "<w:style w:type='paragraph' w:customStyle='1' w:styleId='Prose'><w:name w:val='Prose'/>"
                 "<w:basedOn w:val='Normal'/><w:link w:val='ProseChar'/>" + kProseKept +
                 "<w:pPr><w:spacing w:after='120'/></w:pPr></w:style>"
                 "<w:style w:type='character' w:customStyle='1' w:styleId='ProseChar'><w:name w:val='Prose Char'/>"
                 "<w:link w:val='Prose'/><w:rPr>" + kProseCharColor + "</w:rPr></w:style>"
                 "<w:style w:type='paragraph' w:customStyle='1' w:styleId='German'><w:name w:val='German'/>"
                 "<w:rPr>" + kGermanLang + "</w:rPr></w:style>" + kTableStyle;
  std::string settings = kSettingsKept;
  settings.insert(settings.find("<w:attachedTemplate"), "<w:defaultTabStop w:val='720'/>");
  std::erase(settings, '|');
  settings.insert(settings.find("<w:useFELayout"), "<w:compat>");
  settings.insert(settings.find("<w:rsids>"), "</w:compat>");
  parts.settings = settings;
  parts.more = {{"word/_rels/settings.xml.rels",
                 "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
                 "<Relationship Id='rIdT' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                 "attachedTemplate' Target='file:///templates/prose.dotx' TargetMode='External'/></Relationships>"}};
  parts.settings.replace(parts.settings.find("rId1"), 4, "rIdT");
  parts.numbering = std::string(kPictureBullet) + "<w:abstractNum w:abstractNumId='7'>" + kTemplateKept +
                    "<w:tmpl w:val='04090001'/><w:lvl w:ilvl='0'" + kLevelKept + "<w:lvlText w:val='&#8226;'/>" +
                    kLevelBullet + "<w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr><w:rPr>" + kLevelFont +
                    "</w:rPr></w:lvl></w:abstractNum><w:num w:numId='3'><w:abstractNumId w:val='7'/></w:num>";
  return testing_support::PackageOf(parts);
}

std::string Part(const std::string& package, const char* name) {
  return word::ooxml::PackageReader(package, u"kept.docx").Read(name);
}

// The pieces of `expected` (split at '|') that `part` lacks.
std::string Missing(const std::string& part, const std::string& expected) {
  std::string missing;
  for (std::size_t from = 0; from <= expected.size();) {
    std::size_t end = expected.find('|', from);
    if (end == std::string::npos) end = expected.size();
    const std::string piece = expected.substr(from, end - from);
    if (part.find(piece) == std::string::npos) missing += "\n  " + piece;
    from = end + 1;
  }
  return missing;
}

// The style of that name in a styles part.
std::string StyleXml(const std::string& styles, const std::string& name) {
  const std::size_t at = styles.find("<w:name w:val=\"" + name + "\"/>");
  if (at == std::string::npos) return "(no style " + name + ")";
  const std::size_t start = styles.rfind("<w:style ", at);
  return styles.substr(start, styles.find("</w:style>", at) - start);
}

std::string SavedBytes(const word::model::DocData& d) { return word::ooxml::WriteDocx(d, u"kept.docx"); }

std::string Joined(std::initializer_list<const char*> pieces) {
  std::string out;
  for (const char* p : pieces) out += std::string(out.empty() ? "" : "|") + p;
  return out;
}

TEST(OoxmlKeptProps, AnOpenAndASaveWriteWhatTheModelDoesNotHoldAsRead) {
  const std::string saved = SavedBytes(*word::ooxml::ReadDocx(Package(), u"kept.docx"));
  const std::string document = Part(saved, "word/document.xml"), styles = Part(saved, "word/styles.xml");
  EXPECT_EQ(Missing(document, Joined({kRunFonts, kRunColor, kRunSize, kRunRest, kShading, kBidiSpacing, kIndent,
                                      kPageSize, kSectionRest})),
            "");
  EXPECT_EQ(Missing(styles, Joined({kDefaults, kLatent, kProseKept, kProseCharColor, kGermanLang, kTableStyle})), "");
  EXPECT_EQ(Missing(Part(saved, "word/settings.xml"), kSettingsKept), "");
  EXPECT_NE(Part(saved, "word/_rels/settings.xml.rels").find("file:///templates/prose.dotx"), std::string::npos);
  EXPECT_EQ(Missing(Part(saved, "word/numbering.xml"),
                    Joined({kPictureBullet, kTemplateKept, kLevelKept, kLevelBullet, kLevelFont})),
            "");
  // No style the file gave no language takes the standard's; the linked
  // style is named by its id.
  for (const char* name : {"Normal", "Prose", "Prose Char"})
    EXPECT_EQ(StyleXml(styles, name).find("w:lang"), std::string::npos) << StyleXml(styles, name);
  const std::unique_ptr<word::model::DocData> reread = word::ooxml::ReadDocx(saved, u"kept.docx");
  const word::model::DocData& read = *reread;
  EXPECT_FLOAT_EQ(read.defaultTabStop, 36);
  for (const auto& s : read.styles) {
    if (s->name != u"Prose") continue;
    ASSERT_TRUE(s->kept);
    EXPECT_EQ(s->kept->link, u"Prose Char");
  }
  // Opened and saved again, the file is the same.
  const std::string again = SavedBytes(read);
  for (const char* part : {"word/document.xml", "word/styles.xml", "word/settings.xml", "word/numbering.xml"})
    EXPECT_EQ(Part(again, part), Part(saved, part)) << part;
}

TEST(OoxmlKeptProps, APropertyChangedAfterOpeningIsWrittenFromTheModelTheOthersAsRead) {
  word::Application app;
  word::Document& doc = app.Documents().Add(word::ooxml::ReadDocx(Package(), u"kept.docx"));
  word::Range run = doc.Paragraphs()(1).Range();
  run.Font().SetSize(16);
  run.Font().SetColorIndex(6);
  run.ParagraphFormat().SetLeftIndent(42);
  doc.Sections().Item(1).PageSetup().SetPageWidth(600);
  doc.Styles().Item(u"German").SetLanguageID(1033);
  const std::string saved = SavedBytes(doc.Data());
  const std::string document = Part(saved, "word/document.xml"), styles = Part(saved, "word/styles.xml");
  // Changed: the size with its complex-script size, the colour without its
  // theme colour, the indent without its characters, the page without its
  // paper code, the style's language.
  EXPECT_EQ(Missing(document, R"(<w:sz w:val="32"/><w:szCs w:val="32"/>|<w:color w:val="FF0000"/>|)"
                              R"(<w:ind w:left="840" w:firstLine="420"/>|<w:pgSz w:w="12000" w:h="16838"/>)"),
            "");
  for (const char* gone : {kRunSize, kRunColor, kIndent, kPageSize}) EXPECT_EQ(document.find(gone), std::string::npos) << gone;
  EXPECT_EQ(Missing(StyleXml(styles, "German"), R"(<w:lang w:val="en-US" w:eastAsia="zh-CN"/>)"), "");
  EXPECT_EQ(styles.find(kGermanLang), std::string::npos);
  // Unchanged: as read.
  EXPECT_EQ(Missing(document, Joined({kRunFonts, kRunRest, kShading, kBidiSpacing, kSectionRest})), "");
  EXPECT_EQ(Missing(styles, Joined({kDefaults, kProseKept})), "");
}

// The file's styles are written in the file's order, the kinds the model
// holds none of among them: the office suite tells its two footnote
// character styles apart by their order (the first draws the notes'
// numbers), where the model holds the built-in one earlier.
TEST(OoxmlKeptProps, TheFilesStylesAreWrittenInTheFilesOrder) {
  testing_support::PackageParts parts;
  parts.body = "<w:p><w:r><w:t>x</w:t></w:r></w:p>";
  parts.styles = std::string("<w:style w:type='character' w:customStyle='1' w:styleId='FootnoteCharacters'>"
                             "<w:name w:val='Footnote Characters'/></w:style>") +
                 kTableStyle +
                 "<w:style w:type='character' w:styleId='FootnoteAnchor'><w:name w:val='footnote reference'/>"
                 "<w:rPr><w:vertAlign w:val='superscript'/></w:rPr></w:style>"
                 "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>";
  const std::string styles =
      Part(SavedBytes(*word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx")), "word/styles.xml");
  std::vector<std::string> ids;
  constexpr std::string_view kId = "w:styleId=\"";
  for (std::size_t at = styles.find(kId); at != std::string::npos; at = styles.find(kId, at + 1))
    ids.push_back(styles.substr(at + kId.size(), styles.find('"', at + kId.size()) - at - kId.size()));
  ids.resize(std::min<std::size_t>(ids.size(), 4));  // the program's own come behind
  EXPECT_EQ(ids, (std::vector<std::string>{"FootnoteCharacters", "ProseGrid", "FootnoteAnchor", "Normal"}));
}

// What is kept is written as the reader decoded it: bytes that make no UTF-8
// are U+FFFD in the saved part (which stays UTF-8), also where a control
// character between them is left out, so the model read back is the one saved.
TEST(OoxmlKeptProps, BytesThatMakeNoUtf8AreWrittenAsTheReaderReadThem) {
  testing_support::PackageParts parts;
  parts.body = "<w:p><w:r><w:rPr><w:rFonts w:asciiTheme='minorHAnsi' w:hAnsi='\xE5\x14\xAE\x8B\xE4\xBD\x93'/>"
               "</w:rPr><w:t>x</w:t></w:r></w:p>";
  const std::unique_ptr<word::model::DocData> read = word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx");
  const std::string saved = SavedBytes(*read);
  const std::string document = Part(saved, "word/document.xml");
  Text decoded;
  EXPECT_EQ(word::DecodeUtf8(document, decoded), std::string::npos) << document;
  EXPECT_EQ(ooxml_test::Differences(*read, *word::ooxml::ReadDocx(saved, u"kept.docx")), "");
}

// A protection the model does not read (read-only recommended) is kept; a
// write password set since reading replaces it: the settings hold one.
TEST(OoxmlKeptProps, AWritePasswordSetAfterOpeningReplacesTheProtectionRead) {
  testing_support::PackageParts parts;
  parts.body = "<w:p/>";
  parts.settings = "<w:writeProtection w:recommended='1'/>";
  const std::unique_ptr<word::model::DocData> read = word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx");
  EXPECT_NE(Part(SavedBytes(*read), "word/settings.xml").find(R"(<w:writeProtection w:recommended="1"/>)"), std::string::npos);
  read->writeProtection = word::model::WriteProtectionData{"SHA-512", "AAAA", "BBBB", 100000};
  const std::string settings = Part(SavedBytes(*read), "word/settings.xml");
  EXPECT_EQ(settings.find("<w:writeProtection"), settings.rfind("<w:writeProtection")) << settings;
  EXPECT_NE(settings.find("w:hashValue=\"AAAA\""), std::string::npos) << settings;
}

// What the program makes keeps its own defaults: the standard's language on
// every style and in the defaults, tabs every two characters.
TEST(OoxmlKeptProps, WhatTheProgramMakesIsInTheStandardsLanguage) {
  const std::unique_ptr<word::model::DocData> blank = word::model::NewBlankData();
  const std::string saved = SavedBytes(*blank);
  const std::string styles = Part(saved, "word/styles.xml");
  std::size_t styleCount = 0, languages = 0;
  for (std::size_t at = styles.find("<w:style "); at != std::string::npos; at = styles.find("<w:style ", at + 1)) ++styleCount;
  for (std::size_t at = styles.find("<w:lang w:val=\""); at != std::string::npos; at = styles.find("<w:lang w:val=\"", at + 1)) ++languages;
  EXPECT_EQ(languages, styleCount + 1);  // and the defaults
  EXPECT_NE(Part(saved, "word/settings.xml").find(R"(<w:defaultTabStop w:val="420"/>)"), std::string::npos);
}

// Lists that share a template and override none of its levels are numbered
// on from one another, as other writers number them (the office suite writes
// a list per numbered paragraph); one that restarts a level starts again.
TEST(OoxmlKeptProps, ListsOfOneTemplateThatOverrideNothingNumberOnFromOneAnother) {
  testing_support::PackageParts parts;
  parts.numbering =
      "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='decimal'/>"
      "<w:lvlText w:val='%1)'/></w:lvl></w:abstractNum>"
      "<w:num w:numId='4'><w:abstractNumId w:val='0'/></w:num>"
      "<w:num w:numId='5'><w:abstractNumId w:val='0'/></w:num>"
      "<w:num w:numId='6'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='1'/>"
      "</w:lvlOverride></w:num>";
  for (const char* id : {"4", "5", "5", "6"})
    parts.body += std::string("<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='") + id +
                  "'/></w:numPr></w:pPr><w:r><w:t>x</w:t></w:r></w:p>";
  word::Application app;
  word::Document& doc = app.Documents().Add(word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx"));
  auto numbers = [](word::Document& d) {
    std::vector<word::Text> out;
    for (int k = 0; k < d.Data().main.ParaCount(); ++k) out.push_back(word::model::NumberOf(d, d.Data().main, k).text);
    return out;
  };
  const std::vector<word::Text> expected{u"1)", u"2)", u"3)", u"1)"};
  EXPECT_EQ(numbers(doc), expected);
  word::Document& again = app.Documents().Add(word::ooxml::ReadDocx(SavedBytes(doc.Data()), u"kept.docx"));
  EXPECT_EQ(numbers(again), expected);
}

// What a file leaves unsaid of a section (here its page size and margins: the
// file has no section properties) or of its styles' defaults the program that
// opens it chooses, and a save leaves it unsaid; a margin set since opening
// is written.
TEST(OoxmlKeptProps, WhatTheFileLeftUnsaidOfItsPagesAndDefaultsStaysUnsaidUntilSet) {
  testing_support::PackageParts parts;
  parts.body = "<w:p><w:r><w:t>x</w:t></w:r></w:p>";
  word::Application app;
  word::Document& doc = app.Documents().Add(word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx"));
  const std::string document = Part(SavedBytes(doc.Data()), "word/document.xml");
  for (const char* unsaid : {"<w:pgSz", "<w:pgMar", "<w:type", "<w:docGrid"})
    EXPECT_EQ(document.find(unsaid), std::string::npos) << unsaid << " in " << document;
  // Nor does the file give defaults of its styles: none are written.
  parts.styles = "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>";
  const std::string styles =
      Part(SavedBytes(*word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"kept.docx")), "word/styles.xml");
  EXPECT_EQ(styles.find("<w:rPrDefault"), std::string::npos) << styles;
  doc.Sections()(1).PageSetup().SetLeftMargin(72);
  const std::string set = Part(SavedBytes(doc.Data()), "word/document.xml");
  EXPECT_NE(set.find("w:left=\"1440\""), std::string::npos) << set;
  EXPECT_EQ(set.find("<w:pgSz"), std::string::npos) << set;
}

// What a file keeps of its properties: one line for each record, "" for none.
std::string KeptRecords(const word::model::DocData& d) {
  std::string out;
  auto note = [&](const void* kept, const std::string& what) {
    if (kept) out += what + "\n";
  };
  for (std::size_t i = 0; i < d.fonts.size(); ++i) note(d.fonts[i].kept.get(), "format " + std::to_string(i));
  for (std::size_t i = 0; i < d.paraFormats.size(); ++i) note(d.paraFormats[i].kept.get(), "paragraph format " + std::to_string(i));
  for (std::size_t i = 0; i < d.sections.size(); ++i) note(d.sections[i]->kept.get(), "section " + std::to_string(i));
  for (const auto& s : d.styles) {
    if (!s->kept) continue;
    note(s->kept->para.get(), "paragraph properties of style " + word::ToUtf8(s->name));
    note(s->kept->font.get(), "run properties of style " + word::ToUtf8(s->name));
  }
  for (const auto& t : d.listTemplates) {
    note(t->kept.get(), "list template");
    for (const auto& l : t->levels) note(l.kept.get(), "list level");
  }
  for (const auto& [id, t] : d.tables) {
    note(t.kept.get(), "table " + std::to_string(id));
    note(t.keptGrid.get(), "grid of table " + std::to_string(id));
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      note(t.rows[r].kept.get(), "row " + std::to_string(r));
      note(t.rows[r].exceptions.get(), "row exceptions " + std::to_string(r));
      for (const auto& c : t.cells[r]) note(c.kept.get(), "cell of row " + std::to_string(r));
    }
  }
  return out;
}

// A file this layer wrote keeps nothing of its properties: each is what the
// writer makes of the values read (and checked so without being printed, so
// that reading it costs what it did before other writers' properties were
// kept). Every table, row and cell, and the properties of every style, kept a
// record.
TEST(OoxmlKeptProps, AFileThisLayerWroteKeepsNothingOfItsProperties) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  doc.Content().InsertAfter(u"标题\r正文\r表格\r");
  doc.Paragraphs()(1).SetStyle(u"标题 1");
  doc.Paragraphs()(2).Format().SetAlignment(1);
  doc.Paragraphs()(2).Range().Font().SetBold(1);
  auto table = doc.Tables().Add(doc.Paragraphs()(3).Range(), 2, 3);
  table.Cell(2, 3).Range().InsertBefore(u"格");
  const std::string written = SavedBytes(doc.Data());
  auto read = word::ooxml::ReadDocx(written, u"kept.docx");
  EXPECT_EQ(KeptRecords(*read), "");
  EXPECT_EQ(read->tables.size(), 1u);
  // A file of the program's, read and written again, is written as it was.
  EXPECT_EQ(Part(SavedBytes(*read), "word/document.xml"), Part(written, "word/document.xml"));
}

}  // namespace
