#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "marked_standard.h"
#include "structure/annex_dialog.h"
#include "structure/annex_heading.h"
#include "structure/end_line.h"
#include "structure/parts.h"
#include "word/model/bookmarks.h"
#include "word/model/captions.h"
#include "word/model/fields.h"
#include "word/shell/forms/forms.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/toc.h"
#include "word/system/system.h"
#include "styles/definers.h"
#include "tests/common/rendered_pages.h"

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
  Text TitleOf(const Text& bookmark) { return TitleOf(ParagraphAt(bookmark).Previous()); }
  static Text TitleOf(const word::Paragraph& heading) {
    Text t = heading.Range().Text();
    return t.substr(t.rfind(kBreak) + 1, t.size() - t.rfind(kBreak) - 2);
  }
  // The heading of the annex that now has the letter.
  word::Paragraph HeadingOf(char16_t letter) {
    word::Paragraphs list = Doc().Content().ListParagraphs();
    for (int i = 1; i <= list.Count(); ++i)
      if (list.Item(i).Range().ListFormat().ListString() == Text(u"附　录　") + letter) return list.Item(i);
    ADD_FAILURE() << "no annex " << static_cast<char>(letter);
    return Doc().Paragraphs().Item(1);
  }
  Text TitleOfAnnex(char16_t letter) { return TitleOf(HeadingOf(letter)); }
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

// A page put in front of the body at the cursor leaves the body's bookmark
// over that page and the body: the annexes still go behind the body's own
// section, and the end line follows them there.
TEST_F(AnnexTest, TheFirstAnnexGoesBehindTheLastSectionOfTheBodysBookmark) {
  BuildMarkedStandard();
  PartText(Doc()).Select();
  Sel().Collapse(word::wd::kCollapseEnd);
  InsertLastLine(m);
  const word::Range foreword = Doc().Sections().Item(2).Range();
  Doc().Bookmarks().Add(u"BzSecZW5", Doc().Range(foreword.Start(), Bookmark(u"BzSecZW5").End()));
  const int sections = Doc().Sections().Count();
  AddAnnex(u"规则");

  EXPECT_EQ(Doc().Sections().Count(), sections + 1);
  EXPECT_TRUE(Bookmark(u"BzSecQY3").IsEqual(Doc().Sections().Item(2).Range()));
  const word::Range body = Doc().Sections().Item(3).Range();
  EXPECT_TRUE(Bookmark(u"BzSecZW5").IsEqual(body));
  EXPECT_NE(body.Text().find(u"正文"), Text::npos);
  const word::Range annexes = Bookmark(u"BzSecFL6");
  EXPECT_TRUE(annexes.IsEqual(Doc().Sections().Item(4).Range()));
  EXPECT_TRUE(Bookmark(u"DWFLA").InRange(annexes));
  EXPECT_TRUE(Bookmark(u"XBzLastLine").InRange(annexes));
  EXPECT_EQ(Doc().Tables().Count(), 1);
  EXPECT_TRUE(Boxes().empty());
}

