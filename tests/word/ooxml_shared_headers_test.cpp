// Header and footer parts that several sections name, as other writers make
// them: each part is one story however many sections show it, an edit to it
// shows in each of them, and saving writes it once, so a file at the reader's
// limits that opens can be saved.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/package.h"

using namespace word;

namespace {

// `count` sections, each naming in all six slots one of two parts in turn
// (A B A B …): no section names what the one before it named.
std::string TakingTurns(int count) {
  std::string body;
  auto references = [](int i) {
    std::string r;
    for (const char* kind : {"header", "footer"}) {
      for (const char* type : {"default", "first", "even"}) {
        r += std::string("<w:") + kind + "Reference w:type='" + type + "' r:id='rIdH" + std::to_string(i % 2 + 1) + "'/>";
      }
    }
    return r;
  };
  for (int i = 0; i + 1 < count; ++i) body += "<w:p><w:pPr><w:sectPr>" + references(i) + "</w:sectPr></w:pPr></w:p>";
  body += "<w:p/><w:sectPr>" + references(count - 1) + "</w:sectPr>";
  return testing_support::PackageOf(
      {body, "", {"<w:p><w:r><w:t>A</w:t></w:r></w:p>", "<w:p><w:r><w:t>B</w:t></w:r></w:p>"}});
}

// How often the saved package's main part names a relationship of `kind`.
int Relationships(const std::string& package, const std::string& kind) {
  ooxml::PackageReader reader(package, u"saved.docx");
  const std::string rels = reader.Read("word/_rels/document.xml.rels");
  const std::string type = "relationships/" + kind + "'";
  const std::string quoted = "relationships/" + kind + "\"";
  int n = 0;
  for (const std::string& t : {type, quoted}) {
    for (std::size_t at = rels.find(t); at != std::string::npos; at = rels.find(t, at + 1)) ++n;
  }
  return n;
}

TEST(OoxmlSharedHeaders, SavingWritesEachSharedPartOnceHoweverManySectionsNameIt) {
  // Each of the two parts is read once for each of the six slots it fills.
  std::size_t smallBytes = 0;
  for (int sections : {40, 400}) {
    SCOPED_TRACE(sections);
    Application app;
    Document& doc = app.Documents().Add(ooxml::ReadDocx(TakingTurns(sections), u"turns.docx"));
    EXPECT_EQ(doc.Editor().AllStories().size(), 1u + 12u);
    const std::string saved = ooxml::WriteDocx(doc.Data(), u"saved.docx");
    EXPECT_EQ(Relationships(saved, "header"), 6);
    EXPECT_EQ(Relationships(saved, "footer"), 6);
    // Ten times the sections cost no more than ten times the bytes of the
    // section properties alone; a part per section made it 1,000 times.
    if (smallBytes == 0) smallBytes = saved.size();
    else EXPECT_LT(saved.size(), 12 * smallBytes);
    // Read back, the sections share the parts again.
    Document& back = app.Documents().Add(ooxml::ReadDocx(saved, u"saved.docx"));
    EXPECT_EQ(back.Editor().AllStories().size(), 1u + 12u);
    EXPECT_EQ(back.Sections().Item(sections).Headers().Item(1).Range().Text(), sections % 2 ? u"A\r" : u"B\r");
  }
}

TEST(OoxmlSharedHeaders, AFileAtTheSectionLimitThatOpensCanBeSaved) {
  const int sections = static_cast<int>(ooxml::kLimits.max_sections) - 1;
  Application app;
  Document& doc = app.Documents().Add(ooxml::ReadDocx(TakingTurns(sections), u"limit.docx"));
  ASSERT_EQ(doc.Sections().Count(), sections);
  std::string saved;
  ASSERT_NO_THROW(saved = ooxml::WriteDocx(doc.Data(), u"saved.docx"));
  EXPECT_EQ(Relationships(saved, "header") + Relationships(saved, "footer"), 12);
  EXPECT_EQ(ooxml::ReadDocx(saved, u"saved.docx")->sections.size(), static_cast<std::size_t>(sections));
}

TEST(OoxmlSharedHeaders, AnEditToASharedHeaderShowsInEverySectionThatNamesIt) {
  Application app;
  Document& doc = app.Documents().Add(ooxml::ReadDocx(TakingTurns(3), u"turns.docx"));
  auto header = [&doc](int section) { return doc.Sections().Item(section).Headers().Item(1); };
  ASSERT_FALSE(header(3).LinkToPrevious());
  header(1).Range().InsertAfter(u"1");
  EXPECT_EQ(header(3).Range().Text(), u"A1\r");
  EXPECT_EQ(header(2).Range().Text(), u"B\r");

  // Saved and read back, still one story: an edit in the third section shows in the first.
  Document& back = app.Documents().Add(ooxml::ReadDocx(ooxml::WriteDocx(doc.Data(), u"s.docx"), u"s.docx"));
  back.Sections().Item(3).Headers().Item(1).Range().InsertAfter(u"3");
  EXPECT_EQ(back.Sections().Item(1).Headers().Item(1).Range().Text(), u"A13\r");

  // Linking the third section to the second lets go of the story the first still shows.
  auto held = back.Editor().NewAnchor(back.Data().sections[0]->headersFooters[0].get(), 0, 1);
  back.Sections().Item(3).Headers().Item(1).SetLinkToPrevious(true);
  EXPECT_EQ(back.Sections().Item(3).Headers().Item(1).Range().Text(), u"B\r");
  EXPECT_EQ(back.Sections().Item(1).Headers().Item(1).Range().Text(), u"A13\r");
  EXPECT_FALSE(held->dead);
  EXPECT_EQ(back.Editor().AllStories().size(), 1u + 12u);

  // Deleting the first section's break: the second section takes the first's place and
  // keeps its own header; the story the third shows stays for it.
  Document& again = app.Documents().Add(ooxml::ReadDocx(ooxml::WriteDocx(doc.Data(), u"s.docx"), u"s.docx"));
  auto& secs = again.Data().sections;
  word::Range(&again, &again.Data().main, secs[0]->breakPos, secs[0]->breakPos + 1).Delete();
  ASSERT_EQ(again.Sections().Count(), 2);
  EXPECT_EQ(again.Sections().Item(1).Headers().Item(1).Range().Text(), u"B\r");
  EXPECT_EQ(again.Sections().Item(2).Headers().Item(1).Range().Text(), u"A1\r");
  again.Sections().Item(2).Headers().Item(1).Range().InsertAfter(u"!");
  EXPECT_EQ(again.Sections().Item(2).Headers().Item(1).Range().Text(), u"A1!\r");
}

}  // namespace
