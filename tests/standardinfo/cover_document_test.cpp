// The cover built into a document, its removal before a rebuild and the
// back-cover number.
#include <gtest/gtest.h>

#include "standardinfo/cover_assembly.h"
#include "standardinfo/cover_layout.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/frames.h"
#include "word/model/model_data.h"
#include "word/shell/platform.h"
#include "word/model/shapes.h"
#include "word/model/units.h"

namespace {

using standardinfo::CoverArgs;
using word::Text;

// Gives every optional cover field a value, so each piece of the cover has text. Other tests start
// from this and blank single fields.
CoverArgs FullCover() {
  CoverArgs a;
  a.mark = u"HW";
  a.ccsCode = u"A01";
  a.hasFilingNumber = true;
  a.filingNumber = u"12345-2024";
  a.icsCode = u"01.040.01";
  a.enterpriseName = u"华威电子有限公司";
  a.number = u"Q/HWT 001.1─2024";
  a.replacedNumbers = u"Q/HWT 001─2010";
  a.adoption = u"ISO 2859-1,IDT";
  // The \v is a manual line break inside the name paragraph, the form ConvertLineBreaks produces.
  a.name = u"电子元器件\v检验规则";
  a.englishName = u"Inspection rules";
  a.issueDate = u"2024-05-17";
  a.implementDate = u"2024-06-01";
  return a;
}

class CoverTest : public ::testing::Test {
 protected:
  // Each test starts with one new document, which is also the active one.
  CoverTest() { app.Documents().Add(); }
  word::Document& Doc() { return app.ActiveDocument(); }
  Text Marked(const char16_t* name) { return Doc().Bookmarks().Item(name).Range().Text(); }
  // Walks the shapes from 1 to Count, because the collection is indexed from one.
  int CountShapes(int type) {
    word::Shapes shapes(&Doc());
    int n = 0;
    for (int i = 1; i <= shapes.Count(); ++i) n += shapes(i).Type() == type;
    return n;
  }
  word::Application app;
};

TEST_F(CoverTest, PlacesEveryPieceWithItsTextAndBookmark) {
  standardinfo::InsertCoverContent(app, Doc(), FullCover());
  EXPECT_EQ(Marked(u"QBzFmBj"), u"HW\r");
  // The ICS code gets an ICS prefix, and the class code gets a blank after its letter, so A01
  // becomes A 01. The filing number follows its label.
  EXPECT_EQ(Marked(u"QBzFmIcs"), u"ICS 01.040.01\rA 01\r备案号：12345-2024\r");
  // The heading and publisher-name pieces are the only ones here without a trailing paragraph
  // mark.
  EXPECT_EQ(Marked(u"QBzFmQYMC"), u"华威电子有限公司企业标准");
  // The replaced number gets its own line after 代替.
  EXPECT_EQ(Marked(u"QBzFmBh"), u"Q/HWT 001.1─2024\r代替Q/HWT 001─2010\r");
  EXPECT_EQ(Marked(u"QBzFmBzName"), u"电子元器件\v检验规则\rInspection rules\r(ISO 2859-1,IDT)\r");
  EXPECT_EQ(Marked(u"QBzFmFbRq"), u"2024-05-17发布\r");
  EXPECT_EQ(Marked(u"QBzFmSsRq"), u"2024-06-01实施\r");
  EXPECT_EQ(Marked(u"QBzFmFBMC"), u"华威电子有限公司");
  EXPECT_EQ(Marked(u"QBzFmBzFbName"), u"华威电子有限公司 发 布\r");
  EXPECT_EQ(word::Frames(&Doc()).Count(), 2);
  // Six shapes of type 17 and two of type 9 are expected. The loop below checks only the type-9
  // ones.
  EXPECT_EQ(CountShapes(17), 6);
  EXPECT_EQ(CountShapes(9), 2);
  // The rules lie where their position says, end to end.
  word::Shapes shapes(&Doc());
  for (int i = 1; i <= shapes.Count(); ++i) {
    if (shapes(i).Type() != 9) continue;
    // Each rule spans 170 mm between its end points and starts at its own left edge.
    EXPECT_FLOAT_EQ(shapes(i).Data()->x2 - shapes(i).Data()->x1, word::MillimetersToPoints(170));
    EXPECT_FLOAT_EQ(shapes(i).Data()->x1, shapes(i).Left());
  }
  // The section bookmark covers the whole first section.
  auto cover = Doc().Sections()(1).Range();
  auto marked = Doc().Bookmarks().Item(u"BzSecFM1").Range();
  // The bookmark's start and end must equal the first section's range exactly.
  EXPECT_EQ(marked.Start(), cover.Start());
  EXPECT_EQ(marked.End(), cover.End());
}

TEST_F(CoverTest, ScalesTheWholeHeadingByTheNameAloneAndTheDatesFaceEachOther) {
  CoverArgs a = FullCover();
  // A name of 24 characters scales the heading to 68 and the publisher name to 96, the values the
  // scaling table gives for that length. The font size stays at 25.
  a.enterpriseName = Text(24, u'华');
  standardinfo::InsertCoverContent(app, Doc(), a);
  auto heading = Doc().Bookmarks().Item(u"QBzFmQYMC").Range();
  EXPECT_EQ(heading.Font().Scaling(), 68);
  EXPECT_EQ(heading.Font().Size(), 25.0f);
  EXPECT_EQ(Doc().Bookmarks().Item(u"QBzFmFBMC").Range().Font().Scaling(), 96);
  // Alignment 0 for the issue date and 2 for the implement date put them at opposite sides.
  EXPECT_EQ(Doc().Bookmarks().Item(u"QBzFmFbRq").Range().ParagraphFormat().Alignment(), 0);
  EXPECT_EQ(Doc().Bookmarks().Item(u"QBzFmSsRq").Range().ParagraphFormat().Alignment(), 2);
  // Each line in its own size, the one set last before typing.
  auto mark = Doc().Bookmarks().Item(u"QBzFmBj").Range();
  // The bookmark ends with the paragraph mark; dropping it measures the typed mark at 48 pt.
  mark.SetEnd(mark.End() - 1);
  EXPECT_EQ(mark.Font().Size(), 48.0f);
  auto name = Doc().Bookmarks().Item(u"QBzFmBzName").Range().Paragraphs();
  EXPECT_EQ(name(1).Range().Font().Size(), 26.0f);
  EXPECT_EQ(name(2).Range().Font().Size(), 14.0f);
  EXPECT_EQ(name(2).Format().SpaceBefore(), 17.5f);
  EXPECT_EQ(Doc().Bookmarks().Item(u"QBzFmFbRq").Range().Font().Size(), 14.0f);
  auto number = Doc().Bookmarks().Item(u"QBzFmBh").Range().Paragraphs();
  // With a replaced number, the number paragraph gets 15 pt before it. Without one it gets 20.8,
  // as the next test shows.
  EXPECT_EQ(number(1).Format().SpaceBefore(), 15.0f);
  EXPECT_EQ(number(2).Font().NameFarEast(), u"宋体");
}

TEST_F(CoverTest, LeavesOutWhatTheFieldsDoNotGive) {
  CoverArgs a = FullCover();
  // A blank ICS code and an empty class code leave a single blank line. An unticked filing box
  // drops the filing line even though filingNumber has text.
  a.icsCode = u"   ";
  a.ccsCode = u"";
  a.hasFilingNumber = false;
  a.filingNumber = u"ignored";
  a.replacedNumbers = u"";
  a.englishName = u"  ";
  a.adoption = u"ISO 2859-1,IDT";
  standardinfo::InsertCoverContent(app, Doc(), a);
  EXPECT_EQ(Marked(u"QBzFmIcs"), u" \r");
  auto number = Doc().Bookmarks().Item(u"QBzFmBh").Range();
  EXPECT_EQ(number.Text(), u"Q/HWT 001.1─2024\r");
  // With no replacement line, the number takes 20.8 pt before it instead of 15.
  EXPECT_EQ(number.ParagraphFormat().SpaceBefore(), 20.8f);
  // No English name: the adoption line follows the name directly.
  EXPECT_EQ(Marked(u"QBzFmBzName"), u"电子元器件\v检验规则\r(ISO 2859-1,IDT)\r");
}

TEST_F(CoverTest, FilingLineStandsAloneWhenTickedWithoutANumber) {
  CoverArgs a = FullCover();
  // The empty ICS code drops its line while the class code remains. The ticked box still writes
  // the filing label with nothing after it.
  a.icsCode = u"";
  a.filingNumber = u"";
  standardinfo::InsertCoverContent(app, Doc(), a);
  EXPECT_EQ(Marked(u"QBzFmIcs"), u"A 01\r备案号：\r");
}

TEST_F(CoverTest, RebuildKeepsTheUsersOwnPiecesAndLeavesOneSetOfCoverPieces) {
  // The user's logo (a picture box) and a framed note on the cover.
  Doc().Range(0, 0).Select();
  // A textbox and a frame of the user's own are added before the first build.
  word::Shape logo = word::Shapes(&Doc()).AddTextbox(1, 10, 10, 50, 50);
  logo.TextFrame().TextRange().InsertAfter(u"LOGO");
  Doc().Range(0, 0).Select();
  word::Frames(&Doc()).Add(Doc().Range(0, 0)).Range().InsertBefore(u"用户注");
  // Deleting and inserting twice must leave exactly one cover's pieces on top of the user's own.
  for (int round = 0; round < 2; ++round) {
    Doc().Sections()(1).Range().Select();
    standardinfo::DeleteCoverContent(app);
    standardinfo::InsertCoverContent(app, Doc(), FullCover());
  }
  // The cover's six type-17 shapes plus the user's textbox give 7. Its two frames plus the user's
  // frame give 3.
  EXPECT_EQ(CountShapes(17), 7);
  EXPECT_EQ(CountShapes(9), 2);
  EXPECT_EQ(word::Frames(&Doc()).Count(), 3);
  EXPECT_EQ(logo.TextFrame().TextRange().Text(), u"LOGO\r");
  int coverSections = 0;
  // Counting by name, rather than looking the bookmark up with Item, shows that a rebuild adds no
  // second BzSecFM1.
  for (auto& b : Doc().Bookmarks().All()) coverSections += b.Name() == u"BzSecFM1";
  EXPECT_EQ(coverSections, 1);
  EXPECT_EQ(Marked(u"QBzFmQYMC"), u"华威电子有限公司企业标准");
}

TEST_F(CoverTest, BackCoverNumberRunsUpInAFrameUnderItsBookmark) {
  // DWBzFd marks where the back-cover number goes.
  Doc().Bookmarks().Add(u"DWBzFd", Doc().Range(0, 1));
  standardinfo::WriteBackCoverNumber(app, u"Q/HWT 001.1─2024");
  auto number = Doc().Bookmarks().Item(u"QBzFdbzh").Range();
  EXPECT_EQ(number.Text(), u"Q/HWT 001.1─2024\r");
  ASSERT_EQ(number.Frames().Count(), 1);
  auto frame = number.Frames()(1);
  // The frame sits 196 mm across, with relative position 1 and a locked anchor. Its text
  // orientation, 2, is read through the selection.
  EXPECT_FLOAT_EQ(frame.HorizontalPosition(), word::MillimetersToPoints(196));
  EXPECT_EQ(frame.RelativeHorizontalPosition(), 1);
  EXPECT_TRUE(frame.LockAnchor());
  number.Select();
  EXPECT_EQ(app.Selection().Orientation(), 2);
  EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
}

TEST_F(CoverTest, BackCoverNumberWithoutItsPlaceIsReportedAndWrittenNowhere) {
  Doc().Range(0, 0).InsertAfter(u"用户的正文");
  Doc().Range(2, 2).Select();
  // The answer for the expected box is queued before the call that shows it.
  app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  standardinfo::WriteBackCoverNumber(app, u"Q/HWT 001─2024");
  ASSERT_EQ(app.Platform().Host().MessageBoxes().size(), 1u);
  // Without DWBzFd, exactly one box is shown, its prompt starting with 5941. The document text and
  // the frame count stay as they were.
  EXPECT_EQ(app.Platform().Host().MessageBoxes()[0].prompt.substr(0, 4), u"5941");
  EXPECT_EQ(Doc().Range().Text(), u"用户的正文\r");
  EXPECT_EQ(word::Frames(&Doc()).Count(), 0);
}

}  // namespace
