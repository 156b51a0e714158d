// The command bar's help and about commands: the installation's help file,
// checked before the viewer is asked for it, and the about box.
#include <filesystem>
#include <fstream>

#include "host/bz_bas_part20.h"
#include "host/look_commands.h"
#include "host_fixture.h"
#include "word/shell/forms/form.h"
#include "word/system/system.h"

namespace {

using host::testing::HostTest;
using word::Text;
namespace fs = std::filesystem;

class LookCommandsTest : public HostTest {
 protected:
  LookCommandsTest() {
    folder = fs::path(::testing::TempDir()) /
             (std::string("tesmara-look-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~LookCommandsTest() override { fs::remove_all(folder); }
  const std::vector<Text>& Requests() { return app.Platform().HelpViewer().Requests(); }

  fs::path folder;
  host::bzBasPart20 component{module};
};

TEST_F(LookCommandsTest, HelpOpensTheInstallationsHelpFileOnly) {
  module.gInstallPath = word::FromUtf8(folder.string());
  std::ofstream(folder / "Lintavo.hlp") << "help";
  component.gLookHelp();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0], module.gInstallPath + u"\\Lintavo.hlp");
  // The transcript names it as this machine writes paths.
  EXPECT_EQ(Host().Transcript().back(), u"help opened: " + word::FromUtf8((folder / "Lintavo.hlp").string()));

  // No help file there, or no install folder known: said so, and no viewer asked.
  struct Case {
    Text installPath;
    Text shown;
  };
  fs::remove(folder / "Lintavo.hlp");
  for (const Case& c : {Case{module.gInstallPath, module.gInstallPath + u"\\Lintavo.hlp"}, Case{u"", u"Lintavo.hlp"}}) {
    module.gInstallPath = c.installPath;
    Host().AnswerMessageBox(word::mb::kOk);
    component.gLookHelp();
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Host().MessageBoxes().back().prompt, host::kHelpFileMissing + c.shown);
  }
}

TEST_F(LookCommandsTest, AboutShowsTitleAndVersionAndClosesEachTime) {
  for (int time = 0; time < 2; ++time) {
    Text caption, title;
    Host().AnswerForm(u"AboutFrm", [&](word::Form& f) {
      caption = f.Caption();
      title = f.Controls(u"lblTitle").Caption();
      EXPECT_EQ(f.Controls(u"CommandButton1").Caption(), u"确定");
      f.Controls(u"CommandButton1").UserClick();
    });
    component.gLookAbout();
    EXPECT_EQ(caption, u"关于Tesmara");
    EXPECT_EQ(title, u"Tesmara 2.0");
    EXPECT_EQ(Host().Waiting(), 0u);
  }
}

}  // namespace
