#pragma once
// The install folder: found through "xqbz20.ini", whose first line names it,
// in the system folder (or the Windows folder when the system folder lies
// outside it and cannot be written). Every file of the installation that the
// component opens by path lies in that folder.
#include "host/module.h"
#include "word/model/text.h"

namespace word {
class Folders;
}

namespace host {

inline constexpr char16_t kIniFileName[] = u"xqbz20.ini";
// The name the writability probe tries first.
inline constexpr char16_t kProbeFileName[] = u"VB5STTMP.CCT";

// Sets gInstallPath (without a final "\") and gInstallPathSet. A missing INI
// file leaves gInstallPath empty. A first line that names no existing folder
// by a full path is refused with a message and gives an empty gInstallPath
// too, so nothing is ever written relative to an unknown place.
void bzContent(Module& m);

// The INI folder, ending in "\".
word::Text GetIniFolder(const word::Folders& folders);
// The platform's Windows folder and system folder, each ending in "\"; ""
// when the platform reports none.
word::Text GetWindowsFolder(const word::Folders& folders);
word::Text GetSystemFolder(const word::Folders& folders);

// The text up to, not including, its first character of code 0.
word::Text TrimAtNul(word::TextView text);
// Appends "\" unless the text (blanks aside) already ends in "/" or "\";
// trailing blanks go first. An empty text becomes "\".
void AddTrailingSlash(word::Text& text);

// A file can be created in the folder. The probe file is created only where no
// file of its name exists, and only the probe itself is deleted again, so a
// file of the user's is never touched. Never fails.
bool IsFolderWritable(const word::Text& folder);

// The first line of folder + fileName, ending in "\"; "" when the file does
// not exist. A file that cannot be read gives "\".
word::Text ReadInstallFolder(const word::Text& fileName, const word::Text& folder);

// The folder exists. Never fails.
bool FolderExists(const word::Text& folder);

}  // namespace host
