// The standard-information dialog on a standard the wizard built: what it
// shows when it opens, what OK carries into the document, and what Cancel
// and an unchanged OK leave alone.
#include <sstream>

#include "builder_fixture.h"
#include "standardinfo/corpfrm.h"
#include "standardinfo/cover_assembly.h"
#include "standardinfo/front_matter.h"
#include "standardinfo/record_values.h"
#include "tests/common/cover_text.h"
#include "word/model/bookmarks.h"
#include "word/model/enums.h"
#include "word/model/frames.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/shapes.h"
#include "word/system/system.h"
#include "word/model/variables.h"

namespace {

using builder_test::BuilderTest;
using standardinfo::corpfrm;
using word::Text;

constexpr char16_t kBuiltNumber[] = u"Q/HWT 001.1\u25002024";

class InfoDialogTest : public BuilderTest {
 protected:
  // The standard the wizard builds from FillPart, active and unsaved.
  word::Document& Build() {
    FillPart();
    built = F().Values();
    Wizard().cmdFinish_Click();
    Host().ClearAnswers();
    return app.ActiveDocument();
  }
  corpfrm& Dialog() { return app.Platform().Forms().Get<corpfrm>(); }
  standardinfo::InfoFields& D() { return Dialog().Fields(); }
  bool DialogLoaded() { return app.Platform().Forms().IsLoaded<corpfrm>(); }
  Text Variable(const char16_t* name) { return app.ActiveDocument().Variables().Item(name).Value(); }
  Text Marked(const char16_t* name) { return app.ActiveDocument().Bookmarks().Item(name).Range().Text(); }

  Text CoverText() { return testing_support::CoverText(app.ActiveDocument()); }
  int CoverPieces() {
    word::Range cover = app.ActiveDocument().Sections()(1).Range();
    return cover.Frames().Count() + cover.ShapeRange().Count();
  }

  // What a reader sees of the document: every story's text, the bookmarks
  // with their spans, the variables, frames and the mirror margins.
  std::string Snapshot() {
    word::Document& d = app.ActiveDocument();
    std::ostringstream s;
    s << word::ToUtf8(d.Content().Text()) << '\n' << CoverPieces() << " pieces\n";
    for (int i = 1; i <= d.Sections().Count(); ++i) {
      for (int index : {word::wd::kHeaderFooterPrimary, word::wd::kHeaderFooterEvenPages}) {
        s << "header " << i << ':' << word::ToUtf8(d.Sections()(i).Headers().Item(index).Range().Text()) << '\n';
        s << "footer " << i << ':' << d.Sections()(i).Footers().Item(index).PageNumbers().Count() << '\n';
      }
    }
    for (const word::Bookmark& b : d.Bookmarks().All())
      s << word::ToUtf8(b.Name()) << ' ' << b.Start() << '-' << b.End() << '\n';
    for (int i = 1; i <= d.Variables().Count(); ++i)
      s << word::ToUtf8(d.Variables().Item(i).Name()) << '=' << word::ToUtf8(d.Variables().Item(i).Value()) << '\n';
    s << "mirror " << d.Sections()(1).PageSetup().MirrorMargins() << '\n';
    return s.str();
  }

  std::vector<standardinfo::Variable> RecordOf(const standardinfo::InfoFieldValues& v) {
    return standardinfo::ComposeRecord(v, standardinfo::WriterOrder::InfoDialog);
  }

