/*
 * Merges formats: Merge lays another FontProps or ParaProps over this one field by field. A field
 * the other value does not give is left alone. A numeric field given as kUndefined removes the
 * field. Tab stops, borders and shared pointers are taken whole whenever the other value gives
 * them.
 */
#include "word/model/enums.h"
#include "word/model/font_props.h"
#include "word/model/para_props.h"

namespace word {

namespace {

template <class T>
void Over(std::optional<T>& into, const std::optional<T>& from) {
  // Not given: keep the existing value.
  if (!from) return;
  if constexpr (std::is_arithmetic_v<T>) {
    // Only arithmetic fields can carry kUndefined; a numeric field that says kUndefined clears the
    // field rather than storing the marker. Other types are always copied.
    if (*from == static_cast<T>(kUndefined)) {
      into.reset();
      return;
    }
  }
  into = from;
}

}  // namespace

void FontProps::Merge(const FontProps& o) {
  Over(name, o.name);
  Over(nameFarEast, o.nameFarEast);
  Over(nameAscii, o.nameAscii);
  Over(nameOther, o.nameOther);
  Over(size, o.size);
  Over(bold, o.bold);
  Over(italic, o.italic);
  Over(underline, o.underline);
  Over(strikeThrough, o.strikeThrough);
  Over(doubleStrikeThrough, o.doubleStrikeThrough);
  Over(outline, o.outline);
  Over(emboss, o.emboss);
  Over(shadow, o.shadow);
  Over(hidden, o.hidden);
  Over(smallCaps, o.smallCaps);
  Over(allCaps, o.allCaps);
  Over(colorIndex, o.colorIndex);
  Over(engrave, o.engrave);
  Over(superscript, o.superscript);
  Over(subscript, o.subscript);
  Over(spacing, o.spacing);
  Over(scaling, o.scaling);
  Over(position, o.position);
  Over(kerning, o.kerning);
  Over(animation, o.animation);
  Over(disableCharacterSpaceGrid, o.disableCharacterSpaceGrid);
  Over(emphasisMark, o.emphasisMark);
  Over(characterStyle, o.characterStyle);
  // Shared pointers are copied only when set, so a null pointer in the other value never clears
  // one here.
  if (o.object) object = o.object;
  if (o.wrapper) wrapper = o.wrapper;
  if (o.kept) kept = o.kept;
}

void ParaProps::Merge(const ParaProps& o) {
  Over(leftIndent, o.leftIndent);
  Over(rightIndent, o.rightIndent);
  Over(firstLineIndent, o.firstLineIndent);
  Over(spaceBefore, o.spaceBefore);
  Over(spaceAfter, o.spaceAfter);
  Over(lineSpacingRule, o.lineSpacingRule);
  Over(lineSpacing, o.lineSpacing);
  // Single, 1.5 and double lines give the spacing they stand for (a file
  // keeps the rule as that spacing, so it must be the same in memory).
  if (o.lineSpacingRule && !o.lineSpacing && lineSpacingRule && *lineSpacingRule >= 0 && *lineSpacingRule <= 2)
    lineSpacing = 12.0F + 6.0F * static_cast<float>(*lineSpacingRule);
  Over(alignment, o.alignment);
  Over(widowControl, o.widowControl);
  Over(keepWithNext, o.keepWithNext);
  Over(keepTogether, o.keepTogether);
  Over(pageBreakBefore, o.pageBreakBefore);
  Over(noLineNumber, o.noLineNumber);
  Over(hyphenation, o.hyphenation);
  Over(outlineLevel, o.outlineLevel);
  Over(autoAdjustRightIndent, o.autoAdjustRightIndent);
  Over(disableLineHeightGrid, o.disableLineHeightGrid);
  Over(farEastLineBreakControl, o.farEastLineBreakControl);
  Over(wordWrap, o.wordWrap);
  Over(hangingPunctuation, o.hangingPunctuation);
  Over(halfWidthPunctuationOnTopOfLine, o.halfWidthPunctuationOnTopOfLine);
  Over(addSpaceBetweenFarEastAndAlpha, o.addSpaceBetweenFarEastAndAlpha);
  Over(addSpaceBetweenFarEastAndDigit, o.addSpaceBetweenFarEastAndDigit);
  Over(baseLineAlignment, o.baseLineAlignment);
  // The whole set of tab stops replaces the old one; stops are never merged one by one, and an
  // empty vector clears them.
  if (o.tabStops) tabStops = o.tabStops;
  Over(shadingTexture, o.shadingTexture);
  Over(shadingForegroundPatternColorIndex, o.shadingForegroundPatternColorIndex);
  Over(shadingBackgroundPatternColorIndex, o.shadingBackgroundPatternColorIndex);
  // Each border is taken whole when given, so setting one part of a border means writing the full
  // BorderData, as Border's setters do.
  if (o.borderTop) borderTop = o.borderTop;
  if (o.borderLeft) borderLeft = o.borderLeft;
  if (o.borderBottom) borderBottom = o.borderBottom;
  if (o.borderRight) borderRight = o.borderRight;
  Over(borderDistanceFromTop, o.borderDistanceFromTop);
  Over(borderDistanceFromLeft, o.borderDistanceFromLeft);
  Over(borderDistanceFromBottom, o.borderDistanceFromBottom);
  Over(borderDistanceFromRight, o.borderDistanceFromRight);
  Over(borderShadow, o.borderShadow);
  if (o.kept) kept = o.kept;
}

}  // namespace word
