/*
 * Looks up macros across the loaded add-ins and runs one by creating its class through the
 * component registry, then invoking its methods in order.
 */
#include "word/shell/addins.h"

#include <memory>

#include "word/model/error.h"
#include "word/system/registry.h"

namespace word {

const TemplateMacro* AddIn::FindMacro(TextView name) const {
  for (const auto& m : macros_) {
    // The first macro of that name in the table wins.
    if (EqualsNoCase(m.name, name)) return &m;
  }
  return nullptr;
}

AddIn& AddIns::Add(Text name, std::vector<TemplateMacro> macros) {
  items_.push_back(std::make_unique<AddIn>(std::move(name), std::move(macros)));
  return *items_.back();
}

AddIn& AddIns::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return *items_[static_cast<std::size_t>(index - 1)];
}

void AddIns::Delete(const AddIn& addIn) {
  // Matched by address; an add-in that is not in the list leaves the list unchanged.
  std::erase_if(items_, [&](const auto& a) { return a.get() == &addIn; });
}

const TemplateMacro* AddIns::FindMacro(TextView name) const {
  for (const auto& a : items_) {
    // Add-ins are searched in the order they were added.
    if (const TemplateMacro* m = a->FindMacro(name)) return m;
  }
  return nullptr;
}

void AddIns::Run(TextView name) {
  const TemplateMacro* found = FindMacro(name);
  if (!found) Raise(err::kMacroMissing, u"no loaded template has the macro '" + Text(name) + u"'");
  // A copy: the macro may unload its own template (the exit does).
  TemplateMacro macro = *found;
  std::shared_ptr<AutomationObject> object = registry_.Create(macro.progId);
  // A method that raises stops the rest from running, and the error reaches the caller.
  for (const Text& method : macro.methods) object->Invoke(method);
}

}  // namespace word
