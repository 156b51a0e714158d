#include "word/ooxml/drawing_xml.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "word/model/utf8.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/units.h"
#include "word/ooxml/vml_fallback.h"
#include "word/ooxml/write_context.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {
namespace {

using Named = FormatName;

constexpr Named kAligns[] = {{-999998, "left"},   {-999996, "right"},  {-999995, "center"},
                             {-999999, "top"},    {-999997, "bottom"}, {-999994, "inside"},
                             {-999993, "outside"}};
constexpr const char* kRelH[] = {"margin", "page", "column", "character",
                                 "leftMargin", "rightMargin", "insideMargin", "outsideMargin"};
constexpr const char* kRelV[] = {"margin", "page", "paragraph", "line",
                                 "topMargin", "bottomMargin", "insideMargin", "outsideMargin"};
constexpr Named kDashes[] = {{1, "solid"}, {2, "sysDot"}, {3, "dot"}, {4, "dash"}, {5, "dashDot"},
                             {6, "lgDashDotDot"}, {7, "lgDash"}, {8, "lgDashDot"},
                             {9, "sysDash"}, {10, "sysDashDot"}};
constexpr Named kCompounds[] = {{1, "sng"}, {2, "dbl"}, {3, "thinThick"}, {4, "thickThin"},
                                {5, "tri"}};
constexpr Named kArrows[] = {{1, "none"}, {2, "triangle"}, {3, "arrow"}, {4, "stealth"},
                             {5, "diamond"}, {6, "oval"}};
constexpr Named kVert[] = {{1, "horz"}, {2, "vert270"}, {3, "vert"}, {4, "eaVert"},
                           {5, "wordArtVert"}, {6, "mongolianVert"}};

template <std::size_t N>
int IndexIn(const char* const (&t)[N], std::string_view name, int fallback) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == t[i]) return static_cast<int>(i);
  }
  return fallback;
}

void Position(pugi::xml_node anchor, const char* element, const char* relative, float value) {
  pugi::xml_node p = anchor.append_child(element);
  p.append_attribute("relativeFrom").set_value(relative);
  if (const char* align = FrameAlignName(value)) {
    p.append_child("wp:align").text().set(align);
  } else {
    p.append_child("wp:posOffset").text().set(Dec(Emu(value)).c_str());
  }
}

void SolidFill(pugi::xml_node parent, int bgr, float transparency) {
  pugi::xml_node clr = parent.append_child("a:solidFill").append_child("a:srgbClr");
  clr.append_attribute("val").set_value(HexColor(bgr).c_str());
  if (transparency > 0) {
    clr.append_child("a:alpha").append_attribute("val").set_value(
        Dec(std::lround((1.0 - transparency) * 100000.0)).c_str());
  }
}

float ReadPosition(pugi::xml_node p) {
  float v = 0;
  if (pugi::xml_node align = p.child("wp:align")) {
    if (FrameAlignValue(align.text().get(), v)) return v;
  }
  return FromEmu(std::atoll(p.child("wp:posOffset").text().get()));
}

int ReadColor(pugi::xml_node fill, int fallback, float* transparency = nullptr) {
  pugi::xml_node clr = fill.child("a:srgbClr");
  if (!clr) return fallback;
  if (transparency) {
    if (pugi::xml_node alpha = clr.child("a:alpha")) {
      *transparency = static_cast<float>(1.0 - ParseLong(alpha.attribute("val").value(), 100000) / 100000.0);
    }
  }
  return ParseHexColor(clr.attribute("val").value(), fallback);
}

struct Placement {
  float left = 0, top = 0, width = 0, height = 0;
  const char* relH = "margin";
  const char* relV = "margin";
  float distTop = 0, distBottom = 0, distLeft = 0, distRight = 0;
  const char* wrap = "wp:wrapNone";
  bool behind = false, locked = false;
  const char* kind = "Text Box ";  // named by its kind and id, unless it has a name
  std::string name;
};

