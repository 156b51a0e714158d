/*
 * Keeps a dialog form's lifecycle and its flat list of owned controls. Add and AddPage hand each
 * new control to Adopt, which rejects a duplicate name (ignoring case), links it to the form and
 * its container and gives it the next tab index. Load runs Initialize once per loaded lifetime;
 * Show loads, picks the first focus and hands the form to the dialog host until it returns;
 * CloseFrom asks QueryClose and only then unloads and runs Terminate. Enter and Esc press the
 * first fitting command button in the order controls were added.
 */
#include "word/shell/forms/form.h"

#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"
#include "word/model/scope_guard.h"

namespace word {

// caption_ copies name_, which is declared first and so already set.
Form::Form(Application& app, Text name) : app_(app), name_(std::move(name)), caption_(name_) {}
Form::~Form() = default;

void Form::Adopt(std::unique_ptr<Control> control, Control* container) {
  if (HasControl(control->Name())) {
    Raise(err::kInvalidArgument, u"form '" + name_ + u"' already has a control '" + control->Name() + u"'");
  }
  control->form_ = this;
  control->container_ = container;
  // The tab index is the position before the push: the first control gets 0.
  control->SetTabIndex(ControlCount());
  controls_.push_back(std::move(control));
}

Page& Form::AddPage(MultiPage& pages, Text name, Text caption) {
  // A page is an ordinary control of the form with the MultiPage as container, and is also listed
  // in pages_.
  Page& page = Add<Page>(std::move(name), &pages);
  page.SetCaption(std::move(caption));
  pages.pages_.push_back(&page);
  return page;
}

bool Form::HasControl(TextView name) const {
  for (const auto& c : controls_) {
    if (EqualsNoCase(c->Name(), name)) return true;
  }
  return false;
}

Control& Form::Controls(TextView name) const {
  for (const auto& c : controls_) {
    if (EqualsNoCase(c->Name(), name)) return *c;
  }
  Raise(err::kInvalidArgument, u"form '" + name_ + u"' has no control '" + Text(name) + u"'");
}

void Form::Load() {
  // A second Load does nothing, so Initialize runs again only after CloseFrom clears loaded_.
  if (loaded_) return;
  loaded_ = true;
  Initialize();
}

void Form::Show() {
  Load();
  if (visible_) Raise(err::kFormShown);
  visible_ = true;
  // visible_ is cleared whenever ShowForm returns or throws.
  ScopeGuard hidden([this] { visible_ = false; });
  // The first control that takes the focus has it when the form opens.
  if (!active_) {
    for (const auto& c : controls_) {
      if (c->TakesFocus() && c->Enabled() && c->Visible()) {
        active_ = c.get();
        break;
      }
    }
  }
  Activate();
  app_.Platform().Host().ShowForm(*this);
}

void Form::Hide() { visible_ = false; }

bool Form::CloseFrom(CloseMode mode) {
  // A form never loaded counts as closed, without QueryClose.
  if (!loaded_) return true;
  bool cancel = false;
  QueryClose(cancel, mode);
  // A cancelled close leaves the form visible and loaded.
  if (cancel) return false;
  visible_ = false;
  loaded_ = false;
  Terminate();
  return true;
}

void Form::Unload() { CloseFrom(CloseMode::kCode); }

void Form::UserClose() { CloseFrom(CloseMode::kControlMenu); }

void Form::UserPressEnter() {
  for (const auto& c : controls_) {
    auto* b = dynamic_cast<CommandButton*>(c.get());
    // The first button in adding order that is enabled and visible wins.
    if (b && b->Default() && b->Enabled() && b->Visible()) return b->UserClick();
  }
}

void Form::UserPressEscape() {
  for (const auto& c : controls_) {
    auto* b = dynamic_cast<CommandButton*>(c.get());
    if (b && b->Cancel() && b->Enabled() && b->Visible()) return b->UserClick();
  }
}

}  // namespace word
