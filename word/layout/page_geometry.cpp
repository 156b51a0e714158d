#include "word/layout/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace word::layout {

namespace {

constexpr float kTwipsPerPoint = 20.f;

}  // namespace

Geometry GeometryOf(const model::PageSetupData& ps) {
  Geometry g;
  g.bodyWidth = std::max(36.f, ps.pageWidth - ps.leftMargin - ps.rightMargin - ps.gutter);
  g.bodyHeight = std::max(36.f, ps.pageHeight - ps.topMargin - ps.bottomMargin);
  if (ps.layoutMode != 0 && ps.linesPage > 0) {
    g.pitch = g.bodyHeight / ps.linesPage;
    // A pitch the file gave is kept while it still yields the lines per page.
    if (ps.fileLinePitch && *ps.fileLinePitch > 0) {
      const float filePitch = static_cast<float>(*ps.fileLinePitch) / kTwipsPerPoint;
      if (std::round(g.bodyHeight / filePitch) == ps.linesPage) g.pitch = filePitch;
    }
    g.gridHeight = std::max(g.pitch, std::floor(g.bodyHeight / g.pitch + 0.01f) * g.pitch);
  }
  return g;
}

float LineHeight(const Geometry& g, const ParaProps& p, float fontSize, bool onGrid, float content) {
  const float single = fontSize * g.lineFactor;
  const float given = p.lineSpacing.value_or(12.f);
  float h = single;
  switch (p.lineSpacingRule.value_or(0)) {
    case 1: h = single * 1.5f; break;
    case 2: h = single * 2.f; break;
    case 3: h = std::max(single, given); break;
    case 4:  // exactly: off the grid; an object higher than that cut off, but on the grid, as the office suite
             // sets it, given the whole lines that hold it
      if (content > given && onGrid && g.pitch > 0) return std::ceil(content / g.pitch - 0.01f) * g.pitch;
      return std::max(1.f, given);
    case 5: h = single * given / 12.f; break;
    default: break;
  }
  h = std::max(h, content);
  if (!onGrid || g.pitch <= 0) return h;
  // Whole grid lines: as many as the line needs.
  return std::max(1.f, std::ceil(h / g.pitch - 0.01f)) * g.pitch;
}

}  // namespace word::layout
