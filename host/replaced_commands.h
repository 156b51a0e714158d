#pragma once
// The word processor's own commands that the component replaces while its
// template is loaded: new documents come from the wizard, the options dialogs
// leave field codes and bookmarks hidden and the passwords set, the first print
// dialog of a run offers two-sided printing, protected bookmarks cannot be
// copied or cut, and Save As always writes a document with the passwords.
#include "host/module.h"
#include "word/model/text.h"

namespace word {
class Selection;
}

namespace host {

// Bookmarks whose first three letters (in any case) are one of these belong to
// the system (the cover's fields, the forms) and must not be duplicated.
inline constexpr char16_t kProtectedBookmarkPrefixes[2][4] = {u"FRM", u"QBZ"};
bool IsProtectedBookmark(word::TextView name);
// The selection holds at least one protected bookmark.
bool HoldsProtectedBookmark(word::Selection& selection);

// These pass over every failure without a word: a command that cannot be
// carried out simply has no effect.
void FileNewDefaultCommand(Module& m);
void FileNewCommand(Module& m);
void ToolsOptionsCommand(Module& m);
void ToolsOptionsSaveCommand(Module& m);
void FilePrintDefaultCommand(Module& m);
void FilePrintCommand(Module& m);
void EditCopyCommand(Module& m);
void EditCutCommand(Module& m);

// Each failing step is shown in a warning box and the next one runs; nothing is
// saved unless the user confirmed the dialog.
void FileSaveAsCommand(Module& m);

}  // namespace host
