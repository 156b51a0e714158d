// Packages other programs write, opened and saved with no edit (or with no
// edit but a field update, which changes nothing that did not change): what
// a reader sees in them (text, deleted text, formulas, field codes with their
// locks, dirty marks, form data and the fields nested in them, pictures and
// their media, notes and the note each mark names, comments, revisions,
// merged cells, nested tables, ruby, hyperlinks' targets, bookmarks, list
// overrides, other writers' properties) comes back as it was, by counts of a
// walk of the raw XML that owes nothing to the reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kept_corpus.h"
#include "kept_edits.h"
#include "package_counts.h"
#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/selection.h"
#include "word/model/utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CountPackage;
using testing_support::KeptFixture;

std::string FixtureBytes(const char* file) { return testing_support::FileBytes(testing_support::KeptFolder() / file); }

class OoxmlKeptContent : public ::testing::TestWithParam<KeptFixture> {};

TEST_P(OoxmlKeptContent, AnOpenAndASaveWithNoEditKeepWhatTheFileHolds) {
  const KeptFixture& fixture = GetParam();
  const std::string original = FixtureBytes(fixture.file);
  const testing_support::CountedPackage before = CountPackage(original);
  for (const std::string& key : fixture.holds)
    ASSERT_TRUE(before.counts.contains(key)) << fixture.file << " holds no " << key << " (the corpus changed?)";
  const testing_support::CountedPackage after = CountPackage(testing_support::KeptSaved(fixture), &before);
  EXPECT_TRUE(before.counts == after.counts) << fixture.file << " opened and saved differs:\n"
                                             << testing_support::CountDifferences(before.counts, after.counts);
}

INSTANTIATE_TEST_SUITE_P(Corpus, OoxmlKeptContent, ::testing::ValuesIn(testing_support::KeptCorpus()),
                         [](const ::testing::TestParamInfo<KeptFixture>& row) {
                           std::string name = fs::path(row.param.file).stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Edits around a kept picture and formula, made through the object model,
// saved and opened again: they come back as they were done. Enabled once the
// model carries what it does not edit (an inline object is one character of
// its story).
class OoxmlKeptContentEdits : public testing_support::KeptEdits {
 protected:
  // The number of the paragraph whose text begins with `start` (1 for the first).
  static int ParagraphStarting(word::Document& doc, const word::Text& start) {
    word::Paragraphs paragraphs = doc.Paragraphs();
    for (int i = 1; i <= paragraphs.Count(); ++i)
      if (paragraphs(i).Range().Text().starts_with(start)) return i;
    ADD_FAILURE() << "no paragraph begins with " << word::ToUtf8(start);
    return 1;
  }
};

bool Has(const std::vector<std::string>& paragraphs, const std::string& text) {
  return std::find(paragraphs.begin(), paragraphs.end(), text) != paragraphs.end();
}

std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string out;
  for (const std::string& p : paragraphs) out += p + "\n";
  return out;
}

constexpr const char* kPictureFile = "python-docx-picture-table.docx";
constexpr const char16_t* kBeforePicture = u"The figure below";
constexpr const char* kFormulaFile = "pandoc-prose-formulas.docx";
constexpr const char16_t* kFormulaSentence = u"The mass is";

TEST_F(OoxmlKeptContentEdits, TextTypedInFrontOfAPictureStaysInFrontOfIt) {
  word::Document& doc = Open(kPictureFile);
  const int picture = ParagraphStarting(doc, kBeforePicture) + 1;
  const int at = doc.Paragraphs()(picture).Range().Start();
  doc.Range(at, at).Select();
  doc.Selection().TypeText(u"Figure: ");
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_TRUE(Has(paragraphs, "Figure: [drawing]")) << Joined(paragraphs);
  EXPECT_EQ(Count("media: image part of 87 bytes"), 1);
}

TEST_F(OoxmlKeptContentEdits, APictureGoesWithTheParagraphThatHoldsIt) {
  word::Document& doc = Open(kPictureFile);
  doc.Paragraphs()(ParagraphStarting(doc, kBeforePicture) + 1).Range().Delete();
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(Count("document: drawings (w:drawing)"), 0);
  EXPECT_EQ(Count("document: relationships named but missing"), 0);
  // Its neighbours stay, next to each other.
  auto before = std::find_if(paragraphs.begin(), paragraphs.end(),
                             [](const std::string& p) { return p.starts_with("The figure below"); });
  ASSERT_NE(before, paragraphs.end()) << Joined(paragraphs);
  ASSERT_NE(before + 1, paragraphs.end());
  EXPECT_EQ(before[1], "Figure 1: the sample holder.") << Joined(paragraphs);
}

TEST_F(OoxmlKeptContentEdits, APictureCopiedAndPastedIsTwoPicturesOfOneMedia) {
  word::Document& doc = Open(kPictureFile);
  const int picture = ParagraphStarting(doc, kBeforePicture) + 1;
  doc.Paragraphs()(picture).Range().Copy();
  const int last = doc.Paragraphs()(ParagraphStarting(doc, u"The table gives")).Range().Start();
  word::Range there = doc.Range(last, last);
  there.Paste();
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "[drawing]"), 2) << Joined(paragraphs);
  EXPECT_EQ(Count("document: drawings (w:drawing)"), 2);
  EXPECT_EQ(Count("document: relationships named but missing"), 0);
  EXPECT_EQ(Count("document: related parts missing"), 0);
  EXPECT_GE(Count("media: image part of 87 bytes"), 1);
  EXPECT_EQ(Count("document: drawing ids given more than once (wp:docPr)"), 0);  // the copy takes an id of its own
}

