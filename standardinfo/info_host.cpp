/*
 * Gives InfoHost its defaults: an empty enterprise name and code, no host module, and today's date
 * from the local clock. NoInfoHost hands out one shared default instance. AttachInfoHost registers
 * the factories of the two forms with the platform's forms. With a host, each new form is built
 * around it; with none, both providers are set empty.
 */
#include "standardinfo/info_host.h"

#include <ctime>
#include <memory>

#include "standardinfo/corpfrm.h"
#include "standardinfo/frm_wiz_d.h"
#include "word/model/application.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace standardinfo {

InfoHost::~InfoHost() = default;
word::Text InfoHost::EnterpriseName() const { return {}; }
word::Text InfoHost::EnterpriseCode() const { return {}; }
component::Module* InfoHost::HostModule() const { return nullptr; }

CalendarDate InfoHost::Today() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills local with the local time; tm_year counts years from 1900 and tm_mon months
  // from 0, hence the + 1900 and + 1.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

InfoHost& NoInfoHost() {
  // A function-local static, so every caller shares the same default instance.
  static InfoHost none;
  return none;
}

void AttachInfoHost(word::Application& app, InfoHost* host) {
  auto& forms = app.Platform().Forms();
  if (!host) {
    forms.Provide<frmWizD>({});
    forms.Provide<corpfrm>({});
    return;
  }
  // The factories keep the raw host pointer, so the host must outlive these registrations.
  forms.Provide<frmWizD>([host](word::Application& a) { return std::make_unique<frmWizD>(a, *host); });
  forms.Provide<corpfrm>([host](word::Application& a) { return std::make_unique<corpfrm>(a, *host); });
}

}  // namespace standardinfo
