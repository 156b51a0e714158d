/*
 * Converts character and paragraph formatting between the model's FontProps and ParaProps and the
 * format's property elements. Tables of value and name pairs map the model's integer codes to
 * attribute names one way and back. Two toggle tables drive every simple on/off property through
 * member pointers, so one loop writes them and one loop reads them. The Write functions add
 * elements to a PropsXml; WriteFontProps and WriteParaProps wrap the own-writers in WriteWithKept
 * so that what a file held can be merged. The Read functions walk the children once, each
 * recognised element setting its optional field, so a repeated element's last copy wins.
 */
#include "word/ooxml/props_xml.h"

#include <cstring>
#include <string>
#include <string_view>

#include "word/ooxml/format_names.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/units.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {
namespace {

using FormatTerm = FormatName;

// Index 0 is "auto". ColorIndexOf upper-cases its input before the lookup, so lower-case hex in a
// file still matches. A hex value not listed here reads as 0.
constexpr FormatTerm kColors[] = {{0, "auto"},    {1, "000000"},  {2, "0000FF"},  {3, "00FFFF"},
                            {4, "00FF00"},  {5, "FF00FF"},  {6, "FF0000"},  {7, "FFFF00"},
                            {8, "FFFFFF"},  {9, "000080"},  {10, "008080"}, {11, "008000"},
                            {12, "800080"}, {13, "800000"}, {14, "808000"}, {15, "808080"},
                            {16, "C0C0C0"}};
// The codes skip 5 and 8. Writing uses "single" as the fallback for a code missing here, and
// reading uses 1 as the fallback for an unknown name.
constexpr FormatTerm kUnderlines[] = {{0, "none"},   {1, "single"},  {2, "words"},      {3, "double"},
                                {4, "dotted"}, {6, "thick"},   {7, "dash"},       {9, "dotDash"},
                                {10, "dotDotDash"}, {11, "wave"}};
constexpr FormatTerm kAnimations[] = {{0, "none"},     {1, "lights"},   {2, "blinkBackground"},
                                {3, "sparkle"},  {4, "antsBlack"}, {5, "antsRed"},
                                {6, "shimmer"}};
constexpr FormatTerm kEmphasis[] = {{0, "none"}, {1, "dot"}, {2, "comma"}, {3, "circle"}, {4, "underDot"}};
// "start" and "end" repeat the values 0 and 2, so a file using those names reads as left and
// right.
constexpr FormatTerm kAlignments[] = {{0, "left"}, {1, "center"}, {2, "right"}, {3, "both"},
                                {4, "distribute"}, {0, "start"}, {2, "end"}};
// As with paragraph alignment, "start" and "end" read as the values of left and right.
constexpr FormatTerm kTabAlignments[] = {{0, "left"}, {1, "center"}, {2, "right"}, {3, "decimal"},
                                   {4, "bar"},  {6, "num"},    {0, "start"}, {2, "end"}};
constexpr FormatTerm kTabLeaders[] = {{0, "none"}, {1, "dot"}, {2, "hyphen"}, {3, "underscore"},
                                {4, "heavy"}, {5, "middleDot"}};
constexpr FormatTerm kBaseLines[] = {{0, "top"}, {1, "center"}, {2, "baseline"}, {3, "bottom"},
                               {4, "auto"}};
// Both "nil" and the trailing "none" read as 0.
constexpr FormatTerm kBorderStyles[] = {
    {0, "nil"},   {1, "single"}, {2, "dotted"}, {3, "dashSmallGap"}, {4, "dashed"},
    {5, "dotDash"}, {6, "dotDotDash"}, {7, "double"}, {8, "triple"}, {9, "thinThickSmallGap"},
    {10, "thickThinSmallGap"}, {11, "thinThickThinSmallGap"}, {12, "thinThickMediumGap"},
    {13, "thickThinMediumGap"}, {14, "thinThickThinMediumGap"}, {15, "thinThickLargeGap"},
    {16, "thickThinLargeGap"}, {17, "thinThickThinLargeGap"}, {18, "wave"}, {19, "doubleWave"},
    {20, "dashDotStroked"}, {21, "threeDEmboss"}, {22, "threeDEngrave"}, {23, "outset"},
    {24, "inset"}, {0, "none"}};

// On/off properties: the layer's int, the format's element, and whether the
// element says the opposite ("snap to grid" against "disable the grid").
struct Toggle {
  // A member pointer, so the same entry drives WriteOwnFontProps and ReadFontProps.
  std::optional<int> FontProps::*field;
  const char* element;
  // True where the element being on means the model's field is off. For example,
  // disableCharacterSpaceGrid = 1 is written as w:snapToGrid with w:val="0".
  bool inverted;
};
constexpr Toggle kFontToggles[] = {
    {&FontProps::bold, "w:b", false},          {&FontProps::italic, "w:i", false},
    {&FontProps::allCaps, "w:caps", false},    {&FontProps::smallCaps, "w:smallCaps", false},
    {&FontProps::strikeThrough, "w:strike", false},
    {&FontProps::doubleStrikeThrough, "w:dstrike", false},
    {&FontProps::outline, "w:outline", false}, {&FontProps::shadow, "w:shadow", false},
    {&FontProps::emboss, "w:emboss", false},   {&FontProps::engrave, "w:imprint", false},
    {&FontProps::disableCharacterSpaceGrid, "w:snapToGrid", true},
    {&FontProps::hidden, "w:vanish", false},
};

// The paragraph counterpart of Toggle, pointing into ParaProps.
struct ParaToggle {
  std::optional<int> ParaProps::*field;
  const char* element;
  bool inverted;
};
constexpr ParaToggle kParaToggles[] = {
    {&ParaProps::keepWithNext, "w:keepNext", false},
    {&ParaProps::keepTogether, "w:keepLines", false},
    {&ParaProps::pageBreakBefore, "w:pageBreakBefore", false},
    {&ParaProps::widowControl, "w:widowControl", false},
    {&ParaProps::noLineNumber, "w:suppressLineNumbers", false},
    {&ParaProps::hyphenation, "w:suppressAutoHyphens", true},
    {&ParaProps::farEastLineBreakControl, "w:kinsoku", false},
    {&ParaProps::wordWrap, "w:wordWrap", false},
    {&ParaProps::hangingPunctuation, "w:overflowPunct", false},
    {&ParaProps::halfWidthPunctuationOnTopOfLine, "w:topLinePunct", false},
    {&ParaProps::addSpaceBetweenFarEastAndAlpha, "w:autoSpaceDE", false},
    {&ParaProps::addSpaceBetweenFarEastAndDigit, "w:autoSpaceDN", false},
    {&ParaProps::autoAdjustRightIndent, "w:adjustRightInd", false},
    {&ParaProps::disableLineHeightGrid, "w:snapToGrid", true},
};

// The element is always written; only the off state adds w:val="0". Traces: value 1 and not
// inverted is on, giving a bare element. Value 1 and inverted is off, giving "0". Value 0 and
// inverted is on, giving a bare element.
void WriteToggle(PropsXml& parent, const char* element, int value, bool inverted) {
  const bool on = (value != 0) != inverted;
  XmlWriter& n = parent.Add(element);
  if (!on) n.Attr("w:val", "0");
  n.Close();
}

// The mirror of WriteToggle. For example, a bare <w:suppressAutoHyphens/> with inverted set gives
// hyphenation = 0.
int ReadToggle(pugi::xml_node n, bool inverted) { return SwitchedOn(n) != inverted ? 1 : 0; }

void Val(PropsXml& parent, const char* element, std::string_view value) {
  parent.Add(element).Attr("w:val", value).Close();
}
void Val(PropsXml& parent, const char* element, long long value) {
  parent.Add(element).Attr("w:val", value).Close();
}

// Any UTF-16 unit above 0xFF counts. It only decides whether a lone name also fills eastAsia.
bool IsEastAsian(const Text& name) {
  for (char16_t c : name) {
    if (c > 0xFF) return true;
  }
  return false;
}

// Tells a missing attribute, which gives nullopt, from a present one.
std::optional<Text> Attr(pugi::xml_node n, const char* name) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return std::nullopt;
  return AttrText(n, name);
}