TEST_F(OoxmlKeptContentEdits, TextTypedInFrontOfAFormulaStaysInFrontOfIt) {
  word::Document& doc = Open(kFormulaFile);
  const int at = doc.Paragraphs()(ParagraphStarting(doc, kFormulaSentence)).Range().Start() + 12;  // "The mass is "
  doc.Range(at, at).Select();
  doc.Selection().TypeText(u"then ");
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  auto sentence = std::find_if(paragraphs.begin(), paragraphs.end(),
                               [](const std::string& p) { return p.starts_with("The mass is"); });
  ASSERT_NE(sentence, paragraphs.end()) << Joined(paragraphs);
  EXPECT_TRUE(sentence->starts_with("The mass is then [formula] where [formula] is density")) << *sentence;
  EXPECT_EQ(Count("document: equations (m:oMath)"), 4);
}

TEST_F(OoxmlKeptContentEdits, AFormulaGoesWithTheParagraphThatHoldsIt) {
  word::Document& doc = Open(kFormulaFile);
  doc.Paragraphs()(ParagraphStarting(doc, kFormulaSentence) + 1).Range().Delete();  // the display formula's
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(Count("document: equations (m:oMath)"), 3);  // the three in the sentence
  EXPECT_FALSE(Has(paragraphs, "[formula]")) << Joined(paragraphs);
}

TEST_F(OoxmlKeptContentEdits, AFormulaCopiedAndPastedIsTwoFormulas) {
  word::Document& doc = Open(kFormulaFile);
  const int display = ParagraphStarting(doc, kFormulaSentence) + 1;
  doc.Paragraphs()(display).Range().Copy();
  const int after = doc.Paragraphs()(display + 1).Range().End();
  word::Range there = doc.Range(after, after);
  there.Paste();
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "[formula]"), 2) << Joined(paragraphs);
  EXPECT_EQ(Count("document: equations (m:oMath)"), 5);
  EXPECT_EQ(Count("document: equation characters (m:t)"), 6 + 2 * 4);  // m=ρV, ρ, V, and ρ=m/V twice
}

// Bookmarks from inside a nested table to behind the outer table, into a
// nested table and from one to another stay whole through an edit, a save,
// an open and a second save.
TEST_F(OoxmlKeptContentEdits, BookmarksAcrossANestedTablesEdgeStayWholeThroughSaves) {
  word::Document& doc = Open("hand-bookmarks-nested.docx");
  doc.Paragraphs()(1).Range().InsertBefore(u"Typed first. ");
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(paragraphs.front(), "Typed first. From here into the first inner table.");
  EXPECT_EQ(Count("document: bookmarks (w:bookmarkStart)"), 3);
  EXPECT_EQ(Count("document: bookmarks whose end is missing"), 0);
  EXPECT_EQ(Count("document: bookmark ends whose start is missing"), 0);
  EXPECT_EQ(Count("document: bookmark ids given more than once"), 0);
}

}  // namespace
