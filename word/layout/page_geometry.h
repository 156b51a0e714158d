#pragma once
// The body area of a section's pages and the height of its lines: the page
// size less the margins, and the document grid's line pitch (the body height
// shared by the lines per page) to which lines snap.
#include "word/model/model_data.h"

namespace word::layout {

struct Geometry {
  float bodyWidth = 0;
  float bodyHeight = 0;
  float pitch = 0;          // 0: no line grid
  float lineFactor = 1.3f;  // a single line, in font sizes: the standard's fonts with their leading
};

Geometry GeometryOf(const model::PageSetupData& ps);

// The height of one line of a paragraph whose largest font is fontSize,
// after its line spacing and, unless it keeps off the grid, the grid.
float LineHeight(const Geometry& g, const ParaProps& p, float fontSize, bool onGrid);

}  // namespace word::layout
