#include <gtest/gtest.h>

#include "host/bz_bas_part20.h"
#include "host/start_dialog.h"
#include "host/startup.h"
#include "startup_fixture.h"
#include "word/shell/commandbars.h"
#include "word/model/document.h"
#include "word/shell/forms/form.h"

namespace host::testing {
namespace {

// The start dialog, played: an option to click first (or none), then a button.
word::DialogHost::FormAnswer Answer(const char16_t* option, const char16_t* button) {
  return [option, button](word::Form& f) {
    if (option) f.Controls(option).UserClick();
    if (button) {
      f.Controls(button).UserClick();
    } else {
      f.UserClose();
    }
  };
}

class StartDialogTest : public StartupTest {
 protected:
  StartDialogTest() { module.AttachWordApp(); }
  int Choose(const char16_t* option, const char16_t* button) {
    module.gStartChoice = 7;
    Host().AnswerForm(u"bzselection", Answer(option, button));
    LoadStartDialog(module).Show();
    return module.gStartChoice;
  }
};

TEST_F(StartDialogTest, AnswersGiveTheChoice) {
  EXPECT_EQ(Choose(nullptr, u"CommandButton1"), 1);      // 确定 untouched: new
  EXPECT_EQ(Choose(u"OpbRepair", u"CommandButton1"), 4);  // 打开
  EXPECT_EQ(Choose(u"OpbRepair", u"CommandButton2"), 0);  // 取消
  EXPECT_EQ(Choose(u"OpbRepair", nullptr), 0);            // close box
  EXPECT_EQ(Choose(u"OpbNew", u"CommandButton1"), 1);
}

TEST_F(StartDialogTest, TheDescriptionFollowsTheOption) {
  word::Text seen[3];
  Host().AnswerForm(u"bzselection", [&](word::Form& form) {
    auto& f = dynamic_cast<bzselection&>(form);
    seen[0] = f.Label1().Caption();
    f.OpbRepair().UserClick();
    seen[1] = f.Label1().Caption();
    f.OpbNew().UserClick();
    seen[2] = f.Label1().Caption();
    f.Controls(u"CommandButton2").UserClick();
  });
  LoadStartDialog(module).Show();
  EXPECT_EQ(seen[0], u"建立一个新的标准");
  EXPECT_EQ(seen[1], u"打开已建立的标准文件");
  EXPECT_EQ(seen[2], u"建立一个新的标准");
}

class WdMainTest : public StartupTest {
 protected:
  WdMainTest() {
    WriteIni(install.string());
    fs::create_directories(root / "my-docs");
    SetDocumentsPath(T(root / "my-docs"));
  }
  void Start() {
    bzBasPart20 component(module);
    component.bzContent();
    component.wdMain();
  }
};

TEST_F(WdMainTest, CancelledStartLeavesNothingCreatedAndTheStandardsFolderSet) {
  auto& bars = app.Platform().CommandBars();
  for (int i = 1; i <= 6; ++i) bars.Add(u"mine" + word::Num(i)).Visible = true;
  Host().AnswerForm(u"bzselection", Answer(nullptr, u"CommandButton2"));
  Start();
  EXPECT_TRUE(module.WordAppAttached());
  EXPECT_TRUE(module.gFirstPrintPending);
  EXPECT_EQ(module.gInstallPath, T(install));
  EXPECT_EQ(DocumentsPath(), T(install) + u"\\dizo");
  EXPECT_EQ(module.gStartChoice, 0);
  EXPECT_EQ(app.Documents().Count(), 0);
  // Eight bars hidden and remembered; Formatting and Standard shown again.
  EXPECT_EQ(module.gHiddenBarNames.size(), 8u);
  EXPECT_FALSE(bars.Item(u"mine6").Visible);
  EXPECT_TRUE(bars.Item(u"Formatting").Visible && bars.Item(u"Standard").Visible);
  EXPECT_EQ(Boxes(), 0u);
  EXPECT_EQ(Setting(u"UserState"), u"B");
}

TEST_F(WdMainTest, PasswordsComeFromTheInstallationsSettings) {
  WriteFile(install / "Tesmara.ini", "[Installation]\nDocumentOpenPassword=o-pw\nDocumentWritePassword=w-pw\n");
  Host().AnswerForm(u"bzselection", Answer(nullptr, u"CommandButton2"));
  Start();
  EXPECT_EQ(module.gDocumentOpenPassword, u"o-pw");
  EXPECT_EQ(module.gDocumentWritePassword, u"w-pw");
  for (const auto& line : Host().Transcript()) EXPECT_EQ(line.find(u"pw"), word::Text::npos);
}

TEST_F(WdMainTest, NewLeadsToTheWizard) {
  Host().AnswerForm(u"bzselection", Answer(nullptr, u"CommandButton1"));
  bool wizardShown = false;
  Host().AnswerForm(u"frmWizD", [&](word::Form& f) {
    wizardShown = true;
    f.Hide();
    f.Unload();
  });
  Start();
  EXPECT_TRUE(wizardShown);
  EXPECT_EQ(module.gStartChoice, 1);
}

TEST_F(WdMainTest, WithoutBzContentOnlyAttachesAndSetsTheFlags) {
  app.Platform().SetVersion(u"8.0");
  bzBasPart20(module).wdMain();  // nothing shown: no answer is waiting
  EXPECT_TRUE(module.WordAppAttached());
  EXPECT_FALSE(module.gNotWord97);
  EXPECT_TRUE(module.gHiddenBarNames.empty());
  EXPECT_EQ(DocumentsPath(), T(root / "my-docs"));
}

TEST_F(WdMainTest, AnyOtherVersionIsNotWord97) {
  app.Platform().SetVersion(u"8.0a");
  bzBasPart20(module).wdMain();
  EXPECT_TRUE(module.gNotWord97);
}

}  // namespace
}  // namespace host::testing
