#pragma once
// A dialog form: the model of its controls, shown modally through the dialog
// host. Each dialog is a class derived from Form that adds its controls in its
// constructor (the layout) and hooks their events; Initialize runs once when the
// instance is loaded (see Forms), QueryClose before it goes.
#include <memory>
#include <type_traits>
#include <vector>

#include "word/model/error.h"
#include "word/shell/forms/controls.h"

namespace word {

class Application;

// Why a form is about to close, as QueryClose receives it.
enum class CloseMode { kControlMenu = 0, kCode = 1 };

class Form {
 public:
  Form(Application& app, Text name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() const { return app_; }
  const Text& Name() const { return name_; }
  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption) { caption_ = std::move(caption); }

  // Adds a control of the layout; `container` is a FormFrame or Page of this form.
  template <class T>
  T& Add(Text name, Control* container = nullptr) {
    static_assert(std::is_base_of_v<Control, T>);
    auto owned = std::make_unique<T>(std::move(name));
    T& c = *owned;
    Adopt(std::move(owned), container);
    return c;
  }
  Page& AddPage(MultiPage& pages, Text name, Text caption);

  // The control of that name (names compare without regard to case); raises
  // when there is none, or 13 when it is of another kind.
  Control& Controls(TextView name) const;
  template <class T>
  T& Controls(TextView name) const {
    auto* c = dynamic_cast<T*>(&Controls(name));
    if (!c) Raise(err::kTypeMismatch);
    return *c;
  }
  bool HasControl(TextView name) const;
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  Control& ControlAt(int index) const { return *controls_.at(static_cast<std::size_t>(index)); }

  Control* ActiveControl() const { return active_; }

  bool Visible() const { return visible_; }
  bool Loaded() const { return loaded_; }

  // Modal: returns once the form is hidden or unloaded. Raises 400 when shown
  // already; the dialog host plays the user meanwhile.
  void Show();
  void Hide();
  // From code: QueryClose (may cancel), Terminate, then the form is gone; the
  // next use through Forms starts a fresh instance.
  void Unload();

  // --- the user, as the dialog host plays him ---
  // The close box: QueryClose, then unloads unless cancelled.
  void UserClose();
  // Enter presses the default button; Esc the cancel button (nothing if none).
  void UserPressEnter();
  void UserPressEscape();

 protected:
  virtual void Initialize() {}
  virtual void Activate() {}
  virtual void QueryClose(bool& /*cancel*/, CloseMode /*mode*/) {}
  virtual void Terminate() {}

 private:
  friend class Control;
  friend class Forms;
  friend class OptionButton;
  void Adopt(std::unique_ptr<Control> control, Control* container);
  void MoveFocus(Control* to) { active_ = to; }
  bool CloseFrom(CloseMode mode);
  void Load();

  Application& app_;
  Text name_;
  Text caption_;
  std::vector<std::unique_ptr<Control>> controls_;
  Control* active_ = nullptr;
  bool visible_ = false;
  bool loaded_ = false;
};

}  // namespace word
