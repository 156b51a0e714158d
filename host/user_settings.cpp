#include "host/user_settings.h"

#include "host/install_folder.h"
#include "host/module.h"
#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/model/error.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"
#include "word/system/system.h"

namespace host {

namespace {

word::Text DocumentsPath(Module& m) {
  return m.gWordApp().Platform().Options().DefaultFilePath(word::path::kDocuments);
}

void ReportPlain(Module& m, const word::Error& e) { m.gWordGlobal().Platform().MsgBox(e.Description()); }

// The stored standards folder, else the default one, else the user's folder.
word::Text ChooseStandardsFolder(const Module& m, const word::Text& stored) {
  if (!stored.empty() && FolderExists(stored)) return stored;
  const word::Text fallback = DefaultStandardsFolder(m);
  if (!fallback.empty() && FolderExists(fallback)) return fallback;
  return m.gUserDocFolder;
}

}  // namespace

word::Text UserSettingsFile(const Module& m) {
  if (m.gInstallPath.empty()) return {};
  return m.gInstallPath + u"\\" + kUserSettingsFileName;
}

word::Text DefaultStandardsFolder(const Module& m) {
  if (m.gInstallPath.empty()) return {};
  return m.gInstallPath + u"\\dizo";
}

word::Text ReadUserSetting(Module& m, word::TextView key) {
  const word::Text file = UserSettingsFile(m);
  if (file.empty()) return {};
  try {
    return m.gWordGlobal().Platform().System().PrivateProfileString(file, kUserSettingsSection, key);
  } catch (const word::Error&) {
    return {};
  }
}

void WriteUserSetting(Module& m, word::TextView key, word::TextView value) {
  const word::Text file = UserSettingsFile(m);
  if (file.empty()) word::Raise(word::err::kSaveFailed, u"安装文件夹未知，用户设置无处保存。");
  const word::Text v = value.empty() ? word::Text(u"~") : word::Text(value);
  m.gWordGlobal().Platform().System().SetPrivateProfileString(file, kUserSettingsSection, key, v);
}

void SetupDocumentFolders(Module& m) {
  const word::Text state = ReadUserSetting(m, kUserStateKey);
  const auto report = [&](const word::Error& e) { ReportPlain(m, e); };
  // Without an install folder there is no settings file to keep anything in:
  // the folders are chosen as at a first start and nothing is written.
  const bool canStore = !UserSettingsFile(m).empty();
  const auto write = [&](const char16_t* key, const word::Text& value) {
    return [&m, key, &value, canStore] {
      if (canStore) WriteUserSetting(m, key, value);
    };
  };

  if (state.empty()) {
    word::RunSteps({[&] { m.gUserDocFolder = DocumentsPath(m); },
                    [&] { m.gStandardsFolder = ChooseStandardsFolder(m, {}); },
                    write(kStandardsFolderKey, m.gStandardsFolder), write(kUserFolderKey, m.gUserDocFolder),
                    write(kUserStateKey, kStateRunning)},
                   report);
  } else if (state == kStateEndedCleanly) {
    word::RunSteps({[&] { m.gUserDocFolder = DocumentsPath(m); },
                    // The stored folder is not rewritten when a fallback stands
                    // in for it: it is tried again at the next start.
                    [&] { m.gStandardsFolder = ChooseStandardsFolder(m, ReadUserSetting(m, kStandardsFolderKey)); },
                    write(kUserFolderKey, m.gUserDocFolder), write(kUserStateKey, kStateRunning)},
                   report);
  } else {
    // The last run did not end cleanly: the documents path still points at the
    // standards folder, so the user's folder comes from the file.
    word::RunSteps({[&] {
                      const word::Text u = ReadUserSetting(m, kUserFolderKey);
                      m.gUserDocFolder = !u.empty() && FolderExists(u) ? u : word::Text(kFallbackUserFolder);
                    },
                    [&] { m.gStandardsFolder = ChooseStandardsFolder(m, ReadUserSetting(m, kStandardsFolderKey)); },
                    write(kUserStateKey, kStateRunning)},
                   report);
  }
}

void AutoExitCommand(Module& m) {
  // The run ends because the word processor is closing or the component is
  // unloaded: it neither quits the word processor itself nor removes its
  // template from the add-ins, so the next start finds the system again.
  word::RunSteps({[&] { m.gWordApp().Platform().Options().SetDefaultFilePath(word::path::kDocuments, m.gUserDocFolder); },
                  [&] { WriteUserSetting(m, kUserStateKey, kStateEndedCleanly); },
                  [&] {
                    for (const word::Text& name : m.gHiddenBarNames) {
                      if (name.empty()) continue;
                      for (word::CommandBar* bar : m.gWordApp().Platform().CommandBars().Of())
                        if (bar->Name == name && !bar->Visible) bar->Visible = true;
                    }
                  }});
}

}  // namespace host
