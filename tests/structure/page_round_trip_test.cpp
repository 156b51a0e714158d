// An optional page inserted and deleted again gives the standard back as it
// was: the same sections with the same paragraphs, layout and numbering, and
// the same bookmarks, wherever the page went.
#include <gtest/gtest.h>

#include <vector>

#include "optional_pages_fixture.h"
#include "structure/annex_dialog.h"
#include "word/shell/forms/forms.h"

namespace structure {
namespace {

using testing::OptionalPagesTest;

// Where the insertion point stands when the page goes in at the cursor.
enum class Cursor {
  None,            // the page is placed by its neighbours
  InsideParagraph,  // inside 正文二: behind that paragraph
  ParagraphStart,   // at the start of 正文二: in front of it
  SectionStart,     // at the start of the section's first paragraph
};

struct RoundTrip {
  const char* name;
  OptionalPage page;
  bool annexes, bibliography, index;
  // Section bookmarks lost before the page goes in, so that it is inserted at
  // the cursor once the user agrees.
  std::vector<const char16_t*> lost;
  Cursor cursor;
  int section = 3;  // the section the cursor stands in: the body
};

class PagesTest : public OptionalPagesTest {
 protected:
  void PlaceCursor(Cursor cursor, int section) {
    word::Range second = Doc().Sections().Item(section).Range().Paragraphs().Item(2).Range();
    switch (cursor) {
      case Cursor::None: return;
      case Cursor::InsideParagraph: Doc().Range(second.Start() + 1, second.Start() + 1).Select(); return;
      case Cursor::ParagraphStart: Doc().Range(second.Start(), second.Start()).Select(); return;
      case Cursor::SectionStart: {
        const int start = Doc().Sections().Item(section).Range().Start();
        Doc().Range(start, start).Select();
        return;
      }
    }
  }
  void Insert(OptionalPage page) {
    switch (page) {
      case OptionalPage::Contents: InsertContentsPage(m); return;
      case OptionalPage::Introduction: InsertIntroductionPage(m); return;
      case OptionalPage::Bibliography: InsertBibliographyPage(m); return;
      case OptionalPage::Index: InsertIndexPage(m); return;
      case OptionalPage::Annexes: AddFirstAnnex(); return;
    }
  }
  // The first annex, through the annex dialog as the host shows it.
  void AddFirstAnnex() {
    auto& f = app.Platform().Forms().Get<BzInsertFrm>();
    f.Attach({&m, [this](const word::Text& page, const word::Text& tag, bool enabled, const word::Text& caption) {
                m.Host().SetInsertItemState(page, tag, enabled, caption);
              }});
    f.Controls<word::TextBox>(u"TextBox1").SetText(u"规则");
    f.cmdOk_Click();
    ASSERT_FALSE(f.Loaded());
  }
};

class RoundTripTest : public PagesTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, InsertingAndDeletingThePageGivesTheStandardBack) {
  const RoundTrip& c = GetParam();
  if (c.annexes) AddAnnexes();
  if (c.bibliography) InsertBibliographyPage(m);
  if (c.index) InsertIndexPage(m);
  for (const char16_t* name : c.lost) Doc().Bookmarks().Item(name).Delete();
  const std::string before = Snapshot();

