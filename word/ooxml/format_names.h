#pragma once
// The format's words for the layer's numbers, shared by writer and reader.
#include <string_view>

namespace word::ooxml {

struct FormatName {
  int value;
  const char* name;
};

// List level number styles (0 Arabic, 3 upper letter, 23 bullet, 255 none …).
inline constexpr FormatName kListNumberFormats[] = {
    {0, "decimal"}, {1, "upperRoman"}, {2, "lowerRoman"}, {3, "upperLetter"},
    {4, "lowerLetter"}, {5, "ordinal"}, {6, "cardinalText"}, {7, "ordinalText"},
    {22, "decimalZero"}, {23, "bullet"}, {37, "chineseCounting"},
    {38, "chineseLegalSimplified"}, {39, "chineseCountingThousand"}, {255, "none"}};
// Page and footnote number styles.
inline constexpr FormatName kPageNumberFormats[] = {
    {0, "decimal"}, {1, "upperRoman"}, {2, "lowerRoman"}, {3, "upperLetter"}, {4, "lowerLetter"}};
// Compatibility options (Document.Compatibility), each an element of w:compat.
inline constexpr FormatName kCompatibilityOptions[] = {{14, "w:doNotExpandShiftReturn"}};
// Section starts (PageSetup.SectionStart).
inline constexpr FormatName kSectionStarts[] = {
    {0, "continuous"}, {1, "nextColumn"}, {2, "nextPage"}, {3, "evenPage"}, {4, "oddPage"}};
// Header and footer slots of a section (0 primary, 1 first page, 2 even pages).
inline constexpr FormatName kHeaderFooterTypes[] = {{0, "default"}, {1, "first"}, {2, "even"}};
// Document grid (PageSetup.LayoutMode).
inline constexpr FormatName kGridTypes[] = {
    {0, "default"}, {1, "linesAndChars"}, {2, "lines"}, {3, "snapToChars"}};
// Chapter and page number separators.
inline constexpr FormatName kChapterSeparators[] = {
    {0, "hyphen"}, {1, "period"}, {2, "colon"}, {3, "emDash"}, {4, "enDash"}};
// Languages by their identifier.
inline constexpr FormatName kLanguages[] = {
    {2052, "zh-CN"}, {1033, "en-US"}, {1028, "zh-TW"}, {3076, "zh-HK"}, {4100, "zh-SG"},
    {2057, "en-GB"}, {1041, "ja-JP"}, {1042, "ko-KR"}, {1031, "de-DE"}, {1036, "fr-FR"},
    {1049, "ru-RU"}, {1024, "x-none"}};

template <std::size_t N>
const char* NameFor(const FormatName (&table)[N], int value, const char* fallback) {
  for (const FormatName& f : table) {
    if (f.value == value) return f.name;
  }
  return fallback;
}

template <std::size_t N>
int ValueFor(const FormatName (&table)[N], std::string_view name, int fallback) {
  for (const FormatName& f : table) {
    if (name == f.name) return f.value;
  }
  return fallback;
}

}  // namespace word::ooxml
