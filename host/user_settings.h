#pragma once
// The user settings file "BzReg.txt" in the install folder: it remembers the
// standards folder, the user's own default document folder and whether the
// last run ended cleanly. Start-up chooses the two folders from it; exit gives
// the word processor its own folder and command bars back.
#include "host/module.h"
#include "word/model/text.h"

namespace host {

inline constexpr char16_t kUserSettingsFileName[] = u"BzReg.txt";
inline constexpr char16_t kUserSettingsSection[] = u"Users for Dizo";
inline constexpr char16_t kUserStateKey[] = u"UserState";
inline constexpr char16_t kStandardsFolderKey[] = u"FilePathForDoc";
inline constexpr char16_t kUserFolderKey[] = u"UserDocument";
// UserState: "B" while a run is on, "A" after a clean exit.
inline constexpr char16_t kStateRunning[] = u"B";
inline constexpr char16_t kStateEndedCleanly[] = u"A";
// The user's folder after an unclean end when the stored one is gone.
inline constexpr char16_t kFallbackUserFolder[] = u"C:\\My Documents";

// The settings file, or "" when no install folder is known.
word::Text UserSettingsFile(const Module& m);
// The default standards folder, gInstallPath + "\dizo"; "" without an install folder.
word::Text DefaultStandardsFolder(const Module& m);

// The key's value; "" for a missing file, section or key and on any failure.
word::Text ReadUserSetting(Module& m, word::TextView key);
// Stores the value ("" is stored as "~"). Raises when the file cannot be
// written, or when no install folder is known.
void WriteUserSetting(Module& m, word::TextView key, word::TextView value);

// Chooses gStandardsFolder and gUserDocFolder and updates the settings file;
// each failing step is shown in a plain message box and the next one runs.
void SetupDocumentFolders(Module& m);

// Ends the run: the user's documents folder back, the file marked clean, the
// bars start-up hid shown again. Failures are passed over without a word.
void AutoExitCommand(Module& m);

}  // namespace host
