#include "fuzz/user_commands.h"

#include "component/module.h"
#include "elements/captions.h"
#include "elements/clause_footnotes.h"
#include "elements/examples_dialog.h"
#include "elements/figure_footnotes.h"
#include "elements/list_items.h"
#include "elements/notes_dialog.h"
#include "host/host_services.h"
#include "word/model/error.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace fuzz {

Workbench::Workbench() {
  module.AttachWordApp();
  host::AttachHostServices(module);
}

std::uint8_t ApplyStep(Workbench& w, word::Document& doc, EditBytes& in, std::uint8_t edits) {
  const auto step = static_cast<std::uint8_t>(in.Next() % (edits + kCommands));
  try {
    if (step < edits) {
      ApplyEditOf(doc, w.app.Selection(), static_cast<Edit>(step), in);
    } else {
      ApplyCommand(w.module, in);
    }
  } catch (const word::Error&) {
    // An edit refused (as a user is told) must leave the model whole all the same.
  }
  CheckAfterEdit(doc, step);
  return step;
}

void ApplyCommand(component::Module& m, EditBytes& in) {
  word::Application& app = m.gWordGlobal();
  const std::uint8_t which = in.Next() % kCommands;
  const bool continuePrevious = in.Next() & 1;
  // A message the command shows (a style it had to define, a footnote refused
  // in a footnote) is answered OK, as a user does; answers left over go.
  word::DialogHost& host = app.Platform().Host();
  for (int i = 0; i < 4; ++i) host.AnswerMessageBox(1);
  const struct ClearAnswers {
    word::DialogHost& host;
    ~ClearAnswers() { host.ClearAnswers(); }
  } clear{host};
  switch (which) {
    case 0: elements::bzInsertSL(app, elements::kNumberedExampleStyle, elements::kExampleTemplate, continuePrevious); break;
    case 1: elements::bzInsertLxNum(app, u"列项a", elements::kLetterItemTemplate, continuePrevious); break;
    case 2: elements::bzInsertLxNum(app, u"二列项1", elements::kDigitItemTemplate, continuePrevious); break;
    case 3:
      elements::ApplyNoteNumbering(app, elements::kNumberedNoteStyle, elements::kNoteNumberingTemplate, continuePrevious);
      break;
    case 4: elements::bzInsertTableFootnotes(app, continuePrevious); break;
    case 5: elements::InsertClauseFootnote(m); break;
    default:
      if (continuePrevious) elements::InsertTableCaption(app);
      else elements::InsertFigureCaption(app);
      break;
  }
}

}  // namespace fuzz