// The anchor with its placement, up to the shape element, which it returns;
// fallback is where the older form goes, and the older form takes the
// placement from vml.
pugi::xml_node BeginAnchor(WriteContext& ctx, pugi::xml_node run, const Placement& p, pugi::xml_node& fallback,
                           VmlShape& vml) {
  const int id = ctx.ids.nextDrawing++;
  vml.left = p.left;
  vml.top = p.top;
  vml.width = p.width;
  vml.height = p.height;
  vml.relH = p.relH;
  vml.relV = p.relV;
  vml.zIndex = id;
  pugi::xml_node anchor =
      BeginAlternateContent(run, fallback).append_child("w:drawing").append_child("wp:anchor");
  anchor.append_attribute("distT").set_value(Dec(Emu(p.distTop)).c_str());
  anchor.append_attribute("distB").set_value(Dec(Emu(p.distBottom)).c_str());
  anchor.append_attribute("distL").set_value(Dec(Emu(p.distLeft)).c_str());
  anchor.append_attribute("distR").set_value(Dec(Emu(p.distRight)).c_str());
  anchor.append_attribute("simplePos").set_value("0");
  anchor.append_attribute("relativeHeight").set_value(Dec(251658240 + id).c_str());
  anchor.append_attribute("behindDoc").set_value(p.behind ? "1" : "0");
  anchor.append_attribute("locked").set_value(p.locked ? "1" : "0");
  anchor.append_attribute("layoutInCell").set_value("1");
  anchor.append_attribute("allowOverlap").set_value("1");
  pugi::xml_node simple = anchor.append_child("wp:simplePos");
  simple.append_attribute("x").set_value("0");
  simple.append_attribute("y").set_value("0");
  Position(anchor, "wp:positionH", p.relH, p.left);
  Position(anchor, "wp:positionV", p.relV, p.top);
  pugi::xml_node extent = anchor.append_child("wp:extent");
  extent.append_attribute("cx").set_value(Dec(Emu(p.width)).c_str());
  extent.append_attribute("cy").set_value(Dec(Emu(p.height)).c_str());
  pugi::xml_node effect = anchor.append_child("wp:effectExtent");
  for (const char* e : {"l", "t", "r", "b"}) effect.append_attribute(e).set_value("0");
  pugi::xml_node wrap = anchor.append_child(p.wrap);
  if (std::string_view(p.wrap) != "wp:wrapNone" && std::string_view(p.wrap) != "wp:wrapTopAndBottom") {
    wrap.append_attribute("wrapText").set_value("bothSides");
  }
  pugi::xml_node docPr = anchor.append_child("wp:docPr");
  docPr.append_attribute("id").set_value(Dec(id).c_str());
  docPr.append_attribute("name").set_value(p.name.empty() ? (p.kind + Dec(id)).c_str() : p.name.c_str());
  anchor.append_child("wp:cNvGraphicFramePr");
  pugi::xml_node graphic = anchor.append_child("a:graphic");
  graphic.append_attribute("xmlns:a").set_value(ns::kA);
  pugi::xml_node data = graphic.append_child("a:graphicData");
  data.append_attribute("uri").set_value(ns::kWps);
  return data.append_child("wps:wsp");
}

// The shape's size and preset outline, unrotated; returns the transform.
pugi::xml_node Geometry(pugi::xml_node spPr, float width, float height, const char* preset) {
  pugi::xml_node xfrm = spPr.append_child("a:xfrm");
  pugi::xml_node off = xfrm.append_child("a:off");
  off.append_attribute("x").set_value("0");
  off.append_attribute("y").set_value("0");
  pugi::xml_node ext = xfrm.append_child("a:ext");
  ext.append_attribute("cx").set_value(Dec(Emu(width)).c_str());
  ext.append_attribute("cy").set_value(Dec(Emu(height)).c_str());
  pugi::xml_node geom = spPr.append_child("a:prstGeom");
  geom.append_attribute("prst").set_value(preset);
  geom.append_child("a:avLst");
  return xfrm;
}

// Whether every child of `node` is one `allowed` takes.
template <typename Allowed>
bool ChildrenAll(pugi::xml_node node, const Allowed& allowed) {
  for (pugi::xml_node c : node.children()) {
    if (c.type() == pugi::node_element && !allowed(c)) return false;
  }
  return true;
}

