#pragma once
// The platform's user interface and services, without any window: dialogs are
// models of their controls, shown modally through a host that a script or a test
// drives; message boxes are answered and recorded by that host.

namespace word {

class Application;

class Platform {
 public:
  explicit Platform(Application& app);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Application& App() { return app_; }

 private:
  Application& app_;
};

}  // namespace word
