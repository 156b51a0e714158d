#include "standardinfo/required_doors.h"

#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace standardinfo {

namespace {

void Warn(word::Form& form, const RequiredCheck& check) {
  form.App().Platform().MsgBox(word::Text(check.message), word::mb::kOkOnly | word::mb::kExclamation);
}

void Focus(word::Form& form, const RequiredCheck& check) { form.Controls(check.focus).SetFocus(); }

}  // namespace

bool WizardPageCheckPasses(InfoFields& fields, word::Form& form, int page) {
  auto order = WizardPageChecks(page);
  auto failing = FirstFailingCheck(fields.RequiredValues(), order);
  if (!failing) return true;
  Warn(form, *failing);
  // The wizard leaves the focus where it is for a missing class.
  if (failing->number != kClassCheck) word::TryStep([&] { Focus(form, *failing); });
  return false;
}

bool DetectMissingField(InfoFields& fields, word::Form& form, const std::function<void(int)>& showPage) {
  auto report = [&](const word::Error& e) { form.App().Platform().MsgBox(e.Description()); };
  auto failing = FirstFailingCheck(fields.RequiredValues(), WholeCheckOrder());
  if (!failing) return false;
  const auto& check = *failing;
  // The name and the code are reported before their page is shown, the rest after.
  std::vector<word::Step> steps;
  if (check.number <= 2) {
    steps = {[&] { Warn(form, check); }, [&] { showPage(check.wizardPage); }};
  } else {
    steps = {[&] { showPage(check.wizardPage); }, [&] { Warn(form, check); }};
  }
  if (check.number != kClassCheck) steps.push_back([&] { Focus(form, check); });
  word::RunSteps(steps, report);
  return true;
}

bool DecideOk(InfoFields& fields, word::Form& form) {
  auto failing = FirstFailingCheck(fields.RequiredValues(), DialogCheckOrder());
  if (!failing) return true;
  Warn(form, *failing);
  // A disabled class list cannot take the focus: it stays where it is.
  word::TryStep([&] { Focus(form, *failing); });
  return false;
}

}  // namespace standardinfo