bool NamedOneOf(pugi::xml_node n, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), std::string_view(n.name())) != names.end();
}

// A fill or an outline's colour as the model holds it: none, or one colour
// given as such (not a theme's, not a gradient), transparent or not.
bool PlainFill(pugi::xml_node n) {
  if (NamedOneOf(n, {"a:noFill"})) return true;
  if (!NamedOneOf(n, {"a:solidFill"})) return false;
  return ChildrenAll(n, [](pugi::xml_node c) {
    return NamedOneOf(c, {"a:srgbClr"}) && ChildrenAll(c, [](pugi::xml_node t) { return NamedOneOf(t, {"a:alpha"}); });
  });
}

// An attribute that is missing or says the value the writer means by leaving it out.
bool Default(pugi::xml_attribute a, std::string_view value) { return !a || value == a.value(); }

// Whether the model holds all that a drawing of a text box or a line draws:
// anchored, placed and wrapped as the model says, outlined and filled in one
// colour each, with no effects and no style of the theme, a text box's text
// at the top of a box of the size given. Anything else (an ellipse, a star,
// a rounded box, a custom outline, a group, an inline shape, a gradient, a
// box that grows with its text) is kept as it was read.
bool PlainDrawing(pugi::xml_node anchor, pugi::xml_node wsp, bool line) {
  if (std::string_view(anchor.name()) != "wp:anchor" || !Default(anchor.attribute("simplePos"), "0") ||
      !Default(anchor.attribute("hidden"), "0") || !Default(anchor.attribute("layoutInCell"), "1") ||
      !Default(anchor.attribute("allowOverlap"), "1")) {
    return false;
  }
  auto positioned = [](pugi::xml_node p, const auto& relatives) {
    float value = 0;
    if (IndexIn(relatives, p.attribute("relativeFrom").value(), -1) < 0) return false;
    return ChildrenAll(p, [&](pugi::xml_node c) {
      return NamedOneOf(c, {"wp:posOffset"}) || (NamedOneOf(c, {"wp:align"}) && FrameAlignValue(c.text().get(), value));
    });
  };
  const bool placed = ChildrenAll(anchor, [&](pugi::xml_node c) {
    const std::string_view name = c.name();
    if (name == "wp:positionH") return positioned(c, kRelH);
    if (name == "wp:positionV") return positioned(c, kRelV);
    if (name == "wp:wrapSquare") return Default(c.attribute("wrapText"), "bothSides");
    // A tight wrap around the outline a file gives is not the model's.
    if (name == "wp:wrapTight" || name == "wp:wrapThrough") return !c.first_child();
    // A size relative to the page that says none.
    if (name.ends_with(":sizeRelH") || name.ends_with(":sizeRelV")) return std::string_view(c.first_child().child_value()) == "0";
    return NamedOneOf(c, {"wp:simplePos", "wp:extent", "wp:effectExtent", "wp:wrapNone", "wp:wrapTopAndBottom",
                     "wp:docPr", "wp:cNvGraphicFramePr", "a:graphic"});
  });
  if (!placed || !ChildrenAll(anchor.child("a:graphic").child("a:graphicData"), [](pugi::xml_node c) {
        return NamedOneOf(c, {"wps:wsp"});
      })) {
    return false;
  }
  pugi::xml_node spPr = wsp.child("wps:spPr");
  const bool drawn = ChildrenAll(wsp, [](pugi::xml_node c) {
    if (NamedOneOf(c, {"wps:cNvSpPr", "wps:cNvCnPr"})) return ChildrenAll(c, [](pugi::xml_node l) { return NamedOneOf(l, {"a:spLocks"}); });
    return NamedOneOf(c, {"wps:cNvPr", "wps:spPr", "wps:txbx", "wps:bodyPr"});
  }) && ChildrenAll(spPr, [&](pugi::xml_node c) {
    if (NamedOneOf(c, {"a:xfrm"})) return line || (Default(c.attribute("flipH"), "0") && Default(c.attribute("flipV"), "0"));
    if (NamedOneOf(c, {"a:prstGeom"})) return !c.child("a:avLst").first_child();
    if (NamedOneOf(c, {"a:ln"})) {
      return !c.attribute("cap") && !c.attribute("algn") && ChildrenAll(c, [](pugi::xml_node l) {
        if (NamedOneOf(l, {"a:headEnd", "a:tailEnd"})) return !l.attribute("w") && !l.attribute("len");
        return PlainFill(l) || NamedOneOf(l, {"a:prstDash", "a:miter", "a:round", "a:bevel"});
      });
    }
    return !line && PlainFill(c);
  });
  if (!drawn) return false;
  if (line) return true;
  // The text's place in the box: the attributes that say so at their defaults.
  pugi::xml_node body = wsp.child("wps:bodyPr");
  static constexpr std::pair<const char*, const char*> kDefaults[] = {
      {"rot", "0"},         {"wrap", "square"},   {"anchor", "t"},          {"anchorCtr", "0"},
      {"numCol", "1"},      {"spcCol", "0"},      {"rtlCol", "0"},          {"fromWordArt", "0"},
      {"forceAA", "0"},     {"compatLnSpc", "1"}, {"spcFirstLastPara", "0"}, {"upright", "0"},
      {"vertOverflow", "overflow"}, {"horzOverflow", "overflow"}};
  for (pugi::xml_attribute a : body.attributes()) {
    const std::string_view name = a.name();
    if (name == "vert" || name == "lIns" || name == "tIns" || name == "rIns" || name == "bIns") continue;
    const auto known = std::find_if(std::begin(kDefaults), std::end(kDefaults),
                                    [&](const auto& d) { return name == d.first; });
    if (known == std::end(kDefaults) || std::string_view(a.value()) != known->second) return false;
  }
  return ChildrenAll(body, [](pugi::xml_node c) { return NamedOneOf(c, {"a:noAutofit"}); });
}

}  // namespace

