#include <gtest/gtest.h>

#include "marked_standard.h"
#include "structure/annex_dialog.h"
#include "structure/annex_heading.h"
#include "structure/parts.h"
#include "word/model/bookmarks.h"
#include "word/model/captions.h"
#include "word/model/fields.h"
#include "word/shell/forms/forms.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/system/system.h"
#include "styles/definers.h"

namespace structure {
namespace {

using word::Text;

constexpr char16_t kBreak = 11;
constexpr char16_t kPageBreak = 12;

TEST(AnnexTitleLines, BreaksBecomeManualLineBreaksWithoutTheBlanksThatFollow) {
  const std::pair<Text, Text> cases[] = {
      {u"规则", u"规则"},
      {u"第一行\r\n   第二行", Text(u"第一行") + kBreak + u"第二行"},
      {u"a\r\n b \r\nc", Text(u"a") + kBreak + u"b " + kBreak + u"c"},
      {u"\r\n标题\r\n二", u"\r\n标题\r\n二"},  // a leading break stops every conversion
  };
  for (const auto& [title, lines] : cases) EXPECT_EQ(AnnexTitleLines(title), lines) << word::ToUtf8(title);
}

class AnnexTest : public testing::MarkedStandardTest {
 protected:
  // The paragraph that holds the bookmark's start.
  word::Paragraph ParagraphAt(const Text& name) { return Bookmark(name).Paragraphs().Item(1); }
  // The annex headings in document order: their list strings.
  std::vector<Text> AnnexNumbers() {
    std::vector<Text> numbers;
    word::Paragraphs list = Doc().Content().ListParagraphs();
    for (int i = 1; i <= list.Count(); ++i) {
      Text s = list.Item(i).Range().ListFormat().ListString();
      if (word::Left(s, 3) == u"附　录") numbers.push_back(s);
    }
    return numbers;
  }
  BzInsertFrm& OpenDialog() { return Open<BzInsertFrm>(); }
  // One annex through the dialog.
  void AddAnnex(const Text& title, const Text& letter = u"", const char16_t* option = u"OptionButton1") {
    BzInsertFrm& f = OpenDialog();
    if (!letter.empty()) f.Controls<word::TextBox>(u"TextBox2").UserType(letter);
    f.Controls<word::OptionButton>(option).SetValue(true);
    f.Controls<word::TextBox>(u"TextBox1").SetText(title);
    f.cmdOk_Click();
    ASSERT_FALSE(f.Loaded());
  }
  Text TitleOf(const Text& bookmark) {
    word::Paragraph heading = ParagraphAt(bookmark).Previous();
    Text t = heading.Range().Text();
    return t.substr(t.rfind(kBreak) + 1, t.size() - t.rfind(kBreak) - 2);
  }
};

TEST_F(AnnexTest, HeadingHoldsHiddenFieldsTypeAndTitleAndLeavesTheCursorUnderItsBookmark) {
  // No annex styles yet: they are defined on the way, without a message.
  Sel().TypeText(u"前文\r");
  EXPECT_EQ(AddBzfl(app, kNormativeAnnex, u"规则", false, u'A'), 0);

  EXPECT_TRUE(Boxes().empty());
  word::Paragraph heading = Doc().Paragraphs().Item(2);
  EXPECT_EQ(heading.Style().NameLocal(), u"附录标题");
  EXPECT_EQ(heading.Range().ListFormat().ListString(), u"附　录　A");
  EXPECT_EQ(heading.Range().Text(), Text(1, kBreak) + u"（规范性附录）" + kBreak + u"规则\r");
  word::Fields fields = Doc().Fields();
  ASSERT_EQ(fields.Count(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(fields.Item(i).Code(), kAnnexSequenceFields[i - 1]);

  word::Paragraph body = Doc().Paragraphs().Item(3);
  EXPECT_EQ(body.Style().NameLocal(), u"段");
  EXPECT_EQ(body.Range().Text(), u"\r");
  EXPECT_EQ(Bookmark(u"DWFLA").Start(), body.Range().Start());
  EXPECT_TRUE(Bookmark(u"DWFLA").IsEqual(Sel().Range()));

  word::CaptionLabels& labels = app.CaptionLabels();
  EXPECT_EQ(labels.Item(u"附录表").Position(), 0);
  EXPECT_EQ(labels.Item(u"附录图").Position(), 1);
  EXPECT_FALSE(labels.Item(u"附录图").IncludeChapterNumber());
}

TEST_F(AnnexTest, ExistingCaptionLabelsKeepTheirSettingsAndANewPageStartsWithABreak) {
  app.CaptionLabels().Add(u"附录表").SetPosition(1);
  AddBzfl(app, kInformativeAnnex, u"说明", true, u'A');
  EXPECT_EQ(app.CaptionLabels().Item(u"附录表").Position(), 1);
  EXPECT_EQ(Doc().Paragraphs().Item(1).Range().Text()[0], kPageBreak);
}

TEST_F(AnnexTest, AFailureOtherThanAMissingStyleIsReportedAndTheRestIsWritten) {
  // No bookmark can be named with this letter.
  Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_EQ(AddBzfl(app, kNormativeAnnex, u"规则", false, u'-'), 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Doc().Paragraphs().Item(2).Style().NameLocal(), u"段");
}

TEST_F(AnnexTest, TheFirstAnnexGetsASectionOfItsOwnAfterTheBody) {
  BuildMarkedStandard();
  const int sections = Doc().Sections().Count();
  BzInsertFrm& f = OpenDialog();
  EXPECT_EQ(f.Controls<word::TextBox>(u"TextBox2").Text(), u"A");
  EXPECT_TRUE(f.Controls<word::OptionButton>(u"OptionButton1").Value());
  EXPECT_FALSE(f.Controls(u"OptionButton2").Enabled());
  EXPECT_FALSE(f.Controls(u"OptionButton3").Enabled());
  EXPECT_EQ(f.Controls<word::ComboBox>(u"ComboBox1").Text(), kNormativeAnnex);
  AddAnnex(u"  规则  ");

  EXPECT_EQ(Doc().Sections().Count(), sections + 1);
  const word::Range annexes = Bookmark(u"BzSecFL6");
  EXPECT_TRUE(annexes.IsEqual(Doc().Sections().Item(4).Range()));
  EXPECT_TRUE(Bookmark(u"BzSecZW5").IsEqual(Doc().Sections().Item(3).Range()));
  EXPECT_TRUE(Bookmark(u"DWFLA").InRange(annexes));
  EXPECT_EQ(TitleOf(u"DWFLA"), u"规则");
  EXPECT_EQ(AnnexNumbers(), std::vector<Text>{u"附　录　A"});
  EXPECT_EQ(itemStates, (std::vector<Text>{u"附录|附录1|on|", u"附录|附录2|on|"}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AnnexTest, LettersOfferedAndPlacementsFollowTheLetter) {
  BuildMarkedStandard();
  AddAnnex(u"甲");
  AddAnnex(u"乙");
  BzInsertFrm& f = OpenDialog();
  auto& letter = f.Controls<word::TextBox>(u"TextBox2");
  auto enabled = [&f] {
    return std::vector<bool>{f.Controls(u"OptionButton1").Enabled(), f.Controls(u"OptionButton2").Enabled(),
                             f.Controls(u"OptionButton3").Enabled()};
  };
  EXPECT_EQ(letter.Text(), u"C");
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false}));
  f.Controls<word::OptionButton>(u"OptionButton2").SetValue(true);
  letter.UserType(u"b");
  EXPECT_EQ(letter.Text(), u"B");
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(f.Controls<word::OptionButton>(u"OptionButton1").Value());
  letter.UserType(u"d");
  EXPECT_EQ(letter.Text(), u"A");
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true}));
  // The spin steps from its own value, which typing left at C.
  f.Controls<word::SpinButton>(u"UpDown1").UserSpinDown();
  EXPECT_EQ(letter.Text(), u"B");
  f.CmdCancel_Click();
}

