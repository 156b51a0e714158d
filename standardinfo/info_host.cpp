#include "standardinfo/info_host.h"

#include <ctime>
#include <map>
#include <memory>

namespace standardinfo {

InfoHost::~InfoHost() = default;
word::Text InfoHost::EnterpriseName() const { return {}; }
word::Text InfoHost::EnterpriseCode() const { return {}; }
host::Module* InfoHost::HostModule() const { return nullptr; }

CalendarDate InfoHost::Today() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

namespace {

struct Registry {
  std::map<const word::Application*, InfoHost*> attached;
  std::map<const word::Application*, std::unique_ptr<InfoHost>> defaults;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void AttachInfoHost(word::Application& app, InfoHost* host) {
  auto& r = TheRegistry();
  if (host) {
    r.attached[&app] = host;
  } else {
    r.attached.erase(&app);
    r.defaults.erase(&app);
  }
}

InfoHost& InfoHostOf(word::Application& app) {
  auto& r = TheRegistry();
  if (auto it = r.attached.find(&app); it != r.attached.end()) return *it->second;
  auto& fallback = r.defaults[&app];
  if (!fallback) fallback = std::make_unique<InfoHost>();
  return *fallback;
}

}  // namespace standardinfo
