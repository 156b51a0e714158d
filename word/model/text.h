#pragma once
// The one string type of the system: UTF-16 code units, as the word processor
// counts them. Positions, lengths, Left/Mid/InStr all work on code units.
#include <string>
#include <string_view>

namespace word {

using Text = std::u16string;
using TextView = std::u16string_view;

// Conversions at the edges (files, the terminal, session scripts).
Text FromUtf8(std::string_view utf8);
std::string ToUtf8(TextView text);

// The string functions the templates' macros use, 1-based as theirs are.
Text Left(TextView s, std::size_t n);
Text Right(TextView s, std::size_t n);
Text Mid(TextView s, std::size_t start1, std::size_t n = TextView::npos);
// 1-based position of needle in s from start1, 0 when absent.
std::size_t InStr(TextView s, TextView needle, std::size_t start1 = 1);
// Upper-cases ASCII letters only, as the macros' UCase does on these texts.
Text UCase(TextView s);
Text LCase(TextView s);
// Trim removes U+0020 only, as the macros' Trim does.
Text Trim(TextView s);
Text LTrim(TextView s);
Text RTrim(TextView s);
// True when s holds nothing but white space of any kind (U+0020, U+3000, tabs...).
bool IsBlank(TextView s);
// True when a saved file carries every character of s as it is (XML 1.0): no
// control character but tab, line feed and carriage return, no U+FFFE or
// U+FFFF, no half of a surrogate pair. A name must be: a save would write
// another name in place of one that is not.
bool IsSavable(TextView s);
// Case-insensitive compare for ASCII letters (names of variables, bookmarks, keys).
bool EqualsNoCase(TextView a, TextView b);
Text Chr(char16_t c);
// Decimal text of a number, as Str/CStr would give it (no leading blank).
Text Num(long long n);
// Parses a whole decimal number; false when s is not one.
bool ParseInt(TextView s, long long& out);

}  // namespace word
