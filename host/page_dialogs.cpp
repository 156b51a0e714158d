#include "host/page_dialogs.h"

#include "host/module.h"
#include "host/writing_mode.h"
#include "structure/annex_dialog.h"
#include "structure/contents_dialog.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace host {

namespace {

structure::PageServices ServicesOf(Module& m) {
  return {&m, [&m](const word::Text& pageWord, const word::Text& tag, bool enabled, const word::Text& caption) {
            m.Host().SetInsertItemState(pageWord, tag, enabled, caption);
          }};
}

template <class Dialog>
void ShowWithServices(Module& m) {
  auto& form = m.gWordGlobal().Platform().Forms().Get<Dialog>();
  form.Attach(ServicesOf(m));
  form.Show();
}

}  // namespace

void ShowContentsDialog(Module& m) { word::TryStep([&m] { ShowWithServices<structure::frmAddContent>(m); }); }

void ShowAnnexDialog(Module& m) { ShowWithServices<structure::BzInsertFrm>(m); }

}  // namespace host
