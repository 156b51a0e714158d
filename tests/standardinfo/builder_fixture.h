/*
 * Provides the fixture shared by the standard-info wizard tests. Each test gets its own
 * application with the host module attached and an InfoHost whose answers never change between
 * runs. Each test also gets an install folder named after its suite and test. The services object
 * stays attached to the application for the test's lifetime; the destructor detaches it and then
 * deletes the folder. FillPart and FillSingle give two typical sets of field values that tests can
 * start from before building.
 */
#pragma once
// The component attached to a fresh word processor, the wizard loaded with a
// fixed today and enterprise, and an install folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/host_services.h"
#include "host/module.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace builder_test {

// Fixed answers keep dates and names in the built text the same on every run. The module pointer
// starts null and is set by the fixture.
class BuilderHost : public standardinfo::InfoHost {
 public:
  word::Text EnterpriseName() const override { return u"华威电子有限公司"; }
  word::Text EnterpriseCode() const override { return u"HWT"; }
  standardinfo::CalendarDate Today() const override { return {2024, 5, 17}; }
  component::Module* HostModule() const override { return module; }
  component::Module* module = nullptr;
};

class BuilderTest : public ::testing::Test {
 protected:
  // The members are initialised in declaration order, so app exists before m is built from it.
  // services.module is set before the host is attached.
  BuilderTest() : m(app) {
    m.AttachWordApp();
    host::AttachHostServices(m);
    services.module = &m;
    standardinfo::AttachInfoHost(app, &services);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name joins the suite and test names. Slashes, which parameterized names may
    // contain, are replaced so the name stays a single path component.
    std::string leaf = std::string("tesmara-builder-") + info->test_suite_name() + "-" + info->name();
    for (char& c : leaf)
      if (c == '/') c = '_';
    installDir = std::filesystem::path(::testing::TempDir()) / leaf;
    // Removing the folder first drops anything left by an earlier run of the same test.
    std::filesystem::remove_all(installDir);
    std::filesystem::create_directories(installDir);
    m.gInstallPath = word::FromUtf8(installDir.string());
  }
  // Detaches the host before app is destroyed. The error_code overload keeps a failed delete from
  // throwing out of the destructor.
  ~BuilderTest() override {
    standardinfo::AttachInfoHost(app, nullptr);
    std::error_code ec;
    std::filesystem::remove_all(installDir, ec);
  }

  standardinfo::frmWizD& Wizard() { return app.Platform().Forms().Get<standardinfo::frmWizD>(); }
  standardinfo::InfoFields& F() { return Wizard().Fields(); }
  word::TextBox& Box(std::u16string_view name) { return Wizard().Controls<word::TextBox>(name); }
  word::DialogHost& Host() { return app.Platform().Host(); }
  const std::vector<word::MessageBoxRecord>& Boxes() { return Host().MessageBoxes(); }
  // The template file inside this test's own install folder.
  std::filesystem::path TemplateFile() const { return installDir / "BzTemplate.dot"; }

  // A realistic standard: a part replacing an earlier one, with both classes,
  // a filing number and an adopted international standard.
  void FillPart() {
    F().TextBzmc.SetText(u"电子元器件\r\n  检验规则");
    F().textenglish.SetText(u"Electronic components — Inspection rules");
    F().TextDh.SetText(u"Q/HWT");
    F().TxtBzNo.SetText(u"001");
    // Selects the structure that has a part number, which TxtBzPart then fills.
    F().OptStruction2.SetValue(true);
    F().TxtBzPart.SetText(u"1");
    F().Textbj.SetText(u"HW");
    F().CmbDr.SetListIndex(0);
    F().textfl.SetListIndex(1);
    F().cmbIcsDl.SetListIndex(0);
    F().cmbIcstext.SetListIndex(1);
    // The replaced-standard, filing and adoption boxes are ticked so that the text set after each
    // of them takes part in the build.
    F().ChkDt.SetValue(true);
    F().TextDtbzh.SetText(u"Q/HWT 001─2010");
    F().ChkBah.SetValue(true);
    F().Textbah.SetText(u"12345-2024");
    F().cmbCycd.SetListIndex(0);
    F().TextIso.SetText(u"ISO 2859-1:1999");
    F().TextIsoEmc.SetText(u"Sampling procedures for inspection by attributes");
    Box(u"txtSenderunit").SetText(u"  华威电子有限公司技术部 ");
    Box(u"txtCompany").SetText(u"华威电子有限公司");
    Box(u"txtMainer").SetText(u"张三、李四");
  }

  // A single standard with only the required fields.
  void FillSingle() {
    F().TextBzmc.SetText(u"企业标准编写规则");
    F().TxtBzNo.SetText(u"002");
    // Selects the structure without a part number; every optional box stays at the form's own
    // default.
    F().OptStruction1.SetValue(true);
    F().CmbDr.SetListIndex(0);
    F().textfl.SetListIndex(0);
  }

  word::Application app;
  host::Module m;
  BuilderHost services;
  std::filesystem::path installDir;
};

}  // namespace builder_test
