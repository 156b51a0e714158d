/*
 * Checks the static tables of sections and optional pages. SectionRoles gives each role a place
 * counting up from 1 in document order and a bookmark ending in that place's digit, except
 * BackCover, which has none. Each optional page belongs to an optional section role whose name is
 * its page word, with insert and delete tags and a position bookmark derived from that word.
 */
#include <gtest/gtest.h>

#include "structure/optional_page.h"
#include "structure/section_role.h"
#include "word/model/text.h"

namespace structure {
namespace {

using word::Text;

TEST(SectionRoleTable, BookmarksCarryTheirPlaceAndRunInDocumentOrder) {
  int expected = 1;
  for (const auto& info : SectionRoles()) {
    EXPECT_EQ(info.place, expected++);
    if (info.role == SectionRole::BackCover) {
      EXPECT_TRUE(Text(info.bookmark).empty());
      continue;
    }
    Text name = info.bookmark;
    // Five units of "BzSec", two characters and the place digit, as in BzSecZW5 for Body at place
    // 5.
    ASSERT_EQ(name.size(), 8u);
    EXPECT_EQ(name.substr(0, 5), u"BzSec");
    // Adding the place to u'0' gives its digit only for places 1 to 9.
    EXPECT_EQ(name.back(), u'0' + info.place);
  }
  EXPECT_EQ(SectionBookmark(SectionRole::Cover), u"BzSecFM1");
  EXPECT_EQ(SectionBookmark(SectionRole::Body), u"BzSecZW5");
  EXPECT_EQ(SectionBookmark(SectionRole::Index), u"BzSecSY8");
}

TEST(OptionalPageTable, EachPageIsAnOptionalPartWithItsTagsAndPositionBookmark) {
  const std::pair<OptionalPage, const char16_t*> positions[] = {
      {OptionalPage::Contents, u"DWMC"},   {OptionalPage::Introduction, u"DWYY"},
      {OptionalPage::Annexes, u"DWFL"},    {OptionalPage::Bibliography, u"DWWX"},
      {OptionalPage::Index, u"DWSY"}};
  for (auto [page, position] : positions) {
    const auto& info = InfoOf(page);
    EXPECT_TRUE(InfoOf(info.role).optional);
    EXPECT_EQ(Text(info.pageWord), InfoOf(info.role).name);
    // The insert tag is the page word followed by "1", the delete tag the same word followed by
    // "2".
    EXPECT_EQ(Text(info.insertTag), Text(info.pageWord) + u"1");
    EXPECT_EQ(Text(info.deleteTag), Text(info.pageWord) + u"2");
    EXPECT_EQ(Text(info.positionBookmark), position);
    EXPECT_FALSE(info.places.empty());
  }
  // An annex's position bookmark is DWFL followed by the annex letter.
  EXPECT_EQ(AnnexPositionBookmark(u'B'), u"DWFLB");
}

TEST(OptionalPageTable, BibliographyPrefersTheIndexThenAnnexesThenBody) {
  // Three neighbours in this order: in front of Index, then Annexes, then behind Body.
  const auto& places = InfoOf(OptionalPage::Bibliography).places;
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].neighbour, SectionRole::Index);
  EXPECT_EQ(places[0].side, Side::InFront);
  EXPECT_EQ(places[1].neighbour, SectionRole::Annexes);
  EXPECT_EQ(places[2].neighbour, SectionRole::Body);
  EXPECT_EQ(places[2].side, Side::Behind);
}

}  // namespace
}  // namespace structure
