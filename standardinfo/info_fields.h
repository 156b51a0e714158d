#pragma once
// The field rules of the two information forms, written once: each form lays out
// its controls under the shared names and then hands itself to an InfoFields,
// which hooks the controls' events and holds the rules' form-level state.
#include <functional>

#include "standardinfo/date_rules.h"
#include "standardinfo/record_values.h"
#include "standardinfo/required_checks.h"
#include "word/shell/forms/form.h"

namespace standardinfo {

class InfoFields {
 public:
  // onChanged runs wherever the information dialog sets its changed flag
  // (empty for the wizard, which has none); today gives the date the box
  // corrections fall back on.
  InfoFields(word::Form& form, std::function<CalendarDate()> today, std::function<void()> onChanged = {});
  InfoFields(const InfoFields&) = delete;
  InfoFields& operator=(const InfoFields&) = delete;

  // The year of the last issue date that formed a date (0 until one did).
  int IssueYear() const { return mIssueYear; }

  // The values the record's writers and the required checks read.
  InfoFieldValues Values() const;
  RequiredFieldValues RequiredValues() const;

  // --- the handlers; the forms' initialisations and the loaders call some directly ---
  void ComposeNumber();          // TextDh_Change, TxtBzNo_Change, TxtBzPart_Change
  void TxtTempFbrq_Change();     // the issue-date composite
  void TxtTempSsrq_Change();     // the implementation-date composite
  // Puts the parts into a date's three boxes, then composes that date.
  void SetDateBoxes(bool issueDate, const DateBoxes& boxes);
  void OptStruction1_Click();
  void OptStruction2_Click();
  void TextDtbzh_Change();
  void ChkBah_Click();
  void ChkDt_Click();
  void cmbCycd_Change();
  void CmbDr_Change();
  void cmbIcsDl_Change();
  void cmbIcstext_Change();

  // The controls, by their shared names.
  word::TextBox &TextDh, &TxtBzNo, &TxtBzPart, &Textbzh, &Textbj, &TextBzmc, &textenglish;
  word::Label& LblbzPart;
  word::OptionButton &OptStruction1, &OptStruction2, &OptDouble, &Optsingle;
  word::TextBox &TxtFbYear, &TxtFbMon, &TxtFbDay, &TxtTempFbrq;
  word::TextBox &TxtSsYear, &TxtSsMon, &TxtSsDay, &TxtTempSsrq;
  word::CheckBox &ChkDt, &ChkBah;
  word::TextBox &TextDtbzh, &Textbah;
  word::ComboBox& cmbCycd;
  word::TextBox &TextIso, &TextIsoEmc;
  word::Label &LblISO, &LblISOEnName;
  word::ComboBox &CmbDr, &textfl, &cmbIcsDl, &cmbIcstext;

 private:
  struct DateControls {
    word::TextBox &year, &month, &day, &hidden;
  };
  DateBoxes BoxesOf(const DateControls& d) const;
  static void WriteBoxes(const DateControls& d, const DateBoxes& boxes);
  void ComposeDateOf(const DateControls& d, bool issueDate);
  void HookDate(const DateControls& d, bool issueDate);
  void Changed() const;

  std::function<CalendarDate()> today_;
  std::function<void()> onChanged_;
  DateControls issue_;
  DateControls implement_;
  int mIssueYear = 0;  // 16-bit in the stored sense: a year up to 9999 fits
};

}  // namespace standardinfo
