#include "elements/notes_dialog.h"

#include "elements/element_steps.h"
#include "elements/number_gallery.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/selection.h"

namespace elements {

namespace {

constexpr LevelFont kNoteFont{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, word::kUndefined, 0, 9, word::kUndefined, 0};

GalleryLevel NoteLevel(bool single) {
  if (single) return {u"注：", kNoNumber, kTrailNothing, 7.5F, 13.9F, kNoteFont};
  return {u"注 %1：", kArabic, kTrailNothing, 7.5F, 17.1F, kNoteFont};
}

}  // namespace

void ApplyNoteNumbering(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious) {
  const bool single = style == kSingleNoteStyle;
  const word::Step define = [&app, single] {
    single ? styles::DefineZuLabelStyle(app) : styles::DefineZuNumStyle(app);
  };
  ElementSteps steps(app, 3, OtherErrors::kStop);
  StyleAndNumber(steps, [&] { app.Selection().SetStyle(style); }, define, word::err::kNameMissing, app,
                 templateIndex, NoteLevel(single), continuePrevious);
}

frmZu::frmZu(word::Application& app)
    : OptionDialog(app, u"frmZu",
                   {u"注",
                    u"注不应包含要求。\n\n条文的注：宜置于所涉及的章、条或段的下方。\n"
                    u"图    注：应置于图题之上，并位于图的脚注之前。\n表    注：应置于表中，并位于表的脚注之前。\n",
                    {{u"Opt1", u"注：(同一章、条、表或图中只有一个注时）"},
                     {u"Opt2", u"新注×：(同一章、条、表或图中有几个注时）"},
                     {u"Opt3", u"继上一注×："}},
                    u"cmdOk",
                    u"CmdCancel"}) {
  Controls(u"cmdOk").Click = [this] { cmdOk_Click(); };
}

void frmZu::cmdOk_Click() {
  RunAndUnload([this] {
    if (Selected(u"Opt1")) {
      ApplyNoteNumbering(App(), kSingleNoteStyle, kSingleNoteTemplate, true);
    } else {
      ApplyNoteNumbering(App(), kNumberedNoteStyle, kNoteNumberingTemplate, !Selected(u"Opt2"));
    }
  });
}

}  // namespace elements
