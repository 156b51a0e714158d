#include "host/registration.h"

#include <memory>

#include "host/bz_bas_part20.h"
#include "word/model/error.h"
#include "word/system/registry.h"

namespace host {
namespace {

class Component : public word::AutomationObject {
 public:
  explicit Component(Module& module) : instance_(module) {}
  void Invoke(word::TextView method) override {
    for (const auto& entry : InterfaceMethods()) {
      if (word::EqualsNoCase(method, entry.Name)) {
        (instance_.*entry.Call)();
        return;
      }
    }
    word::Raise(word::err::kNoSuchMethod);
  }

 private:
  bzBasPart20 instance_;
};

}  // namespace

void RegisterComponent(word::ComponentRegistry& registry, Module& module) {
  registry.Register(word::kComponentProgId,
                    [&module] { return std::make_unique<Component>(module); });
}

void UnregisterComponent(word::ComponentRegistry& registry) {
  registry.Unregister(word::kComponentProgId);
}

std::vector<word::TemplateMacro> GlobalTemplateMacros() {
  static constexpr word::TextView kExit = u"gAutoExit";
  std::vector<word::TemplateMacro> out;
  for (const auto& method : InterfaceMethods()) {
    word::TextView name = method.Name;
    if (name.starts_with(u'g') && name != kExit) {
      out.push_back({word::Text(name.substr(1)), word::kComponentProgId, {word::Text(name)}});
    }
  }
  out.push_back({u"AutoExec", word::kComponentProgId, {u"bzContent", u"wdMain"}});
  out.push_back({u"AutoExit", word::kComponentProgId, {word::Text(kExit)}});
  return out;
}

}  // namespace host
