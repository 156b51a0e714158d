#include "tesmara/component.h"

#include "host/module.h"
#include "host/registration.h"
#include "word/addins.h"
#include "word/application.h"
#include "word/platform.h"

namespace tesmara {

struct LoadedComponent::State {
  explicit State(word::Application& app) : module(app) {}
  host::Module module;
};

LoadedComponent::LoadedComponent(word::Application& app) : state_(std::make_unique<State>(app)) {
  auto& platform = app.Platform();
  platform.AddIns().Add(word::kGlobalTemplateName, word::GlobalTemplateMacros());
  host::RegisterComponent(platform.Registry(), state_->module);
}

LoadedComponent::~LoadedComponent() = default;

}  // namespace tesmara
