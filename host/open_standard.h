#pragma once
// Opening existing standards: the File Open replacement, the open with the
// document passwords, and the recognition of the opened document as one of the
// system's own standards, of the current or of the earlier layout.
#include "host/module.h"
#include "word/model/text.h"

namespace word {
class Document;
}

namespace host {

// The markers of a standard (document variables; names in any letter case).
inline constexpr char16_t kLayoutMarker[] = u"VER";
inline constexpr char16_t kCurrentLayout[] = u"20";
inline constexpr char16_t kMakerMarker[] = u"DEVELOPER";
inline constexpr char16_t kMakerValue[] = u"Kestrova";
// The command bar that documents of the earlier layout bring with them.
inline constexpr char16_t kOldBarName[] = u"企业标准";

// The body of the File Open command: the start dialog with only 打开 possible,
// then OpenStandard. A failed open is reported in a warning box.
void FileOpenCommand(Module& m);

// Asks for a file, opens it with the document passwords, recognises it and,
// for an own standard of the earlier layout, offers the conversion. Cancelling
// the file dialog does nothing. A failed open goes to the caller.
void OpenStandard(Module& m);

// gIsNewFormat for the active document: its first variable named VER holds "20".
void CheckDocumentVersion(Module& m);
// gIsOwnDocument for the active document; an own one gets its bar put right
// and the view options. Runs after CheckDocumentVersion.
void CheckDocumentOrigin(Module& m);
// Builds 企业标准2 on the active document unless a visible one is there.
void EnsureDocumentToolbar(Module& m);
// Hides and disables every bar 企业标准 of the active document.
void HideOldToolbar(Module& m);

}  // namespace host
