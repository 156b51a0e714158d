#pragma once
// Paragraph formatting as a value: every field optional ("not given"). Lengths
// are points. Used by table-driven style definitions and for direct formatting.
#include <compare>
#include <memory>
#include <optional>
#include <vector>

#include "word/model/text.h"

namespace word {

namespace model {
struct KeptProps;
}

struct TabStopData {
  float position = 0;     // points
  int alignment = 0;      // 0 left, 1 centre, 2 right, 3 decimal
  int leader = 0;         // 0 spaces, 1 dots …
  auto operator<=>(const TabStopData&) const = default;
  bool operator==(const TabStopData&) const = default;
};

struct BorderData {
  int lineStyle = 0;      // 0 none, 1 single …
  int lineWidth = 4;      // eighths of a point, as the word processor numbers them (2, 4, 6 …)
  int colorIndex = 0;     // 0 automatic
  auto operator<=>(const BorderData&) const = default;
  bool operator==(const BorderData&) const = default;
};

struct ParaProps {
  std::optional<float> leftIndent;
  std::optional<float> rightIndent;
  std::optional<float> firstLineIndent;   // negative: hanging
  std::optional<float> spaceBefore;
  std::optional<float> spaceAfter;
  std::optional<int> lineSpacingRule;     // 0 single, 1 1.5, 2 double, 3 at least, 4 exactly, 5 multiple
  std::optional<float> lineSpacing;       // points
  std::optional<int> alignment;           // 0 left, 1 centre, 2 right, 3 justify, 4 distribute
  std::optional<int> widowControl;
  std::optional<int> keepWithNext;
  std::optional<int> keepTogether;
  std::optional<int> pageBreakBefore;
  std::optional<int> noLineNumber;
  std::optional<int> hyphenation;
  std::optional<int> outlineLevel;        // 1-9 levels, 10 body text
  std::optional<int> autoAdjustRightIndent;
  std::optional<int> disableLineHeightGrid;
  std::optional<int> farEastLineBreakControl;
  std::optional<int> wordWrap;
  std::optional<int> hangingPunctuation;
  std::optional<int> halfWidthPunctuationOnTopOfLine;
  std::optional<int> addSpaceBetweenFarEastAndAlpha;
  std::optional<int> addSpaceBetweenFarEastAndDigit;
  std::optional<int> baseLineAlignment;   // 4 automatic
  // Tab stops: when given, the whole set (an empty vector after ClearAll).
  std::optional<std::vector<TabStopData>> tabStops;
  std::optional<int> shadingTexture;
  std::optional<int> shadingForegroundPatternColorIndex;
  std::optional<int> shadingBackgroundPatternColorIndex;
  std::optional<BorderData> borderTop;
  std::optional<BorderData> borderLeft;
  std::optional<BorderData> borderBottom;
  std::optional<BorderData> borderRight;
  std::optional<float> borderDistanceFromTop;
  std::optional<float> borderDistanceFromLeft;
  std::optional<float> borderDistanceFromBottom;
  std::optional<float> borderDistanceFromRight;
  std::optional<int> borderShadow;
  // The paragraph properties a file held that the fields above do not say
  // all of (shading and border colours, indents in characters, bidi …); see
  // model/kept_content.h.
  std::shared_ptr<const model::KeptProps> kept;

  auto operator<=>(const ParaProps&) const = default;
  bool operator==(const ParaProps&) const = default;

  void Merge(const ParaProps& over);
  bool Empty() const { return *this == ParaProps{}; }
};

}  // namespace word
