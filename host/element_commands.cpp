#include "host/element_commands.h"

#include "elements/captions.h"
#include "elements/figure_font.h"
#include "elements/table_dialog.h"
#include "host/writing_mode.h"
#include "word/model/application.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace host {

namespace {

constexpr int kLastBodyMode = 2;

void ApplyCaption(Module& m, void (*body)(word::Application&), void (*annex)(word::Application&)) {
  BusyBracket busy(m);
  if (GetBzListIndex(m) > kLastBodyMode) {
    annex(m.gWordGlobal());
  } else {
    body(m.gWordGlobal());
  }
}

}  // namespace

void ApplyFigureCaptionCommand(Module& m) {
  ApplyCaption(m, elements::InsertFigureCaption, elements::InsertAnnexFigureCaption);
}

void ApplyTableCaptionCommand(Module& m) {
  ApplyCaption(m, elements::InsertTableCaption, elements::InsertAnnexTableCaption);
}

void ApplyFigureFontCommand(Module& m) { elements::ApplyFigureFontToSelection(m.gWordGlobal()); }

void ApplyTableCommand(Module& m) {
  word::Application& app = m.gWordApp();
  if (app.Selection().Information(word::wd::kWithInTable) != 0) {
    app.Platform().MsgBox(elements::kTableInTableMessage, word::mb::kExclamation);
    return;
  }
  auto& form = app.Platform().Forms().Get<elements::tablefrm>();
  form.Attach({&m, [&m] { return GetBzListIndex(m); }});
  form.Show();
}

}  // namespace host
