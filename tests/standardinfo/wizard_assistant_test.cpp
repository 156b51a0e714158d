// The wizard's help: one balloon per page while the help toggle is down,
// closed by the toggle, Cancel, the close box and Finish, and the assistant
// left as the user had it.
#include <algorithm>

#include "standardinfo/wizard_assistant.h"
#include "wizard_fixture.h"
#include "word/shell/assistant.h"

namespace {

using namespace wizard_test;
using word::Text;

// Drives the wizard's help through the platform assistant; OnScreen is the assistant's current
// balloon, or nullptr when none is shown.
class WizardHelpTest : public WizardTest {
 protected:
  word::Assistant& Assistant() { return app.Platform().Assistant(); }
  word::Balloon* OnScreen() { return Assistant().Current(); }
  // Loads the wizard and presses the help toggle, which shows the balloon for the page that is
  // current, page 0 on a fresh wizard.
  void HelpOn() {
    Wizard();
    Click(u"tglAssistant");
  }
};

TEST_F(WizardHelpTest, EachPageHasItsBalloonReplacedOnEveryPageChange) {
  HelpOn();
  ASSERT_NE(OnScreen(), nullptr);
  EXPECT_EQ(OnScreen()->Heading, u"企业标准向导");
  EXPECT_EQ(OnScreen()->Text, u"企业标准向导将按国家标准GB/T 1.1\u20142000\r\n建立起新的企业标准");
  EXPECT_EQ(OnScreen()->Icon, word::balloon::kIconTip);
  EXPECT_EQ(OnScreen()->Button, word::balloon::kButtonSetNone);
  EXPECT_EQ(OnScreen()->Mode, word::balloon::kModeModeless);
  // The welcome balloon carries no label text in its first label.
  EXPECT_EQ(OnScreen()->Labels(1).Text, u"");
  EXPECT_TRUE(Assistant().Visible());

  // Clicking a station changes the page and replaces the balloon. Describe joins heading, text and
  // labels with " | ".
  Click(u"lblMap1");
  EXPECT_EQ(OnScreen()->Describe(),
            u"企业标准向导 | 输入标准名称 | 1. 标准名称为必备要素。对名称需换行显示时可按Ctrl+Enter键来实现。"
            u" | 2. 标准的发布与实施日期由标准的审批部门在发布标准时确定。");
  Click(u"lblMap2");
  EXPECT_EQ(OnScreen()->Text, u"标准编号");
  // The page 2 balloon is a numbered list whose third label holds the replaced-numbers hint.
  EXPECT_EQ(OnScreen()->BalloonType, word::balloon::kTypeNumbers);
  EXPECT_EQ(OnScreen()->Labels(3).Text, u"代替多个标准时，多个标准编号之间用逗号分开。");
  Click(u"lblFinish");
  EXPECT_EQ(OnScreen()->Describe(), u"企业标准向导 | 完成！");

  // Every page in the table, and each page change closed the balloon before.
  ASSERT_EQ(standardinfo::WizardBalloons().size(), 7u);
  const auto& transcript = Host().Transcript();
  EXPECT_EQ(std::count(transcript.begin(), transcript.end(), Text(u"balloon closed: 企业标准向导")), 3);
}

TEST_F(WizardHelpTest, ClosingTheHelpGivesTheAssistantBackAsTheUserHadIt) {
  // Run once with the assistant hidden and once shown, so restoring is checked against both
  // starting states.
  for (bool visibleBefore : {false, true}) {
    Assistant().SetVisible(visibleBefore);
    HelpOn();
    EXPECT_TRUE(Assistant().Visible());
    Click(u"tglAssistant");
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_EQ(Assistant().Visible(), visibleBefore);
    // Cancel with help on closes the balloon too; the next wizard starts with help off.
    Click(u"tglAssistant");
    Click(u"cmdCancel");
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_EQ(Assistant().Visible(), visibleBefore);
    EXPECT_FALSE(Wizard().tglAssistant().Value());
    // Help on again, then the close box must end it just as Cancel did.
    Click(u"tglAssistant");
    Wizard().UserClose();
    EXPECT_EQ(OnScreen(), nullptr);
    EXPECT_EQ(Assistant().Visible(), visibleBefore);
  }
}

TEST_F(WizardHelpTest, WithoutAnAssistantTheToggleIsDisabledAndTheWizardWorks) {
  // With no assistant available from the start, the toggle is disabled while the page buttons
  // still work.
  Assistant().SetAvailable(false);
  EXPECT_FALSE(Wizard().tglAssistant().Enabled());
  Click(u"cmdNext");
  EXPECT_EQ(Page(), 1);
}

TEST_F(WizardHelpTest, AnAssistantThatFailsLaterTurnsTheHelpOffWithoutStoppingTheWizard) {
  HelpOn();
  // The assistant disappears while help is on; the next page change turns the toggle off and
  // disables it. It shows no message box.
  Assistant().SetAvailable(false);
  Click(u"cmdNext");
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(Wizard().tglAssistant().Value());
  EXPECT_FALSE(Wizard().tglAssistant().Enabled());
  EXPECT_TRUE(Host().MessageBoxes().empty());
}

TEST_F(WizardHelpTest, APageWithoutABalloonShowsNone) {
  HelpOn();
  // Pages 7 and -1 fall outside the seven-entry table, so no balloon is shown and the toggle stays
  // usable.
  standardinfo::ShowWizardBalloon(Wizard(), 7);
  EXPECT_EQ(OnScreen(), nullptr);
  standardinfo::ShowWizardBalloon(Wizard(), -1);
  EXPECT_EQ(OnScreen(), nullptr);
  EXPECT_TRUE(Wizard().tglAssistant().Enabled());
}

}  // namespace
