#include "elements/number_gallery.h"

#include <optional>

#include "word/model/application.h"
#include "word/model/enums.h"
#include "word/model/list_galleries.h"
#include "word/model/model_data.h"
#include "word/model/paragraphs.h"
#include "word/model/scope_guard.h"
#include "word/model/selection.h"
#include "word/model/units.h"

namespace elements {

namespace {

constexpr int kNumberGallery = 2;

word::ListTemplate GalleryTemplate(word::Application& app, int index) {
  return app.ListGalleries().Item(kNumberGallery).ListTemplates().Item(index);
}

}  // namespace

std::vector<word::Step> GalleryLevelSteps(word::Application& app, int index, const GalleryLevel& level) {
  auto lvl = [&app, index] { return GalleryTemplate(app, index).ListLevels().Item(1); };
  auto font = [lvl] { return lvl().Font(); };
  const LevelFont& f = level.font;
  std::vector<word::Step> steps{
      [=] { lvl().SetNumberFormat(level.numberFormat); },
      [=] { lvl().SetNumberStyle(level.numberStyle); },
      [=] { lvl().SetTrailingCharacter(level.trailingCharacter); },
      [=] { lvl().SetNumberPosition(word::MillimetersToPoints(level.numberPositionMm)); },
      [=] { lvl().SetAlignment(0); },
      [=] { lvl().SetTextPosition(word::MillimetersToPoints(level.textPositionMm)); },
      [=] { lvl().SetTabPosition(static_cast<float>(word::kUndefined)); },
      [=] { lvl().SetResetOnHigher(false); },
      [=] { lvl().SetStartAt(1); },
      [=] { font().SetBold(f.bold); },
      [=] { font().SetItalic(f.italic); },
      [=] { font().SetStrikeThrough(f.strikeThrough); },
      [=] { font().SetSubscript(f.subscript); },
      [=] { font().SetSuperscript(f.superscript); },
      [=] { font().SetShadow(f.shadow); },
      [=] { font().SetOutline(f.outline); },
      [=] { font().SetEmboss(f.emboss); },
      [=] { font().SetEngrave(f.engrave); },
      [=] { font().SetAllCaps(f.allCaps); },
      [=] { font().SetHidden(f.hidden); },
      [=] { font().SetUnderline(f.underline); },
  };
  if (f.colorIndex) steps.push_back([=] { font().SetColorIndex(*f.colorIndex); });
  steps.push_back([=] { font().SetSize(f.size); });
  steps.push_back([=] { font().SetAnimation(f.animation); });
  steps.push_back([=] { font().SetDoubleStrikeThrough(f.doubleStrikeThrough); });
  steps.push_back([=] { font().SetName(u"宋体"); });
  steps.push_back([=] { lvl().SetLinkedStyle(u""); });
  return steps;
}

word::Step ApplyGalleryTemplate(word::Application& app, int index, bool continuePrevious) {
  return [&app, index, continuePrevious] {
    app.Selection().Range().ListFormat().ApplyListTemplate(GalleryTemplate(app, index), continuePrevious, 0);
  };
}

void StyleAndNumber(ElementSteps& steps, const word::Step& styleStep, const word::Step& define, int missingError,
                    word::Application& app, int index, const GalleryLevel& level, bool continuePrevious) {
  // The gallery is the application's, shared by every document and kept by the
  // user: the level written here reaches the document with the template, and
  // the gallery gets back what it held.
  // A place the gallery lacks holds nothing to give back; the steps below meet
  // the same lack and handle it as they handle any other failure.
  std::optional<word::model::ListTemplateData> held;
  const word::ListTemplates templates = app.ListGalleries().Item(kNumberGallery).ListTemplates();
  if (index >= 1 && index <= templates.Count()) held = *templates.Item(index).Data();
  word::ScopeGuard giveBack([&] {
    if (held) *GalleryTemplate(app, index).Data() = *held;
  });
  steps.Run(styleStep, define, missingError);
  for (const auto& s : GalleryLevelSteps(app, index, level)) steps.Run(s, define, missingError);
  steps.Run(ApplyGalleryTemplate(app, index, continuePrevious), define, missingError);
}

}  // namespace elements
