// What the program adds to another writer's file when it saves it: its own
// styles, the footnote separators, settings. Another reader takes what a
// package holds for the file's own (a footnote reference style draws the
// notes' numbers its way), so a save adds only what something in the file
// names, and a document opened again is the one that was saved.
#include <gtest/gtest.h>

#include <string>

#include "dense_packages.h"
#include "ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/font.h"
#include "word/model/model_data.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/styles.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

namespace {

std::string Part(const std::string& package, const char* name) {
  return word::ooxml::PackageReader(package, u"added.docx").Read(name);
}

std::string Saved(const word::model::DocData& d) { return word::ooxml::WriteDocx(d, u"added.docx"); }

bool HoldsStyle(const std::string& styles, const std::string& name) {
  return styles.find("<w:name w:val=\"" + name + "\"/>") != std::string::npos;
}

testing_support::PackageParts TwoParagraphs() {
  testing_support::PackageParts parts;
  parts.styles = "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
                 "<w:style w:type='paragraph' w:customStyle='1' w:styleId='Quoted'><w:name w:val='Quoted'/>"
                 "<w:basedOn w:val='Normal'/><w:rPr><w:i/></w:rPr></w:style>";
  parts.body = "<w:p><w:r><w:t>one</w:t></w:r></w:p>"
               "<w:p><w:pPr><w:pStyle w:val='Quoted'/></w:pPr><w:r><w:t>two</w:t></w:r></w:p>";
  return parts;
}

// The built-in styles a file did not define go into its package only where
// something names them or a command changed them; a style a command made
// goes in whether used or not. Opened again, the document has them all as
// before, so a command that looks for one finds what it found in memory.
TEST(OoxmlAddedByTheProgram, BuiltInStylesTheFileLackedGoOnlyWhereNamedOrChanged) {
  word::Application app;
  word::Document& doc = app.Documents().Add(word::ooxml::ReadDocx(testing_support::PackageOf(TwoParagraphs()), u"added.docx"));
  const std::string untouched = Part(Saved(doc.Data()), "word/styles.xml");
  for (const char* added : {"footnote reference", "footnote text", "heading 1", "toc 1", "caption", "page number"})
    EXPECT_FALSE(HoldsStyle(untouched, added)) << added;
  EXPECT_TRUE(HoldsStyle(untouched, "Quoted"));

  doc.Paragraphs()(2).SetStyle(u"标题 3");            // named: with its base
  doc.Styles().Item(u"标题 2").Font().SetSize(30);    // changed, named by nothing
  doc.Styles().Add(u"段");                              // made, named by nothing
  const std::string saved = Saved(doc.Data());
  const std::string styles = Part(saved, "word/styles.xml");
  for (const char* written : {"heading 3", "heading 2", "Normal", "段"})
    EXPECT_TRUE(HoldsStyle(styles, written)) << written;
  for (const char* added : {"footnote reference", "heading 1", "toc 1"})
    EXPECT_FALSE(HoldsStyle(styles, added)) << added;
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), *word::ooxml::ReadDocx(saved, u"added.docx")), "");
}

// A document the program made holds every style of its own, used or not.
TEST(OoxmlAddedByTheProgram, ADocumentTheProgramMadeHoldsAllItsStyles) {
  const std::unique_ptr<word::model::DocData> blank = word::model::NewBlankData();
  const std::string styles = Part(Saved(*blank), "word/styles.xml");
  std::size_t count = 0;
  for (std::size_t at = styles.find("<w:style "); at != std::string::npos; at = styles.find("<w:style ", at + 1)) ++count;
  EXPECT_EQ(count, blank->styles.size());
  for (const char* own : {"footnote reference", "heading 9", "toc 9", "page number"})
    EXPECT_TRUE(HoldsStyle(styles, own)) << own;
}

// A file that gives its paragraphs no default style and its styles no
// defaults (no styles part, or one without either) leaves them to the program
// that opens it: a save gives them neither the standard's fonts and language
// nor its justified body text.
TEST(OoxmlAddedByTheProgram, WhatTheFileLeavesToItsReaderGetsNoneOfTheProgramsLook) {
  testing_support::PackageParts none;
  none.body = "<w:p><w:r><w:t>text</w:t></w:r></w:p>";
  testing_support::PackageParts noDefault = none;
  noDefault.styles = "<w:style w:type='paragraph' w:customStyle='1' w:styleId='Quoted'><w:name w:val='Quoted'/></w:style>";
  for (const testing_support::PackageParts& parts : {none, noDefault}) {
    const std::unique_ptr<word::model::DocData> read =
        word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"added.docx");
    const std::string saved = Saved(*read);
    const std::string styles = Part(saved, "word/styles.xml");
    EXPECT_NE(styles.find("<w:docDefaults/>"), std::string::npos) << styles;
    EXPECT_NE(styles.find(R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"),
              std::string::npos) << styles;
    EXPECT_EQ(styles.find("w:lang"), std::string::npos) << styles;
    EXPECT_EQ(ooxml_test::Differences(*read, *word::ooxml::ReadDocx(saved, u"added.docx")), "");
  }
}

