/*
 * Tests the date rules behind the wizard's three date boxes. They compose year, month and day into
 * the stored text and an optional valid date, correct a box when focus leaves it, accept typed
 * characters and split a stored date back into boxes. Each rule takes the boxes as text, and where
 * needed a fixed today, and returns a value, so no form is needed.
 */
#include "standardinfo/date_rules.h"

#include <gtest/gtest.h>

namespace {

using standardinfo::CalendarDate;
using standardinfo::DateBoxes;
using word::ToUtf8;

TEST(DateComposite, JoinedPartsGiveTheHiddenTextAndYear) {
  struct Case {
    const char16_t* year;
    const char16_t* month;
    const char16_t* day;
    const char16_t* hidden;
    int validYear;  // 0: no date
  };
  // A one- or two-digit year pivots at 30: 00 to 29 become 20xx and 30 to 99 become 19xx. Three
  // digits are padded to four, so 100 gives 0100. Month and day are padded only when the whole
  // date is valid; otherwise the parts are joined as typed, as in 2001-2-31, and there is no date.
  const Case cases[] = {
      {u"2001", u"08", u"01", u"2001-08-01", 2001},
      {u"1", u"8", u"1", u"2001-08-01", 2001},
      {u"99", u"12", u"31", u"1999-12-31", 1999},
      {u"05", u"8", u"1", u"2005-08-01", 2005},
      {u"29", u"1", u"1", u"2029-01-01", 2029},
      {u"30", u"1", u"1", u"1930-01-01", 1930},
      {u"100", u"1", u"1", u"0100-01-01", 100},
      {u"2000", u"02", u"29", u"2000-02-29", 2000},
      {u"1900", u"02", u"29", u"1900-02-29", 0},  // not a leap year
      {u"2001", u"02", u"29", u"2001-02-29", 0},
      {u"2001", u"2", u"31", u"2001-2-31", 0},
      {u"2001", u"13", u"01", u"2001-13-01", 0},
      {u"2001", u"00", u"01", u"2001-00-01", 0},
      {u"2001", u"08", u"00", u"2001-08-00", 0},
      {u"", u"08", u"01", u"-08-01", 0},
      {u"2001", u"", u"01", u"2001--01", 0},
      {u"2001", u"0a", u"01", u"2001-0a-01", 0},
      {u"2001", u"8-1", u"1", u"2001-8-1-1", 0},
  };
  for (const auto& c : cases) {
    auto composite = standardinfo::ComposeDate({c.year, c.month, c.day});
    SCOPED_TRACE(ToUtf8(c.hidden));
    EXPECT_EQ(composite.text, c.hidden);
    EXPECT_EQ(composite.date.has_value(), c.validYear != 0);
    if (composite.date) {
      EXPECT_EQ(composite.date->year, c.validYear);
    }
  }
}

TEST(DateBoxesOnLeave, DayIsBroughtIntoItsMonth) {
  const CalendarDate today{2024, 5, 17};
  struct Case {
    DateBoxes before;
    const char16_t* day;
  };
  // The day is held to the length of its month, counting leap years, so 31 in February 2000 gives
  // 29. A zero, a day over 31, an empty day or text all take today's day of 17, and a one-digit
  // day is padded to two.
  const Case cases[] = {
      {{u"2001", u"02", u"31"}, u"28"},
      {{u"2000", u"02", u"31"}, u"29"},
      {{u"2001", u"08", u"7"}, u"07"},
      {{u"2001", u"04", u"31"}, u"30"},
      {{u"2001", u"08", u"0"}, u"17"},   // 0 becomes today's day
      {{u"2001", u"08", u"32"}, u"17"},
      {{u"2001", u"02", u"00"}, u"17"},
      {{u"", u"08", u"15"}, u"01"},      // no year: counted down to 01
      {{u"2001", u"08", u""}, u"17"},    // an emptied day reads as 0
      {{u"2001", u"08", u"x"}, u"17"},   // so does pasted text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.before.year + u"-" + c.before.month + u"-" + c.before.day));
    auto after = standardinfo::CorrectDayOnLeave(c.before, today);
    EXPECT_EQ(after.day, c.day);
    EXPECT_EQ(after.month, c.before.month);
    EXPECT_EQ(after.year, c.before.year);
  }
}

TEST(DateBoxesOnLeave, MonthIsCorrectedAndDayFollows) {
  const CalendarDate today{2024, 5, 17};
  struct Case {
    DateBoxes before;
    DateBoxes after;
  };
  // A month of 0, over 12 or empty becomes today's month, padded to 05, and the day is then
  // checked against it, so 2/31 becomes 02/28. An empty day stays empty, and the day 99 becomes
  // 68.
  const Case cases[] = {
      {{u"2001", u"2", u"31"}, {u"2001", u"02", u"28"}},
      {{u"2001", u"8", u"1"}, {u"2001", u"08", u"01"}},
      {{u"2001", u"0", u"31"}, {u"2001", u"05", u"31"}},   // current month
      {{u"2001", u"13", u"31"}, {u"2001", u"05", u"31"}},
      {{u"2001", u"", u"31"}, {u"2001", u"05", u"31"}},    // emptied month reads as 0
      {{u"2001", u"6", u""}, {u"2001", u"06", u""}},       // a day without number stays
      {{u"2001", u"6", u"99"}, {u"2001", u"06", u"68"}},   // 31 steps at most
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.before.year + u"-" + c.before.month + u"-" + c.before.day));
    EXPECT_EQ(standardinfo::CorrectMonthOnLeave(c.before, today), c.after);
  }
}