  standardinfo::InfoFieldValues built;
};

TEST_F(InfoDialogTest, OpensWithTheStoredValuesInEveryBox) {
  Build();
  word::Range cursor = app.ActiveDocument().Range(5, 5);
  cursor.Select();
  corpfrm& d = Dialog();
  EXPECT_EQ(d.Caption(), u"Tesmara");
  EXPECT_EQ(d.Controls(u"qbzJgmctext").Caption(), u"华威电子有限公司企业标准 ");
  EXPECT_EQ(RecordOf(D().Values()), RecordOf(built));
  EXPECT_EQ(D().Textbzh.Text(), kBuiltNumber);
  EXPECT_EQ(d.mOldNumber, kBuiltNumber);
  EXPECT_TRUE(d.mOldDoubleSided);
  EXPECT_EQ(D().TxtFbYear.Text(), u"2024");
  // The boxes that follow a tick or a degree are open for what they hold.
  EXPECT_TRUE(D().TxtBzPart.Enabled());
  EXPECT_TRUE(D().TextIso.Enabled());
  EXPECT_TRUE(D().Textbah.Enabled());
  EXPECT_TRUE(D().TextDtbzh.Enabled());
  EXPECT_FALSE(d.mInfoChanged);
  EXPECT_EQ(app.Selection().Start(), 5);
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
}

TEST_F(InfoDialogTest, OkCarriesNameNumberPrintModeAndClassIntoTheDocument) {
  word::Document& doc = Build();
  const int backCoverParagraphs = doc.Sections().Last().Range().Paragraphs().Count();
  const Text afterBackCover = doc.Sections().Last().Range().Paragraphs().Last().Range().Text();
  D().TextBzmc.SetText(u"电子元器件\r\n抽样规则");
  D().TxtBzNo.SetText(u"007");
  D().Optsingle.SetValue(true);
  D().cmbIcstext.SetListIndex(2);
  const Text ics = word::Left(D().cmbIcstext.Text(), word::InStr(D().cmbIcstext.Text(), u" ") - 1);
  const Text number = u"Q/HWT 007.1\u25002024";
  Dialog().CommandButton1_Click();

  EXPECT_TRUE(Boxes().empty()) << word::ToUtf8(Boxes().empty() ? Text() : Boxes()[0].prompt);
  EXPECT_FALSE(DialogLoaded());
  // The back cover keeps its one upward frame, the number alone in it.
  word::Range back = doc.Bookmarks().Item(standardinfo::kBackCoverNumberBookmark).Range();
  EXPECT_EQ(back.Text(), number + u"\r");
  ASSERT_EQ(back.Frames().Count(), 1);
  back.Select();
  EXPECT_EQ(app.Selection().Orientation(), 2);
  EXPECT_EQ(doc.Sections().Last().Range().Paragraphs().Count(), backCoverParagraphs);
  EXPECT_EQ(doc.Sections().Last().Range().Paragraphs().Last().Range().Text(), afterBackCover);
  // Headers with the number, single-sided: every header and page number to the right.
  for (int index : {word::wd::kHeaderFooterPrimary, word::wd::kHeaderFooterEvenPages}) {
    word::Range header = doc.Sections()(2).Headers().Item(index).Range();
    EXPECT_EQ(header.Text(), number + u"\r");
    EXPECT_EQ(header.ParagraphFormat().Alignment(), 2);
    for (int section : {2, 3}) EXPECT_EQ(doc.Sections()(section).Footers().Item(index).PageNumbers().Count(), 1);
  }
  EXPECT_EQ(doc.Sections()(1).PageSetup().MirrorMargins(), 0);
  EXPECT_EQ(doc.Sections()(3).PageSetup().MirrorMargins(), 0);
  // The cover and the body's title follow.
  const Text cover = CoverText();
  EXPECT_NE(cover.find(number), Text::npos);
  EXPECT_EQ(cover.find(kBuiltNumber), Text::npos);
  EXPECT_NE(cover.find(u"抽样规则"), Text::npos);
  EXPECT_NE(cover.find(ics), Text::npos);
  EXPECT_TRUE(doc.Bookmarks().Exists(u"BzSecFM1"));
  EXPECT_EQ(Marked(standardinfo::kBodyTitleBookmark), u"电子元器件\r抽样规则");
  EXPECT_EQ(Variable(u"ParNo"), number);
  EXPECT_EQ(Variable(u"SequenceNo"), u"007");
  EXPECT_EQ(Variable(u"ParName"), u"电子元器件\r\n抽样规则");
  EXPECT_EQ(Variable(u"DBPrint"), u"F");
  EXPECT_EQ(Variable(u"ICSSortMark"), word::Trim(D().cmbIcstext.Text()));
}

TEST_F(InfoDialogTest, CancelAfterEditsAndAnUnchangedOkLeaveTheDocumentAsItWas) {
  Build();
  const std::string before = Snapshot();
  D().TextBzmc.SetText(u"别的名称");
  D().Optsingle.SetValue(true);
  Dialog().CommandButton2_Click();
  EXPECT_FALSE(DialogLoaded());
  EXPECT_EQ(Snapshot(), before);
  Dialog().CommandButton1_Click();
  EXPECT_FALSE(DialogLoaded());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Snapshot(), before);
  // The close box writes nothing either.
  D().TxtBzNo.SetText(u"009");
  Dialog().UserClose();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(InfoDialogTest, PrintModeAloneRenumbersWithOneNumberAFooterAndLeavesTheCover) {
  word::Document& doc = Build();
  const Text cover = CoverText();
  for (bool doubleSided : {false, true}) {
    (doubleSided ? D().OptDouble : D().Optsingle).SetValue(true);
    Dialog().CommandButton1_Click();
    EXPECT_EQ(doc.Sections()(3).PageSetup().MirrorMargins(), doubleSided ? 1 : 0);
    word::Range even = doc.Sections()(2).Headers().Item(word::wd::kHeaderFooterEvenPages).Range();
    EXPECT_EQ(even.Text(), Text(kBuiltNumber) + u"\r");
    EXPECT_EQ(even.ParagraphFormat().Alignment(), doubleSided ? 0 : 2);
    for (int section : {2, 3}) {
      for (int index : {word::wd::kHeaderFooterPrimary, word::wd::kHeaderFooterEvenPages})
        EXPECT_EQ(doc.Sections()(section).Footers().Item(index).PageNumbers().Count(), 1) << section;
    }
    EXPECT_EQ(Variable(u"DBPrint"), doubleSided ? u"T" : u"F");
  }
  EXPECT_EQ(CoverText(), cover);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(InfoDialogTest, OkReportsEachFailureAndStillWritesTheRecord) {
  Build();
  services.module = nullptr;  // the headers and footers cannot be reached
  D().Optsingle.SetValue(true);
  D().TextBzmc.SetText(u"新名称");
  for (int i = 0; i < 3; ++i) Host().AnswerMessageBox(word::mb::kOk);
  Dialog().CommandButton1_Click();
  ASSERT_EQ(Boxes().size(), 3u);  // the headers, the front matter's and the body's page numbers
  for (const auto& box : Boxes()) EXPECT_TRUE(box.prompt.starts_with(u"91")) << word::ToUtf8(box.prompt);
  EXPECT_NE(CoverText().find(u"新名称"), Text::npos);
  EXPECT_EQ(Variable(u"ParName"), u"新名称");
  EXPECT_EQ(Variable(u"DBPrint"), u"F");
  EXPECT_FALSE(DialogLoaded());
}

TEST_F(InfoDialogTest, OnlyACoverThatIsThereIsRebuilt) {
  word::Document& doc = Build();
  const int pieces = CoverPieces();
  // The cover's bookmark lost, its pieces still there: it is rebuilt once, bookmark and all.
  doc.Bookmarks().Item(u"BzSecFM1").Delete();
  D().TextBzmc.SetText(u"第二个名称");
  Dialog().CommandButton1_Click();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(CoverPieces(), pieces);
  EXPECT_NE(CoverText().find(u"第二个名称"), Text::npos);
  EXPECT_TRUE(doc.Bookmarks().Exists(u"BzSecFM1"));

  // A first section without any cover piece is the user's: it is left as it is.
  doc.Bookmarks().Item(u"BzSecFM1").Range().Select();
  standardinfo::DeleteCoverContent(app);
  doc.Bookmarks().Item(u"BzSecFM1").Delete();
  doc.Range(0, 0).InsertBefore(u"用户的首页");
  const Text first = doc.Sections()(1).Range().Text();
  D().TextBzmc.SetText(u"第三个名称");
  Host().AnswerMessageBox(word::mb::kOk);
  Dialog().CommandButton1_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, standardinfo::kCoverMissing);
  EXPECT_EQ(doc.Sections()(1).Range().Text(), first);
  EXPECT_EQ(CoverPieces(), 0);
  EXPECT_EQ(Marked(standardinfo::kBodyTitleBookmark), u"第三个名称");
  EXPECT_EQ(Variable(u"ParName"), u"第三个名称");
}

// With no document open the steps that need one are passed over: OK takes the
// dates the boxes show and closes without a message.
TEST_F(InfoDialogTest, WithoutADocumentOkClosesWithoutAMessage) {
  ASSERT_EQ(app.Documents().Count(), 0);
  EXPECT_EQ(D().TxtTempFbrq.Text(), u"2001-08-01");
  for (auto [box, text] : {std::pair{&D().TextBzmc, u"名称"}, {&D().TextDh, u"Q/HWT"}, {&D().TxtBzNo, u"001"},
                           {&D().Textbj, u"Q/HWT"}}) {
    box->SetText(text);
  }
  D().CmbDr.SetListIndex(1);
  D().textfl.SetListIndex(1);
  for (int i = 0; i < 3; ++i) Host().AnswerMessageBox(word::mb::kOk);
  Dialog().CommandButton1_Click();
  for (const auto& box : Boxes()) ADD_FAILURE() << word::ToUtf8(box.prompt);
  EXPECT_FALSE(DialogLoaded());
}

TEST_F(InfoDialogTest, WithoutAValidIssueDateOkAsksForItInsteadOfAYearOfNought) {
  word::Document& doc = Build();
  doc.Variables().Item(u"IssueDate").Delete();
  const std::string before = Snapshot();
  EXPECT_EQ(D().TxtFbYear.Text(), u"");
  Host().AnswerMessageBox(word::mb::kOk);
  Dialog().CommandButton1_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, standardinfo::kIssueDateMissing);
  EXPECT_TRUE(DialogLoaded());
  EXPECT_TRUE(D().TxtFbYear.HasFocus());
  EXPECT_EQ(Snapshot(), before);

  // With the date given, the number takes its year everywhere, the cover too.
  D().SetDateBoxes(true, {u"2025", u"03", u"01"});
  Dialog().CommandButton1_Click();
  const Text number = u"Q/HWT 001.1\u25002025";
  EXPECT_EQ(Variable(u"ParNo"), number);
  EXPECT_EQ(Variable(u"IssueDate"), u"2025-03-01");
  EXPECT_EQ(Marked(standardinfo::kBackCoverNumberBookmark), number + u"\r");
  EXPECT_NE(CoverText().find(number), Text::npos);
}

}  // namespace
