#pragma once
// The element dialogs of the clause footnotes, notes, figure and table
// footnotes, list items and examples, shown modally with the module attached.
#include "host/module.h"

namespace host {

void ShowClauseFootnoteDialog(Module& m);
void ShowNoteDialog(Module& m);
void ShowFigureFootnoteDialog(Module& m);
void ShowListItemDialog(Module& m);
void ShowExampleDialog(Module& m);

}  // namespace host