// A missing attribute hands pugixml's empty value to ParseLong, with 0 as the fallback.
long LongAttr(pugi::xml_node n, const char* name) { return ParseLong(n.attribute(name).value(), 0); }

// 0 is "clear" and 1000 is "solid"; any other value is divided by 10 into a pct name. For example,
// 125 gives "pct12" and 250 gives "pct25".
std::string TextureName(int texture) {
  if (texture == 0) return "clear";
  if (texture == 1000) return "solid";
  return "pct" + std::to_string(texture / 10);
}

// The reverse of TextureName. The four values 12, 37, 62 and 87 get back the half their division
// dropped, so "pct12" gives 125 and round-trips, while "pct25" gives 250. Names such as "clear"
// and unknown ones give 0.
int TextureOf(std::string_view name) {
  if (name == "solid") return 1000;
  if (name.substr(0, 3) == "pct") {
    const int n = static_cast<int>(ParseLong(std::string(name.substr(3)).c_str(), 0));
    return n == 12 || n == 37 || n == 62 || n == 87 ? n * 10 + 5 : n * 10;
  }
  return 0;
}

}  // namespace

// A null node is off. A present element without w:val gives an empty value and so counts as on.
bool SwitchedOn(pugi::xml_node element) {
  const std::string_view v = element.attribute("w:val").value();
  return element && v != "0" && v != "false" && v != "off";
}
// Unlike the element form, only an explicit true spelling is on. A missing attribute's empty value
// is off.
bool SwitchedOn(pugi::xml_attribute attribute) {
  const std::string_view v = attribute.value();
  return v == "1" || v == "true" || v == "on";
}

