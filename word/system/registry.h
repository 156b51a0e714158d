#pragma once
// The component registry: classes registered under a programmatic identifier,
// created by it, and called by method name (as a dual interface allows).
#include <functional>
#include <map>
#include <memory>

#include "word/model/text.h"

namespace word {

// An object made by the registry; its methods are called by name.
class AutomationObject {
 public:
  virtual ~AutomationObject();
  // Raises 438 when the object has no method of that name.
  virtual void Invoke(TextView method) = 0;
};

// The identifier the system's class is registered under.
inline constexpr char16_t kComponentProgId[] = u"Morvessa.bzBasPart20";

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<AutomationObject>()>;

  ComponentRegistry();
  // Registering again replaces the factory.
  void Register(Text progId, Factory factory);
  // False when nothing was registered under that identifier.
  bool Unregister(TextView progId);
  bool IsRegistered(TextView progId) const;
  // Raises 429 when no class is registered under the identifier.
  std::shared_ptr<AutomationObject> Create(TextView progId);
  // True when no object the registry made is still alive.
  bool CanUnload() const { return *live_ == 0; }

 private:
  std::map<Text, Factory> classes_;  // keys upper-cased: identifiers ignore case
  std::shared_ptr<long> live_;       // outlives the registry while objects live
};

}  // namespace word
