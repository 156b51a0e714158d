/*
 * Writes an annex heading at the selection. AddBzfl runs a fixed list of steps through
 * word::RunSteps, and each failure is passed to a message box. The three annex caption labels are
 * made to exist first. The heading itself is an optional page break, three sequence fields, the
 * type and the title joined by line breaks in the annex title style, then a paragraph holding the
 * annex's position bookmark in the body style.
 */
#include "structure/annex_heading.h"

#include <algorithm>

#include "structure/optional_page.h"
#include "styles/definers.h"
#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/shell/platform.h"
#include "word/model/selection.h"
#include "word/model/steps.h"

namespace structure {

namespace {

constexpr char16_t kLineBreak = 11;
// A missing annex style is defined this many times in one call at most.
constexpr int kStyleRetries = 2;

struct LabelSetting {
  const char16_t* name;
  int position;  // -1: as the word processor sets a new label
};
constexpr LabelSetting kAnnexLabels[] = {{u"附录", -1},
                                         {u"附录表", word::wd::kCaptionPositionAbove},
                                         {u"附录图", word::wd::kCaptionPositionBelow}};

}  // namespace

word::Text AnnexTitleLines(word::Text title) {
  // Each pass replaces the first CR and the character after it, the LF of a CR LF pair, with one
  // line break and trims what follows. For example, "A\r\n B\r\nC" becomes A, break, B, break, C,
  // and a CR as the very last character becomes a trailing break.
  const auto breaks = std::count(title.begin(), title.end(), u'\r');
  for (long i = 0; i < breaks; ++i) {
    const auto cr = title.find(u'\r');
    if (cr == 0) continue;  // a leading break stops every conversion
    word::Text rest = cr + 2 <= title.size() ? title.substr(cr + 2) : word::Text();
    title = title.substr(0, cr) + kLineBreak + word::Trim(rest);
  }
  return title;
}

void EnsureCaptionLabel(word::Application& app, const word::Text& name, int position) {
  word::CaptionLabels& labels = app.CaptionLabels();
  // An existing label is left exactly as it is. A new one gets Arabic numbers without chapter
  // numbers, and gets its position only when position is 0 or more.
  if (labels.Exists(name)) return;
  word::CaptionLabel label = labels.Add(name);
  if (position >= 0) label.SetPosition(position);
  label.SetNumberStyle(word::wd::kListNumberStyleArabic);
  label.SetIncludeChapterNumber(false);
}

void EnsureAnnexCaptionLabels(word::Application& app) {
  for (const auto& wanted : kAnnexLabels) EnsureCaptionLabel(app, wanted.name, wanted.position);
}

int AddBzfl(word::Application& app, const word::Text& annexType, const word::Text& annexTitle, bool newPage,
            char16_t letter) {
  auto report = [&app](const word::Error& e) { app.Platform().MsgBox(e.Description()); };
  auto sel = [&app]() -> word::Selection& { return app.Selection(); };
  // The returned step copies style but refers to app and sel, which both outlive RunSteps.
  auto styled = [&app, &sel](std::u16string_view style) {
    return [&app, &sel, style] {
      word::RetryAfterDefine([&] { sel().SetStyle(word::Text(style)); }, [&app] { styles::DefineAnnexStyles(app); },
                             kStyleRetries);
    };
  };
  auto addField = [&app, &sel](const char16_t* code) {
    return [&app, &sel, code] {
      app.ActiveDocument().Fields().Add(sel().Range(), -1, code, true);
      sel().Collapse(word::wd::kCollapseEnd);
    };
  };
  // The text opens with a line break, so the type and then each title line stand on their own
  // lines after the three fields.
  const word::Text lines = word::Text(1, kLineBreak) + annexType + kLineBreak + AnnexTitleLines(annexTitle);

  return word::RunSteps(
      {
          [&] { EnsureAnnexCaptionLabels(app); },
          [&] { sel().Collapse(word::wd::kCollapseEnd); },
          [&] {
            if (newPage) sel().InsertBreak(word::wd::kPageBreak);
          },
          addField(kAnnexSequenceFields[0]),
          addField(kAnnexSequenceFields[1]),
          addField(kAnnexSequenceFields[2]),
          [&] { sel().TypeText(lines); },
          [&] { sel().Collapse(word::wd::kCollapseEnd); },
          styled(styles::kAnnexTitle),
          [&] { sel().TypeParagraph(); },
          [&] { app.ActiveDocument().Bookmarks().Add(AnnexPositionBookmark(letter)); },
          [&] { sel().TypeParagraph(); },
          [&] { sel().Move(word::wd::kParagraph, -1); },
          styled(styles::kPara),
      },
      report);
}

}  // namespace structure
