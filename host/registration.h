#pragma once
// The class as a registered component: created by its identifier, called by
// method name. Every instance shares the one module state.
namespace word {
class ComponentRegistry;
}

namespace host {

class Module;

// Registers the class under its identifier; instances serve `module`, which
// must outlive them.
void RegisterComponent(word::ComponentRegistry& registry, Module& module);
void UnregisterComponent(word::ComponentRegistry& registry);

}  // namespace host
