#include "word/model/text.h"

#include <gtest/gtest.h>

#include "word/model/utf8.h"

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

TEST(Text, Utf8IsDecodedStrictly) {
  // Each invalid sequence becomes U+FFFD, and the first one's byte is told.
  const struct {
    const char* bytes;
    const char16_t* text;
    std::size_t firstBad;
  } kCases[] = {
      {"a/\xE6\xA0\x87", u"a/标", std::string::npos},
      {"\xF0\x9F\x98\x80", u"\U0001F600", std::string::npos},
      {"\xC0\xAF", u"\uFFFD\uFFFD", 0},                       // an overlong "/"
      {"x\xE0\x80\xAF", u"x\uFFFD\uFFFD\uFFFD", 1},          // overlong, three bytes
      {"\xE6\x22\x22", u"\uFFFD\"\"", 0},                   // no continuation byte: the quote stays
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 0},           // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 0}, // past U+10FFFF
      {"ab\xE6\xA0", u"ab\uFFFD", 2},                         // cut short at the end
      {"\x80z", u"\uFFFDz", 0},                                // a lone continuation byte
      {"\xE6\xA0\x22", u"\uFFFD\"", 0},                     // the third byte missing
  };
  for (const auto& c : kCases) {
    word::Text out;
    EXPECT_EQ(word::DecodeUtf8(c.bytes, out), c.firstBad) << c.bytes;
    EXPECT_EQ(out, c.text) << c.bytes;
    EXPECT_EQ(word::FromUtf8(c.bytes), c.text) << c.bytes;
    word::Text appended = u"前";  // decoding appends to what is there
    word::DecodeUtf8(c.bytes, appended);
    EXPECT_EQ(appended, u"前" + word::Text(c.text)) << c.bytes;
  }
}

}  // namespace
