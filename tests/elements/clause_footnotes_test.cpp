#include "elements/clause_footnotes.h"

#include <gtest/gtest.h>

#include "element_fixture.h"
#include "word/model/font.h"
#include "word/model/footnotes.h"
#include "word/model/styles.h"

namespace elements {
namespace {

using word::Text;

class ClauseFootnoteTest : public testing::ElementTest {
 protected:
  word::Footnotes Notes() { return Doc().Footnotes(); }
  // "mark|text;" for every footnote, the text after the mark's copy.
  Text Marks() {
    Text all;
    for (int i = 1; i <= Notes().Count(); ++i) {
      word::Footnote f = Notes().Item(i);
      all += f.Reference().Text() + u"|" + f.Range().Text() + u";";
    }
    return all;
  }
  // A clause footnote behind the first `at` characters, with its text typed.
  void InsertAt(int at, const Text& text) {
    Doc().Range(at, at).Select();
    InsertClauseFootnote(m);
    Sel().TypeText(text);
  }
  // Chooses the option and OK; true when the dialog closed.
  bool UseDialog(const char16_t* option) {
    auto& dialog = Open<frmJZ>();
    dialog.Controls<word::OptionButton>(option).SetValue(true);
    dialog.cmdOk_Click();
    return !dialog.Loaded();
  }
};

TEST_F(ClauseFootnoteTest, TheMarksFollowThePlacesAfterInsertingInFrontAndDeleting) {
  Write({u"ABCDEFGH"});
  InsertAt(2, u"甲");
  InsertAt(6, u"乙");  // behind "ABCD" of the text, past the first mark
  EXPECT_EQ(Marks(), u"1）|甲;2）|乙;");
  InsertAt(12, u"丙");
  InsertAt(0, u"新");
  EXPECT_EQ(Marks(), u"1）|新;2）|甲;3）|乙;4）|丙;");
  // The cursor ends in the new footnote's text.
  EXPECT_EQ(Sel().StoryType(), Notes().Item(1).Range().StoryType());

  Notes().Item(2).Delete();
  Doc().Range(0, 0).Select();
  EXPECT_TRUE(UseDialog(u"OptionButton2"));
  EXPECT_EQ(Marks(), u"1）|新;2）|乙;3）|丙;");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ClauseFootnoteTest, RenumberingKeepsTheFootnotesFormattingAndTheSelection) {
  Write({u"ABCDEF"});
  InsertAt(3, u"粗体");
  Notes().Item(1).Range().Font().SetBold(1);
  InsertAt(0, u"前");
  EXPECT_EQ(Marks(), u"1）|前;2）|粗体;");
  EXPECT_EQ(Notes().Item(2).Range().Font().Bold(), 1);

  Doc().Range(1, 2).Select();
  const auto [start, end] = std::pair{Sel().Start(), Sel().End()};
  RenumberClauseFootnotes(m);
  EXPECT_EQ(Sel().Start(), start);
  EXPECT_EQ(Sel().End(), end);
}

TEST_F(ClauseFootnoteTest, TheMarkGoesBehindTheSelectionAndKeepsIt) {
  Write({u"ABCDEF"});
  Doc().Range(1, 4).Select();
  EXPECT_TRUE(UseDialog(u"OptionButton1"));
  ASSERT_EQ(Notes().Count(), 1);
  EXPECT_EQ(Doc().Content().Text(), u"ABCD1）EF\r");
  word::Footnote f = Notes().Item(1);
  EXPECT_EQ(f.Range().Paragraphs().Item(1).Range().Style().NameLocal(), kClauseFootnoteStyle);
  EXPECT_EQ(f.Range().Paragraphs().Item(1).Range().Font().Superscript(), 0);
  EXPECT_EQ(Notes().Separator().Text(), Text(kClauseFootnoteSeparator));
  // The style was defined on the spot, without a message.
  EXPECT_TRUE(Boxes().empty());
}

// A whole paragraph selected, its mark included: the footnote's mark goes
// behind the paragraph's text, inside it, the document's last one too.
TEST_F(ClauseFootnoteTest, OverWholeParagraphsTheMarkStaysInTheSelectedParagraph) {
  Write({u"AB", u"CD"});
  SelectParagraphs(1, 1);
  EXPECT_TRUE(UseDialog(u"OptionButton1"));
  SelectParagraphs(2, 2);
  EXPECT_TRUE(UseDialog(u"OptionButton1"));
  EXPECT_EQ(Doc().Content().Text(), u"AB1）\rCD2）\r");
  EXPECT_EQ(Doc().Paragraphs().Count(), 2);
}

// Without a document every step fails on its own and is reported on its own:
// those on the document with 4248, those on the footnote that was never made
// with 91; the dialog closes all the same.
TEST_F(ClauseFootnoteTest, WithoutADocumentEachFailingStepIsReported) {
  Doc().Close();
  for (int i = 0; i < 12; ++i) Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_TRUE(UseDialog(u"OptionButton1"));
  std::vector<Text> numbers;
  for (const auto& box : Boxes()) numbers.push_back(box.prompt.substr(0, box.prompt.find_first_not_of(u"0123456789")));
  // Count, four options, add; index, select, superscript, style; separator; select.
  EXPECT_EQ(numbers, (std::vector<Text>{u"4248", u"4248", u"4248", u"4248", u"4248", u"4248", u"91", u"91", u"91",
                                        u"91", u"4248", u"91"}));
  EXPECT_TRUE(app.Platform().ScreenUpdating());
}

TEST_F(ClauseFootnoteTest, NoFootnoteInAFootnote) {
  Write({u"ABC"});
  InsertAt(1, u"脚注");
  Host().AnswerMessageBox(word::mb::kOk);
  InsertClauseFootnote(m);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, kFootnoteInFootnoteMessage);
  EXPECT_EQ(Marks(), u"1）|脚注;");
}

TEST_F(ClauseFootnoteTest, TheFourthFootnoteLeavesTheSeparatorAlone) {
  Write({u"ABCDEF"});
  for (int i = 0; i < 3; ++i) InsertAt(Doc().Content().End() - 1, u"x");
  word::Range separator = Notes().Separator();
  separator.Delete();
  separator.InsertBefore(u"---");
  InsertAt(Doc().Content().End() - 1, u"y");
  EXPECT_EQ(Notes().Separator().Text(), u"---");
  EXPECT_EQ(Notes().Item(4).Reference().Text(), u"4）");
}

}  // namespace
}  // namespace elements
