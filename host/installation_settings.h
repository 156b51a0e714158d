#pragma once
// The installation's own settings: the enterprise's name and code and the
// passwords standards are opened and saved with. They live in a profile file in
// the install folder, section [Installation]:
//   EnterpriseName=…  EnterpriseCode=…  DocumentOpenPassword=…  DocumentWritePassword=…
// A missing file or key means "" (no enterprise given, no password). No
// password is built into the code, and none is ever logged or shown.
#include "host/module.h"
#include "word/model/text.h"

namespace host {

inline constexpr char16_t kSettingsFileName[] = u"Tesmara.ini";
inline constexpr char16_t kSettingsSection[] = u"Installation";

// The settings file of an install folder ("\" between the parts).
word::Text InstallationSettingsFile(const word::Text& installPath);

// Reads the four settings of the install folder gInstallPath into the module
// state. A file that exists but cannot be read, or that sets a password
// outside its section (where it would be passed over), raises 5174 naming the
// file, keeps the reason in gSettingsFault and changes nothing else.
void LoadInstallationSettings(Module& m);

// Raises 5153 when the settings could not be read: a document saved now might
// go out without the passwords it should have.
void RequireKnownPasswords(const Module& m);

}  // namespace host