void WriteFrameTextBox(WriteContext& ctx, const model::FrameData& f, float length, float thickness,
                       pugi::xml_node run, const std::function<void(pugi::xml_node content)>& fill) {
  Placement place;
  place.left = f.horizontalPosition;
  place.top = f.verticalPosition;
  // Upward text runs along the box's height.
  place.width = f.widthRule != 0 ? f.width : thickness;
  place.height = f.heightRule != 0 ? f.height : length;
  // A frame's three anchors are the first three of a shape's.
  place.relH = kRelH[std::clamp(f.relativeHorizontalPosition, 0, 2)];
  place.relV = kRelV[std::clamp(f.relativeVerticalPosition, 0, 2)];
  place.distLeft = place.distRight = f.horizontalDistanceFromText;
  place.distTop = place.distBottom = f.verticalDistanceFromText;
  place.wrap = f.textWrap ? "wp:wrapSquare" : "wp:wrapTopAndBottom";
  place.locked = f.lockAnchor;
  place.kind = "Frame Text ";
  pugi::xml_node fallback;
  VmlShape vml;
  pugi::xml_node wsp = BeginAnchor(ctx, run, place, fallback, vml);
  wsp.append_child("wps:cNvSpPr").append_attribute("txBox").set_value("1");
  pugi::xml_node spPr = wsp.append_child("wps:spPr");
  Geometry(spPr, place.width, place.height, "rect");
  spPr.append_child("a:noFill");
  spPr.append_child("a:ln").append_child("a:noFill");
  pugi::xml_node content = wsp.append_child("wps:txbx").append_child("w:txbxContent");
  pugi::xml_node body = wsp.append_child("wps:bodyPr");
  body.append_attribute("vert").set_value("vert270");
  body.append_attribute("wrap").set_value("none");
  for (const char* inset : {"lIns", "tIns", "rIns", "bIns"}) body.append_attribute(inset).set_value("0");
  body.append_child("a:spAutoFit");
  fill(content);
  vml.upward = true;
  WriteVmlShape(fallback, vml, content);
}