const char* ColorIndexHex(int index) { return NameFor(kColors, index, "auto"); }
// Upper-cases a to f so the lookup is case-blind.
int ColorIndexOf(const char* hex) {
  std::string upper(hex);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return ValueFor(kColors, upper, 0);
}

void WriteFontProps(PropsXml& rPr, const FontProps& f) {
  WriteWithKept(rPr, f.kept.get(), [&](PropsXml& out) { WriteOwnFontProps(out, f); });
}

// Name fill rules: a lone name fills ascii and hAnsi, and eastAsia too if it holds a unit above
// 0xFF. When nameAscii is set, name no longer reaches hAnsi. For example, with name and nameAscii
// set and nameOther unset, no w:hAnsi is written.
void WriteOwnFontProps(PropsXml& rPr, const FontProps& f) {
  const std::optional<Text> ascii = f.nameAscii ? f.nameAscii : f.name;
  std::optional<Text> farEast = f.nameFarEast;
  if (!farEast && f.name && IsEastAsian(*f.name)) farEast = f.name;
  const std::optional<Text> other = f.nameOther ? f.nameOther : (f.nameAscii ? std::nullopt : f.name);
  if (ascii || farEast || other) {
    XmlWriter& fonts = rPr.Add("w:rFonts");
    // The format keeps the font of the "other" characters (128-255 and the
    // alphabetic scripts beyond ASCII) as hAnsi.
    if (ascii) fonts.Attr("w:ascii", ToUtf8(*ascii));
    if (farEast) fonts.Attr("w:eastAsia", ToUtf8(*farEast));
    if (other) fonts.Attr("w:hAnsi", ToUtf8(*other));
    fonts.Close();
  }
  // Each toggle is written only when its optional holds a value, so an unset field inherits from
  // the style.
  for (const Toggle& t : kFontToggles) {
    if (f.*t.field) WriteToggle(rPr, t.element, *(f.*t.field), t.inverted);
  }
  if (f.colorIndex) Val(rPr, "w:color", ColorIndexHex(*f.colorIndex));
  if (f.spacing) Val(rPr, "w:spacing", Twips(*f.spacing));
  if (f.scaling) Val(rPr, "w:w", *f.scaling);
  if (f.kerning) Val(rPr, "w:kern", HalfPoints(*f.kerning));
  if (f.position) Val(rPr, "w:position", HalfPoints(*f.position));
  // The complex-script size is written equal to w:sz; reading takes w:sz alone.
  if (f.size) {
    Val(rPr, "w:sz", HalfPoints(*f.size));
    Val(rPr, "w:szCs", HalfPoints(*f.size));
  }
  if (f.underline) Val(rPr, "w:u", NameFor(kUnderlines, *f.underline, "single"));
  if (f.animation) Val(rPr, "w:effect", NameFor(kAnimations, *f.animation, "none"));
  // Superscript wins when both are set. If both hold 0, "baseline" is written.
  if (f.superscript || f.subscript) {
    const char* v = f.superscript && *f.superscript ? "superscript"
                    : f.subscript && *f.subscript ? "subscript"
                                                  : "baseline";
    Val(rPr, "w:vertAlign", v);
  }
  if (f.emphasisMark) Val(rPr, "w:em", NameFor(kEmphasis, *f.emphasisMark, "none"));
}

