// Inserting the optional pages: where each goes, what it holds, which
// bookmarks span what, how its pages are numbered, and where the end line ends up.
#include <gtest/gtest.h>

#include "optional_pages_fixture.h"

namespace structure {
namespace {

using testing::OptionalPagesTest;
using enum SectionRole;

constexpr char kCover[] = "BzSecFM1:\n";
constexpr char kForeword[] = "BzSecQY3:|前    言|本标准由质量管理部提出。|\n";
constexpr char kBody[] = "BzSecZW5:|正文一|正文二|正文三|\n";
constexpr char kBodyWithEndLine[] = "BzSecZW5:|正文一|正文二|正文三|终结线|\n";
constexpr char kAnnexes[] = "BzSecFL6:|附录A|附录正文|\n";
constexpr char kAnnexesWithEndLine[] = "BzSecFL6:|附录A|附录正文|终结线|\n";
constexpr char kBibliography[] = "BzSecWX7:|参考文献||\n";
constexpr char kBibliographyWithEndLine[] = "BzSecWX7:|参考文献||终结线|\n";
constexpr char kIndex[] = "BzSecSY8:|索    引||\n";
constexpr char kIndexWithEndLine[] = "BzSecSY8:|索    引||终结线|\n";
constexpr char kBackCoverOnly[] = "封底:\n";

TEST_F(OptionalPagesTest, TheBuiltStandardReadsAsTheBuilderLeavesIt) {
  EXPECT_EQ(Layout(), std::string(kCover) + kForeword + kBodyWithEndLine + kBackCoverOnly);
}

// One row of the placement table: which parts the standard has before the new
// page, where the end line stands, and how the sections read afterwards.
struct Placement {
  const char* name;
  OptionalPage page;
  bool annexes, bibliography, index;
  SectionRole endLine;  // BackCover: no end line
  std::string sections;  // between the foreword and the back cover
  // The part the page is placed by: text typed into its last paragraph, and
  // its bookmark stretched over the section in front of it.
  bool anchorTextAtEnd = false;
  bool anchorSpansTwoSections = false;
};

class PlacementTest : public OptionalPagesTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, ThePageTakesItsPlaceInTheStandardsOrder) {
  const Placement& c = GetParam();
  if (c.annexes) AddAnnexes();
  if (c.index) InsertIndexPage(m);
  if (c.bibliography) InsertBibliographyPage(m);
  DrawEndLineIn(c.endLine);
  const OptionalPageInfo& page = InfoOf(c.page);
  for (const PlaceNextTo& place : page.places) {
    if (!PartPresent(Doc(), place.neighbour)) continue;
    if (c.anchorTextAtEnd) TypeInLastParagraphOf(place.neighbour, u"末段");
    if (c.anchorSpansTwoSections) SpanSectionInFront(place.neighbour);
    break;
  }
  if (c.page == OptionalPage::Bibliography) InsertBibliographyPage(m);
  if (c.page == OptionalPage::Index) InsertIndexPage(m);

  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Layout(), std::string(kCover) + kForeword + c.sections + kBackCoverOnly);
  // Every part behind the body starts on the next page and goes on with the
  // body's header and Arabic numbers; the built sections keep theirs.
  std::string numbering = "next own own A+\nodd own own R1\nodd link own A1\n";
  for (int i = 5; i <= Doc().Sections().Count(); ++i) numbering += "next link link A+\n";
  EXPECT_EQ(Numbering(), numbering + "even own own A+\n");
  // The insertion point and the position bookmark stand at the start of the
  // page's empty body paragraph.
  const int cursor = SelectionAt();
  GoToPart(Doc(), page.role);
  word::Range body = CurrentSection(Doc()).Range().Paragraphs().Item(2).Range();
  EXPECT_EQ(BookmarkAt(page.positionBookmark), body.Start());
  EXPECT_EQ(cursor, body.Start());
  EXPECT_EQ(body.Style().NameLocal(), page.bodyStyle);
  EXPECT_EQ(CurrentSection(Doc()).Range().Paragraphs().Item(1).Range().Style().NameLocal(), u"参考标题");
  // A new page starts on the next page and goes on with the numbers and the
  // header of the part before it.
  const int section = CurrentSection(Doc()).Index();
  word::Section s = Doc().Sections().Item(section);
  EXPECT_EQ(s.PageSetup().SectionStart(), 2);
  EXPECT_TRUE(s.Headers().Item(1).LinkToPrevious());
  EXPECT_TRUE(s.Footers().Item(1).LinkToPrevious());
  EXPECT_FALSE(s.Footers().Item(1).PageNumbers().RestartNumberingAtSection());
  EXPECT_EQ(HeaderText(section), word::ToUtf8(testing::kNumber) + "\r");
  EXPECT_FALSE(PageItem(page.pageWord, page.insertTag).Enabled);
  EXPECT_TRUE(PageItem(page.pageWord, page.deleteTag).Enabled);
  EXPECT_TRUE(BusyClosed());
}

