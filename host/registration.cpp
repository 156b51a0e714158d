#include "host/registration.h"

#include <memory>

#include "host/bz_bas_part20.h"
#include "word/error.h"
#include "word/registry.h"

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

}  // namespace host
