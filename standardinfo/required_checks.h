#pragma once
// The eight required-field checks shared by the wizard's Next and Finish and the
// information dialog's OK: each with its message, the field to focus and the
// wizard page that holds it.
#include <optional>
#include <span>
#include <vector>

#include "word/model/text.h"

namespace standardinfo {

// The field values the checks read, under the controls' names.
struct RequiredFieldValues {
  word::Text TextBzmc, TextDh, TxtBzNo, Textbj;
  bool OptStruction2 = false;
  word::Text TxtBzPart;
  bool ChkDt = false;
  word::Text TextDtbzh, textfl, cmbCycd, TextIso;
};

struct RequiredCheck {
  int number;                  // 1 to 8
  std::u16string_view message;
  std::u16string_view focus;   // the control to fill
  int wizardPage;
};

// A field is empty when it holds nothing but white space, full-width blanks
// and line breaks included.
bool IsEmptyField(word::TextView text);

const std::vector<RequiredCheck>& RequiredChecks();
const RequiredCheck& RequiredCheckNumber(int number);
bool CheckFails(int number, const RequiredFieldValues& fields);

// The first check of `order` that fails, if any.
std::optional<RequiredCheck> FirstFailingCheck(const RequiredFieldValues& fields, std::span<const int> order);

// The orders of the three doors.
std::vector<int> WizardPageChecks(int page);  // Next on page 0 to 6
std::span<const int> WholeCheckOrder();       // the wizard's Finish
std::span<const int> DialogCheckOrder();      // the information dialog's OK

// The class check moves no focus in the wizard.
inline constexpr int kClassCheck = 7;

}  // namespace standardinfo
