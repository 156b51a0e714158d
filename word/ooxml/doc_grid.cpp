#include "word/ooxml/doc_grid.h"

#include <cmath>

#include "word/ooxml/format_names.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

namespace {

float TextHeight(const model::PageSetupData& ps) { return ps.pageHeight - ps.topMargin - ps.bottomMargin; }
float TextWidth(const model::PageSetupData& ps) {
  return ps.pageWidth - ps.leftMargin - ps.rightMargin - ps.gutter;
}

// On whole twips, rounded down: rounded up, the lines no longer fit the
// body, and a reader of the file sets one line fewer on each page.
long LinePitch(const model::PageSetupData& ps) {
  return static_cast<long>(std::floor(static_cast<double>(TextHeight(ps)) * 20.0 / ps.linesPage + 1e-6));
}
float LinesFor(const model::PageSetupData& ps, long pitch) {
  return std::round(TextHeight(ps) / FromTwips(pitch));
}

// The character spacing is the pitch's excess over the font size, in 4096ths of a point.
long CharSpace(const model::PageSetupData& ps, float fontSize) {
  const double pitch = TextWidth(ps) / ps.charsLine;
  return std::lround((pitch - fontSize) * 4096.0);
}
// 0 when the spacing gives no usable pitch.
float CharsFor(const model::PageSetupData& ps, long charSpace, float fontSize) {
  const double pitch = fontSize + charSpace / 4096.0;
  return pitch > 0.5 ? static_cast<float>(std::round(TextWidth(ps) / pitch)) : 0.f;
}

}  // namespace

void WriteDocGrid(PropsXml& sectPr, const model::PageSetupData& ps, float fontSize) {
  XmlWriter& grid = sectPr.Add("w:docGrid");
  grid.Attr("w:type", NameFor(kGridTypes, ps.layoutMode, "default"));
  if (ps.linesPage > 0) {
    long pitch = LinePitch(ps);
    if (ps.fileLinePitch && LinesFor(ps, *ps.fileLinePitch) == ps.linesPage) pitch = *ps.fileLinePitch;
    grid.Attr("w:linePitch", pitch);
  }
  if (ps.charsLine > 0) {
    long space = CharSpace(ps, fontSize);
    if (ps.fileCharSpace && CharsFor(ps, *ps.fileCharSpace, fontSize) == ps.charsLine) space = *ps.fileCharSpace;
    grid.Attr("w:charSpace", space);
  }
  grid.Close();
}

void ReadDocGrid(pugi::xml_node grid, model::PageSetupData& ps, float fontSize) {
  ps.layoutMode = ValueFor(kGridTypes, grid.attribute("w:type").value(), 0);
  const long pitch = ParseLong(grid.attribute("w:linePitch").value(), 0);
  if (pitch > 0) {
    ps.linesPage = LinesFor(ps, pitch);
    ps.fileLinePitch = pitch;
  }
  if (grid.attribute("w:charSpace")) {
    const long space = ParseLong(grid.attribute("w:charSpace").value(), 0);
    if (const float chars = CharsFor(ps, space, fontSize); chars > 0) {
      ps.charsLine = chars;
      ps.fileCharSpace = space;
    }
  }
}

}  // namespace word::ooxml
