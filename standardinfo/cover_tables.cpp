/*
 * Builds Word character and paragraph settings from the cover tables. CoverFont and CoverParagraph
 * find a line's row by linear search of kFontRows or kParaRows and fill a fresh FontProps or
 * ParaProps from it. CoverNumberParagraph and CoverDateParagraph start from that result and change
 * one field. EnterpriseNameScaling and PublisherNameScaling turn a name's length into a per cent,
 * which reaches a font only when the caller passes it to CoverFont for the enterprise heading or
 * the publisher's name.
 */
#include "standardinfo/cover_tables.h"

#include <array>
#include <optional>

#include "word/model/units.h"

namespace standardinfo {
namespace {

using word::FontProps;
using word::ParaProps;

// --- fonts ---

struct FontRow {
  CoverLine line;
  const char16_t *farEast, *ascii, *other;
  float size;
  // Rows that set nothing but the names, the size and bold.
  std::optional<int> boldOnly;
  // These are character spacing and raised position in points. They are read only for rows without
  // boldOnly, and only the publisher's blank and issue rows give them values other than 0.
  float spacing = 0, position = 0;
};

constexpr const char16_t* kSong = u"宋体";
constexpr const char16_t* kHei = u"黑体";
constexpr const char16_t* kTimes = u"Times New Roman";

const FontRow kFontRows[] = {
    {CoverLine::kMark, kSong, kTimes, kTimes, 48, 1},
    {CoverLine::kClassification, kHei, kTimes, kTimes, 10.5f, 0},
    {CoverLine::kEnterpriseHeading, kHei, kHei, kTimes, 25, {}},
    {CoverLine::kNumber, kHei, kTimes, kTimes, 14, {}},
    {CoverLine::kReplacedNumbers, kSong, kSong, kTimes, 10.5f, {}},
    {CoverLine::kName, kHei, kHei, kTimes, 26, {}},
    {CoverLine::kEnglishName, kHei, kTimes, kTimes, 14, {}},
    {CoverLine::kAdoption, kSong, kSong, kTimes, 14, {}},
    {CoverLine::kDate, kHei, kHei, kTimes, 14, {}},
    {CoverLine::kPublisherName, kHei, kHei, kTimes, 18, {}},
    {CoverLine::kPublisherBlank, kHei, kHei, kTimes, 14, {}, 9.5f, 1},
    {CoverLine::kPublisherIssue, kHei, kHei, kTimes, 14, {}, 0, 1},
};

// Every effect off, colour automatic, no kerning, animation or emphasis.
void SetPlain(FontProps& f) {
  // For the rows without boldOnly this is also where bold is set, so all of them come out not
  // bold.
  for (auto* on : {&f.bold, &f.italic, &f.strikeThrough, &f.doubleStrikeThrough, &f.outline, &f.emboss, &f.shadow,
                   &f.hidden, &f.smallCaps, &f.allCaps, &f.engrave, &f.superscript, &f.subscript,
                   &f.disableCharacterSpaceGrid})
    *on = 0;
  f.underline = 0;
  f.colorIndex = 0;
  f.kerning = 0;
  f.animation = 0;
  f.emphasisMark = 0;
}

// --- paragraphs ---

enum class Kind { kPartial, kFull };

struct ParaRow {
  CoverLine line;
  Kind kind;
  double leftMm, rightMm;
  float before, after;
  int spacingRule;  // 0 single, 3 at least, 4 exactly
  float spacing;
  int alignment;
  int widowControl, autoAdjustRightIndent, eastAsian, baseLine;
};

constexpr int kAtLeast = 3, kExactly = 4, kSingle = 0;
constexpr int kLeft = 0, kCentre = 1, kRight = 2, kJustify = 3, kDistribute = 4;
constexpr int kBaseCentre = 1, kBaseAuto = 4;
constexpr int kUnused = 0;

// The kUnused columns of the two kPartial rows are widow control, East Asian and baseline.
// ParagraphOf returns before reading them. The publisher's blank and issue lines have no row here,
// so RowOf falls back for them.
const ParaRow kParaRows[] = {
    {CoverLine::kMark, Kind::kPartial, 0, 13, 0, 0, kAtLeast, 1, kJustify, kUnused, 1, kUnused, kUnused},
    {CoverLine::kClassification, Kind::kPartial, 0, 0, 0, 0, kExactly, 11, kJustify, kUnused, 1, kUnused, kUnused},
    {CoverLine::kEnterpriseHeading, Kind::kFull, 0, 0, 0, 0, kAtLeast, 1, kDistribute, 1, 1, 1, kBaseAuto},
    {CoverLine::kNumber, Kind::kFull, 0, 5, 20.8f, 0, kExactly, 12, kRight, 0, 0, 0, kBaseCentre},
    {CoverLine::kReplacedNumbers, Kind::kFull, 0, 5, 0, 0, kExactly, 12, kRight, 0, 0, 0, kBaseCentre},
    {CoverLine::kName, Kind::kFull, 0, 0, 0, 0, kExactly, 32, kCentre, 0, 1, 1, kBaseCentre},
    {CoverLine::kEnglishName, Kind::kFull, 0, 0, 17.5f, 0, kExactly, 21.2f, kCentre, 0, 1, 1, kBaseAuto},
    {CoverLine::kAdoption, Kind::kFull, 0, 0, 21, 0, kExactly, 20, kCentre, 1, 1, 1, kBaseAuto},
    {CoverLine::kDate, Kind::kFull, 0, 0, 0, 0, kSingle, 0, kLeft, 1, 1, 1, kBaseAuto},
    {CoverLine::kPublisherName, Kind::kFull, 0, 0, 0, 0, kAtLeast, 1, kCentre, 1, 1, 1, kBaseAuto},
};

template <class Row, std::size_t N>
const Row& RowOf(const Row (&rows)[N], CoverLine line) {
  // The search runs in table order, and the first row for the line wins.
  for (const Row& r : rows)
    if (r.line == line) return r;
  // The publisher's blank and "发 布" stand in the publisher's paragraph.
  return RowOf(rows, CoverLine::kPublisherName);
}

ParaProps ParagraphOf(const ParaRow& r) {
  ParaProps p;
  p.leftIndent = word::MillimetersToPoints(static_cast<float>(r.leftMm));
  p.rightIndent = word::MillimetersToPoints(static_cast<float>(r.rightMm));
  p.spaceBefore = r.before;
  p.spaceAfter = r.after;
  p.lineSpacingRule = r.spacingRule;
  // Under single spacing, lineSpacing keeps the value the new ParaProps has. Under the other rules
  // it is a height in points, such as exactly 32 for the name line.
  if (r.spacingRule != kSingle) p.lineSpacing = r.spacing;
  p.alignment = r.alignment;
  p.firstLineIndent = 0;
  p.outlineLevel = 10;
  p.autoAdjustRightIndent = r.autoAdjustRightIndent;
  p.disableLineHeightGrid = 1;
  // kPartial rows stop here, with only indents, spacing, alignment, outline level, automatic right
  // indent and the line grid set. kFull rows go on to set pagination, hyphenation and East Asian
  // typography.
  if (r.kind == Kind::kPartial) return p;
  p.widowControl = r.widowControl;
  p.keepWithNext = 0;
  p.keepTogether = 0;
  p.pageBreakBefore = 0;
  p.noLineNumber = 0;
  p.hyphenation = 1;
  // The single eastAsian column drives four switches: line-break control, hanging punctuation, and
  // the added space before Latin letters and before digits.
  p.farEastLineBreakControl = r.eastAsian;
  p.wordWrap = 1;
  p.hangingPunctuation = r.eastAsian;
  p.halfWidthPunctuationOnTopOfLine = 0;
  p.addSpaceBetweenFarEastAndAlpha = r.eastAsian;
  p.addSpaceBetweenFarEastAndDigit = r.eastAsian;
  p.baseLineAlignment = r.baseLine;
  return p;
}

// Scaling by name length, from 16 characters to 35; shorter names keep 100,
// longer ones take the last figure of each row.
constexpr std::array<float, 20> kEnterpriseSteps{95, 90, 86, 82, 79, 76, 73, 70, 68, 65,
                                                 63, 61, 59, 57, 56, 54, 52, 51, 49, 47};
constexpr float kEnterpriseLongest = 40;
constexpr std::array<float, 20> kPublisherSteps{100, 100, 100, 100, 100, 100, 100, 100, 96, 92,
                                                89,  85,  82,  79,  77,  74,  71,  70,  67, 65};
constexpr float kPublisherLongest = 62;

// Length is counted in UTF-16 code units. For an enterprise name, 15 units give 100, 16 give
// steps[0] = 95, 20 give steps[4] = 79, 35 give 47 and 36 or more give 40. For a publisher, up to
// 23 units give 100, 24 give 96 and over 35 give 62.
float Scaled(word::TextView name, const std::array<float, 20>& steps, float longest) {
  std::size_t n = name.size();
  if (n < 16) return 100;
  if (n > 35) return longest;
  return steps[n - 16];
}

}  // namespace

FontProps CoverFont(CoverLine line, int scaling) {
  const FontRow& r = RowOf(kFontRows, line);
  FontProps f;
  f.nameFarEast = r.farEast;
  f.nameAscii = r.ascii;
  f.nameOther = r.other;
  f.size = r.size;
  if (r.boldOnly) {
    f.bold = *r.boldOnly;
    return f;
  }
  SetPlain(f);
  f.spacing = r.spacing;
  // Only these two lines take the caller's scaling. Every other line is fixed at 100, so the
  // scaling argument changes nothing for them.
  bool scaled = line == CoverLine::kEnterpriseHeading || line == CoverLine::kPublisherName;
  f.scaling = scaled ? scaling : 100;
  f.position = r.position;
  return f;
}

ParaProps CoverParagraph(CoverLine line) { return ParagraphOf(RowOf(kParaRows, line)); }

ParaProps CoverNumberParagraph(bool replacedFollow) {
  ParaProps p = CoverParagraph(CoverLine::kNumber);
  // 20.8 points repeats the table's value. When replaced numbers follow, the number line moves up
  // to 15 points before.
  p.spaceBefore = replacedFollow ? 15.0f : 20.8f;
  return p;
}

ParaProps CoverDateParagraph(int alignment) {
  ParaProps p = CoverParagraph(CoverLine::kDate);
  // The caller's alignment replaces the table's kLeft, and every other date setting stays as the
  // table gives it.
  p.alignment = alignment;
  return p;
}

float EnterpriseNameScaling(word::TextView name) { return Scaled(name, kEnterpriseSteps, kEnterpriseLongest); }

float PublisherNameScaling(word::TextView name) { return Scaled(name, kPublisherSteps, kPublisherLongest); }

}  // namespace standardinfo
