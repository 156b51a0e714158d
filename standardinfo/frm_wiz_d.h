#pragma once
// The new-standard wizard: seven pages behind Back and Next with a subway map on
// the left, each page checked before it is left forwards; Finish hands the
// fields to the builder of a new standard.
#include <optional>

#include "standardinfo/info_fields.h"
#include "standardinfo/info_host.h"
#include "standardinfo/wizard_assistant.h"
#include "word/shell/forms/form.h"

namespace standardinfo {

class frmWizD : public word::Form {
 public:
  // services: what the wizard takes from the host; without them it sees empty
  // settings and the system clock.
  frmWizD(word::Application& app, InfoHost& services);
  explicit frmWizD(word::Application& app);

  InfoHost& Services() const { return services_; }

  // --- public procedures ---
  void SetSubwayMap();
  // True when a required field is missing: its message shown, its page shown,
  // its field focused.
  bool BzDetect();
  void TxtTempFbrq_Change() { fields_->TxtTempFbrq_Change(); }
  // Writes the 21 variables of the standard's information into the active document.
  void SetBzDocVariables();
  void TxtTempSsrq_Change() { fields_->TxtTempSsrq_Change(); }

  // The shared field rules and the controls under their shared names.
  InfoFields& Fields() { return *fields_; }
  const InfoFields& Fields() const { return *fields_; }

  // --- form-level state ---
  int mPageCount = 0;
  word::Text mStation;
  word::Text mEnterpriseName;  // the installation's name as the wizard took it
  bool mFinishReached = false;
  WizardHelp mHelp;  // the assistant's balloon and what the user had of it

  word::MultiPage& mpgSteps() const { return Controls<word::MultiPage>(u"mpgSteps"); }
  word::ToggleButton& tglAssistant() const { return Controls<word::ToggleButton>(u"tglAssistant"); }

  // --- handlers of the wizard's own controls ---
  void mpgSteps_Change();
  void cmdNext_Click();
  void cmdBack_Click();
  void CmdCancel_Click();
  void cmdFinish_Click();
  void tglAssistant_Click();

 protected:
  void Initialize() override;
  void Activate() override {}
  void QueryClose(bool& cancel, word::CloseMode mode) override;

 private:
  void ShowPage(int page) { mpgSteps().SetValue(page); }
  void HookStations();

  InfoHost& services_;
  std::optional<InfoFields> fields_;
};

}  // namespace standardinfo
