#pragma once
// The catalogue as data. Every style is written by one fixed sequence of
// properties (style, font, paragraph, tabs, shading, borders, distances,
// language, list step); a row holds the common value of each property in its
// defaults and a style's entry names only what differs.
#include <optional>
#include <span>

#include "styles/style_names.h"

namespace styles {

// Font names as the sequence writes them: the three script fonts first when a
// style sets them one by one, then the single name. Empty: not written.
struct FontNames {
  Name farEast{};
  Name ascii{};
  Name other{};
  Name name{};
};

// The outline-numbered gallery's templates the catalogue writes and links.
inline constexpr int kOutlineGallery = 3;
inline constexpr int kAnnexHeadingTemplate = 5;  // AnnexHeadingNumbering
inline constexpr int kBodyHeadingTemplate = 6;   // BodyHeadingNumbering
inline constexpr int kItemMarkTemplate = 7;      // ItemMarkNumbering

enum class ListStep {
  kAbsent,  // no list step: a base style may number the paragraphs
  kDetach,  // linked to no template
  kLink,    // linked to `level` of `listTemplate` in the outline gallery
};

struct StyleDefinition {
  Name name;
  // style group
  Name base = kNormal;
  Name next = kPara;
  // font group
  FontNames fonts{.name = u"宋体"};
  float size = 10.5f;
  std::optional<float> spacing{};   // points, after Subscript
  std::optional<float> position{};  // points, after Scaling
  float kerning = 1;              // points: kerning from this size up
  // paragraph group (indents in millimetres)
  float leftIndentMm = 0;
  float spaceBefore = 0;
  float spaceAfter = 0;
  int alignment = 3;  // 0 left, 1 centred, 3 justified
  bool widowControl = false;
  float firstLineIndentMm = 7.5f;
  int outlineLevel = 10;  // 10: body text
  bool autoAdjustRightIndent = true;
  bool disableLineHeightGrid = false;
  // optional groups
  bool writesFrame = true;     // shading, border lines, border distances
  bool writesLanguage = true;  // 1033 then 2052
  // list step
  ListStep list = ListStep::kDetach;
  int listTemplate = 0;
  int level = 0;
};

// Every catalogue style, in the order of the whole-catalogue definition.
std::span<const StyleDefinition> Catalogue();

// The entry of a catalogue style; raises word::err::kNameMissing for a name the
// catalogue does not hold.
const StyleDefinition& Definition(Name name);

}  // namespace styles
