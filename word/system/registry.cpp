#include "word/system/registry.h"

#include "word/model/error.h"

namespace word {

AutomationObject::~AutomationObject() = default;

ComponentRegistry::ComponentRegistry() : live_(std::make_shared<long>(0)) {}

void ComponentRegistry::Register(Text progId, Factory factory) {
  if (progId.empty() || !factory) Raise(err::kInvalidArgument);
  classes_[UCase(progId)] = std::move(factory);
}

bool ComponentRegistry::Unregister(TextView progId) { return classes_.erase(UCase(progId)) > 0; }

bool ComponentRegistry::IsRegistered(TextView progId) const { return classes_.count(UCase(progId)) > 0; }

std::shared_ptr<AutomationObject> ComponentRegistry::Create(TextView progId) {
  auto it = classes_.find(UCase(progId));
  if (it == classes_.end()) Raise(err::kCannotCreateObject);
  std::unique_ptr<AutomationObject> made = it->second();
  if (!made) Raise(err::kCannotCreateObject);
  ++*live_;
  std::shared_ptr<long> live = live_;
  return std::shared_ptr<AutomationObject>(made.release(), [live](AutomationObject* o) {
    --*live;
    delete o;
  });
}

}  // namespace word
