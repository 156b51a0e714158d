#include "styles/numbering_table.h"

#include "styles/style_table.h"
#include "word/model/enums.h"
#include "word/model/error.h"

namespace styles {
namespace {

using word::FontProps;
using word::Text;
using word::kUndefined;
namespace wd = word::wd;

constexpr int U = kUndefined;

// Sets the on/off effects a level font writes, all to one value.
void SetEffects(FontProps& f, std::optional<int> v) {
  f.strikeThrough = f.subscript = f.superscript = f.shadow = f.outline = f.emboss = f.engrave =
      f.allCaps = f.hidden = v;
}

// Every effect fixed off: heading numbers look the same whatever the paragraph.
FontProps BodyLevelFont() {
  FontProps f;
  f.bold = f.italic = 0;
  SetEffects(f, 0);
  f.underline = f.colorIndex = 0;
  f.size = 10.5f;
  f.animation = 0;
  f.doubleStrikeThrough = 0;
  f.name = u"黑体";
  f.spacing = 0;
  f.scaling = 100;
  f.position = 0;
  f.kerning = 10.5f;
  return f;
}

// Bold and italic fixed off, every other effect left to the paragraph.
FontProps AnnexLevelFont() {
  FontProps f;
  f.bold = f.italic = 0;
  SetEffects(f, U);
  f.underline = f.colorIndex = U;
  f.size = 10.5f;
  f.animation = f.doubleStrikeThrough = U;
  f.name = u"黑体";
  return f;
}

FontProps MarkLevelFont(std::optional<int> colorIndex) {
  FontProps f;
  f.bold = f.italic = U;
  SetEffects(f, U);
  f.underline = U;
  f.colorIndex = colorIndex;
  f.size = 10.5f;
  f.animation = f.doubleStrikeThrough = U;
  f.name = u"宋体";
  return f;
}

FontProps ExampleLabelFont() {
  FontProps font = MarkLevelFont(std::nullopt);
  font.size = 9;
  font.bold = 0;
  font.italic = 0;
  return font;
}

// "%1  ", "%1.%2  ", …: the level's numbers joined by dots and two spaces.
Text DottedFormat(int level) {
  Text format;
  for (int i = 1; i <= level; ++i) {
    if (i > 1) format += u'.';
    format += u'%';
    format += static_cast<char16_t>(u'0' + i);
  }
  return format + u"  ";
}

std::vector<LevelDefinition> MakeBodyLevels() {
  std::vector<LevelDefinition> levels;
  for (int level = 1; level <= 6; ++level)
    levels.push_back({.level = level, .numberFormat = DottedFormat(level),
                      .numberStyle = wd::kListNumberStyleArabic, .font = BodyLevelFont(),
                      .linkedStyle = Text(level == 1 ? kChapter : kClauses[level - 2])});
  return levels;
}

std::vector<LevelDefinition> MakeAnnexLevels() {
  std::vector<LevelDefinition> levels;
  levels.push_back({.level = 1, .numberFormat = u"附\u3000录\u3000%1",
                    .numberStyle = wd::kListNumberStyleUppercaseLetter, .font = AnnexLevelFont(),
                    .linkedStyle = Text(kAnnexTitle)});
  levels.push_back({.level = 2, .numberFormat = DottedFormat(2),
                    .numberStyle = wd::kListNumberStyleArabic, .font = AnnexLevelFont(),
                    .linkedStyle = Text(kAnnexChapter)});
  for (int level = 3; level <= 7; ++level)
    levels.push_back({.level = level, .numberFormat = DottedFormat(level),
                      .numberStyle = wd::kListNumberStyleArabic, .font = AnnexLevelFont(),
                      .linkedStyle = Text(kAnnexClauses[level - 3])});
  return levels;
}

std::vector<LevelDefinition> MakeItemMarkLevels() {
  const Text dash = u"\u2500\u2500";
  const Text dot = u"\u00B7  ";
  auto mark = [](int level, Text format, float numberMm, float textMm, std::optional<int> color,
                 Name style) {
    return LevelDefinition{.level = level, .numberFormat = std::move(format),
                           .numberStyle = wd::kListNumberStyleNone, .numberPositionMm = numberMm,
                           .textPositionMm = textMm, .resetOnHigher = false,
                           .font = MarkLevelFont(color), .linkedStyle = Text(style)};
  };
  // First-level marks get the automatic colour; second-level marks keep the
  // gallery's colour.
  return {mark(1, dash, 7.5f, 15, 0, kLxDash), mark(2, dot, 7.5f, 15, 0, kLxDot),
          mark(3, dash, 15, 22.5f, std::nullopt, kLx2Dash),
          mark(4, dot, 15, 22.5f, std::nullopt, kLx2Dot),
          LevelDefinition{.level = 5, .numberFormat = Text(kSLLabel),
                          .numberStyle = wd::kListNumberStyleNone, .numberPositionMm = 7.5f,
                          .textPositionMm = 0, .resetOnHigher = false, .font = ExampleLabelFont(),
                          .linkedStyle = Text(kSLLabel)}};
}

}  // namespace

const std::vector<LevelDefinition>& BodyHeadingLevels() {
  static const auto levels = MakeBodyLevels();
  return levels;
}

const std::vector<LevelDefinition>& AnnexHeadingLevels() {
  static const auto levels = MakeAnnexLevels();
  return levels;
}

const std::vector<LevelDefinition>& ItemMarkLevels() {
  static const auto levels = MakeItemMarkLevels();
  return levels;
}

const LevelDefinition& LevelOf(int templateIndex, int level) {
  const std::vector<LevelDefinition>* levels = nullptr;
  if (templateIndex == kBodyHeadingTemplate) levels = &BodyHeadingLevels();
  if (templateIndex == kAnnexHeadingTemplate) levels = &AnnexHeadingLevels();
  if (templateIndex == kItemMarkTemplate) levels = &ItemMarkLevels();
  if (!levels || level < 1 || level > static_cast<int>(levels->size()))
    word::Raise(word::err::kInvalidArgument);
  return (*levels)[level - 1];
}

}  // namespace styles
