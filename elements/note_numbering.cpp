#include "elements/note_numbering.h"

#include <functional>
#include <vector>

#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/list_galleries.h"
#include "word/model/lists.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/units.h"
#include "word/shell/platform.h"

namespace elements {

namespace {

constexpr int kNumberGallery = 2;
constexpr int kNoNumber = 255;
constexpr int kArabic = 0;
constexpr int kTrailingNothing = 2;
constexpr int kLeft = 0;
constexpr int kStyleMissing = 5834;
constexpr int kMaxRetries = 2;

struct NoteLevel {
  const char16_t* format;
  int numberStyle;
  float textPositionMm;
};
constexpr NoteLevel kSingleNote{u"注：", kNoNumber, 13.9F};
constexpr NoteLevel kNumberedNote{u"注 %1：", kArabic, 17.1F};

}  // namespace

void ApplyNoteNumbering(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious) {
  const bool single = style == kSingleNoteStyle;
  const NoteLevel& kind = single ? kSingleNote : kNumberedNote;
  word::Selection& sel = app.Selection();
  auto level = [&app, templateIndex] {
    return app.ListGalleries().Item(kNumberGallery).ListTemplates().Item(templateIndex).ListLevels().Item(1);
  };
  const std::vector<std::function<void()>> steps{
      [&] { sel.SetStyle(style); },
      [&] { level().SetNumberFormat(kind.format); },
      [&] { level().SetNumberStyle(kind.numberStyle); },
      [&] { level().SetTextPosition(word::MillimetersToPoints(kind.textPositionMm)); },
      [&] { level().SetTrailingCharacter(kTrailingNothing); },
      [&] { level().SetNumberPosition(word::MillimetersToPoints(7.5F)); },
      [&] { level().SetAlignment(kLeft); },
      [&] { level().SetTabPosition(static_cast<float>(word::kUndefined)); },
      [&] { level().SetResetOnHigher(false); },
      [&] { level().SetStartAt(1); },
      [&] {
        word::Font f = level().Font();
        for (auto off : {&word::Font::SetBold, &word::Font::SetItalic, &word::Font::SetStrikeThrough,
                         &word::Font::SetSubscript, &word::Font::SetSuperscript, &word::Font::SetShadow,
                         &word::Font::SetOutline, &word::Font::SetEmboss, &word::Font::SetEngrave,
                         &word::Font::SetAllCaps, &word::Font::SetHidden}) {
          (f.*off)(0);
        }
        f.SetUnderline(word::kUndefined);
        f.SetColorIndex(0);
        f.SetSize(9);
        f.SetAnimation(word::kUndefined);
        f.SetDoubleStrikeThrough(0);
        f.SetName(u"宋体");
      },
      [&] { level().SetLinkedStyle(u""); },
      [&] {
        word::ListTemplate tmpl = app.ListGalleries().Item(kNumberGallery).ListTemplates().Item(templateIndex);
        sel.Range().ListFormat().ApplyListTemplate(tmpl, continuePrevious, 0);
      },
  };
  int retries = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      steps[i]();
    } catch (const word::Error& e) {
      app.Platform().MsgBox(word::Num(e.Number()) + e.Description());
      if (e.Number() != kStyleMissing) return;
      if (single) {
        styles::DefineZuLabelStyle(app);
      } else {
        styles::DefineZuNumStyle(app);
      }
      if (++retries <= kMaxRetries) --i;
    }
  }
}

}  // namespace elements