// A package without settings is saved without them while the model's
// settings are what the reader took for none (the office suite sets the tabs
// of a package without settings every 1.25 cm, of one with them every half
// inch); a setting changed since opening writes them.
TEST(OoxmlAddedByTheProgram, APackageWithoutSettingsIsSavedWithoutThemUntilOneIsSet) {
  testing_support::PackageParts parts = TwoParagraphs();
  const std::unique_ptr<word::model::DocData> read =
      word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"added.docx");
  const std::string saved = Saved(*read);
  EXPECT_FALSE(word::ooxml::PackageReader(saved, u"added.docx").Has("word/settings.xml"));
  EXPECT_EQ(ooxml_test::Differences(*read, *word::ooxml::ReadDocx(saved, u"added.docx")), "");
  read->defaultTabStop = 42;
  EXPECT_NE(Part(Saved(*read), "word/settings.xml").find(R"(<w:defaultTabStop w:val="840"/>)"), std::string::npos);
  // One that had settings keeps them, though they say what none would.
  parts.settings = "<w:defaultTabStop w:val='720'/>";
  EXPECT_TRUE(word::ooxml::PackageReader(Saved(*word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"added.docx")),
                                         u"added.docx")
                  .Has("word/settings.xml"));
}

// The separators above the footnotes come back as the file held them,
// whatever ids it gave them: each paragraph with its properties, a separator
// that draws no line (the office suite then draws none), the continuation
// separator, and the notice of footnotes continued on the next page (the
// notes then counting on from its id). A second save writes them as the
// first did.
TEST(OoxmlAddedByTheProgram, TheFilesFootnoteSeparatorsAreWrittenAsRead) {
  constexpr char kSeparator[] = R"(<w:p><w:pPr><w:spacing w:after="0"/></w:pPr></w:p>)";
  constexpr char kContinuation[] =
      R"(<w:p><w:pPr><w:spacing w:before="120" w:after="0"/></w:pPr><w:r><w:rPr><w:color w:val="FF0000"/>)"
      R"(</w:rPr><w:continuationSeparator/></w:r></w:p>)";
  constexpr char kNotice[] = R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>(continued)</w:t></w:r></w:p>)";
  testing_support::PackageParts parts = TwoParagraphs();
  parts.footnotes = std::string("<w:footnote w:type='separator' w:id='0'>") + kSeparator + "</w:footnote>"
                    "<w:footnote w:type='continuationSeparator' w:id='1'>" + kContinuation + "</w:footnote>"
                    "<w:footnote w:type='continuationNotice' w:id='5'>" + kNotice + "</w:footnote>"
                    "<w:footnote w:id='2'><w:p><w:r><w:t>note</w:t></w:r></w:p></w:footnote>";
  parts.body = "<w:p><w:r><w:t>text</w:t></w:r><w:r><w:footnoteReference w:id='2'/></w:r></w:p>";
  const std::unique_ptr<word::model::DocData> read =
      word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"added.docx");
  ASSERT_EQ(read->footnotes.size(), 1u);
  const std::string saved = Saved(*read);
  const std::string footnotes = Part(saved, "word/footnotes.xml");
  EXPECT_NE(footnotes.find(std::string("w:type=\"separator\" w:id=\"-1\">") + kSeparator + "</w:footnote>"),
            std::string::npos) << footnotes;
  EXPECT_NE(footnotes.find(std::string("w:type=\"continuationSeparator\" w:id=\"0\">") + kContinuation +
                           "</w:footnote>"),
            std::string::npos) << footnotes;
  EXPECT_NE(footnotes.find(std::string("w:type=\"continuationNotice\" w:id=\"1\">") + kNotice + "</w:footnote>"),
            std::string::npos) << footnotes;
  // The note takes the next id, and the reference names it.
  EXPECT_NE(footnotes.find("<w:footnote w:id=\"2\"><w:p>"), std::string::npos) << footnotes;
  EXPECT_NE(Part(saved, "word/document.xml").find("<w:footnoteReference w:id=\"2\"/>"), std::string::npos);
  EXPECT_EQ(Part(Saved(*word::ooxml::ReadDocx(saved, u"added.docx")), "word/footnotes.xml"), footnotes);
}

}  // namespace
