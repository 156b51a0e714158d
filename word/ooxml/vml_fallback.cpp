#include "word/ooxml/vml_fallback.h"

#include <charconv>
#include <string>
#include <string_view>

#include "word/ooxml/drawing_xml.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

namespace {

// Points in their shortest exact form, so that the same value writes the same text.
std::string Pt(float points) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, points);
  return std::string(buffer, ec == std::errc() ? end : buffer) + "pt";
}

// The older form's names of what a position is measured from.
const char* VmlRelative(std::string_view relative) {
  if (relative == "page") return "page";
  if (relative == "margin") return "margin";
  if (relative == "character") return "char";
  if (relative == "line") return "line";
  if (relative == "leftMargin") return "left-margin-area";
  if (relative == "rightMargin") return "right-margin-area";
  if (relative == "topMargin") return "top-margin-area";
  if (relative == "bottomMargin") return "bottom-margin-area";
  if (relative == "insideMargin") return "inner-margin-area";
  if (relative == "outsideMargin") return "outer-margin-area";
  return "text";  // column, paragraph
}

// Position in the shape's style: an offset, or an alignment with no offset.
void Place(std::string& style, const char* margin, const char* alignKey, float value) {
  if (const char* align = FrameAlignName(value)) {
    style += std::string(margin) + ":0;" + alignKey + ":" + align + ";";
  } else {
    style += std::string(margin) + ":" + Pt(value) + ";";
  }
}

void StripBookmarks(pugi::xml_node node) {
  for (pugi::xml_node c = node.first_child(); c;) {
    pugi::xml_node next = c.next_sibling();
    const std::string_view name = c.name();
    if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") {
      node.remove_child(c);
    } else {
      StripBookmarks(c);
    }
    c = next;
  }
}

}  // namespace

pugi::xml_node BeginAlternateContent(pugi::xml_node run, pugi::xml_node& fallback) {
  pugi::xml_node alternate = run.append_child("mc:AlternateContent");
  pugi::xml_node choice = alternate.append_child("mc:Choice");
  choice.append_attribute("Requires").set_value("wps");
  fallback = alternate.append_child("mc:Fallback").append_child("w:pict");
  return choice;
}

void WriteVmlShape(pugi::xml_node fallback, const VmlShape& s, pugi::xml_node textContent) {
  pugi::xml_node shape = fallback.append_child(s.line ? "v:line" : "v:rect");
  std::string style = "position:absolute;";
  if (!s.line) {
    Place(style, "margin-left", "mso-position-horizontal", s.left);
    Place(style, "margin-top", "mso-position-vertical", s.top);
    style += "width:" + Pt(s.width) + ";height:" + Pt(s.height) + ";";
  }
  style += "z-index:" + Dec(s.zIndex) + ";";
  style += std::string("mso-position-horizontal-relative:") + VmlRelative(s.relH) + ";";
  style += std::string("mso-position-vertical-relative:") + VmlRelative(s.relV);
  shape.append_attribute("style").set_value(style.c_str());
  if (s.line) {
    shape.append_attribute("from").set_value((Pt(s.x1) + "," + Pt(s.y1)).c_str());
    shape.append_attribute("to").set_value((Pt(s.x2) + "," + Pt(s.y2)).c_str());
  } else {
    shape.append_attribute("filled").set_value(s.filled ? "t" : "f");
    if (s.filled) shape.append_attribute("fillcolor").set_value(("#" + HexColor(s.fillColor)).c_str());
  }
  shape.append_attribute("stroked").set_value(s.stroked ? "t" : "f");
  if (s.stroked) {
    shape.append_attribute("strokecolor").set_value(("#" + HexColor(s.strokeColor)).c_str());
    shape.append_attribute("strokeweight").set_value(Pt(s.strokeWeight).c_str());
  }
  if (s.line || !textContent) return;
  pugi::xml_node box = shape.append_child("v:textbox");
  box.append_attribute("inset").set_value(
      (Pt(s.insets[0]) + "," + Pt(s.insets[1]) + "," + Pt(s.insets[2]) + "," + Pt(s.insets[3])).c_str());
  if (s.upward) box.append_attribute("style").set_value("layout-flow:vertical;mso-layout-flow-alt:bottom-to-top");
  StripBookmarks(box.append_copy(textContent));
}

}  // namespace word::ooxml
