#pragma once
// The ranges the word processor keeps numbers read from a file in. A value
// outside its range is clamped to the nearest end, as the word processor does
// when it opens such a file, so what is read can always be written back and
// read by others.
#include <algorithm>

#include "word/ooxml/units.h"

namespace word::ooxml {

struct NumberRange {
  long low, high;
  long Clamp(long v) const { return std::clamp(v, low, high); }
};

namespace range {
// 22 inches in twentieths of a point: the largest page and the largest distance.
inline constexpr long kMaxTwips = 31680;
inline constexpr NumberRange kPageSize{144, kMaxTwips};          // 0.1 to 22 inches
inline constexpr NumberRange kDistance{0, kMaxTwips};            // margins, spacing, sizes
inline constexpr NumberRange kOffset{-kMaxTwips, kMaxTwips};     // indents, positions
inline constexpr NumberRange kTabDistance{1, kMaxTwips};         // the default tab stops' distance
inline constexpr NumberRange kFontHalfPoints{2, 3276};           // 1 to 1638 points
inline constexpr NumberRange kRaiseHalfPoints{-3168, 3168};      // raised or lowered text
inline constexpr NumberRange kKernHalfPoints{0, 3276};
inline constexpr NumberRange kScalingPercent{1, 600};
inline constexpr NumberRange kStartNumber{0, 32767};             // lists, page numbers
inline constexpr NumberRange kFootnoteStart{1, 32767};
inline constexpr NumberRange kBorderEighths{0, 96};
inline constexpr NumberRange kOutlineLevel{0, 9};
inline constexpr NumberRange kGridSpan{1, 63};                   // columns a cell spans
inline constexpr NumberRange kGridSkip{0, 63};                   // columns a row skips before or after its cells
inline constexpr NumberRange kTablePercent{0, 1000};              // a table's width, percent of the text's
inline constexpr NumberRange kTableFiftiethsPercent{0, 50000};    // the same in fiftieths of a percent
inline constexpr NumberRange kEmuExtent{0, kMaxTwips * 635L};    // a drawing's size: 22 inches in EMUs
}  // namespace range

// A whole number from attribute text, clamped to `r`; fallback when it is none.
inline long ParseLongIn(const char* text, long fallback, NumberRange r) {
  return r.Clamp(ParseLong(text, fallback));
}

}  // namespace word::ooxml
