// The introduction and the contents page, and deleting the contents again.
#include <gtest/gtest.h>

#include "optional_pages_fixture.h"

namespace structure {
namespace {

using testing::OptionalPagesTest;

constexpr char kCoverAndForeword[] = "BzSecFM1:\nBzSecQY3:|前    言|本标准由质量管理部提出。|\n";
constexpr char kBodyAndBack[] = "BzSecZW5:|正文一|正文二|正文三|终结线|\n封底:\n";

// Cover, foreword (odd page, own headers and footers, Roman from I), body (odd
// page, Arabic from 1), back cover.
constexpr char kBuiltNumbering[] = "next own own A+\nodd own own R1\nodd link own A1\neven own own A+\n";

TEST_F(OptionalPagesTest, TheIntroductionGoesBehindTheForewordAndGoesOnWithItsNumbers) {
  const std::string before = Numbering();
  InsertIntroductionPage(m);

  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Layout(), std::string(kCoverAndForeword) + "BzSecYY4:|引    言||\n" + kBodyAndBack);
  word::Range page = Doc().Sections().Item(3).Range();
  EXPECT_EQ(page.Paragraphs().Item(1).Range().Style().NameLocal(), u"前言标题");
  EXPECT_EQ(page.Paragraphs().Item(2).Range().Style().NameLocal(), u"段");
  EXPECT_EQ(page.Paragraphs().Item(3).Range().Style().NameLocal(), u"段");
  const int body = page.Paragraphs().Item(2).Range().Start();
  EXPECT_EQ(BookmarkAt(u"DWYY"), body);
  EXPECT_EQ(SelectionAt(), body);
  // The new section: next page, the foreword's header and Roman numbers going on.
  EXPECT_EQ(before, kBuiltNumbering);
  EXPECT_EQ(Numbering(), "next own own A+\nodd own own R1\nnext link link R+\nodd link own A1\neven own own A+\n");
  EXPECT_EQ(HeaderText(3), word::ToUtf8(testing::kNumber) + "\r");
  EXPECT_FALSE(PageItem(u"引言", u"引言1").Enabled);
  EXPECT_TRUE(PageItem(u"引言", u"引言2").Enabled);
  EXPECT_TRUE(BusyClosed());
}

TEST_F(OptionalPagesTest, WithoutTheForewordsBookmarkNoIntroductionIsInserted) {
  Doc().Bookmarks().Item(u"BzSecQY3").Delete();
  const std::string before = Layout();
  Host().AnswerMessageBox(word::mb::kOk);
  InsertIntroductionPage(m);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, u"找不到前言页标签，不能插入引言页！");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kInformation);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kOkOnly);
  EXPECT_EQ(Boxes()[0].title, u"Tesmara");
  EXPECT_EQ(Layout(), before);
  EXPECT_TRUE(BusyClosed());
}

// A second introduction would take the bookmarks from the first, which could
// then never be deleted: it is refused, and the first stays deletable.
TEST_F(OptionalPagesTest, ASecondIntroductionIsRefusedAndTheFirstStaysDeletable) {
  InsertIntroductionPage(m);
  const std::string once = Layout();
  Host().AnswerMessageBox(word::mb::kOk);
  InsertIntroductionPage(m);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, u"引言页已存在，不能再插入引言页！");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kInformation);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kOkOnly);
  EXPECT_EQ(Layout(), once);
  EXPECT_TRUE(BusyClosed());

  Host().AnswerMessageBox(word::mb::kYes);
  DeleteOptionalPage(m, OptionalPage::Introduction);
  EXPECT_EQ(Layout(), std::string(kCoverAndForeword) + kBodyAndBack);
}

class WithoutPageStylesTest : public OptionalPagesTest {
 protected:
  bool WithPageStyles() const override { return false; }
};

// Each page procedure meets its missing title style once: the user sees the
// failure, 段 and the title style are defined, and the title gets its style.
TEST_F(WithoutPageStylesTest, AMissingTitleStyleIsDefinedAndAppliedOnTheRetry) {
  const struct {
    OptionalPage page;
    void (*insert)(host::Module&);
    bool withNumber;  // the bibliography's and index's boxes show the number first
  } cases[] = {{OptionalPage::Introduction, InsertIntroductionPage, false},
               {OptionalPage::Contents, InsertContentsPage, false},
               {OptionalPage::Bibliography, InsertBibliographyPage, true}};
  const word::Text description = word::DescriptionOf(word::err::kNameMissing);
  for (const auto& c : cases) {
    const OptionalPageInfo& page = InfoOf(c.page);
    SCOPED_TRACE(word::ToUtf8(page.pageWord));
    const std::size_t before = Boxes().size();
    Host().AnswerMessageBox(word::mb::kOk);
    c.insert(m);
    ASSERT_EQ(Boxes().size(), before + 1);
    const auto& box = Boxes().back();
    EXPECT_EQ(box.prompt, c.withNumber ? word::Num(word::err::kNameMissing) + description : description);
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.buttons, word::mb::kOkOnly);
    EXPECT_EQ(box.title, u"Tesmara");
    GoToPart(Doc(), page.role);
    word::Paragraphs ps = CurrentSection(Doc()).Range().Paragraphs();
    EXPECT_EQ(ps.Item(1).Range().Style().NameLocal(), page.titleStyle);
    EXPECT_EQ(ps.Item(2).Range().Style().NameLocal(), page.bodyStyle);
  }
  EXPECT_EQ(Layout(), "BzSecFM1:\nBzSecMC2:|目    次||\nBzSecQY3:|前    言|本标准由质量管理部提出。|\n"
                      "BzSecYY4:|引    言||\nBzSecZW5:|正文一|正文二|正文三|\nBzSecWX7:|参考文献||终结线|\n封底:\n");
}

