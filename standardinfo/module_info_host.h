#pragma once
// The information forms' host services taken from the component's module state:
// the host attaches one to the word processor at start-up,
//   ModuleInfoHost services(module); AttachInfoHost(app, &services);
#include "standardinfo/info_host.h"

namespace component {
class Module;
}

namespace standardinfo {

class ModuleInfoHost : public InfoHost {
 public:
  explicit ModuleInfoHost(component::Module& module) : module_(module) {}
  word::Text EnterpriseName() const override;
  word::Text EnterpriseCode() const override;
  component::Module* HostModule() const override { return &module_; }

 private:
  component::Module& module_;
};

}  // namespace standardinfo
