#include "host/installation_settings.h"

#include "host/module.h"
#include "word/model/application.h"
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
  word::Text name = read(u"EnterpriseName");
  word::Text code = read(u"EnterpriseCode");
  word::Text open = read(u"DocumentOpenPassword");
  word::Text write = read(u"DocumentWritePassword");
  m.gEnterpriseName = std::move(name);
  m.gEnterpriseCode = std::move(code);
  m.gDocumentOpenPassword = std::move(open);
  m.gDocumentWritePassword = std::move(write);
}

}  // namespace host
