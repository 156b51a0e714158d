#pragma once
// The one instance of each dialog class: created and initialised on first use,
// replaced by a fresh one after it was unloaded.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "word/shell/forms/form.h"

namespace word {

class Forms {
 public:
  explicit Forms(Application& app) : app_(app) {}
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  // Loads the form when needed (its Initialize runs then) without showing it.
  template <class T>
  T& Get() {
    auto& slot = live_[std::type_index(typeid(T))];
    if (!slot || !slot->Loaded()) {
      // An unloaded instance may still be running the code that unloaded it.
      if (slot) gone_.push_back(std::move(slot));
      auto maker = makers_.find(std::type_index(typeid(T)));
      if (maker != makers_.end()) {
        slot = maker->second(app_);
      } else {
        slot = std::make_unique<T>(app_);
      }
      slot->Load();
    }
    return static_cast<T&>(*slot);
  }

  // From now on the form of class T is made by make, which hands it what it
  // needs from the code that provides it; an empty make restores the form's
  // own constructor. A form already loaded stays as it is.
  template <class T>
  void Provide(std::function<std::unique_ptr<T>(Application&)> make) {
    auto key = std::type_index(typeid(T));
    if (!make) {
      makers_.erase(key);
      return;
    }
    makers_[key] = [make = std::move(make)](Application& app) -> std::unique_ptr<Form> { return make(app); };
  }

  template <class T>
  bool IsLoaded() const {
    auto it = live_.find(std::type_index(typeid(T)));
    return it != live_.end() && it->second && it->second->Loaded();
  }

  // Unloads every form (end of a session).
  void UnloadAll() {
    for (auto& [key, form] : live_) {
      if (form && form->Loaded()) form->Unload();
    }
  }

 private:
  Application& app_;
  std::map<std::type_index, std::unique_ptr<Form>> live_;
  std::vector<std::unique_ptr<Form>> gone_;
  std::map<std::type_index, std::function<std::unique_ptr<Form>(Application&)>> makers_;
};

}  // namespace word
