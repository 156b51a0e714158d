#include "host/start_dialog.h"

#include <vector>

#include "host/module.h"
#include "standardinfo/form_layout.h"
#include "word/model/application.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace host {

namespace {

using standardinfo::ControlKind;
using standardinfo::ControlSpec;
namespace layout = standardinfo::layout;

const std::vector<ControlSpec>& StartDialogLayout() {
  static const std::vector<ControlSpec> specs{
      {u"Frmselection", ControlKind::kFrame, {}, u"选择", {}, {2.12, 2.12, 61.39, 21.17}},
      {u"OpbNew", ControlKind::kOption, u"Frmselection", u"新建", {}, {8.47, 6.35, 19.84, 5.03}, 0, layout::kSelected},
      {u"OpbRepair", ControlKind::kOption, u"Frmselection", u"打开", {}, {33.87, 6.35, 19.84, 5.03}, 1},
      {u"CommandButton1", ControlKind::kButton, {}, u"确定", {}, {74.08, 8.47, 17.64, 6.00}, 2},
      {u"CommandButton2", ControlKind::kButton, {}, u"取消", {}, {74.08, 16.93, 17.64, 6.00}, 3},
      {u"Frame1", ControlKind::kFrame, {}, u"说明", {}, {2.12, 29.63, 91.01, 38.10}},
      {u"Label1", ControlKind::kLabel, u"Frame1", {}, {}, {2.12, 4.23, 86.78, 27.52}},
  };
  return specs;
}

}  // namespace

bzselection::bzselection(word::Application& app) : word::Form(app, u"bzselection") {
  SetCaption(u"Tesmara");
  standardinfo::BuildLayout(*this, StartDialogLayout());
  Controls<word::CommandButton>(u"CommandButton1").SetDefault(true);
  Controls<word::CommandButton>(u"CommandButton2").SetCancel(true);
  OpbNew().Click = [this] { OpbNew_Click(); };
  OpbRepair().Click = [this] { OpbRepair_Click(); };
  Controls(u"CommandButton1").Click = [this] { CommandButton1_Click(); };
  Controls(u"CommandButton2").Click = [this] { CommandButton2_Click(); };
}

void bzselection::Initialize() {
  SetChoice(0);
  newText_ = kNewStandardText;
  openText_ = kOpenStandardText;
  Label1().SetCaption(newText_);
}

void bzselection::SetChoice(int choice) {
  if (module_) module_->gStartChoice = choice;
}

void bzselection::OpbNew_Click() {
  if (OpbNew().Value()) Label1().SetCaption(newText_);
}

void bzselection::OpbRepair_Click() {
  if (OpbRepair().Value()) Label1().SetCaption(openText_);
}

void bzselection::CommandButton1_Click() {
  if (module_) BeginBusy(*module_);
  if (OpbNew().Value()) SetChoice(1);
  if (OpbRepair().Value()) SetChoice(4);
  if (module_) EndBusy(*module_);
  Hide();
  Unload();
}

void bzselection::CommandButton2_Click() {
  SetChoice(0);
  Hide();
  Unload();
}

bzselection& LoadStartDialog(Module& m) {
  auto& form = m.gWordGlobal().Platform().Forms().Get<bzselection>();
  form.SetModule(m);
  m.gStartChoice = 0;  // what loading sets
  return form;
}

}  // namespace host