pugi::xml_node FrameTextBoxContent(pugi::xml_node drawing) {
  pugi::xml_node wsp = drawing.child("wp:anchor").child("a:graphic").child("a:graphicData").child("wps:wsp");
  if (std::string_view(wsp.child("wps:bodyPr").attribute("vert").value()) != "vert270") return {};
  return wsp.child("wps:txbx").child("w:txbxContent");
}

void RefineFrameFromTextBox(pugi::xml_node drawing, model::FrameData& f) {
  pugi::xml_node anchor = drawing.child("wp:anchor");
  auto refine = [](float& value, const char* emu) {
    if (!emu || !*emu) return;
    const float exact = FromEmu(ParseLong(emu, 0));
    if (Twips(exact) == Twips(value)) value = exact;
  };
  if (!FrameAlignName(f.horizontalPosition)) {
    refine(f.horizontalPosition, anchor.child("wp:positionH").child_value("wp:posOffset"));
  }
  if (!FrameAlignName(f.verticalPosition)) {
    refine(f.verticalPosition, anchor.child("wp:positionV").child_value("wp:posOffset"));
  }
  refine(f.horizontalDistanceFromText, anchor.attribute("distL").value());
  refine(f.verticalDistanceFromText, anchor.attribute("distT").value());
  if (f.widthRule != 0) refine(f.width, anchor.child("wp:extent").attribute("cx").value());
  if (f.heightRule != 0) refine(f.height, anchor.child("wp:extent").attribute("cy").value());
}

const char* FrameAlignName(float position) {
  for (const Named& n : kAligns) {
    if (std::fabs(position - static_cast<float>(n.value)) < 0.5f) return n.name;
  }
  return nullptr;
}

namespace {
constexpr float kLeft = -999998, kRight = -999996, kInside = -999994, kOutside = -999993;
}  // namespace

float SidedPosition(float position, int pageSide) {
  if (pageSide == 0 || (position != kInside && position != kOutside)) return position;
  return (position == kOutside) == (pageSide == 1) ? kRight : kLeft;
}

float UnsidedPosition(float position, int pageSide) {
  if (pageSide == 0 || (position != kLeft && position != kRight)) return position;
  return (position == kRight) == (pageSide == 1) ? kOutside : kInside;
}

bool FrameAlignValue(std::string_view name, float& position) {
  for (const Named& n : kAligns) {
    if (name == n.name) {
      position = static_cast<float>(n.value);
      return true;
    }
  }
  return false;
}

