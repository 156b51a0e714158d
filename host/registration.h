#pragma once
// The class as a registered component: created by its identifier, called by
// method name. Every instance shares the one module state. The global template
// that calls it: its macro table follows the class's interface.
#include <vector>

#include "host/module.h"
#include "word/shell/addins.h"

namespace word {
class ComponentRegistry;
}

namespace host {

// Registers the class under its identifier; instances serve `module`, which
// must outlive them.
void RegisterComponent(word::ComponentRegistry& registry, Module& module);
void UnregisterComponent(word::ComponentRegistry& registry);

// The global template and its macros: each method of the class named with the
// prefix "g" (the exit aside) has the macro of its name without it, AutoExec
// runs the start-up pair and AutoExit the exit.
inline constexpr char16_t kGlobalTemplateName[] = u"BZMAIN20.DOT";
std::vector<word::TemplateMacro> GlobalTemplateMacros();

}  // namespace host
