/*
 * A step-by-step wizard form. A multi-page control holds the steps, a row of station squares and
 * labels mirrors the current page, and Next, Back and Finish move through it. The constructor
 * builds the layout and hooks the handlers. Initialize fills the dates, lists and enterprise name
 * and then selects page 0. mpgSteps_Change is the one place that updates the map, the buttons and
 * the assistant balloon.
 */
#include "standardinfo/frm_wiz_d.h"

#include "standardinfo/form_colors.h"
#include "standardinfo/info_forms.h"
#include "standardinfo/info_host.h"
#include "standardinfo/new_standard_builder.h"
#include "standardinfo/record_values.h"
#include "standardinfo/required_doors.h"
#include "standardinfo/wizard_assistant.h"
#include "standardinfo/wizard_layout.h"
#include "word/model/application.h"
#include "word/shell/platform.h"
#include "word/model/scope_guard.h"
#include "word/model/steps.h"
#include "word/system/system.h"

namespace standardinfo {

using word::Text;

frmWizD::frmWizD(word::Application& app) : frmWizD(app, NoInfoHost()) {}

frmWizD::frmWizD(word::Application& app, InfoHost& services) : word::Form(app, u"frmWizD"), services_(services) {
  SetCaption(kWizardCaption);
  BuildLayout(*this, WizardLayout());
  // The lambda captures services by reference, so the host must outlive the fields.
  fields_.emplace(*this, [&services] { return services.Today(); });
  mpgSteps().Change = [this] { mpgSteps_Change(); };
  Controls(u"cmdNext").Click = [this] { cmdNext_Click(); };
  Controls(u"cmdBack").Click = [this] { cmdBack_Click(); };
  Controls(u"cmdCancel").Click = [this] { CmdCancel_Click(); };
  Controls(u"cmdFinish").Click = [this] { cmdFinish_Click(); };
  tglAssistant().Click = [this] { tglAssistant_Click(); };
  HookStations();
}

void frmWizD::HookStations() {
  // Each station's square and caption show its page without any check.
  const std::pair<const char16_t*, int> stations[] = {{u"Bigin", 0}, {u"Map1", 1}, {u"Map2", 2}, {u"Map3", 3},
                                                      {u"Map4", 4},  {u"Map5", 5}, {u"Finish", -1}};
  for (auto [suffix, page] : stations) {
    // The Finish station uses page -1, which maps to the last page. mPageCount is read at click
    // time.
    auto show = [this, page = page] { ShowPage(page >= 0 ? page : mPageCount - 1); };
    Controls(Text(u"shp") + suffix).Click = show;
    Controls(Text(u"lbl") + suffix).Click = show;
  }
}

void frmWizD::Initialize() {
  InfoHost& host = services_;
  auto report = [this](const word::Error& e) { App().Platform().MsgBox(e.Description() + word::Num(e.Number())); };
  // The pointer waits while the pick lists fill and is normal again when the user takes over.
  word::System& system = App().Platform().System();
  // The guard runs on any exit from Initialize, so the wait pointer set below never stays.
  word::ScopeGuard normalPointer([&system] { system.SetCursor(word::cursor::kNormal); });
  auto& f = Fields();
  auto today = [&host] {
    Text t = FormatIsoDate(host.Today());
    // Splits the ISO form into the three boxes: 2024-03-05 becomes "2024", "03" and "05".
    return DateBoxes{word::Mid(t, 1, 4), word::Mid(t, 6, 2), word::Mid(t, 9, 2)};
  };
  word::RunSteps(
      {
          [&] { f.SetDateBoxes(true, today()); },
          [&] { f.SetDateBoxes(false, today()); },
          [&] { CheckAssistantVisible(*this); },
          [&] { mPageCount = mpgSteps().PageCount(); },
          [&] {
            mStation = u"Bigin";
            mpgSteps().SetValue(0);
            // The handler is called directly so that the map and buttons match page 0 whether or
            // not SetValue raises Change. mStation is set first because SetSubwayMap greys the old
            // station by that name.
            mpgSteps_Change();
          },
          [&] { mEnterpriseName = host.EnterpriseName(); },
          [&] { system.SetCursor(word::cursor::kWait); },
          [&] { FillAdoptionDegrees(f); },
          [&] { Controls<word::TextBox>(u"qbzJgmctext").SetText(mEnterpriseName); },
          [&] { FillClassLists(f); },
          [&] { Controls(u"cmdNext").SetFocus(); },
      },
      report);
}

void frmWizD::SetSubwayMap() {
  // Unmarks the old station, then names the new one from the page: 0 is "Bigin", the last page is
  // "Finish", and page 3 is "Map3".
  Controls(u"shp" + mStation).SetBackColor(color::kGrey);
  Controls(u"lbl" + mStation).SetFontBold(false);
  int p = mpgSteps().Value();
  if (p == 0) {
    mStation = u"Bigin";
  } else if (p == mPageCount - 1) {
    mStation = u"Finish";
  } else {
    mStation = u"Map" + word::Num(p);
  }
  Controls(u"shp" + mStation).SetBackColor(color::kGreen);
  Controls(u"lbl" + mStation).SetFontBold(true);
}

void frmWizD::mpgSteps_Change() {
  int p = mpgSteps().Value();
  SetSubwayMap();
  if (tglAssistant().Value()) ShowWizardBalloon(*this, p);
  bool last = p == mPageCount - 1;
  // Once the last page has been shown, Finish stays enabled even after the user goes back.
  if (last) mFinishReached = true;
  Controls(u"cmdNext").SetEnabled(!last);
  Controls(u"cmdBack").SetEnabled(p != 0);
  Controls(u"cmdFinish").SetEnabled(mFinishReached);
}

void frmWizD::cmdNext_Click() {
  int p = mpgSteps().Value();
  // A failed check keeps the user on the current page.
  if (!WizardPageCheckPasses(Fields(), *this, p)) return;
  if (p + 1 < mPageCount) ShowPage(p + 1);
}

void frmWizD::cmdBack_Click() {
  int p = mpgSteps().Value();
  if (p > 0) ShowPage(p - 1);
}

void frmWizD::CmdCancel_Click() {
  word::RunSteps({[&] {
                    if (tglAssistant().Value()) CloseWizardBalloon(*this);
                  },
                  [&] { Unload(); }});
}

// This handler never sets the cancel flag. A balloon that fails to close is passed over by
// TryStep.
void frmWizD::QueryClose(bool&, word::CloseMode) {
  word::TryStep([&] {
    if (tglAssistant().Value()) CloseWizardBalloon(*this);
  });
}

void frmWizD::tglAssistant_Click() { ToggleWizardAssistant(*this); }

void frmWizD::SetBzDocVariables() {
  WriteInfoRecord(App(), Fields(), mEnterpriseName, services_.EnterpriseCode(), WriterOrder::Wizard);
}

bool frmWizD::BzDetect() {
  return DetectMissingField(Fields(), *this, [this](int page) { ShowPage(page); });
}

void frmWizD::cmdFinish_Click() {
  // A true result stops the build. DetectMissingField is given ShowPage so it can move the wizard
  // to a page.
  if (BzDetect()) return;
  // Every failed step of the build is reported as its number and description.
  word::TryStep([&] { BuildNewStandard(*this); },
                [&](const word::Error& e) { App().Platform().MsgBox(word::Num(e.Number()) + e.Description()); });
}

}  // namespace standardinfo
