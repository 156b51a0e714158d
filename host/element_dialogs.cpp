#include "host/element_dialogs.h"

#include "elements/clause_footnotes.h"
#include "elements/examples_dialog.h"
#include "elements/figure_footnotes.h"
#include "elements/list_items.h"
#include "elements/notes_dialog.h"
#include "word/model/application.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace host {

namespace {

template <class Dialog>
void ShowWithModule(Module& m) {
  auto& form = m.gWordGlobal().Platform().Forms().Get<Dialog>();
  form.Attach(m);
  form.Show();
}

}  // namespace

void ShowClauseFootnoteDialog(Module& m) { ShowWithModule<elements::frmJZ>(m); }
void ShowNoteDialog(Module& m) { ShowWithModule<elements::frmZu>(m); }
void ShowFigureFootnoteDialog(Module& m) { ShowWithModule<elements::frmTTJZ>(m); }
void ShowListItemDialog(Module& m) { ShowWithModule<elements::frmLX>(m); }
void ShowExampleDialog(Module& m) { ShowWithModule<elements::frmSL>(m); }

}  // namespace host
