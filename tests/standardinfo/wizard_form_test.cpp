/*
 * Drives the wizard form inside the fixture's application, whose fixed host supplies today's date
 * and the enterprise name. It covers the welcome state, and the station shapes and labels that
 * jump among the seven pages and colour the current one green. It also covers Next, which checks
 * only the page being left, Finish, which takes the user to the first missing field, and Cancel,
 * which unloads the form. The last test attaches a ModuleInfoHost and checks that the wizard
 * copies the module's enterprise name when it is created.
 */
#include "host/module.h"
#include "standardinfo/form_colors.h"
#include "standardinfo/module_info_host.h"
#include "wizard_fixture.h"
#include "word/system/system.h"

namespace {

using namespace wizard_test;
using standardinfo::color::kGreen;
using standardinfo::color::kGrey;
using standardinfo::color::kRed;
using standardinfo::color::kSilver;
using word::Text;

// Dates come from FixedHost's 2024-05-17. Textbzh is built from code "Q/", an empty sequence
// number, then U+2500 and the year: "Q/ ─2024".
TEST_F(WizardTest, FreshWizardStartsOnTheWelcomePageWithTodaysDates) {
  auto& w = Wizard();
  EXPECT_EQ(w.Caption(), u"Tesmara向导");
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(w.mPageCount, 7);
  EXPECT_EQ(C(u"shpBigin").BackColor(), kGreen);
  EXPECT_TRUE(C(u"lblBigin").FontBold());
  // Unvisited stations are silver, the Finish station red and the current one green with a bold
  // label.
  for (auto name : {u"shpMap1", u"shpMap2", u"shpMap3", u"shpMap4", u"shpMap5"}) EXPECT_EQ(C(name).BackColor(), kSilver);
  EXPECT_EQ(C(u"shpFinish").BackColor(), kRed);
  EXPECT_TRUE(C(u"cmdNext").Enabled());
  EXPECT_FALSE(C(u"cmdBack").Enabled());
  EXPECT_FALSE(C(u"cmdFinish").Enabled());
  EXPECT_TRUE(C(u"cmdNext").HasFocus());

  EXPECT_EQ(F().TxtFbYear.Text(), u"2024");
  EXPECT_EQ(F().TxtFbMon.Text(), u"05");
  EXPECT_EQ(F().TxtSsDay.Text(), u"17");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2024-05-17");
  EXPECT_EQ(F().TxtTempSsrq.Text(), u"2024-05-17");
  EXPECT_EQ(F().Textbzh.Text(), u"Q/ \u25002024");
  EXPECT_TRUE(F().OptStruction1.Value());
  EXPECT_TRUE(F().OptDouble.Value());
  EXPECT_EQ(F().TextDh.Text(), u"Q/");
  EXPECT_EQ(F().Textbj.Text(), u"Q/");
  EXPECT_EQ(w.mEnterpriseName, u"华威公司");
  EXPECT_EQ(w.Controls<word::TextBox>(u"qbzJgmctext").Text(), u"华威公司");
  // The degree, category and ICS lists are filled at load; the class list stays disabled until a
  // category is picked.
  EXPECT_EQ(F().cmbCycd.ListCount(), 3);
  EXPECT_EQ(F().CmbDr.ListCount(), 24);
  EXPECT_EQ(F().cmbIcsDl.ListCount(), 40);
  EXPECT_FALSE(F().textfl.Enabled());
  // The assistant is there: help is offered, off. The pointer is normal again once the lists are filled.
  EXPECT_TRUE(w.tglAssistant().Enabled());
  EXPECT_FALSE(w.tglAssistant().Value());
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
}

// Jumping straight to Finish must enable cmdFinish from then on, even after moving back to an
// earlier station.
TEST_F(WizardTest, StationsShowTheirPageAndFinishStaysAvailable) {
  Wizard();
  Click(u"lblFinish");
  EXPECT_EQ(Page(), 6);
  EXPECT_FALSE(C(u"cmdNext").Enabled());
  EXPECT_TRUE(C(u"cmdBack").Enabled());
  EXPECT_TRUE(C(u"cmdFinish").Enabled());
  EXPECT_EQ(C(u"shpBigin").BackColor(), kGrey);
  EXPECT_EQ(C(u"shpFinish").BackColor(), kGreen);
  Click(u"shpMap2");
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(C(u"cmdFinish").Enabled());
  EXPECT_EQ(C(u"shpFinish").BackColor(), kGrey);  // a station left is grey, not red
  EXPECT_FALSE(C(u"lblFinish").FontBold());
  Click(u"cmdBack");
  EXPECT_EQ(Page(), 1);
  Click(u"cmdBack");
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(C(u"cmdBack").Enabled());
}

TEST_F(WizardTest, NextChecksThePageItLeaves) {
  Wizard();
  Click(u"cmdNext");  // page 0 has no check
  EXPECT_EQ(Page(), 1);
  // A full-width blank plus a space counts as an empty name.
  F().TextBzmc.SetText(u"\u3000 ");
  // The answer is queued before the click because the message box is answered from the host's
  // queue when it appears.
  Host().AnswerMessageBox(word::mb::kOk);
  Click(u"cmdNext");
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  EXPECT_EQ(Host().MessageBoxes()[0].prompt, u"请输入标准名称！");
  EXPECT_EQ(Host().MessageBoxes()[0].icon, word::mb::kExclamation);
  EXPECT_EQ(Host().MessageBoxes()[0].title, u"Tesmara");
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(F().TextBzmc.HasFocus());

  F().TextBzmc.SetText(u"名称");
  F().TxtBzNo.SetText(u"001");
  Click(u"cmdNext");
  Click(u"cmdNext");
  EXPECT_EQ(Page(), 3);
  F().TextBzmc.SetFocus();
  Host().AnswerMessageBox(word::mb::kOk);
  Click(u"cmdNext");  // no class: the message only, the focus is not moved
  EXPECT_EQ(Host().MessageBoxes().back().prompt, u"请输入标准分类号！");
  EXPECT_EQ(Page(), 3);
  EXPECT_TRUE(C(u"cmdNext").HasFocus());  // the click put it there; nothing moved it since
  F().CmbDr.SetListIndex(0);
  Click(u"cmdNext");
  Click(u"cmdNext");
  Click(u"cmdNext");
  EXPECT_EQ(Page(), 6);
  // Pages 4 and 5 pass without input because no degree is chosen, so the whole walk raised two
  // messages.
  EXPECT_EQ(Host().MessageBoxes().size(), 2u);
}

TEST_F(WizardTest, FinishTakesTheUserToTheFirstMissingField) {
  struct Case {
    const char* what;
    void (*spoil)(standardinfo::InfoFields&);
    const char16_t* message;
    int page;
    const char16_t* focus;  // nullptr: the focus is not moved
    bool messageBeforePage;
  };
  // messageBeforePage: only the name and code messages appear while page 6 is still shown. For the
  // other cases the wizard first moves to the field's page.
  const Case cases[] = {
      {"name", [](standardinfo::InfoFields& f) { f.TextBzmc.SetText(u"  "); }, u"请输入标准名称！", 1, u"TextBzmc", true},
      {"code", [](standardinfo::InfoFields& f) { f.TextDh.SetText(u""); }, u"请输入标准代号！", 2, u"TextDh", true},
      {"sequence", [](standardinfo::InfoFields& f) { f.TxtBzNo.SetText(u""); }, u"请输入标准顺序号！", 2, u"TxtBzNo",
       false},
      {"part",
       [](standardinfo::InfoFields& f) { f.OptStruction2.SetValue(true); }, u"请输入标准部分号！", 2, u"TxtBzPart",
       false},
      {"replaced", [](standardinfo::InfoFields& f) { f.ChkDt.SetValue(true); }, u"请输入代替标准编号！", 2,
       u"TextDtbzh", false},
      {"class", [](standardinfo::InfoFields& f) { f.CmbDr.SetText(u""); f.textfl.Clear(); }, u"请输入标准分类号！", 3,
       nullptr, false},
      {"iso", [](standardinfo::InfoFields& f) { f.cmbCycd.SetListIndex(0); }, u"请输入国际标准编号！", 4, u"TextIso",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own application and wizard, so a spoiled field or a queued answer cannot
    // carry into the next case.
    HostedApp hosted;
    word::Application& local = hosted.app;
    auto& w = hosted.Wizard();
    auto& f = w.Fields();
    f.TextBzmc.SetText(u"名称");
    f.TxtBzNo.SetText(u"001");
    f.CmbDr.SetListIndex(0);
    c.spoil(f);
    // cmdFinish is disabled on a fresh wizard; visiting the Finish station enables it.
    w.Controls(u"lblFinish").UserClick();
    w.Controls(u"cmdFinish").SetFocus();
    int pageAtMessage = -1;
    // Records which page is showing at the moment the host logs the message box.
    local.Platform().Host().OnTranscript = [&](const Text& line) {
      if (line.starts_with(u"message box")) pageAtMessage = w.mpgSteps().Value();
    };
    local.Platform().Host().AnswerMessageBox(word::mb::kOk);
    w.Controls(u"cmdFinish").UserClick();
    ASSERT_EQ(local.Platform().Host().MessageBoxes().size(), 1u);
    EXPECT_EQ(local.Platform().Host().MessageBoxes()[0].prompt, c.message);
    EXPECT_EQ(w.mpgSteps().Value(), c.page);
    EXPECT_EQ(pageAtMessage, c.messageBeforePage ? 6 : c.page);
    if (c.focus) {
      EXPECT_TRUE(w.Controls(c.focus).HasFocus());
    } else {
      EXPECT_TRUE(w.Controls(u"cmdFinish").HasFocus());
    }
  }
}

TEST_F(WizardTest, FinishWithoutTheComponentReportsAndKeepsTheWizard) {
  // Every required check passes, so Finish goes past validation to the document step.
  FillRequired();
  Click(u"lblFinish");
  Host().AnswerMessageBox(word::mb::kOk);
  Click(u"cmdFinish");
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  // The prompt begins with "91" and the form stays loaded, so the user can try again.
  EXPECT_TRUE(Host().MessageBoxes()[0].prompt.starts_with(u"91"));
  EXPECT_TRUE(Wizard().Loaded());
}

// Cancel must unload the form, so the next access builds a new wizard with its defaults.
TEST_F(WizardTest, CancelUnloadsAndTheNextUseStartsAfresh) {
  Wizard();
  F().TextBzmc.SetText(u"名称");
  Click(u"lblFinish");
  Click(u"cmdCancel");
  EXPECT_FALSE(app.Platform().Forms().IsLoaded<standardinfo::frmWizD>());
  EXPECT_EQ(Page(), 0);  // a fresh instance
  EXPECT_FALSE(C(u"cmdFinish").Enabled());
  EXPECT_EQ(F().TextBzmc.Text(), u"");
}

}  // namespace


namespace {

// ModuleInfoHost reads the module's enterprise name when the wizard is initialised. A change made
// afterwards does not reach the form.
TEST(ModuleInfoHost, WizardTakesTheInstallationsNameAtInitialisation) {
  word::Application app;
  host::Module module(app);
  module.gEnterpriseName = u"东方厂";
  standardinfo::ModuleInfoHost services(module);
  standardinfo::AttachInfoHost(app, &services);
  auto& w = app.Platform().Forms().Get<standardinfo::frmWizD>();
  module.gEnterpriseName = u"changed later";
  EXPECT_EQ(w.mEnterpriseName, u"东方厂");
  EXPECT_EQ(w.Controls<word::TextBox>(u"qbzJgmctext").Text(), u"东方厂");
  // Detached by hand before module and app go out of scope, as HostedApp's destructor does.
  standardinfo::AttachInfoHost(app, nullptr);
}

}  // namespace
