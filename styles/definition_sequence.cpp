#include "styles/definition_sequence.h"

#include "styles/style_kit.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/units.h"

namespace styles {
namespace {

using word::FontProps;
using word::ParaProps;
using word::Text;

constexpr int kEnglishUS = 1033;
constexpr int kChinesePRC = 2052;

// The script fonts, written one by one at the head of the font group.
FontProps ScriptFontsOf(const StyleDefinition& def) {
  FontProps f;
  if (!def.fonts.farEast.empty()) f.nameFarEast = Text(def.fonts.farEast);
  if (!def.fonts.ascii.empty()) f.nameAscii = Text(def.fonts.ascii);
  if (!def.fonts.other.empty()) f.nameOther = Text(def.fonts.other);
  return f;
}

// The rest of the font group; a single name written here comes after the
// script fonts and overrides those it stands for.
FontProps FontOf(const StyleDefinition& def) {
  FontProps f;
  if (!def.fonts.name.empty()) f.name = Text(def.fonts.name);
  f.size = def.size;
  f.bold = f.italic = f.underline = 0;
  f.strikeThrough = f.doubleStrikeThrough = f.outline = f.emboss = f.shadow = f.hidden = 0;
  f.smallCaps = f.allCaps = f.colorIndex = f.engrave = f.superscript = f.subscript = 0;
  f.spacing = def.spacing;
  f.scaling = 100;
  f.position = def.position;
  f.kerning = def.kerning;
  f.animation = f.disableCharacterSpaceGrid = f.emphasisMark = 0;
  return f;
}

// A style linked to a numbering level takes the level's indents (text at the
// text position, first line at the number's): in the format a style's own
// indent outranks its level's, so any other would move the marks.
std::pair<float, float> IndentsMmOf(const StyleDefinition& def) {
  if (def.list != ListStep::kLink) return {def.leftIndentMm, def.firstLineIndentMm};
  const LevelDefinition& level = LevelOf(def.listTemplate, def.level);
  return {level.textPositionMm, level.numberPositionMm - level.textPositionMm};
}

ParaProps ParagraphOf(const StyleDefinition& def) {
  const auto [leftMm, firstLineMm] = IndentsMmOf(def);
  ParaProps p;
  p.leftIndent = word::MillimetersToPoints(leftMm);
  p.rightIndent = word::MillimetersToPoints(0);
  p.spaceBefore = def.spaceBefore;
  p.spaceAfter = def.spaceAfter;
  p.lineSpacingRule = 0;
  p.alignment = def.alignment;
  p.widowControl = def.widowControl;
  p.keepWithNext = p.keepTogether = p.pageBreakBefore = p.noLineNumber = 0;
  p.hyphenation = 1;
  p.firstLineIndent = word::MillimetersToPoints(firstLineMm);
  p.outlineLevel = def.outlineLevel;
  p.autoAdjustRightIndent = def.autoAdjustRightIndent;
  p.disableLineHeightGrid = def.disableLineHeightGrid;
  p.farEastLineBreakControl = p.wordWrap = p.hangingPunctuation = 1;
  p.halfWidthPunctuationOnTopOfLine = 0;
  p.addSpaceBetweenFarEastAndAlpha = p.addSpaceBetweenFarEastAndDigit = 1;
  p.baseLineAlignment = 4;
  return p;
}

}  // namespace

std::vector<word::Step> SequenceSteps(word::Application& app, const StyleDefinition& def) {
  // Each step takes the style anew by its name, as every group of the sequence does.
  auto style = [&app, name = Text(def.name)] { return app.ActiveDocument().Styles().Item(name); };
  std::vector<word::Step> steps{
      [=] { style().SetAutomaticallyUpdate(false); },
      [=, base = Text(def.base)] { style().SetBaseStyle(base); },
      [=, next = Text(def.next)] { style().SetNextParagraphStyle(next); },
      [=, scripts = ScriptFontsOf(def), font = FontOf(def)] {
        word::Font target = style().Font();
        if (!scripts.Empty()) target.Apply(scripts);
        target.Apply(font);
      },
      [=, para = ParagraphOf(def)] { style().ParagraphFormat().Apply(para); },
      [=] { style().ParagraphFormat().TabStops().ClearAll(); },
  };
  if (def.writesFrame) {
    steps.push_back([=] {
      auto shading = style().ParagraphFormat().Shading();
      shading.SetTexture(0);
      shading.SetForegroundPatternColorIndex(0);
      shading.SetBackgroundPatternColorIndex(0);
    });
    steps.push_back([=] {
      auto borders = style().ParagraphFormat().Borders();
      for (int side : {word::wd::kBorderLeft, word::wd::kBorderRight, word::wd::kBorderTop,
                       word::wd::kBorderBottom})
        borders(side).SetLineStyle(0);
    });
    steps.push_back([=] {
      auto borders = style().ParagraphFormat().Borders();
      borders.SetDistanceFromTop(1);
      borders.SetDistanceFromLeft(4);
      borders.SetDistanceFromBottom(1);
      borders.SetDistanceFromRight(4);
      borders.SetShadow(0);
    });
  }
  if (def.writesLanguage) {
    // English first, so the style ends with Chinese.
    steps.push_back([=] { style().SetLanguageID(kEnglishUS); });
    steps.push_back([=] { style().SetLanguageID(kChinesePRC); });
  }
  return steps;
}

word::ListTemplate OutlineTemplate(word::Application& app, int index) {
  return app.ListGalleries().Item(kOutlineGallery).ListTemplates().Item(index);
}

std::vector<word::Step> ListStepOf(word::Application& app, const StyleDefinition& def) {
  auto style = [&app, name = Text(def.name)] { return app.ActiveDocument().Styles().Item(name); };
  switch (def.list) {
    case ListStep::kDetach:
      return {[=] { style().LinkToListTemplate(nullptr); }};
    case ListStep::kLink:
      return {[=, &app, tmpl = def.listTemplate, level = def.level] {
        style().LinkToListTemplate(OutlineTemplate(app, tmpl), level);
      }};
    case ListStep::kAbsent:
      break;
  }
  return {};
}

std::vector<word::Step> LevelSteps(word::Application& app, int templateIndex, int level) {
  const LevelDefinition& def = LevelOf(templateIndex, level);
  auto listLevel = [&app, templateIndex, level] {
    return OutlineTemplate(app, templateIndex).ListLevels().Item(level);
  };
  return {
      [=, &def] {
        auto l = listLevel();
        l.SetNumberFormat(def.numberFormat);
        l.SetTrailingCharacter(word::wd::kTrailingNone);
        l.SetNumberStyle(def.numberStyle);
        l.SetNumberPosition(word::MillimetersToPoints(def.numberPositionMm));
        l.SetAlignment(0);
        l.SetTextPosition(word::MillimetersToPoints(def.textPositionMm));
        l.SetTabPosition(static_cast<float>(word::kUndefined));
        l.SetResetOnHigher(def.resetOnHigher);
        l.SetStartAt(1);
      },
      [=, &def] { listLevel().Font().Apply(def.font); },
      [=, &def] { listLevel().SetLinkedStyle(def.linkedStyle); },
  };
}

std::vector<word::Step> DefinitionSteps(word::Application& app, const StyleDefinition& def) {
  std::vector<word::Step> steps{[&app, name = def.name] { EnsureStyle(app, name); }};
  Append(steps, SequenceSteps(app, def));
  if (def.list == ListStep::kLink) Append(steps, LevelSteps(app, def.listTemplate, def.level));
  Append(steps, ListStepOf(app, def));
  return steps;
}

void Append(std::vector<word::Step>& steps, std::vector<word::Step> more) {
  for (auto& step : more) steps.push_back(std::move(step));
}

}  // namespace styles
