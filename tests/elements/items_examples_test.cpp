// List items, examples and figure/table footnotes through their dialogs.
#include <gtest/gtest.h>

#include "element_fixture.h"
#include "elements/examples_dialog.h"
#include "elements/figure_footnotes.h"
#include "elements/list_items.h"
#include "styles/definers.h"
#include "word/model/list_galleries.h"
#include "word/model/units.h"

namespace elements {
namespace {

using word::Text;

class ItemsTest : public testing::ElementTest {
 protected:
  // Chooses the option on the paragraphs from..to and presses the dialog's
  // OK button; true when the dialog closed.
  template <class Dialog>
  bool Use(const char16_t* option, int from, int to, const char16_t* ok = u"cmdOk") {
    SelectParagraphs(from, to);
    auto& dialog = Open<Dialog>();
    dialog.template Controls<word::OptionButton>(option).SetValue(true);
    dialog.Controls(ok).UserClick();
    return !dialog.Loaded();
  }
};

TEST_F(ItemsTest, ListItemsOfEveryKindAndTheirContinuations) {
  for (auto define : {styles::DefineLxDashStyle, styles::DefineLxLetterStyle, styles::DefineLx2NumStyle})
    define(app);
  Write({u"破折号", u"甲", u"乙", u"一", u"二", u"丙", u"三", u"丁"});
  EXPECT_TRUE(Use<frmLX>(u"Opt1", 1, 1));
  EXPECT_TRUE(Use<frmLX>(u"Opt3", 2, 3));
  EXPECT_TRUE(Use<frmLX>(u"OptT1", 4, 5));
  EXPECT_TRUE(Use<frmLX>(u"Opt4", 6, 6));
  EXPECT_TRUE(Use<frmLX>(u"OptT2", 7, 7));
  EXPECT_TRUE(Use<frmLX>(u"Opt3", 8, 8));
  EXPECT_TRUE(Boxes().empty());
  const struct {
    const char16_t* style;
    const char16_t* list;
  } expected[] = {{u"列项—", u"──"},   {u"列项a", u"a） "},   {u"列项a", u"b） "},  {u"二列项1", u"1） "},
                  {u"二列项1", u"2） "}, {u"列项a", u"c） "},   {u"二列项1", u"3） "}, {u"列项a", u"a） "}};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(StyleOf(i), expected[i - 1].style) << i;
    EXPECT_EQ(ListStringOf(i), expected[i - 1].list) << i;
  }
  EXPECT_EQ(DocumentLevel(2).NumberStyle(), 4);
  EXPECT_FLOAT_EQ(DocumentLevel(2).NumberPosition(), word::MillimetersToPoints(7.5F));
  EXPECT_FLOAT_EQ(DocumentLevel(4).TextPosition(), word::MillimetersToPoints(22.5F));
  EXPECT_FALSE(GalleryModified(kLetterItemTemplate));
  EXPECT_FALSE(GalleryModified(kDigitItemTemplate));
}

TEST_F(ItemsTest, AMissingItemStyleIsReportedOnceThenDefined) {
  Write({u"甲"});
  Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_TRUE(Use<frmLX>(u"Opt3", 1, 1));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"5834");
  EXPECT_EQ(StyleOf(1), u"列项a");
  EXPECT_EQ(ListStringOf(1), u"a） ");
}

TEST_F(ItemsTest, ExamplesSingleNumberedAndOnALineOfTheirOwn) {
  styles::DefineSLLabelStyle(app);
  styles::DefineSLNumStyle(app);
  Write({u"单个", u"一", u"二", u"三"});
  EXPECT_TRUE(Use<frmSL>(u"Opt1", 1, 1, u"cmdFinish"));
  EXPECT_TRUE(Use<frmSL>(u"Opt2", 2, 2, u"cmdFinish"));
  EXPECT_TRUE(Use<frmSL>(u"Opt3", 3, 3, u"cmdFinish"));
  EXPECT_TRUE(Use<frmSL>(u"Opt2", 4, 4, u"cmdFinish"));
  EXPECT_TRUE(Boxes().empty());
  const Text expected[] = {u"示例：", u"示例1：", u"示例2：", u"示例1："};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ListStringOf(i), expected[i - 1]) << i;
  EXPECT_EQ(StyleOf(1), kSingleExampleStyle);
  EXPECT_EQ(StyleOf(2), kNumberedExampleStyle);
}

TEST_F(ItemsTest, AnExampleOnItsOwnLineDefinesWhatIsMissing) {
  Write({u"示例正文"});
  Doc().Range(0, 0).Select();
  SelectParagraphs(1, 1);
  auto& dialog = Open<frmSL>();
  dialog.Controls<word::CheckBox>(u"CheckBox1").SetValue(true);
  Host().AnswerMessageBox(word::mb::kOk);
  Host().AnswerMessageBox(word::mb::kOk);
  dialog.Controls(u"cmdFinish").UserClick();
  EXPECT_FALSE(dialog.Loaded());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"5941");
  EXPECT_EQ(Boxes()[1].prompt.substr(0, 4), u"5834");
  EXPECT_EQ(StyleOf(1), kSingleExampleStyle);
  EXPECT_EQ(StyleOf(2), kOtherParaStyle);
}

// 示例： cannot be defined where 段, which it follows, is missing: the
// definer's failure is reported like a step's, and the dialog and the busy
// state end.
TEST_F(ItemsTest, AFailingStyleDefinitionIsReportedAndTheDialogCloses) {
  app.Documents().Add();
  Write({u"示例正文"});
  Host().AnswerMessageBox(word::mb::kOk);
  Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_TRUE(Use<frmSL>(u"Opt1", 1, 1, u"cmdFinish"));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"5941");
  EXPECT_EQ(Boxes()[1].prompt.substr(0, 4), u"5834");
  EXPECT_TRUE(app.Platform().ScreenUpdating());
}

// Without a document the example's first step fails: its 4248 is reported,
// the command stops and the dialog stays for the user to cancel.
TEST_F(ItemsTest, WithoutADocumentTheExampleDialogReportsAndStays) {
  Doc().Close();
  auto& dialog = Open<frmSL>();
  Host().AnswerMessageBox(word::mb::kOk);
  dialog.Controls(u"cmdFinish").UserClick();
  EXPECT_TRUE(dialog.Loaded());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"4248");
  EXPECT_TRUE(app.Platform().ScreenUpdating());
  dialog.Controls(u"CmdCancel").UserClick();
  EXPECT_FALSE(dialog.Loaded());
}

TEST_F(ItemsTest, FigureFootnotesAreLetteredSuperscriptAndContinue) {
  Write({u"甲", u"乙", u"丙", u"丁"});
  Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_TRUE(Use<frmTTJZ>(u"Opt1", 1, 2));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"5941");
  EXPECT_TRUE(Use<frmTTJZ>(u"Opt2", 3, 3));
  EXPECT_TRUE(Use<frmTTJZ>(u"Opt1", 4, 4));
  const Text expected[] = {u"a   ", u"b   ", u"c   ", u"a   "};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(StyleOf(i), kFigureFootnoteStyle) << i;
    EXPECT_EQ(ListStringOf(i), expected[i - 1]) << i;
  }
  word::ListLevel level = DocumentLevel(1);
  EXPECT_EQ(level.Font().Superscript(), 1);
  EXPECT_FLOAT_EQ(level.Font().Size(), 10);
  EXPECT_FLOAT_EQ(level.TextPosition(), word::MillimetersToPoints(11.5F));
  EXPECT_FALSE(GalleryModified(kFigureFootnoteTemplate));
}

}  // namespace
}  // namespace elements
