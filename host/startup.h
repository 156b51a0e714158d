#pragma once
// The start of a run: attach to the word processor, set the passwords, choose
// the folders, hide the user's bars, and show the start dialog, whose answer
// leads to the new-standard wizard or to opening a standard.
#include "host/module.h"
#include "word/model/text.h"

namespace host {

inline constexpr char16_t kWord97Version[] = u"8.0";
inline constexpr char16_t kMenuBarName[] = u"Menu Bar";

// Each failing step shows its description in a plain message box; the next runs.
void wdMain(Module& m);

// Hides every visible application bar but "Menu Bar" and remembers the names
// of all it hid (gHiddenBarNames), then shows "Formatting" and "Standard".
void HideUserToolbars(Module& m);

// The document passwords from the installation's settings (none when no
// install folder is known).
void SetDocumentPasswords(Module& m);

}  // namespace host
