/*
 * Builds the message boxes that the platform's own dialog host answers.
 */
#include "word/platform.h"

#include "word/dialog_host.h"
#include "word/forms/forms.h"

namespace word {

Platform::Platform(Application& app)
    : app_(app), host_(std::make_unique<DialogHost>()), forms_(std::make_unique<class Forms>(app)) {}

Platform::~Platform() = default;

int Platform::MsgBox(const Text& prompt, int buttons, const Text& title) {
  MessageBoxRecord box;
  box.prompt = prompt;
  box.title = title.empty() ? Text(kDefaultTitle) : title;
  box.buttons = buttons & 0xF;
  box.icon = buttons & 0x70;
  // Bits 0–3 give the button set, bits 4–6 the icon, and bits 8–9 the default button counted from
  // 1; e.g. 0x124 gives buttons 4, icon 0x20 and default button 2.
  box.defaultButton = 1 + ((buttons & 0x300) >> 8);
  return host_->ShowMessageBox(std::move(box));
}

}  // namespace word