TEST_F(OptionalPagesTest, TheContentsGoInFrontOfTheForewordWhichGoesOnWithTheirNumbers) {
  InsertContentsPage(m);

  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Layout(), "BzSecFM1:\nBzSecMC2:|目    次||\nBzSecQY3:|前    言|本标准由质量管理部提出。|\n" +
                          std::string(kBodyAndBack));
  word::Range page = Doc().Sections().Item(2).Range();
  EXPECT_EQ(page.Paragraphs().Item(1).Range().Style().NameLocal(), u"目次标题");
  EXPECT_EQ(page.Paragraphs().Item(2).Range().Style().NameLocal(), u"正文");
  EXPECT_EQ(page.Paragraphs().Item(3).Range().Style().NameLocal(), u"正文");
  EXPECT_EQ(BookmarkAt(u"DWMC"), page.Paragraphs().Item(2).Range().Start());
  EXPECT_EQ(SelectionAt(), BookmarkAt(u"DWMC"));
  // The contents take the foreword's place: odd page, its own headers and
  // footers, Roman from I; the foreword follows on the next page.
  EXPECT_EQ(Numbering(), "next own own A+\nodd own own R1\nnext link link R+\nodd link own A1\neven own own A+\n");
  EXPECT_EQ(HeaderText(2), word::ToUtf8(testing::kNumber) + "\r");
  EXPECT_EQ(HeaderText(3), word::ToUtf8(testing::kNumber) + "\r");
  EXPECT_TRUE(BusyClosed());
}

TEST_F(OptionalPagesTest, WithoutTheForewordsBookmarkTheContentsGoInFrontOfTheCurrentSectionOnYes) {
  Doc().Bookmarks().Item(u"BzSecQY3").Delete();
  const std::string before = Layout();
  Doc().Sections().Item(3).Range().Paragraphs().Item(2).Range().Select();
  Host().AnswerMessageBox(word::mb::kNo);
  InsertContentsPage(m);
  EXPECT_EQ(Layout(), before);

  Host().AnswerMessageBox(word::mb::kYes);
  InsertContentsPage(m);
  ASSERT_EQ(Boxes().size(), 2u);
  for (const auto& box : Boxes()) {
    EXPECT_EQ(box.prompt,
              u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当节前插入目次页?\r\n（目次页应插在前言之前）");
    EXPECT_EQ(box.icon, word::mb::kInformation);
    EXPECT_EQ(box.buttons, word::mb::kYesNo);
  }
  // No bookmark but the page's own is added or renewed on this way.
  EXPECT_EQ(Layout(), "BzSecFM1:\n?:|前    言|本标准由质量管理部提出。|\nBzSecMC2:|目    次||\n"
                      "?:|正文一|正文二|正文三|终结线|\n封底:\n");
  EXPECT_FALSE(Doc().Bookmarks().Exists(u"BzSecQY3"));
  EXPECT_TRUE(BusyClosed());
}

// Deleting the contents leaves the foreword as the builder made it: on an odd
// page, with the number in its headers and Roman page numbers from I.
TEST_F(OptionalPagesTest, DeletingTheContentsGivesTheForewordBackItsPlace) {
  const std::string layout = Layout();
  InsertContentsPage(m);
  Host().AnswerMessageBox(word::mb::kYes);
  DeleteOptionalPage(m, OptionalPage::Contents);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, u"确定要删除目次页吗？");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kExclamation);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kYesNo);
  EXPECT_EQ(Layout(), layout);
  EXPECT_EQ(Numbering(), kBuiltNumbering);
  for (int section : {2, 3}) EXPECT_EQ(HeaderText(section), word::ToUtf8(testing::kNumber) + "\r") << section;
  EXPECT_EQ(Doc().Sections().Item(2).Footers().Item(1).PageNumbers().Count(), 1);
  EXPECT_TRUE(PageItem(u"目次", u"目次1").Enabled);
  EXPECT_EQ(PageItem(u"目次", u"目次1").Caption, u"增加目次页及内容");
  EXPECT_FALSE(PageItem(u"目次", u"目次2").Enabled);
  EXPECT_EQ(SelectionAt(), Doc().Sections().Item(2).Range().Start());
  EXPECT_TRUE(BusyClosed());
}

}  // namespace
}  // namespace structure
