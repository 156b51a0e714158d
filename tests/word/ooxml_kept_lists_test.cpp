// Lists of one template as other writers leave them: a list whose level
// starts at a number of its own or takes a level of its own numbers so, and
// every list is written back as read, apart from the others of its template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package_counts.h"
#include "tests/word/dense_packages.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

// A namespace of its own: a unity build joins this file with others.
namespace ooxml_kept_lists {
using namespace word;

namespace {

std::string Item(int num, const std::string& text, int level = 0) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val='" + std::to_string(level) + "'/><w:numId w:val='" + std::to_string(num) +
         "'/></w:numPr></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}
std::string Level(int level, const char* format, const char* text) {
  return "<w:lvl w:ilvl='" + std::to_string(level) + "'><w:start w:val='1'/><w:numFmt w:val='" + format +
         "'/><w:lvlText w:val='" + text + "'/><w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr></w:lvl>";
}

// The number each paragraph shows, "" for none.
std::vector<std::string> Numbers(Document& doc) {
  std::vector<std::string> out;
  const Paragraphs paragraphs = doc.Paragraphs();
  for (int i = 1; i <= paragraphs.Count(); ++i) out.push_back(ToUtf8(paragraphs(i).Range().ListFormat().ListString()));
  return out;
}

TEST(OoxmlKeptLists, AListsOverridesOfItsTemplateNumberItAndComeBackAsRead) {
  const std::string numbering =
      "<w:abstractNum w:abstractNumId='0'>" + Level(0, "decimal", "%1)") + Level(1, "lowerRoman", "%2.") +
      "</w:abstractNum>"
      "<w:num w:numId='1'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='5'/>"
      "</w:lvlOverride></w:num>"
      "<w:num w:numId='2'><w:abstractNumId w:val='0'/></w:num>"
      "<w:num w:numId='3'><w:abstractNumId w:val='0'/></w:num>"
      "<w:num w:numId='4'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/>" +
      Level(0, "upperLetter", "%1.") + "</w:lvlOverride></w:num>";
  const std::string body = Item(1, "a") + Item(1, "b") + Item(2, "c") + Item(2, "d", 1) + Item(3, "e") + Item(4, "f") +
                           Item(4, "g") + "<w:sectPr/>";
  const std::string package = testing_support::PackageOf({body, "", {}, "", numbering});
  Application app;
  Document& doc = app.Documents().Add(ooxml::ReadDocx(package, u"lists.docx"), u"lists.docx");
  // Lists that override nothing number on from the first of them.
  const std::vector<std::string> numbers = {"5)", "6)", "1)", "i.", "2)", "C.", "D."};
  EXPECT_EQ(Numbers(doc), numbers);

  const std::string saved = ooxml::WriteDocx(doc.Data(), u"lists.docx");
  const testing_support::PackageCounts before = testing_support::CountPackage(package).counts,
                                       after = testing_support::CountPackage(saved).counts;
  for (const auto& [key, count] : before) {
    if (!key.starts_with("numbering:") && !key.starts_with("document: lists")) continue;
    EXPECT_EQ(after.count(key) ? after.at(key) : 0, count) << key;
  }
  Document& back = app.Documents().Add(ooxml::ReadDocx(saved, u"saved.docx"), u"saved.docx");
  EXPECT_EQ(Numbers(back), numbers);
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), back.Data()), "");
}

// A level overridden again and again numbers by its last override, which
// alone is kept: what a save writes and the count looks an override up among.
TEST(OoxmlKeptLists, ALevelOverriddenAgainNumbersByItsLastOverrideAlone) {
  std::string repeated;
  for (int i = 0; i < 1000; ++i) repeated += "<w:lvlOverride w:ilvl='0'><w:startOverride w:val='5'/></w:lvlOverride>";
  const std::string numbering =
      "<w:abstractNum w:abstractNumId='0'>" + Level(0, "decimal", "%1)") + Level(1, "lowerRoman", "%2.") +
      "</w:abstractNum>"
      "<w:num w:numId='1'><w:abstractNumId w:val='0'/>" + repeated +
      "<w:lvlOverride w:ilvl='1'><w:startOverride w:val='2'/></w:lvlOverride>"
      "<w:lvlOverride w:ilvl='0'><w:startOverride w:val='7'/>" + Level(0, "upperLetter", "%1.") +
      "</w:lvlOverride></w:num>"
      "<w:num w:numId='2'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/>"
      "</w:lvlOverride><w:lvlOverride w:ilvl='0'/></w:num>";
  const std::string body = Item(1, "a") + Item(1, "b", 1) + Item(1, "c") + Item(2, "d") + Item(2, "e") + "<w:sectPr/>";
  Application app;
  const std::string package = testing_support::PackageOf({body, "", {}, "", numbering});
  Document& doc = app.Documents().Add(ooxml::ReadDocx(package, u"lists.docx"), u"lists.docx");
  const std::vector<std::string> numbers = {"G.", "ii.", "H.", "1)", "2)"};
  EXPECT_EQ(Numbers(doc), numbers);
  EXPECT_EQ(doc.Data().lists.at(1).overrides->size(), 2u);
  EXPECT_EQ(doc.Data().lists.at(2).overrides->size(), 1u);

  const std::string saved = ooxml::WriteDocx(doc.Data(), u"lists.docx");
  const testing_support::PackageCounts counts = testing_support::CountPackage(saved).counts;
  long long overrides = 0;
  for (const auto& [key, count] : counts)
    if (key.starts_with("numbering: level override")) overrides += count;
  EXPECT_EQ(overrides, 3);
  Document& back = app.Documents().Add(ooxml::ReadDocx(saved, u"saved.docx"), u"saved.docx");
  EXPECT_EQ(Numbers(back), numbers);
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), back.Data()), "");
}

}  // namespace
}  // namespace ooxml_kept_lists