void WriteShape(WriteContext& ctx, const model::ShapeData& s, pugi::xml_node run) {
  const bool line = s.type == 9;
  float left = s.left, top = s.top, width = s.width, height = s.height;
  bool flipH = false, flipV = false;
  if (line) {
    left = std::min(s.x1, s.x2);
    top = std::min(s.y1, s.y2);
    width = std::fabs(s.x2 - s.x1);
    height = std::fabs(s.y2 - s.y1);
    flipH = s.x2 < s.x1;
    flipV = s.y2 < s.y1;
  }
  static const char* const kWraps[] = {"wp:wrapSquare", "wp:wrapTight", "wp:wrapThrough", "wp:wrapNone",
                                       "wp:wrapTopAndBottom", "wp:wrapNone"};
  Placement place;
  place.left = left;
  place.top = top;
  place.width = width;
  place.height = height;
  place.relH = kRelH[std::clamp(s.relativeHorizontalPosition, 0, 7)];
  place.relV = kRelV[std::clamp(s.relativeVerticalPosition, 0, 7)];
  place.wrap = kWraps[std::clamp(s.wrapType, 0, 5)];
  place.behind = s.wrapType == 5;
  place.locked = s.lockAnchor;
  place.distTop = s.distanceTop;
  place.distBottom = s.distanceBottom;
  place.distLeft = s.distanceLeft;
  place.distRight = s.distanceRight;
  place.kind = line ? "Line " : "Text Box ";
  place.name = ToUtf8(s.name);
  pugi::xml_node fallback;
  VmlShape vml;
  pugi::xml_node wsp = BeginAnchor(ctx, run, place, fallback, vml);
  pugi::xml_node cNv = wsp.append_child(line ? "wps:cNvCnPr" : "wps:cNvSpPr");
  if (!line) cNv.append_attribute("txBox").set_value("1");
  if (s.lockAspectRatio) cNv.append_child("a:spLocks").append_attribute("noChangeAspect").set_value("1");
  pugi::xml_node spPr = wsp.append_child("wps:spPr");
  pugi::xml_node xfrm = Geometry(spPr, width, height, line ? "line" : "rect");
  if (s.rotation != 0) xfrm.append_attribute("rot").set_value(Dec(std::lround(s.rotation * 60000.0)).c_str());
  if (flipH) xfrm.append_attribute("flipH").set_value("1");
  if (flipV) xfrm.append_attribute("flipV").set_value("1");
  if (!line) {
    if (s.fillVisible) {
      SolidFill(spPr, s.fillForeColor, s.fillTransparency);
    } else {
      spPr.append_child("a:noFill");
    }
  }
  pugi::xml_node ln = spPr.append_child("a:ln");
  ln.append_attribute("w").set_value(Dec(Emu(s.lineWeight)).c_str());
  ln.append_attribute("cmpd").set_value(NameFor(kCompounds, s.lineStyle, "sng"));
  if (s.lineVisible) {
    SolidFill(ln, s.lineForeColor, 0);
  } else {
    ln.append_child("a:noFill");
  }
  ln.append_child("a:prstDash").append_attribute("val").set_value(NameFor(kDashes, s.lineDashStyle, "solid"));
  if (s.beginArrowheadStyle != 1) {
    ln.append_child("a:headEnd").append_attribute("type").set_value(NameFor(kArrows, s.beginArrowheadStyle, "none"));
  }
  if (s.endArrowheadStyle != 1) {
    ln.append_child("a:tailEnd").append_attribute("type").set_value(NameFor(kArrows, s.endArrowheadStyle, "none"));
  }
  pugi::xml_node content;
  if (!line && s.text) {
    content = wsp.append_child("wps:txbx").append_child("w:txbxContent");
    WriteStory(ctx, *s.text, content);
  }
  pugi::xml_node body = wsp.append_child("wps:bodyPr");
  if (!line) {
    body.append_attribute("vert").set_value(NameFor(kVert, s.textOrientation, "horz"));
    body.append_attribute("lIns").set_value(Dec(Emu(s.marginLeft)).c_str());
    body.append_attribute("tIns").set_value(Dec(Emu(s.marginTop)).c_str());
    body.append_attribute("rIns").set_value(Dec(Emu(s.marginRight)).c_str());
    body.append_attribute("bIns").set_value(Dec(Emu(s.marginBottom)).c_str());
  }
  vml.line = line;
  vml.x1 = s.x1;
  vml.y1 = s.y1;
  vml.x2 = s.x2;
  vml.y2 = s.y2;
  vml.filled = !line && s.fillVisible;
  vml.fillColor = s.fillForeColor;
  vml.stroked = s.lineVisible;
  vml.strokeColor = s.lineForeColor;
  vml.strokeWeight = s.lineWeight;
  vml.insets = {s.marginLeft, s.marginTop, s.marginRight, s.marginBottom};
  vml.upward = s.textOrientation == 2;
  WriteVmlShape(fallback, vml, content);
}

