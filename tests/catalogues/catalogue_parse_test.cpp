// The data-file reader: what it keeps exactly and what it refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogues/catalogue.h"

namespace {

using catalogues::ParseCatalogue;

TEST(ParseCatalogue, KeepsItemsExactlyAndGroupsThemUnderTheirFirstLevel) {
  const auto catalogue = ParseCatalogue(
      u8"# comment\n"
      u8"\"A 综合\"\n"
      u8"    \"A00  two blanks \"\n"
      u8"\n"
      u8"    \"Z79 \"\r\n"
      u8"\"01 x\"\n");
  ASSERT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(catalogue[0].key, u"A");
  EXPECT_EQ(catalogue[0].text, u"A 综合");
  ASSERT_EQ(catalogue[0].items.size(), 2u);
  EXPECT_EQ(catalogue[0].items[0], u"A00  two blanks ");
  EXPECT_EQ(catalogue[0].items[1], u"Z79 ");
  EXPECT_EQ(catalogue[1].key, u"01");
  EXPECT_TRUE(catalogue[1].items.empty());
  EXPECT_TRUE(catalogues::SecondLevelOf(catalogue, u"01").empty());
  EXPECT_TRUE(catalogues::SecondLevelOf(catalogue, u"B").empty());
}

TEST(ParseCatalogue, RefusesLinesNotInTheDataForm) {
  const char8_t* bad[] = {
      u8"A 综合\n",                        // not quoted
      u8"\"A 综合\n",                      // quote not closed
      u8"    \"A00 x\"\n",                 // second level with no first level
      u8"\"A 综合\"\n  \"A00 x\"\n",       // indented by two, read as first level
      u8"\"A\"\n",                         // first level without code and blank
      u8"\" A\"\n",                        // first level without a code
      u8"\"A 综合\"\n    \"A00 x\", \"A01 y\"\n",  // two items on one line
  };
  for (const char8_t* source : bad)
    EXPECT_THROW(ParseCatalogue(source), std::invalid_argument)
        << reinterpret_cast<const char*>(source);
}

}  // namespace
