#pragma once
// Loads the component into the word processor as its templates do: the global
// template's macro table and the class registered under its identifier.
#include <memory>

namespace word {
class Application;
}

namespace tesmara {

class LoadedComponent {
 public:
  explicit LoadedComponent(word::Application& app);
  ~LoadedComponent();
  LoadedComponent(const LoadedComponent&) = delete;
  LoadedComponent& operator=(const LoadedComponent&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tesmara
