#pragma once
// The word processor's application object. One per test or per run of the
// program; nothing in the layer is global, so tests start from a clean state.
#include <memory>

namespace word {

class Platform;

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The user-interface and system services: dialog host, message boxes, command
  // bars, built-in dialogs, assistant, private-profile files, folders, add-ins.
  class Platform& Platform() { return *platform_; }

  // --- document model: documents, selection, list galleries, options ---

 private:
  std::unique_ptr<class Platform> platform_;
};

}  // namespace word