// A null rPr yields empty props. The plain name field is never set here; a lone name written by
// the writer reads back into nameAscii, nameOther and possibly nameFarEast.
FontProps ReadFontProps(pugi::xml_node rPr) {
  FontProps f;
  if (!rPr) return f;
  for (pugi::xml_node n : rPr.children()) {
    const std::string_view name = n.name();
    const char* val = n.attribute("w:val").value();
    if (name == "w:rFonts") {
      f.nameAscii = Attr(n, "w:ascii");
      f.nameOther = Attr(n, "w:hAnsi");
      // A file with only w:hAnsi gets that font in both nameAscii and nameOther.
      if (!f.nameAscii) f.nameAscii = f.nameOther;
      f.nameFarEast = Attr(n, "w:eastAsia");
    } else if (name == "w:color") {
      // Hex not in the colour table reads as index 0.
      f.colorIndex = ColorIndexOf(val);
    } else if (name == "w:spacing") {
      f.spacing = FromTwips(ParseLongIn(val, 0, range::kOffset));
    } else if (name == "w:w") {
      f.scaling = static_cast<int>(ParseLongIn(val, 100, range::kScalingPercent));
    } else if (name == "w:kern") {
      f.kerning = FromHalfPoints(ParseLongIn(val, 0, range::kKernHalfPoints));
    } else if (name == "w:position") {
      f.position = FromHalfPoints(ParseLongIn(val, 0, range::kRaiseHalfPoints));
    } else if (name == "w:sz") {
      // ParseLongIn takes a fallback for a missing or bad value and a range to keep within. Here a
      // size with no w:val falls back to 20 before conversion.
      f.size = FromHalfPoints(ParseLongIn(val, 20, range::kFontHalfPoints));
    } else if (name == "w:u") {
      f.underline = ValueFor(kUnderlines, val, 1);
    } else if (name == "w:effect") {
      f.animation = ValueFor(kAnimations, val, 0);
    } else if (name == "w:vertAlign") {
      // Superscript leaves subscript unset, and the reverse; "baseline" and unknown values set
      // both to 0.
      if (std::strcmp(val, "superscript") == 0) {
        f.superscript = 1;
      } else if (std::strcmp(val, "subscript") == 0) {
        f.subscript = 1;
      } else {
        f.superscript = f.subscript = 0;
      }
    } else if (name == "w:em") {
      f.emphasisMark = ValueFor(kEmphasis, val, 0);
    } else {
      // Elements in neither branch nor the toggle table are skipped.
      for (const Toggle& t : kFontToggles) {
        if (name == t.element) f.*t.field = ReadToggle(n, t.inverted);
      }
    }
  }
  return f;
}

// An lcid not in kLanguages writes nothing. eastAsia is always the fixed tag.
void WriteLanguage(PropsXml& rPr, int lcid) {
  const char* tag = NameFor(kLanguages, lcid, nullptr);
  if (!tag) return;
  rPr.Add("w:lang").Attr("w:val", tag).Attr("w:eastAsia", "zh-CN").Close();
}

