// The example session's answers fit the dialogs they answer, even while the
// start-up that shows them is being built.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "standardinfo/frm_wiz_d.h"
#include "tesmara/runner.h"
#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"
#include "word/system/registry.h"

namespace {

// The lines of the example from "dialog NAME" to its "end".
std::string DialogBlock(const std::string& name) {
  std::ifstream in(std::string(TESMARA_SOURCE_DIR) + "/examples/new-standard.session");
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.find("dialog " + name) != std::string::npos) inside = true;
    if (inside) block += line + "\n";
    if (inside && line.find("end") == 0) break;
  }
  return block;
}

class ShowWizard : public word::AutomationObject {
 public:
  explicit ShowWizard(word::Application& app) : app_(app) {}
  void Invoke(word::TextView method) override {
    if (method == u"show") app_.Platform().Forms().Get<standardinfo::frmWizD>().Show();
  }

 private:
  word::Application& app_;
};

TEST(ExampleSession, WizardAnswersFillEveryRequiredField) {
  std::string block = DialogBlock("frmWizD");
  // Finish needs the whole component; closing instead keeps the test to the
  // pages, whose Next checks show a message for each missing field.
  std::size_t finish = block.find("click cmdFinish");
  ASSERT_NE(finish, std::string::npos);
  block.replace(finish, std::string("click cmdFinish").size(), "close");
  word::Application app;
  auto& p = app.Platform();
  p.Registry().Register(u"Example.Wizard", [&] { return std::make_unique<ShowWizard>(app); });
  p.AddIns().Add(u"EXAMPLE.DOT", {{u"Wizard", u"Example.Wizard", {u"show"}},
                                   {u"AutoExec", u"Example.Wizard", {u"start"}},
                                   {u"AutoExit", u"Example.Wizard", {u"exit"}}});
  std::ostringstream out, err;
  tesmara::SessionRunner runner(app, {}, out, err);
  runner.Run(tesmara::ParseScript("macro Wizard\n" + block, "example"));
  EXPECT_EQ(err.str().find("example:"), std::string::npos) << err.str() << out.str();
  EXPECT_EQ(out.str().find("message box"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("dialog closed: Tesmara向导"), std::string::npos) << out.str();
}

}  // namespace
