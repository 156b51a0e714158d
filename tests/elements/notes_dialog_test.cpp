#include "elements/notes_dialog.h"

#include <gtest/gtest.h>

#include "element_fixture.h"
#include "styles/definers.h"
#include "word/model/list_galleries.h"
#include "word/model/units.h"

namespace elements {
namespace {

using word::Text;

class NotesTest : public testing::ElementTest {
 protected:
  // Chooses the option and OK; true when the dialog closed.
  bool UseDialog(const char16_t* option) {
    auto& dialog = Open<frmZu>();
    dialog.Controls<word::OptionButton>(option).SetValue(true);
    dialog.cmdOk_Click();
    return !dialog.Loaded();
  }
};

TEST_F(NotesTest, SingleNewAndContinuedNotes) {
  styles::DefineZuLabelStyle(app);
  styles::DefineZuNumStyle(app);
  Write({u"单个注", u"甲", u"乙", u"丙", u"丁"});
  SelectParagraphs(1, 1);
  UseDialog(u"Opt1");
  SelectParagraphs(2, 3);
  UseDialog(u"Opt2");
  SelectParagraphs(4, 4);
  UseDialog(u"Opt3");
  SelectParagraphs(5, 5);
  EXPECT_TRUE(UseDialog(u"Opt2"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(StyleOf(1), kSingleNoteStyle);
  EXPECT_EQ(StyleOf(2), kNumberedNoteStyle);
  const Text expected[] = {u"注：", u"注 1：", u"注 2：", u"注 3：", u"注 1："};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(ListStringOf(i), expected[i - 1]) << i;

  word::ListLevel numbered = DocumentLevel(2);
  EXPECT_EQ(numbered.NumberFormat(), u"注 %1：");
  EXPECT_FLOAT_EQ(numbered.TextPosition(), word::MillimetersToPoints(17.1F));
  EXPECT_FLOAT_EQ(numbered.NumberPosition(), word::MillimetersToPoints(7.5F));
  EXPECT_FLOAT_EQ(DocumentLevel(1).TextPosition(), word::MillimetersToPoints(13.9F));
  EXPECT_FALSE(GalleryModified(kSingleNoteTemplate));
  EXPECT_FALSE(GalleryModified(kNoteNumberingTemplate));
}

TEST_F(NotesTest, AMissingStyleIsReportedOnceThenDefinedAndApplied) {
  Write({u"甲"});
  SelectParagraphs(1, 1);
  Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_TRUE(UseDialog(u"Opt2"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), u"5834");
  EXPECT_EQ(StyleOf(1), kNumberedNoteStyle);
  EXPECT_EQ(ListStringOf(1), u"注 1：");
}

TEST_F(NotesTest, CancelLeavesTheDocumentAlone) {
  Write({u"甲"});
  auto& dialog = Open<frmZu>();
  dialog.Controls(u"CmdCancel").UserClick();
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(ListStringOf(1), u"");
  EXPECT_FALSE(GalleryModified(kNoteNumberingTemplate));
}

}  // namespace
}  // namespace elements