// Returns the still-open element so callers can add w:space or w:shadow before closing it.
XmlWriter& OpenBorder(XmlWriter& out, const char* name, const BorderData& b) {
  return out.Open(name)
      .Attr("w:val", NameFor(kBorderStyles, b.lineStyle, "single"))
      .Attr("w:sz", b.lineWidth)
      .Attr("w:color", ColorIndexHex(b.colorIndex));
}

void WriteBorder(XmlWriter& out, const char* name, const BorderData& b) {
  OpenBorder(out, name, b).Close();
}

// Defaults: style 1 when the name is unknown, width 4 when missing, clamped to kBorderEighths.
BorderData ReadBorder(pugi::xml_node n) {
  BorderData b;
  b.lineStyle = ValueFor(kBorderStyles, n.attribute("w:val").value(), 1);
  b.lineWidth = static_cast<int>(ParseLongIn(n.attribute("w:sz").value(), 4, range::kBorderEighths));
  b.colorIndex = ColorIndexOf(n.attribute("w:color").value());
  return b;
}

void WriteParaProps(PropsXml& pPr, const ParaProps& p) {
  WriteWithKept(pPr, p.kept.get(), [&](PropsXml& out) { WriteOwnParaProps(out, p); });
}

void WriteOwnParaProps(PropsXml& pPr, const ParaProps& p) {
  for (const ParaToggle& t : kParaToggles) {
    if (p.*t.field) WriteToggle(pPr, t.element, *(p.*t.field), t.inverted);
  }
  // These three arrays are parallel in the order top, left, bottom, right; index i ties a side to
  // its element name and its distance.
  const std::optional<BorderData>* sides[] = {&p.borderTop, &p.borderLeft, &p.borderBottom,
                                              &p.borderRight};
  const char* sideNames[] = {"w:top", "w:left", "w:bottom", "w:right"};
  const std::optional<float>* spaces[] = {&p.borderDistanceFromTop, &p.borderDistanceFromLeft,
                                          &p.borderDistanceFromBottom, &p.borderDistanceFromRight};
  // w:pBdr is opened only once a side is set, and closed after the loop, so no sides means no
  // element.
  XmlWriter* borders = nullptr;
  for (int i = 0; i < 4; ++i) {
    if (!*sides[i]) continue;
    if (!borders) borders = &pPr.Add("w:pBdr");
    XmlWriter& side = OpenBorder(*borders, sideNames[i], **sides[i]);
    // lround rounds halves away from zero, so 4.5 becomes 5; a fractional distance is lost on
    // writing.
    if (*spaces[i]) side.Attr("w:space", std::lround(**spaces[i]));
    // borderShadow has no side of its own; it is put on every side written.
    if (p.borderShadow && *p.borderShadow) side.Attr("w:shadow", "1");
    side.Close();
  }
  if (borders) borders->Close();
  // Any one of the three fields writes the element; the missing ones default to 0, that is "clear"
  // and "auto".
  if (p.shadingTexture || p.shadingForegroundPatternColorIndex ||
      p.shadingBackgroundPatternColorIndex) {
    pPr.Add("w:shd")
        .Attr("w:val", TextureName(p.shadingTexture.value_or(0)))
        .Attr("w:color", ColorIndexHex(p.shadingForegroundPatternColorIndex.value_or(0)))
        .Attr("w:fill", ColorIndexHex(p.shadingBackgroundPatternColorIndex.value_or(0)))
        .Close();
  }
  // An unset tabStops writes nothing, while a set but empty one writes a clear entry.
  // ReadParaProps turns that back into an empty vector.
  if (p.tabStops) {
    XmlWriter& tabs = pPr.Add("w:tabs");
    if (p.tabStops->empty()) {
      // An emptied set still says so: it clears the tabs of the style.
      tabs.Open("w:tab").Attr("w:val", "clear").Attr("w:pos", "0").Close();
    }
    for (const TabStopData& t : *p.tabStops) {
      tabs.Open("w:tab")
          .Attr("w:val", NameFor(kTabAlignments, t.alignment, "left"))
          .Attr("w:leader", NameFor(kTabLeaders, t.leader, "none"))
          .Attr("w:pos", Twips(t.position))
          .Close();
    }
    tabs.Close();
  }
  if (p.spaceBefore || p.spaceAfter || p.lineSpacingRule || p.lineSpacing) {
    XmlWriter& sp = pPr.Add("w:spacing");
    if (p.spaceBefore) sp.Attr("w:before", Twips(*p.spaceBefore));
    if (p.spaceAfter) sp.Attr("w:after", Twips(*p.spaceAfter));
    // Traces: rule unset with lineSpacing 18 takes rule 5, writing Twips(18) as "auto". Rule 1
    // writes 360 whatever lineSpacing says. Rule 3 or 4 with lineSpacing unset uses 12.
    if (p.lineSpacingRule || p.lineSpacing) {
      const int rule = p.lineSpacingRule.value_or(5);
      long line = 240;
      const char* lineRule = "auto";
      switch (rule) {
        case 0: line = 240; break;
        case 1: line = 360; break;
        case 2: line = 480; break;
        case 3: line = Twips(p.lineSpacing.value_or(12)); lineRule = "atLeast"; break;
        case 4: line = Twips(p.lineSpacing.value_or(12)); lineRule = "exact"; break;
        default: line = Twips(p.lineSpacing.value_or(12)); break;  // multiple: 12 points is single
      }
      sp.Attr("w:line", line);
      sp.Attr("w:lineRule", lineRule);
    }
    sp.Close();
  }
  if (p.leftIndent || p.rightIndent || p.firstLineIndent) {
    XmlWriter& ind = pPr.Add("w:ind");
    if (p.leftIndent) ind.Attr("w:left", Twips(*p.leftIndent));
    if (p.rightIndent) ind.Attr("w:right", Twips(*p.rightIndent));
    // A negative first-line indent is a hanging one, written as a positive w:hanging. For example,
    // Twips -360 gives w:hanging="360".
    if (p.firstLineIndent) {
      const long first = Twips(*p.firstLineIndent);
      if (first < 0) {
        ind.Attr("w:hanging", -first);
      } else {
        ind.Attr("w:firstLine", first);
      }
    }
    ind.Close();
  }
  if (p.alignment) Val(pPr, "w:jc", NameFor(kAlignments, *p.alignment, "left"));
  if (p.baseLineAlignment) Val(pPr, "w:textAlignment", NameFor(kBaseLines, *p.baseLineAlignment, "auto"));
  // The model's level is one above the format's: outlineLevel 1 is written as 0.
  if (p.outlineLevel) Val(pPr, "w:outlineLvl", *p.outlineLevel - 1);
}