  PlaceCursor(c.cursor, c.section);
  if (c.cursor != Cursor::None) Host().AnswerMessageBox(word::mb::kYes);
  Insert(c.page);
  ASSERT_TRUE(PartPresent(Doc(), InfoOf(c.page).role));
  EXPECT_NE(Layout(), before.substr(0, before.find("--")));
  Host().AnswerMessageBox(word::mb::kYes);
  DeleteOptionalPage(m, c.page);

  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(BusyClosed());
}

using enum OptionalPage;
using enum Cursor;

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripTest,
    ::testing::Values(
        RoundTrip{"ContentsInFrontOfTheForeword", Contents, false, false, false, {}, None},
        RoundTrip{"ContentsAtTheCursorInTheBody", Contents, false, false, false, {u"BzSecQY3"}, InsideParagraph},
        RoundTrip{"IntroductionBehindTheForeword", Introduction, false, false, false, {}, None},
        RoundTrip{"BibliographyBehindTheBody", Bibliography, false, false, false, {}, None},
        RoundTrip{"BibliographyBehindTheAnnexes", Bibliography, true, false, false, {}, None},
        RoundTrip{"BibliographyInFrontOfTheIndex", Bibliography, false, false, true, {}, None},
        RoundTrip{"BibliographyAtTheCursorInsideABodyParagraph", Bibliography, false, false, false, {u"BzSecZW5"},
                  InsideParagraph},
        RoundTrip{"BibliographyAtTheCursorAtABodyParagraphsStart", Bibliography, false, false, false,
                  {u"BzSecZW5"}, ParagraphStart},
        RoundTrip{"BibliographyAtTheCursorAtTheBodysStart", Bibliography, false, false, false, {u"BzSecZW5"},
                  SectionStart},
        RoundTrip{"AnnexesBehindTheBody", Annexes, false, false, false, {}, None},
        RoundTrip{"AnnexesInFrontOfTheBibliography", Annexes, false, true, false, {}, None},
        RoundTrip{"AnnexesInFrontOfTheIndex", Annexes, false, false, true, {}, None},
        RoundTrip{"AnnexesAtTheCursorInsideABodyParagraph", Annexes, false, false, false, {u"BzSecZW5"},
                  InsideParagraph},
        RoundTrip{"AnnexesAtTheCursorAtABodyParagraphsStart", Annexes, false, false, false, {u"BzSecZW5"},
                  ParagraphStart},
        RoundTrip{"AnnexesAtTheCursorAtTheBodysStart", Annexes, false, false, false, {u"BzSecZW5"}, SectionStart},
        RoundTrip{"IndexBehindTheBody", Index, false, false, false, {}, None},
        RoundTrip{"IndexBehindTheAnnexes", Index, true, false, false, {}, None},
        RoundTrip{"IndexBehindTheBibliography", Index, false, true, false, {}, None},
        RoundTrip{"IndexAtTheCursorInsideABodyParagraph", Index, false, false, false, {u"BzSecZW5"},
                  InsideParagraph},
        RoundTrip{"IndexAtTheCursorInsideTheAnnexes", Index, true, false, false, {u"BzSecZW5", u"BzSecFL6"},
                  InsideParagraph, 4},
        // Two parts whose bookmarks are lost stay two sections.
        RoundTrip{"BibliographyAtTheCursorAtTheAnnexesStart", Bibliography, true, false, false,
                  {u"BzSecZW5", u"BzSecFL6"}, SectionStart, 4}),
    [](const auto& c) { return std::string(c.param.name); });

// A page or the annexes behind the body, with the parts once both are in:
// the parts in front of the body as the contents page leaves them, then
// `layout`.
constexpr char kFrontAndBody[] =
    "BzSecFM1:\n?:|前    言|本标准由质量管理部提出。|\nBzSecMC2:|目    次||\nBzSecZW5:|正文一|正文二|正文三|\n";

struct BehindTheBody {
  const char* name;
  OptionalPage page;
  const char* layout;
};

class PageBehindAStretchedBodyTest : public PagesTest,
                                     public ::testing::WithParamInterface<BehindTheBody> {};

// A page put in front of the body at the cursor stretches the body's bookmark
// over itself; the next page behind the body still goes behind the body's own
// section, and both deleted give the standard back.
TEST_P(PageBehindAStretchedBodyTest, APageInFrontOfTheBodyLeavesTheOrderOfThePartsBehindIt) {
  Doc().Bookmarks().Item(u"BzSecQY3").Delete();
  const std::string before = Snapshot();
  Doc().Sections().Item(3).Range().Paragraphs().Item(2).Range().Select();
  Host().AnswerMessageBox(word::mb::kYes);
  InsertContentsPage(m);
  ASSERT_EQ(Doc().Bookmarks().Item(u"BzSecZW5").Range().Sections().Count(), 2);

  const OptionalPage page = GetParam().page;
  Insert(page);
  EXPECT_EQ(Layout(), std::string(kFrontAndBody) + GetParam().layout);
  for (OptionalPage deleted : {page, OptionalPage::Contents}) {
    Host().AnswerMessageBox(word::mb::kYes);
    DeleteOptionalPage(m, deleted);
  }
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageBehindAStretchedBodyTest,
    ::testing::Values(BehindTheBody{"Bibliography", Bibliography, "BzSecWX7:|参考文献||终结线|\n封底:\n"},
                      BehindTheBody{"Index", Index, "BzSecSY8:|索    引||终结线|\n封底:\n"},
                      BehindTheBody{"Annexes", Annexes, "BzSecFL6:|\v（规范性附录）\v规则||终结线|\n封底:\n"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace structure
