/*
 * Date text moves between three typed boxes and one stored text. ComposeDate joins the boxes with
 * "-", and when ParseJoinedDate finds a real day it rewrites the text as "yyyy-MM-dd".
 * SplitStoredDate cuts the stored text back into boxes. The OnLeave functions rewrite the boxes as
 * the user leaves each one, counting an impossible day down until a date forms.
 */
#include "standardinfo/date_rules.h"

#include <vector>

namespace standardinfo {

using word::Text;
using word::TextView;

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<int> DigitsValue(TextView s) {
  // At most nine digits are accepted, so v * 10 + digit stays below the int limit.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  for (char16_t c : s) {
    if (!IsDateDigit(c)) return std::nullopt;
    v = v * 10 + (c - u'0');
  }
  return v;
}

std::optional<int> ExpandYear(int typed) {
  if (typed < 0 || typed > 9999) return std::nullopt;
  if (typed < 30) return 2000 + typed;
  if (typed < 100) return 1900 + typed;
  return typed;
}

Text JoinDateParts(const DateBoxes& boxes) { return boxes.year + u"-" + boxes.month + u"-" + boxes.day; }

std::optional<CalendarDate> ParseJoinedDate(TextView joined) {
  std::vector<TextView> parts;
  std::size_t start = 0;
  for (;;) {
    auto dash = joined.find(u'-', start);
    // Every dash splits the text. "2024-02" gives two parts and "2024--5" gives an empty middle
    // part, and both fail below.
    parts.push_back(joined.substr(start, dash == TextView::npos ? TextView::npos : dash - start));
    if (dash == TextView::npos) break;
    start = dash + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  auto y = DigitsValue(parts[0]);
  auto m = DigitsValue(parts[1]);
  auto d = DigitsValue(parts[2]);
  if (!y || !m || !d) return std::nullopt;
  auto year = ExpandYear(*y);
  // The day is checked against the expanded year: "24-2-29" is 2024-02-29, while "23-2-29" forms
  // no date.
  if (!year || *m < 1 || *m > 12 || *d < 1 || *d > DaysInMonth(*year, *m)) return std::nullopt;
  return CalendarDate{*year, *m, *d};
}

Text PadNumber(int n, int minDigits) {
  Text digits = word::Num(n);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), u'0');
  return digits;
}

Text FormatIsoDate(const CalendarDate& date) {
  return PadNumber(date.year, 4) + u"-" + PadNumber(date.month, 2) + u"-" + PadNumber(date.day, 2);
}

DateComposite ComposeDate(const DateBoxes& boxes) {
  Text joined = JoinDateParts(boxes);
  auto date = ParseJoinedDate(joined);
  if (date) return {FormatIsoDate(*date), date};
  // When no date forms, the parts stay as typed, for example "2023-2-30".
  return {joined, std::nullopt};
}

bool IsDateDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

namespace {

bool FormsDate(const DateBoxes& boxes) { return ParseJoinedDate(JoinDateParts(boxes)).has_value(); }

// Counts the day down, at most 31 times, while the date is none and the day above 1.
int CountDayDown(DateBoxes boxes, int d) {
  // For example, year 2023, month 2 and d 31 try 31, 30 and 29, then stop at 28. When the year or
  // month can form no date, d runs down to 1.
  for (int i = 0; i < 31; ++i) {
    boxes.day = word::Num(d);
    if (FormsDate(boxes) || d <= 1) break;
    --d;
  }
  return d;
}

}  // namespace

DateBoxes CorrectDayOnLeave(const DateBoxes& boxes, const CalendarDate& today) {
  int d = DigitsValue(boxes.day).value_or(0);
  // A missing, zero or over-31 day starts the count-down from today's day.
  if (d == 0 || d > 31) d = today.day;
  DateBoxes out = boxes;
  out.day = PadNumber(CountDayDown(boxes, d), 2);
  return out;
}

DateBoxes CorrectMonthOnLeave(const DateBoxes& boxes, const CalendarDate& today) {
  int m = DigitsValue(boxes.month).value_or(0);
  if (m == 0 || m > 12) m = today.month;
  DateBoxes out = boxes;
  // The new month goes in before the count-down, so the day is checked against it. Year "2023",
  // month "2" and day "31" leave day "28" and month "02".
  out.month = word::Num(m);
  // A day box without a number is not the box being left: it keeps its text.
  if (auto d = DigitsValue(boxes.day)) out.day = PadNumber(CountDayDown(out, *d), 2);
  out.month = PadNumber(m, 2);
  return out;
}

DateBoxes CompleteYearOnLeave(const DateBoxes& boxes, const CalendarDate& today) {
  DateBoxes out = boxes;
  // When a full date forms, the year is taken as ParseJoinedDate expanded it, so "24" becomes
  // "2024". Otherwise the typed year alone is expanded, and an empty, non-numeric or over-9999
  // year becomes today's.
  if (auto date = ComposeDate(boxes).date) {
    out.year = PadNumber(date->year, 4);
  } else if (auto typed = DigitsValue(boxes.year); typed && ExpandYear(*typed)) {
    out.year = PadNumber(*ExpandYear(*typed), 4);
  } else {
    out.year = PadNumber(today.year, 4);
  }
  return out;
}

DateBoxes SplitStoredDate(TextView stored) {
  Text text(stored);
  if (auto date = ParseJoinedDate(stored)) text = FormatIsoDate(*date);
  // A stored text that is no date is cut at the same fixed positions, wherever its dashes stand.
  return {word::Mid(text, 1, 4), word::Mid(text, 6, 2), word::Mid(text, 9, 2)};
}

}  // namespace standardinfo
