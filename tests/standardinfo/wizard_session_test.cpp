// The wizard shown modally and played through the dialog host, as a session does.
#include "wizard_fixture.h"

namespace {

using namespace wizard_test;
using word::Text;

TEST_F(WizardTest, SessionWalkingWithMissingFieldsSeesEachMessageOnceOnItsPage) {
  std::vector<std::pair<Text, int>> messages;  // prompt, page shown at that moment
  Host().OnTranscript = [&](const Text& line) {
    if (line.starts_with(u"message box")) messages.emplace_back(line, Page());
  };
  Host().AnswerForm(u"frmWizD", [&](word::Form& form) {
    auto& w = dynamic_cast<standardinfo::frmWizD&>(form);
    auto click = [&](std::u16string_view name) { w.Controls(name).UserClick(); };
    auto& f = w.Fields();
    click(u"cmdNext");
    click(u"cmdNext");                       // no name: stopped on page 1
    f.TextBzmc.UserType(u"企业标准编写规则");
    click(u"cmdNext");
    f.TxtBzNo.UserType(u"");
    click(u"cmdNext");                       // no sequence number: stopped on page 2
    f.TxtBzNo.UserType(u"001");
    click(u"cmdNext");
    click(u"cmdBack");                       // back without any check
    click(u"cmdNext");
    click(u"cmdNext");                       // no class: stopped on page 3
    f.CmbDr.UserPick(0);
    click(u"cmdNext");
    click(u"cmdNext");
    click(u"cmdNext");
    click(u"cmdCancel");
  });
  for (int i = 0; i < 3; ++i) Host().AnswerMessageBox(word::mb::kOk);
  Wizard().Show();
  Host().CheckNoneWaiting();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].first.find(u"请输入标准名称！"), Text::npos);
  EXPECT_EQ(messages[0].second, 1);
  EXPECT_NE(messages[1].first.find(u"请输入标准顺序号！"), Text::npos);
  EXPECT_EQ(messages[1].second, 2);
  EXPECT_NE(messages[2].first.find(u"请输入标准分类号！"), Text::npos);
  EXPECT_EQ(messages[2].second, 3);
  EXPECT_FALSE(app.Platform().Forms().IsLoaded<standardinfo::frmWizD>());
}

}  // namespace
