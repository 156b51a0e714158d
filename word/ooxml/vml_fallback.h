#pragma once
// Text boxes and lines are written twice, as the word processor writes them:
// as a drawing for readers that know drawings, and in the older form (VML)
// beside it for readers that know only that one.
#include <pugixml.hpp>

#include <array>

namespace word::ooxml {

struct VmlShape {
  bool line = false;
  float left = 0, top = 0, width = 0, height = 0;  // points; left and top may be alignments (-999998 …)
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;           // a line's ends
  const char* relH = "margin";                     // the drawing's relativeFrom names
  const char* relV = "margin";
  int zIndex = 0;
  bool filled = false, stroked = false;
  int fillColor = 0xFFFFFF, strokeColor = 0;       // 0xBBGGRR
  float strokeWeight = 0.75f;
  std::array<float, 4> insets{};                   // left, top, right, bottom
  bool upward = false;                             // the text runs bottom to top
};

// Wraps what the caller writes next into a choice for readers of drawings:
// returns the run-like element to append w:drawing to, and sets fallback to
// the older form's container (w:pict).
pugi::xml_node BeginAlternateContent(pugi::xml_node run, pugi::xml_node& fallback);

// Writes the older form into the fallback; textContent (a w:txbxContent
// already written, or empty) is copied into it without its bookmarks, whose
// names the file holds once.
void WriteVmlShape(pugi::xml_node fallback, const VmlShape& shape, pugi::xml_node textContent);

}  // namespace word::ooxml