TEST_F(AnnexTest, ABlankTitleIsRefusedAndNothingChanges) {
  BuildMarkedStandard();
  const Text before = Doc().Content().Text();
  BzInsertFrm& f = OpenDialog();
  Host().AnswerMessageBox(word::mb::kOk);
  f.Controls<word::TextBox>(u"TextBox1").SetText(u"   ");
  f.cmdOk_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, kEmptyAnnexTitleMessage);
  EXPECT_EQ(Boxes()[0].icon, word::mb::kInformation);
  EXPECT_TRUE(f.Loaded());
  EXPECT_TRUE(f.Controls(u"TextBox1").HasFocus());
  EXPECT_EQ(Doc().Content().Text(), before);
  f.CmdCancel_Click();
}

TEST_F(AnnexTest, AnAnnexInsertedInFrontMovesTheLaterLettersAndTheirBookmarks) {
  BuildMarkedStandard();
  AddAnnex(u"甲");
  AddAnnex(u"乙");
  AddAnnex(u"新", u"A");
  EXPECT_EQ(AnnexNumbers(), (std::vector<Text>{u"附　录　A", u"附　录　B", u"附　录　C"}));
  EXPECT_EQ(TitleOf(u"DWFLA"), u"新");
  EXPECT_EQ(TitleOf(u"DWFLB"), u"甲");
  EXPECT_EQ(TitleOf(u"DWFLC"), u"乙");
  // Each annex begins a page: the new one by the section, the old A by a break.
  EXPECT_EQ(ParagraphAt(u"DWFLB").Previous().Range().Text()[0], kPageBreak);
  EXPECT_TRUE(Bookmark(u"BzSecFL6").IsEqual(Doc().Sections().Item(4).Range()));
}

