#pragma once
// The levels that the catalogue writes into the outline-numbered gallery:
// BodyHeadingNumbering (template 6), AnnexHeadingNumbering (template 5) and
// ItemMarkNumbering (template 7).
#include <vector>

#include "styles/style_names.h"
#include "word/model/font_props.h"

namespace styles {

struct LevelDefinition {
  int level = 1;
  word::Text numberFormat;
  int numberStyle = 0;
  float numberPositionMm = 0;
  float textPositionMm = 0;
  bool resetOnHigher = true;
  word::FontProps font;  // absent fields are not written
  word::Text linkedStyle;
};

// Levels 1 to 6: 章 and 条1 to 条5, numbered "1  " to "1.1.1.1.1.1  ".
const std::vector<LevelDefinition>& BodyHeadingLevels();
// Levels 1 to 7: 附录标题 ("附　录　A"), 附录章 and 附录条1 to 附录条5 ("A.1  " …).
const std::vector<LevelDefinition>& AnnexHeadingLevels();
// Levels 1 to 5: the dash and dot marks of the list items and the example label.
const std::vector<LevelDefinition>& ItemMarkLevels();

// The level of `templateIndex` (5, 6 or 7) that the catalogue writes.
const LevelDefinition& LevelOf(int templateIndex, int level);

}  // namespace styles
