#pragma once
// A wizard loaded into a fresh application, with a fixed today and enterprise.
#include <gtest/gtest.h>

#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace wizard_test {

class FixedHost : public standardinfo::InfoHost {
 public:
  word::Text EnterpriseName() const override { return u"华威公司"; }
  word::Text EnterpriseCode() const override { return u"HWT"; }
  standardinfo::CalendarDate Today() const override { return today; }
  standardinfo::CalendarDate today{2024, 5, 17};
};

// An application with the fixed host attached for as long as it lives, so that
// a failed assertion cannot leave the host registered for a destroyed one.
struct HostedApp {
  HostedApp() { standardinfo::AttachInfoHost(app, &services); }
  ~HostedApp() { standardinfo::AttachInfoHost(app, nullptr); }
  HostedApp(const HostedApp&) = delete;
  HostedApp& operator=(const HostedApp&) = delete;

  standardinfo::frmWizD& Wizard() { return app.Platform().Forms().Get<standardinfo::frmWizD>(); }

  FixedHost services;
  word::Application app;
};

class WizardTest : public ::testing::Test, protected HostedApp {
 protected:
  standardinfo::InfoFields& F() { return Wizard().Fields(); }
  word::DialogHost& Host() { return app.Platform().Host(); }
  int Page() { return Wizard().mpgSteps().Value(); }
  word::Control& C(std::u16string_view name) { return Wizard().Controls(name); }
  // Types into a box and leaves it for another, as the user does.
  void TypeAndLeave(word::EditControl& box, const word::Text& typed, std::u16string_view next = u"TextBzmc") {
    box.UserType(typed);
    C(next).UserFocus();
  }
  void Click(std::u16string_view name) { C(name).UserClick(); }
  // Fills every required field so that all checks pass.
  void FillRequired() {
    F().TextBzmc.SetText(u"企业标准编写规则");
    F().TxtBzNo.SetText(u"001");
    F().CmbDr.SetListIndex(0);
  }
};

}  // namespace wizard_test