bool ReadShape(pugi::xml_node anchor, model::ShapeData& s, pugi::xml_node& textContent) {
  pugi::xml_node wsp = anchor.child("a:graphic").child("a:graphicData").child("wps:wsp");
  if (!wsp) return false;
  pugi::xml_node spPr = wsp.child("wps:spPr");
  const std::string_view geom = spPr.child("a:prstGeom").attribute("prst").value();
  textContent = wsp.child("wps:txbx").child("w:txbxContent");
  const bool line = geom == "line" || geom == "straightConnector1";
  if (line ? !!textContent : geom != "rect" || !textContent) return false;  // another outline, or no text box
  if (!PlainDrawing(anchor, wsp, line)) return false;
  s.type = line ? 9 : 17;
  s.name = FromUtf8(anchor.child("wp:docPr").attribute("name").value());
  s.distanceTop = FromEmu(ParseLong(anchor.attribute("distT").value(), 0));
  s.distanceBottom = FromEmu(ParseLong(anchor.attribute("distB").value(), 0));
  s.distanceLeft = FromEmu(ParseLong(anchor.attribute("distL").value(), 0));
  s.distanceRight = FromEmu(ParseLong(anchor.attribute("distR").value(), 0));
  s.relativeHorizontalPosition =
      IndexIn(kRelH, anchor.child("wp:positionH").attribute("relativeFrom").value(), 0);
  s.relativeVerticalPosition =
      IndexIn(kRelV, anchor.child("wp:positionV").attribute("relativeFrom").value(), 2);
  s.left = ReadPosition(anchor.child("wp:positionH"));
  s.top = ReadPosition(anchor.child("wp:positionV"));
  s.width = FromEmu(std::atoll(anchor.child("wp:extent").attribute("cx").value()));
  s.height = FromEmu(std::atoll(anchor.child("wp:extent").attribute("cy").value()));
  s.lockAnchor = ParseLong(anchor.attribute("locked").value(), 0) != 0;
  if (anchor.child("wp:wrapSquare")) s.wrapType = 0;
  else if (anchor.child("wp:wrapTight")) s.wrapType = 1;
  else if (anchor.child("wp:wrapThrough")) s.wrapType = 2;
  else if (anchor.child("wp:wrapTopAndBottom")) s.wrapType = 4;
  else s.wrapType = ParseLong(anchor.attribute("behindDoc").value(), 0) ? 5 : 3;
  pugi::xml_node locks = wsp.first_child().child("a:spLocks");
  s.lockAspectRatio = ParseLong(locks.attribute("noChangeAspect").value(), 0) != 0;
  pugi::xml_node xfrm = spPr.child("a:xfrm");
  s.rotation = static_cast<float>(ParseLong(xfrm.attribute("rot").value(), 0) / 60000.0);
  if (!line) {
    if (spPr.child("a:noFill")) {
      s.fillVisible = false;
    } else if (pugi::xml_node fill = spPr.child("a:solidFill")) {
      s.fillVisible = true;
      s.fillForeColor = ReadColor(fill, s.fillForeColor, &s.fillTransparency);
    }
  }
  if (pugi::xml_node ln = spPr.child("a:ln")) {
    s.lineWeight = FromEmu(ParseLong(ln.attribute("w").value(), 9525));
    s.lineStyle = ValueFor(kCompounds, ln.attribute("cmpd").value(), 1);
    if (ln.child("a:noFill")) {
      s.lineVisible = false;
    } else if (pugi::xml_node fill = ln.child("a:solidFill")) {
      s.lineVisible = true;
      s.lineForeColor = ReadColor(fill, s.lineForeColor);
    }
    s.lineDashStyle = ValueFor(kDashes, ln.child("a:prstDash").attribute("val").value(), 1);
    s.beginArrowheadStyle = ValueFor(kArrows, ln.child("a:headEnd").attribute("type").value(), 1);
    s.endArrowheadStyle = ValueFor(kArrows, ln.child("a:tailEnd").attribute("type").value(), 1);
  }
  if (line) {
    const bool flipH = ParseLong(xfrm.attribute("flipH").value(), 0) != 0;
    const bool flipV = ParseLong(xfrm.attribute("flipV").value(), 0) != 0;
    s.x1 = flipH ? s.left + s.width : s.left;
    s.x2 = flipH ? s.left : s.left + s.width;
    s.y1 = flipV ? s.top + s.height : s.top;
    s.y2 = flipV ? s.top : s.top + s.height;
  } else {
    pugi::xml_node body = wsp.child("wps:bodyPr");
    s.textOrientation = ValueFor(kVert, body.attribute("vert").value(), 1);
    s.marginLeft = FromEmu(ParseLong(body.attribute("lIns").value(), 91440));
    s.marginTop = FromEmu(ParseLong(body.attribute("tIns").value(), 45720));
    s.marginRight = FromEmu(ParseLong(body.attribute("rIns").value(), 91440));
    s.marginBottom = FromEmu(ParseLong(body.attribute("bIns").value(), 45720));
  }
  return true;
}

