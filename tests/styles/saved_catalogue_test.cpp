// The catalogue and its numbering survive a save and a reopen, also in a word
// processor whose gallery never saw the numbering.
#include <cmath>
#include <filesystem>

#include "styles/definers.h"
#include "styles/style_table.h"
#include "styles_fixture.h"
#include "word/ooxml/document_files.h"

namespace {

using namespace styles;
using styles_test::StylesTest;

// Files keep lengths in twentieths of a point, as the word processor's do.
word::ParaProps InTwips(word::ParaProps p) {
  for (std::optional<float>* length :
       {&p.leftIndent, &p.rightIndent, &p.firstLineIndent, &p.spaceBefore, &p.spaceAfter,
        &p.lineSpacing})
    if (*length) **length = std::round(**length * 20) / 20;
  return p;
}

TEST_F(StylesTest, CatalogueAndNumberingSurviveSaveAndReopen) {
  DefineAllStyles(app);
  DefineCaptionStyle(app, kFigureCaption);
  const std::vector<Name> paragraphs{kChapter,    kClauses[0], kUntitledClauses[1], kAnnexTitle,
                                     kAnnexChapter, kAnnexClauses[0], kLxDash, kLx2Dot, kSLLabel};
  WriteParagraphs(paragraphs);
  std::vector<word::Text> shown;
  for (int i = 1; i <= static_cast<int>(paragraphs.size()); ++i) shown.push_back(ListString(i));

  auto file = std::filesystem::temp_directory_path() /
              ("styles-catalogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ".docx");
  word::SaveDocumentAs(doc, word::FromUtf8(file.string()));

  word::Application later;  // its gallery holds only the built-in templates
  word::Document& reopened = word::OpenDocument(later, word::FromUtf8(file.string()));
  std::filesystem::remove(file);

  for (const StyleDefinition& def : Catalogue()) {
    word::Text name(def.name);
    if (!doc.Styles().Exists(name)) continue;  // the captions not asked for
    SCOPED_TRACE(word::ToUtf8(def.name));
    ASSERT_TRUE(reopened.Styles().Exists(name));
    word::Style before = doc.Styles().Item(name);
    word::Style after = reopened.Styles().Item(name);
    EXPECT_EQ(after.BaseStyle(), before.BaseStyle());
    EXPECT_EQ(after.NextParagraphStyle(), before.NextParagraphStyle());
    EXPECT_EQ(after.LanguageID(), before.LanguageID());
    EXPECT_EQ(after.ListLevelNumber(), before.ListLevelNumber());
    EXPECT_TRUE(after.Font().Props() == before.Font().Props());
    EXPECT_TRUE(InTwips(after.ParagraphFormat().Props()) == InTwips(before.ParagraphFormat().Props()));
  }
  for (int i = 1; i <= static_cast<int>(paragraphs.size()); ++i)
    EXPECT_EQ(word::ToUtf8(reopened.Paragraphs().Item(i).Range().ListFormat().ListString()),
              word::ToUtf8(shown[static_cast<std::size_t>(i) - 1]))
        << "paragraph " << i;
}

}  // namespace