struct RunOnCase {
  const char16_t* option;
  bool newTakesTheBreak;  // the new heading, not the old B, begins the page
};

class AnnexRunOnTest : public AnnexTest, public ::testing::WithParamInterface<RunOnCase> {};

TEST_P(AnnexRunOnTest, RunningOnAfterThePreviousOrBeforeTheNextAnnexDiffers) {
  BuildMarkedStandard();
  AddAnnex(u"甲");
  AddAnnex(u"乙");
  AddAnnex(u"新", u"B", GetParam().option);
  EXPECT_EQ(AnnexNumbers(), (std::vector<Text>{u"附　录　A", u"附　录　B", u"附　录　C"}));
  EXPECT_EQ(TitleOf(u"DWFLB"), u"新");
  EXPECT_EQ(TitleOf(u"DWFLC"), u"乙");
  auto beginsAPage = [this](const Text& bookmark) {
    return ParagraphAt(bookmark).Previous().Range().Text()[0] == kPageBreak;
  };
  EXPECT_EQ(beginsAPage(u"DWFLB"), GetParam().newTakesTheBreak);
  EXPECT_EQ(beginsAPage(u"DWFLC"), !GetParam().newTakesTheBreak);
}

INSTANTIATE_TEST_SUITE_P(Options, AnnexRunOnTest,
                         ::testing::Values(RunOnCase{u"OptionButton2", false}, RunOnCase{u"OptionButton3", true}));

TEST_F(AnnexTest, AtTheCursorTheNewSectionHoldsOnlyTheAnnex) {
  // A document without the body's bookmark: the user agrees to insert here.
  Sel().TypeText(u"前\r后");
  Doc().Range(1, 1).Select();
  Host().AnswerMessageBox(word::mb::kYes);
  AddAnnex(u"规则");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt,
            u"因未知原因，标准中相应的书签丢失，不能自动插入!\r\n是否仍要在当前位置插入附录页?（附录页应在正文页后）");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kInformation);
  const word::Range annexes = Bookmark(u"BzSecFL6");
  EXPECT_EQ(AnnexNumbers(), std::vector<Text>{u"附　录　A"});
  EXPECT_EQ(annexes.Text().find(u"后"), Text::npos);
  EXPECT_NE(Doc().Content().Text().find(u"后"), Text::npos);
  EXPECT_FALSE(Doc().Bookmarks().Exists(u"BzSecZW5"));
}

TEST_F(AnnexTest, DecliningToInsertAtTheCursorLeavesTheDocumentAsItWas) {
  Sel().TypeText(u"前\r后");
  const Text before = Doc().Content().Text();
  Host().AnswerMessageBox(word::mb::kNo);
  AddAnnex(u"规则");
  EXPECT_EQ(Doc().Content().Text(), before);
  EXPECT_FALSE(Doc().Bookmarks().Exists(u"BzSecFL6"));
  EXPECT_TRUE(itemStates.empty());
}

TEST_F(AnnexTest, AFailingOkEndsTheBusyBracketClosesTheDialogAndSaysSo) {
  BuildMarkedStandard();
  failItemState = true;
  Host().AnswerMessageBox(word::mb::kOk);
  AddAnnex(u"规则");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
  // The document stays as far as the insertion got.
  EXPECT_EQ(AnnexNumbers(), std::vector<Text>{u"附　录　A"});
}

TEST_F(AnnexTest, TheCountStopsAtTwentyFiveSoThatTheLettersEndAtZ) {
  styles::DefineAnnexStyles(app);
  for (int i = 0; i < 27; ++i) Sel().TypeText(u"附录\r");
  Doc().Content().SetStyle(u"附录标题");
  Doc().Bookmarks().Add(u"BzSecFL6", Doc().Content());
  EXPECT_EQ(CountAnnexes(Doc()), 25);
  EXPECT_EQ(OpenDialog().Controls<word::TextBox>(u"TextBox2").Text(), u"Z");
}

}  // namespace
}  // namespace structure
