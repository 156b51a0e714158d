#pragma once
// The platform's user interface and services, without any window: dialogs are
// models of their controls, shown modally through a host that a script or a test
// drives; message boxes are answered and recorded by that host.
#include <memory>

#include "word/text.h"

namespace word {

class Application;
class DialogHost;
class Forms;

// The title of message boxes when none is given.
inline constexpr char16_t kDefaultTitle[] = u"Tesmara";

class Platform {
 public:
  explicit Platform(Application& app);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Application& App() { return app_; }

  // Plays the user: answers forms, message boxes, built-in dialogs, balloons.
  DialogHost& Host() { return *host_; }
  // The one instance of each dialog class.
  class Forms& Forms() { return *forms_; }

  // A message box (see mb:: for styles); returns 1 OK, 2 Cancel, 6 Yes, 7 No.
  int MsgBox(const Text& prompt, int buttons = 0, const Text& title = kDefaultTitle);

 private:
  Application& app_;
  std::unique_ptr<DialogHost> host_;
  std::unique_ptr<class Forms> forms_;
};

}  // namespace word
