#pragma once
// The standard number and the replaced numbers, as both information forms show them.
#include "word/model/text.h"

namespace standardinfo {

inline constexpr char16_t kNumberDash = u'\u2500';  // "─", the dash inside a standard number

// code + " " + sequence (+ "." + part, for a part) + "─" + issue year; each
// typed piece trimmed of blanks and taken as it is, empty or not.
word::Text ComposeStandardNumber(word::TextView code, word::TextView sequence, bool isPart,
                                 word::TextView part, int issueYear);

// Every "-" becomes "─"; nothing else changes.
word::Text ReplaceHyphens(word::TextView numbers);

// The tooltip of the number box for a single standard and for a part (their dash is "—").
inline constexpr char16_t kSingleNumberTip[] = u"示例：Q/HWT 001\u20142001";
inline constexpr char16_t kPartNumberTip[] = u"示例：Q/HWT 001.1\u20142001";

}  // namespace standardinfo