TEST(DateBoxesOnLeave, YearIsCompleted) {
  const CalendarDate today{2024, 5, 17};
  struct Case {
    DateBoxes before;
    const char16_t* year;
  };
  // Uses the same pivot at 30 as ComposeDate and completes the year even when the full date is
  // invalid, so 01 with 02/29 still gives 2001. An empty year becomes today's year.
  const Case cases[] = {
      {{u"05", u"08", u"01"}, u"2005"},
      {{u"30", u"08", u"01"}, u"1930"},
      {{u"1", u"08", u"01"}, u"2001"},
      {{u"100", u"08", u"01"}, u"0100"},
      {{u"2001", u"02", u"29"}, u"2001"},  // no date: the typed year completed
      {{u"01", u"02", u"29"}, u"2001"},
      {{u"", u"08", u"01"}, u"2024"},      // nothing typed: this year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.before.year));
    EXPECT_EQ(standardinfo::CompleteYearOnLeave(c.before, today).year, c.year);
  }
}

TEST(DateTyping, OnlyAsciiDigitsGoIn) {
  // Only 0 to 9 are accepted. Letters, the blank, dash, slash, dot, the ideographic space and the
  // full-width digit are refused.
  for (char16_t c : std::u16string(u"0123456789")) EXPECT_TRUE(standardinfo::IsDateDigit(c));
  for (char16_t c : std::u16string(u"a -/.\u3000\uFF11")) EXPECT_FALSE(standardinfo::IsDateDigit(c));
}

TEST(StoredDate, SplitsIntoTheThreeBoxes) {
  // Splitting pads month and day to two digits, and an empty text gives empty boxes.
  EXPECT_EQ(standardinfo::SplitStoredDate(u"2001-08-01"), (DateBoxes{u"2001", u"08", u"01"}));
  EXPECT_EQ(standardinfo::SplitStoredDate(u"2001-8-1"), (DateBoxes{u"2001", u"08", u"01"}));
  EXPECT_EQ(standardinfo::SplitStoredDate(u""), (DateBoxes{}));
  // A text that is no date is cut as it stands.
  EXPECT_EQ(standardinfo::SplitStoredDate(u"2001-02-29"), (DateBoxes{u"2001", u"02", u"29"}));
}

}  // namespace