// The annexes' bookmark stretched over the section in front of them, as a
// page put in front of them at the cursor leaves it: a later annex, appended
// or put in front of annex A, still goes into the annexes' own section.
TEST_F(AnnexTest, LaterAnnexesGoIntoTheLastSectionOfTheAnnexesBookmark) {
  struct Case {
    const char16_t* letter;
    std::vector<Text> titles;  // of annexes A and B
    std::vector<Text> bookmarks;
  };
  const Case cases[] = {
      {u"", {u"甲", u"新"}, {u"DWFLA", u"DWFLB"}},  // appended
      {u"A", {u"新", u"甲"}, {u"DWFLA"}},           // in front of annex A: its bookmark moves to the new one
  };
  for (const auto& [letter, titles, bookmarks] : cases) {
    SCOPED_TRACE(word::ToUtf8(letter));
    while (app.Documents().Count() > 0) app.Documents().Item(1).Close();
    app.Documents().Add();
    BuildMarkedStandard();
    AddAnnex(u"甲");
    const word::Range body = Doc().Sections().Item(3).Range();
    const Text bodyText = body.Text();
    Doc().Bookmarks().Add(u"BzSecFL6", Doc().Range(body.Start(), Bookmark(u"BzSecFL6").End()));
    AddAnnex(u"新", letter);

    EXPECT_EQ(Doc().Sections().Item(3).Range().Text(), bodyText);
    const word::Range annexes = Doc().Sections().Item(4).Range();
    EXPECT_TRUE(Bookmark(u"BzSecFL6").IsEqual(annexes));
    EXPECT_EQ(AnnexNumbers(), (std::vector<Text>{u"附　录　A", u"附　录　B"}));
    EXPECT_EQ(TitleOfAnnex(u'A'), titles[0]);
    EXPECT_EQ(TitleOfAnnex(u'B'), titles[1]);
    EXPECT_EQ(TitleOf(u"DWFLA"), titles[0]);
    EXPECT_EQ(Doc().Bookmarks().Exists(u"DWFLB"), bookmarks.size() == 2);
    for (const Text& name : bookmarks) EXPECT_TRUE(Bookmark(name).InRange(annexes));
  }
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

// The later annexes take the next letters; their position bookmarks keep
// their names: the new annex takes the bookmark of its letter from the annex
// that had it, which is left without one, and nothing renames the others.
TEST_F(AnnexTest, AnAnnexInsertedInFrontMovesTheLaterLettersAndOnlyItsLettersBookmark) {
  BuildMarkedStandard();
  AddAnnex(u"甲");
  AddAnnex(u"乙");
  AddAnnex(u"新", u"A");
  EXPECT_EQ(AnnexNumbers(), (std::vector<Text>{u"附　录　A", u"附　录　B", u"附　录　C"}));
  EXPECT_EQ(TitleOfAnnex(u'B'), u"甲");
  EXPECT_EQ(TitleOfAnnex(u'C'), u"乙");
  EXPECT_EQ(TitleOf(u"DWFLA"), u"新");
  EXPECT_EQ(TitleOf(u"DWFLB"), u"乙");
  EXPECT_FALSE(Doc().Bookmarks().Exists(u"DWFLC"));
  // Each annex begins a page: the new one by the section, the old A by a break.
  EXPECT_EQ(HeadingOf(u'B').Range().Text()[0], kPageBreak);
  EXPECT_TRUE(Bookmark(u"BzSecFL6").IsEqual(Doc().Sections().Item(4).Range()));
}

// The dialog's OK updates the fields of the main text, and with them its
// tables of contents: an annex put in front of annex A shows there at once,
// and the annexes after it under their new letters.
TEST_F(AnnexTest, AnAnnexInsertedInFrontShowsInTheContentsAtOnce) {
  BuildMarkedStandard();
  AddAnnex(u"甲");
  AddAnnex(u"乙");
  Doc().TablesOfContents().Add(Doc().Range(0, 0), u"附录标题,1", false);
  AddAnnex(u"新", u"A");
  const Text contents = Doc().TablesOfContents().Item(1).Range().Text();
  for (const char16_t* entry : {u"附　录　A\v（规范性附录）\v新", u"附　录　B\v（规范性附录）\v甲",
                                u"附　录　C\v（规范性附录）\v乙"}) {
    EXPECT_NE(contents.find(entry), Text::npos) << word::ToUtf8(contents);
  }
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
  EXPECT_EQ(TitleOfAnnex(u'C'), u"乙");
  auto beginsAPage = [this](char16_t letter) { return HeadingOf(letter).Range().Text()[0] == kPageBreak; };
  EXPECT_EQ(beginsAPage(u'B'), GetParam().newTakesTheBreak);
  EXPECT_EQ(beginsAPage(u'C'), !GetParam().newTakesTheBreak);
}

INSTANTIATE_TEST_SUITE_P(Options, AnnexRunOnTest,
                         ::testing::Values(RunOnCase{u"OptionButton2", false}, RunOnCase{u"OptionButton3", true}));

// Every placement of a new annex among annexes A (first in its section), B
// (on a new page), C (run on) and D (on a new page), and after them.
struct PlacementCase {
  const char16_t* letter;
  const char16_t* option;
  // Each heading afterwards: P begins a page, R runs on.
  const char* pages;
};

class AnnexPlacementTest : public AnnexTest {
 protected:
  // A blank document in place of every open one.
  void Reset() {
    while (app.Documents().Count() > 0) app.Documents().Item(1).Close();
    app.Documents().Add();
    itemStates.clear();
  }
  // A caption of the annex figures at the cursor, numbered as the annex
  // captions number themselves.
  void TypeCaption() {
    Sel().TypeText(u"图 ");
    Doc().Fields().Add(Sel().Range(), -1, u"SEQ 附录 \\* ALPHABETIC\\c");
    Sel().TypeText(u".");
    Doc().Fields().Add(Sel().Range(), -1, u"SEQ 附录图");
  }
  // Per heading: whether it begins a page, its own fields, and the caption
  // that follows it, as "P|code;code;code|图 A.1".
  static std::vector<std::string> Annexes(word::Document& doc) {
    std::vector<std::string> out;
    const word::Range section = doc.Bookmarks().Item(u"BzSecFL6").Range();
    for (int i = 1; i <= doc.Paragraphs().Count(); ++i) {
      word::Paragraph p = doc.Paragraphs().Item(i);
      if (p.Style().NameLocal() != u"附录标题") continue;
      const word::Range heading = p.Range();
      std::string line = heading.Start() == section.Start() || heading.Text()[0] == kPageBreak ? "P|" : "R|";
      for (const word::Field& f : heading.Fields().All()) line += word::ToUtf8(f.Code()) + ";";
      Text caption = p.Next().Range().Text();
      line += "|" + word::ToUtf8(caption.substr(0, caption.size() - 1));
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(AnnexPlacementTest, EachHeadingKeepsItsOwnFieldsAndEachAnnexNumbersItsCaptions) {
  const PlacementCase cases[] = {
      {u"A", u"OptionButton1", "PPPRP"}, {u"A", u"OptionButton3", "PRPRP"},
      {u"B", u"OptionButton1", "PPPRP"}, {u"B", u"OptionButton2", "PRPRP"}, {u"B", u"OptionButton3", "PPRRP"},
      {u"C", u"OptionButton1", "PPPRP"}, {u"C", u"OptionButton2", "PPRRP"}, {u"C", u"OptionButton3", "PPRRP"},
      {u"D", u"OptionButton1", "PPRPP"}, {u"D", u"OptionButton2", "PPRRP"}, {u"D", u"OptionButton3", "PPRPR"},
      {u"E", u"OptionButton1", "PPRPP"}, {u"E", u"OptionButton2", "PPRPR"},
  };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tesmara-annex-placements-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string fields;
  for (const char16_t* code : kAnnexSequenceFields) fields += word::ToUtf8(code) + ";";
  std::vector<std::filesystem::path> files;
  for (const PlacementCase& c : cases) {
    const std::string name = word::ToUtf8(c.letter) + word::ToUtf8(Text(c.option).substr(12));
    SCOPED_TRACE(name);
    Reset();
    BuildMarkedStandard();
    const char16_t* existing[] = {u"OptionButton1", u"OptionButton1", u"OptionButton2", u"OptionButton1"};
    for (const char16_t* option : existing) {
      AddAnnex(u"旧", u"", option);
      TypeCaption();
    }
    AddAnnex(u"新", c.letter, c.option);
    TypeCaption();
    Doc().Fields().Update();
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i)
      expected.push_back(std::string(1, c.pages[i]) + "|" + fields + "|图 " + std::string(1, char('A' + i)) + ".1");
    EXPECT_EQ(Annexes(Doc()), expected);
    EXPECT_TRUE(Boxes().empty());

    files.push_back(folder / (name + ".docx"));
    Doc().SaveAs(word::FromUtf8(files.back().string()));
    word::Document& saved = app.Documents().Open(word::FromUtf8(files.back().string()));
    EXPECT_EQ(Annexes(saved), expected);
    saved.Close();
  }

  // As the office suite lays them out (all in one start of it): the captions
  // in their annexes' order, each annex on the page the break or its run-on
  // gives it.
  const std::vector<std::vector<std::string>> rendered = testing_support::RenderedPagesOfEach(files, folder / "pages");
  for (std::size_t k = 0; k < rendered.size(); ++k) {
    const PlacementCase& c = cases[k];
    const std::vector<std::string>& pages = rendered[k];
    SCOPED_TRACE(files[k].stem().string());
    std::vector<std::size_t> pageOf;
    for (int i = 0; i < 5; ++i) {
      const std::string caption = "图 " + std::string(1, char('A' + i)) + ".1";
      std::size_t found = pages.size();
      for (std::size_t p = 0; p < pages.size() && found == pages.size(); ++p)
        if (pages[p].find(caption) != std::string::npos) found = p;
      ASSERT_LT(found, pages.size()) << caption;
      pageOf.push_back(found);
    }
    for (int i = 1; i < 5; ++i)
      EXPECT_EQ(pageOf[static_cast<std::size_t>(i)] > pageOf[static_cast<std::size_t>(i - 1)], c.pages[i] == 'P')
          << "annex " << char('A' + i);
    for (const std::string& page : pages) EXPECT_EQ(page.find("0."), std::string::npos) << page;
  }
  std::filesystem::remove_all(folder);
}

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
