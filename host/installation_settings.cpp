#include "host/installation_settings.h"

#include "host/module.h"
#include "word/model/application.h"
#include "word/model/error.h"
#include "word/system/paths.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace host {

word::Text InstallationSettingsFile(const word::Text& installPath) {
  return installPath + u"\\" + kSettingsFileName;
}

void LoadInstallationSettings(Module& m) {
  const word::Text file = InstallationSettingsFile(m.gInstallPath);
  auto& system = m.gWordGlobal().Platform().System();
  auto read = [&](const char16_t* key) {
    return system.PrivateProfileString(file, kSettingsSection, key);
  };
  // Read all first, so a failure leaves the state as it was.
  word::Text name, code, open, write;
  try {
    name = read(u"EnterpriseName");
    code = read(u"EnterpriseCode");
    open = read(u"DocumentOpenPassword");
    write = read(u"DocumentWritePassword");
    for (const char16_t* key : {u"DocumentOpenPassword", u"DocumentWritePassword"}) {
      if (system.PrivateProfileKeyOutside(file, kSettingsSection, key)) {
        word::Raise(word::err::kFileError, u"设置文件“" + word::FromUtf8(word::NativePath(file)) + u"”中的 " + key +
                                               u" 不在 [" + kSettingsSection + u"] 节内，未被采用。");
      }
    }
  } catch (const word::Error& e) {
    m.gSettingsFault = e.Description();
    throw;
  }
  m.gSettingsFault.clear();
  m.gEnterpriseName = std::move(name);
  m.gEnterpriseCode = std::move(code);
  m.gDocumentOpenPassword = std::move(open);
  m.gDocumentWritePassword = std::move(write);
}

void RequireKnownPasswords(const Module& m) {
  if (m.gSettingsFault.empty()) return;
  word::Raise(word::err::kSaveFailed,
              m.gSettingsFault + u"文档的密码因此未知，已拒绝保存（以免文档未受保护）。");
}

}  // namespace host
