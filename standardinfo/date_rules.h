#pragma once
// The date rules of the information forms: a date is typed as year, month and
// day in three boxes and held as one hidden text, "yyyy-MM-dd" when the three
// parts form a date and the parts joined with "-" otherwise.
#include <optional>

#include "word/model/text.h"

namespace standardinfo {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
};

// The three typed boxes of one date.
struct DateBoxes {
  word::Text year;
  word::Text month;
  word::Text day;
  bool operator==(const DateBoxes&) const = default;
};

// What the hidden box holds for the boxes, and the date when they form one.
struct DateComposite {
  word::Text text;
  std::optional<CalendarDate> date;
};

int DaysInMonth(int year, int month);

// The value of a text made only of ASCII digits; nothing for any other text
// (empty, a sign, a letter, a full-width digit) or one too long to be a date part.
std::optional<int> DigitsValue(word::TextView s);

// A typed year of 0-29 stands for 2000-2029, 30-99 for 1930-1999; 100-9999 for itself.
std::optional<int> ExpandYear(int typed);

// Year, month and day joined with "-" as they stand.
word::Text JoinDateParts(const DateBoxes& boxes);

// A joined text is a date when it has three non-empty parts of digits that name
// a day of the Gregorian calendar (the year read as ExpandYear does).
std::optional<CalendarDate> ParseJoinedDate(word::TextView joined);

// "yyyy-MM-dd".
word::Text FormatIsoDate(const CalendarDate& date);

DateComposite ComposeDate(const DateBoxes& boxes);

// n with at least minDigits digits, zero-padded ("0#" is 2, "0###" is 4).
word::Text PadNumber(int n, int minDigits);

// The typing filter of the date boxes: only the ten ASCII digits go in.
bool IsDateDigit(char16_t c);

// The boxes as they stand after the user leaves the day, month or year box.
// A box that holds no number is read as 0, so an emptied day or month becomes
// today's; a year that forms no date is completed from what was typed.
DateBoxes CorrectDayOnLeave(const DateBoxes& boxes, const CalendarDate& today);
DateBoxes CorrectMonthOnLeave(const DateBoxes& boxes, const CalendarDate& today);
DateBoxes CompleteYearOnLeave(const DateBoxes& boxes, const CalendarDate& today);

// A stored date read back into the three boxes: a date is written "yyyy-MM-dd"
// first; then characters 1-4, 6-7 and 9-10.
DateBoxes SplitStoredDate(word::TextView stored);

}  // namespace standardinfo
