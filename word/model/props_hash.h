#pragma once
// Hashes of formats, which the model and the file reader intern: each mixes
// every field the value's equality compares, so that values apart in any one
// field fall into buckets apart (a file of thousands of formats differing
// only in a field a hash left out would make every lookup compare with all
// of them).
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "word/model/font_props.h"
#include "word/model/para_props.h"

namespace word::model {

namespace props_hash {

inline void Mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Every kind of field first, so that each finds the others whatever their order.
template <typename T>
void Add(std::size_t& h, const T& v);
template <typename T>
void Add(std::size_t& h, const std::optional<T>& v);
template <typename T>
void Add(std::size_t& h, const std::shared_ptr<T>& v);
template <typename T>
void Add(std::size_t& h, const std::vector<T>& v);
template <typename T, std::size_t N>
void Add(std::size_t& h, const std::array<T, N>& v);
inline void Add(std::size_t& h, const BorderData& b);
inline void Add(std::size_t& h, const TabStopData& t);

// The hash of the fields, in their order.
template <typename... T>
std::size_t Of(const T&... v) {
  std::size_t h = 0;
  (Add(h, v), ...);
  return h;
}

template <typename T>
void Add(std::size_t& h, const T& v) {
  if constexpr (std::is_enum_v<T>) {
    Mix(h, static_cast<std::size_t>(v));
  } else {
    Mix(h, std::hash<T>{}(v));
  }
}
template <typename T>
void Add(std::size_t& h, const std::optional<T>& v) {
  Mix(h, v.has_value());
  if (v) Add(h, *v);
}
template <typename T>
void Add(std::size_t& h, const std::shared_ptr<T>& v) {  // compared by identity
  Mix(h, std::hash<const void*>{}(v.get()));
}
template <typename T>
void Add(std::size_t& h, const std::vector<T>& v) {
  Mix(h, v.size());
  for (const T& x : v) Add(h, x);
}
template <typename T, std::size_t N>
void Add(std::size_t& h, const std::array<T, N>& v) {
  for (const T& x : v) Add(h, x);
}
inline void Add(std::size_t& h, const BorderData& b) { Mix(h, Of(b.lineStyle, b.lineWidth, b.colorIndex)); }
inline void Add(std::size_t& h, const TabStopData& t) { Mix(h, Of(t.position, t.alignment, t.leader)); }

}  // namespace props_hash

struct FontPropsHash {
  std::size_t operator()(const FontProps& f) const noexcept {
    return props_hash::Of(f.name, f.nameFarEast, f.nameAscii, f.nameOther, f.size, f.bold, f.italic, f.underline,
                          f.strikeThrough, f.doubleStrikeThrough, f.outline, f.emboss, f.shadow, f.hidden, f.smallCaps,
                          f.allCaps, f.colorIndex, f.engrave, f.superscript, f.subscript, f.spacing, f.scaling,
                          f.position, f.kerning, f.animation, f.disableCharacterSpaceGrid, f.emphasisMark,
                          f.characterStyle, f.object, f.wrapper, f.kept);
  }
};

struct ParaPropsHash {
  std::size_t operator()(const ParaProps& p) const noexcept {
    return props_hash::Of(
        p.leftIndent, p.rightIndent, p.firstLineIndent, p.spaceBefore, p.spaceAfter, p.lineSpacingRule, p.lineSpacing,
        p.alignment, p.widowControl, p.keepWithNext, p.keepTogether, p.pageBreakBefore, p.noLineNumber, p.hyphenation,
        p.outlineLevel, p.autoAdjustRightIndent, p.disableLineHeightGrid, p.farEastLineBreakControl, p.wordWrap,
        p.hangingPunctuation, p.halfWidthPunctuationOnTopOfLine, p.addSpaceBetweenFarEastAndAlpha,
        p.addSpaceBetweenFarEastAndDigit, p.baseLineAlignment, p.tabStops, p.shadingTexture,
        p.shadingForegroundPatternColorIndex, p.shadingBackgroundPatternColorIndex, p.borderTop, p.borderLeft,
        p.borderBottom, p.borderRight, p.borderDistanceFromTop, p.borderDistanceFromLeft, p.borderDistanceFromBottom,
        p.borderDistanceFromRight, p.borderShadow, p.kept);
  }
};

}  // namespace word::model