std::string Join(std::initializer_list<const char*> parts) {
  std::string out;
  for (const char* p : parts) out += p;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementTest,
    ::testing::Values(
        Placement{"BibliographyBehindTheBodyTakesTheEndLine", OptionalPage::Bibliography, false, false, false, Body,
                  Join({kBody, kBibliographyWithEndLine})},
        Placement{"BibliographyBehindTheBodyWithoutEndLine", OptionalPage::Bibliography, false, false, false,
                  BackCover, Join({kBody, kBibliography})},
        Placement{"BibliographyBehindTheAnnexesTakesTheirEndLine", OptionalPage::Bibliography, true, false, false,
                  Annexes, Join({kBody, kAnnexes, kBibliographyWithEndLine})},
        Placement{"BibliographyBehindTheAnnexesLeavesTheBodysEndLine", OptionalPage::Bibliography, true, false,
                  false, Body, Join({kBodyWithEndLine, kAnnexes, kBibliography})},
        Placement{"BibliographyInFrontOfTheIndexLeavesItsEndLine", OptionalPage::Bibliography, false, false, true,
                  Index, Join({kBody, kBibliography, kIndexWithEndLine})},
        Placement{"BibliographyInFrontOfTheIndexBehindTheAnnexes", OptionalPage::Bibliography, true, false, true,
                  Annexes, Join({kBody, kAnnexesWithEndLine, kBibliography, kIndex})},
        Placement{"IndexBehindTheBodyTakesTheEndLine", OptionalPage::Index, false, false, false, Body,
                  Join({kBody, kIndexWithEndLine})},
        Placement{"IndexBehindTheAnnexesTakesTheirEndLine", OptionalPage::Index, true, false, false, Annexes,
                  Join({kBody, kAnnexes, kIndexWithEndLine})},
        Placement{"IndexBehindTheBibliographyTakesItsEndLine", OptionalPage::Index, true, true, false,
                  Bibliography, Join({kBody, kAnnexes, kBibliography, kIndexWithEndLine})},
        Placement{"IndexBehindTheBibliographyLeavesTheBodysEndLine", OptionalPage::Index, false, true, false, Body,
                  Join({kBodyWithEndLine, kBibliography, kIndex})},
        // The page goes behind all the anchor's text; its end line goes along.
        Placement{"BibliographyBehindABodyWhoseLastParagraphHoldsText", OptionalPage::Bibliography, false, false,
                  false, Body, Join({"BzSecZW5:|正文一|正文二|正文三|末段\n", kBibliographyWithEndLine}), true},
        Placement{"IndexBehindABibliographyWhoseLastParagraphHoldsText", OptionalPage::Index, false, true, false,
                  Bibliography, Join({kBody, "BzSecWX7:|参考文献||末段\n", kIndexWithEndLine}), true},
        Placement{"BibliographyInFrontOfAnIndexWhoseLastParagraphHoldsText", OptionalPage::Bibliography, false,
                  false, true, Index, Join({kBody, kBibliography, "BzSecSY8:|索    引||终结线|末段\n"}), true},
        // A bookmark that spans more than one section stands for the last of
        // them: the page goes next to that one, which alone is marked again.
        Placement{"BibliographyBehindABodyBookmarkSpanningTwoSections", OptionalPage::Bibliography, false, false,
                  false, Body, Join({kBody, kBibliographyWithEndLine}), false, true},
        Placement{"IndexBehindABibliographyBookmarkSpanningTwoSections", OptionalPage::Index, true, true, false,
                  Bibliography, Join({kBody, kAnnexes, kBibliography, kIndexWithEndLine}), false, true},
        Placement{"BibliographyInFrontOfAnIndexBookmarkSpanningTwoSections", OptionalPage::Bibliography, true,
                  false, true, Index, Join({kBody, kAnnexes, kBibliography, kIndexWithEndLine}), false, true},
        Placement{"BibliographyBehindAnAnnexBookmarkSpanningTwoSectionsWithTextAtItsEnd",
                  OptionalPage::Bibliography, true, false, false, Annexes,
                  Join({kBody, "BzSecFL6:|附录A|附录正文|末段\n", kBibliographyWithEndLine}), true, true}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace structure