// Mirrors WriteOwnParaProps: absent elements leave their fields unset.
ParaProps ReadParaProps(pugi::xml_node pPr) {
  ParaProps p;
  if (!pPr) return p;
  for (pugi::xml_node n : pPr.children()) {
    const std::string_view name = n.name();
    const char* val = n.attribute("w:val").value();
    if (name == "w:pBdr") {
      std::optional<BorderData>* sides[] = {&p.borderTop, &p.borderLeft, &p.borderBottom,
                                            &p.borderRight};
      std::optional<float>* spaces[] = {&p.borderDistanceFromTop, &p.borderDistanceFromLeft,
                                        &p.borderDistanceFromBottom, &p.borderDistanceFromRight};
      // The second name is an alternative tried only when the first is absent; an empty string
      // means none.
      const char* names[][2] = {{"w:top", ""}, {"w:left", "w:start"}, {"w:bottom", ""},
                                {"w:right", "w:end"}};
      for (int i = 0; i < 4; ++i) {
        pugi::xml_node side = n.child(names[i][0]);
        if (!side && *names[i][1]) side = n.child(names[i][1]);
        if (!side) continue;
        *sides[i] = ReadBorder(side);
        if (side.attribute("w:space")) *spaces[i] = static_cast<float>(LongAttr(side, "w:space"));
        // Each side carrying w:shadow overwrites the flag, so the last such side decides.
        if (side.attribute("w:shadow")) p.borderShadow = ReadToggle(side, false) ? 1 : 0;
      }
      // An explicit off is dropped back to unset, matching the writer, which only ever writes the
      // on state.
      if (p.borderShadow && *p.borderShadow == 0) p.borderShadow.reset();
    } else if (name == "w:shd") {
      p.shadingTexture = TextureOf(val);
      p.shadingForegroundPatternColorIndex = ColorIndexOf(n.attribute("w:color").value());
      p.shadingBackgroundPatternColorIndex = ColorIndexOf(n.attribute("w:fill").value());
    } else if (name == "w:tabs") {
      std::vector<TabStopData> tabs;
      for (pugi::xml_node t : n.children("w:tab")) {
        const std::string_view kind = t.attribute("w:val").value();
        // Clear entries are skipped, so a w:tabs of clears alone yields a set but empty vector.
        if (kind == "clear") continue;
        TabStopData tab;
        tab.position = FromTwips(range::kOffset.Clamp(LongAttr(t, "w:pos")));
        tab.alignment = ValueFor(kTabAlignments, kind, 0);
        tab.leader = ValueFor(kTabLeaders, t.attribute("w:leader").value(), 0);
        tabs.push_back(tab);
      }
      p.tabStops = std::move(tabs);
    } else if (name == "w:spacing") {
      if (n.attribute("w:before")) p.spaceBefore = FromTwips(range::kDistance.Clamp(LongAttr(n, "w:before")));
      if (n.attribute("w:after")) p.spaceAfter = FromTwips(range::kDistance.Clamp(LongAttr(n, "w:after")));
      // The "auto" values 240, 360 and 480 map to rules 0 to 2, and any other value to rule 5.
      // lineSpacing is filled in every case, though the writer ignores it for rules 0 to 2.
      if (n.attribute("w:line")) {
        const long line = range::kDistance.Clamp(LongAttr(n, "w:line"));
        const std::string_view rule = n.attribute("w:lineRule").value();
        if (rule == "atLeast") {
          p.lineSpacingRule = 3;
          p.lineSpacing = FromTwips(line);
        } else if (rule == "exact") {
          p.lineSpacingRule = 4;
          p.lineSpacing = FromTwips(line);
        } else {
          p.lineSpacingRule = line == 240 ? 0 : line == 360 ? 1 : line == 480 ? 2 : 5;
          p.lineSpacing = FromTwips(line);
        }
      }
    } else if (name == "w:ind") {
      // w:left is preferred and w:start used only when it is missing; w:right and w:end likewise.
      pugi::xml_attribute left = n.attribute("w:left") ? n.attribute("w:left") : n.attribute("w:start");
      pugi::xml_attribute right = n.attribute("w:right") ? n.attribute("w:right") : n.attribute("w:end");
      if (left) p.leftIndent = FromTwips(ParseLongIn(left.value(), 0, range::kOffset));
      if (right) p.rightIndent = FromTwips(ParseLongIn(right.value(), 0, range::kOffset));
      // w:hanging wins over w:firstLine when both are present, and its value is negated.
      if (n.attribute("w:hanging")) p.firstLineIndent = -FromTwips(range::kDistance.Clamp(LongAttr(n, "w:hanging")));
      else if (n.attribute("w:firstLine")) p.firstLineIndent = FromTwips(range::kOffset.Clamp(LongAttr(n, "w:firstLine")));
    } else if (name == "w:jc") {
      p.alignment = ValueFor(kAlignments, val, 0);
    } else if (name == "w:textAlignment") {
      p.baseLineAlignment = ValueFor(kBaseLines, val, 4);
    } else if (name == "w:outlineLvl") {
      // Adds back the one the writer subtracted. A missing w:val falls back to 9, giving level 10.
      p.outlineLevel = static_cast<int>(ParseLongIn(val, 9, range::kOutlineLevel)) + 1;
    } else {
      for (const ParaToggle& t : kParaToggles) {
        if (name == t.element) p.*t.field = ReadToggle(n, t.inverted);
      }
    }
  }
  return p;
}

}  // namespace word::ooxml
