#include "word/model/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, CodeUnitFunctions) {
  word::Text s = u"Q/HWT 001.1─2001";
  EXPECT_EQ(word::Left(s, 4), u"Q/HW");
  EXPECT_EQ(word::Mid(s, 7, 5), u"001.1");
  EXPECT_EQ(word::InStr(s, u"─"), 12u);
  EXPECT_EQ(word::InStr(s, u"x"), 0u);
  EXPECT_EQ(word::Right(s, 4), u"2001");
  EXPECT_EQ(word::UCase(u"q/abc标准"), u"Q/ABC标准");
}

TEST(Text, TrimOnlyTakesAsciiBlankButIsBlankSeesAll) {
  EXPECT_EQ(word::Trim(u"  a b  "), u"a b");
  EXPECT_EQ(word::Trim(u"\u3000a"), u"\u3000a");
  EXPECT_TRUE(word::IsBlank(u"\u3000 \u3000"));
  EXPECT_FALSE(word::IsBlank(u"\u3000x"));
}

TEST(Text, Utf8RoundTrip) {
  std::string utf8 = "附　录　A 😀";
  EXPECT_EQ(word::ToUtf8(word::FromUtf8(utf8)), utf8);
  EXPECT_EQ(word::FromUtf8("附").size(), 1u);
}

}  // namespace
