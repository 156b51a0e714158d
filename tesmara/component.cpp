#include "tesmara/component.h"

#include "host/host_services.h"
#include "host/module.h"
#include "host/registration.h"
#include "standardinfo/info_host.h"
#include "standardinfo/module_info_host.h"
#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/shell/platform.h"

namespace tesmara {

struct LoadedComponent::State {
  explicit State(word::Application& a) : app(a), module(a), services(module) {}
  word::Application& app;
  host::Module module;
  // What the information forms take from the module (enterprise, the build).
  standardinfo::ModuleInfoHost services;
};

LoadedComponent::LoadedComponent(word::Application& app) : state_(std::make_unique<State>(app)) {
  host::AttachHostServices(state_->module);
  auto& platform = app.Platform();
  platform.AddIns().Add(host::kGlobalTemplateName, host::GlobalTemplateMacros());
  host::RegisterComponent(platform.Registry(), state_->module);
  standardinfo::AttachInfoHost(app, &state_->services);
}

LoadedComponent::~LoadedComponent() { standardinfo::AttachInfoHost(state_->app, nullptr); }

}  // namespace tesmara
