#pragma once
// The body area of a section's pages and the height of its lines: the page
// size less the margins, and the document grid's line pitch (the body height
// shared by the lines per page) to which lines snap.
#include <algorithm>

#include "word/model/model_data.h"

namespace word::layout {

struct Geometry {
  float bodyWidth = 0;
  float bodyHeight = 0;
  float pitch = 0;          // 0: no line grid
  float lineFactor = 1.3f;  // a single line, in font sizes: the standard's fonts with their leading
  float gridHeight = 0;      // the whole lines of the grid the page's body holds (before headers and footers take room)
  // The separator above the page's footnotes with its spacing: the office
  // suite's own line takes 12.5 points (its renderings put it between 11 and
  // 13.8). It draws that line in place of a separator of the document's own
  // text (the standard's line of box-drawing characters) and keeps its room.
  float noteSeparator = 12.5f;
  // How far the text's lines may reach: on the grid, its whole lines (the
  // body's rest below them is left to the footnotes), within the body.
  float TextHeight() const { return pitch > 0 ? std::min(gridHeight, bodyHeight) : bodyHeight; }
};

Geometry GeometryOf(const model::PageSetupData& ps);

// The height of one line of a paragraph whose largest font is fontSize,
// after its line spacing and, unless it keeps off the grid, the grid; at
// least `content` (a kept object's height), but for exact spacing off the grid.
float LineHeight(const Geometry& g, const ParaProps& p, float fontSize, bool onGrid, float content = 0);

}  // namespace word::layout