namespace {

// A length of a VML style ("12pt", "1in", "2cm", "3mm", plain: pixels at 96/in).
float VmlLength(std::string_view v) {
  const std::string text(v);
  char* end = nullptr;
  const double n = std::strtod(text.c_str(), &end);
  const std::string_view unit(end);
  if (unit == "pt") return static_cast<float>(n);
  if (unit == "in") return static_cast<float>(n * 72);
  if (unit == "cm") return static_cast<float>(n * 72 / 2.54);
  if (unit == "mm") return static_cast<float>(n * 72 / 25.4);
  if (unit == "emu") return static_cast<float>(n / 12700);
  return static_cast<float>(n * 0.75);
}

std::string_view StyleValue(std::string_view style, std::string_view key) {
  std::size_t start = 0;
  while (start < style.size()) {
    std::size_t end = style.find(';', start);
    if (end == std::string_view::npos) end = style.size();
    std::string_view item = style.substr(start, end - start);
    const std::size_t colon = item.find(':');
    if (colon != std::string_view::npos && item.substr(0, colon) == key) return item.substr(colon + 1);
    start = end + 1;
  }
  return {};
}

// Whether the model holds all that a VML shape draws: a line, or a rectangle
// or a text box shape holding a text box, in the fill and outline VML gives
// when none is said (the model's own), unrotated, wrapped as the model's
// shapes are. Any other (an oval, a rounded box, a path, a group) is kept.
bool PlainVml(pugi::xml_node shape) {
  const std::string_view name = shape.name();
  const std::string_view type = shape.attribute("type").value();
  const bool outline = name == "v:shape" ? (type.empty() || type == "#_x0000_t202") && !shape.attribute("path")
                                         : name == "v:rect" || name == "v:line";
  if (!outline || !StyleValue(shape.attribute("style").value(), "rotation").empty()) return false;
  for (const char* look : {"fillcolor", "filled", "strokecolor", "stroked", "strokeweight", "o:connectortype"}) {
    if (shape.attribute(look)) return false;
  }
  return ChildrenAll(shape, [](pugi::xml_node c) { return NamedOneOf(c, {"v:textbox", "o:lock"}); });
}

}  // namespace

bool ReadVmlShape(pugi::xml_node shape, model::ShapeData& s, pugi::xml_node& textContent) {
  const std::string_view name = shape.name();
  const std::string_view style = shape.attribute("style").value();
  if (!PlainVml(shape)) return false;
  if (name == "v:line") {
    s.type = 9;
    auto point = [](std::string_view v, float& x, float& y) {
      const std::size_t comma = v.find(',');
      x = VmlLength(v.substr(0, comma));
      y = comma == std::string_view::npos ? 0 : VmlLength(v.substr(comma + 1));
    };
    point(shape.attribute("from").value(), s.x1, s.y1);
    point(shape.attribute("to").value(), s.x2, s.y2);
    s.left = std::min(s.x1, s.x2);
    s.top = std::min(s.y1, s.y2);
    s.width = std::fabs(s.x2 - s.x1);
    s.height = std::fabs(s.y2 - s.y1);
    return true;
  }
  textContent = shape.child("v:textbox").child("w:txbxContent");
  if (!textContent) return false;
  s.type = 17;
  s.left = VmlLength(StyleValue(style, "margin-left"));
  s.top = VmlLength(StyleValue(style, "margin-top"));
  s.width = VmlLength(StyleValue(style, "width"));
  s.height = VmlLength(StyleValue(style, "height"));
  const std::string_view h = StyleValue(style, "mso-position-horizontal-relative");
  const std::string_view v = StyleValue(style, "mso-position-vertical-relative");
  s.relativeHorizontalPosition = h == "page" ? 1 : h == "margin" ? 0 : 2;
  s.relativeVerticalPosition = v == "page" ? 1 : v == "margin" ? 0 : 2;
  return true;
}

}  // namespace word::ooxml
