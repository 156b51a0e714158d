#pragma once
// Level 1 of a template of the word processor's number gallery, as an element
// writes it just before applying it to the selection's paragraphs.
#include <optional>
#include <vector>

#include "elements/element_steps.h"
#include "word/model/steps.h"
#include "word/model/text.h"

namespace word {
class Application;
}

namespace elements {

// Font fields of the level; kUndefined leaves a field to the paragraph.
struct LevelFont {
  int bold, italic, strikeThrough, subscript, superscript, shadow, outline, emboss, engrave, allCaps, hidden,
      underline;
  std::optional<int> colorIndex;  // not set when absent
  float size;
  int animation, doubleStrikeThrough;
};

struct GalleryLevel {
  word::Text numberFormat;
  int numberStyle;
  int trailingCharacter;
  float numberPositionMm;
  float textPositionMm;
  LevelFont font;
};

// Number styles and trailing character of the gallery levels.
inline constexpr int kArabic = 0;
inline constexpr int kLowerLetter = 4;
inline constexpr int kNoNumber = 255;
inline constexpr int kTrailNothing = 2;

// The steps that write level 1 of number-gallery template `index` (alignment
// left, no tab, no reset, start at 1, 宋体, linked to no style), one step a
// field, and the step that applies the template to the selection's whole list.
std::vector<word::Step> GalleryLevelSteps(word::Application& app, int index, const GalleryLevel& level);
word::Step ApplyGalleryTemplate(word::Application& app, int index, bool continuePrevious);

// An element's style step, then level 1 of template `index` written and the
// template applied, every step under `steps` with the style's definer. The
// document keeps the written level; the gallery is left as it was found.
void StyleAndNumber(ElementSteps& steps, const word::Step& styleStep, const word::Step& define, int missingError,
                    word::Application& app, int index, const GalleryLevel& level, bool continuePrevious);

}  // namespace elements
