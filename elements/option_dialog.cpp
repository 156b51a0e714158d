#include "elements/option_dialog.h"

#include "component/busy.h"
#include "component/module.h"
#include "elements/element_steps.h"
#include "structure/form_placement.h"
#include "word/model/error.h"
#include "word/model/scope_guard.h"
#include "word/shell/forms/controls.h"

namespace elements {

namespace {
constexpr double kOptionHeight = 6;
}

OptionDialog::OptionDialog(word::Application& app, const char16_t* formName, const OptionDialogLayout& layout)
    : word::Form(app, formName) {
  SetCaption(layout.caption);
  auto& label = Add<word::Label>(layout.labelName);
  label.SetCaption(layout.label);
  structure::PlaceMm(label, 4, 3, 96, 22);
  auto& frame = Add<word::FormFrame>(u"Frame1");
  const double frameHeight = 4 + kOptionHeight * static_cast<double>(layout.options.size());
  structure::PlaceMm(frame, 4, 26, 96, frameHeight);
  int at = 0;
  for (const auto& spec : layout.options) {
    auto& option = Add<word::OptionButton>(spec.name, &frame);
    option.SetCaption(spec.caption);
    structure::PlaceMm(option, 4, 2 + kOptionHeight * at, 88, kOptionHeight - 1, at);
    ++at;
  }
  Controls<word::OptionButton>(layout.options.front().name).SetValue(true);
  auto& ok = Add<word::CommandButton>(layout.okName);
  ok.SetCaption(u"确定");
  structure::PlaceMm(ok, 44, 30 + frameHeight, 24, 7, at);
  auto& cancel = Add<word::CommandButton>(layout.cancelName);
  cancel.SetCaption(u"取消");
  structure::PlaceMm(cancel, 72, 30 + frameHeight, 24, 7, at + 1);
  Controls(layout.cancelName).Click = [this] { Unload(); };
}

bool OptionDialog::Selected(const char16_t* option) const { return Controls<word::OptionButton>(option).Value(); }

component::Module& OptionDialog::Mod() const {
  if (!m_) word::Raise(word::err::kObjectNotSet);
  return *m_;
}

void OptionDialog::RunAndUnload(const std::function<void()>& action) {
  word::ScopeGuard unload([this] { Unload(); });
  try {
    component::BusyBracket busy(Mod());
    action();
  } catch (const word::Error& e) {
    ReportError(App(), e);
  }
}

}  // namespace elements
