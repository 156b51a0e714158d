/*
 * Binds references to the form's controls by their shared names and hooks their events to the
 * field rules. Number boxes feed ComposeNumber, which writes the full number into Textbzh. Each
 * date's three boxes feed ComposeDateOf, which writes the composite into a hidden box. An issue
 * date that forms a date stores its year in mIssueYear and recomposes the number. Leaving a date
 * box corrects its parts against the host's today. Option buttons, check boxes and pick lists
 * enable, grey or refill their dependent controls. Nearly every handler ends in Changed, which
 * runs onChanged when one was given.
 */
#include "standardinfo/info_fields.h"

#include "catalogues/ccs.h"
#include "catalogues/ics.h"
#include "standardinfo/form_colors.h"
#include "standardinfo/number_rules.h"
#include "word/model/steps.h"

namespace standardinfo {

using word::ComboBox;
using word::Text;
using word::TextBox;

namespace {

// A combo box's text matches an item when it stands for one of them.
bool MatchesItem(const ComboBox& box) { return box.ListIndex() >= 0; }

}  // namespace

// Every control is looked up on the form by name. issue_ and implement_ bind references to
// controls bound earlier in this list, which works because the header declares the controls before
// them. The handlers capture this, and copying is deleted so no copy carries handlers that point
// back at the original.
InfoFields::InfoFields(word::Form& f, std::function<CalendarDate()> today, std::function<void()> onChanged)
    : TextDh(f.Controls<TextBox>(u"TextDh")),
      TxtBzNo(f.Controls<TextBox>(u"TxtBzNo")),
      TxtBzPart(f.Controls<TextBox>(u"TxtBzPart")),
      Textbzh(f.Controls<TextBox>(u"Textbzh")),
      Textbj(f.Controls<TextBox>(u"Textbj")),
      TextBzmc(f.Controls<TextBox>(u"TextBzmc")),
      textenglish(f.Controls<TextBox>(u"textenglish")),
      LblbzPart(f.Controls<word::Label>(u"LblbzPart")),
      OptStruction1(f.Controls<word::OptionButton>(u"OptStruction1")),
      OptStruction2(f.Controls<word::OptionButton>(u"OptStruction2")),
      OptDouble(f.Controls<word::OptionButton>(u"OptDouble")),
      Optsingle(f.Controls<word::OptionButton>(u"Optsingle")),
      TxtFbYear(f.Controls<TextBox>(u"TxtFbYear")),
      TxtFbMon(f.Controls<TextBox>(u"TxtFbMon")),
      TxtFbDay(f.Controls<TextBox>(u"TxtFbDay")),
      TxtTempFbrq(f.Controls<TextBox>(u"TxtTempFbrq")),
      TxtSsYear(f.Controls<TextBox>(u"TxtSsYear")),
      TxtSsMon(f.Controls<TextBox>(u"TxtSsMon")),
      TxtSsDay(f.Controls<TextBox>(u"TxtSsDay")),
      TxtTempSsrq(f.Controls<TextBox>(u"TxtTempSsrq")),
      ChkDt(f.Controls<word::CheckBox>(u"ChkDt")),
      ChkBah(f.Controls<word::CheckBox>(u"ChkBah")),
      TextDtbzh(f.Controls<TextBox>(u"TextDtbzh")),
      Textbah(f.Controls<TextBox>(u"Textbah")),
      cmbCycd(f.Controls<ComboBox>(u"cmbCycd")),
      TextIso(f.Controls<TextBox>(u"TextIso")),
      TextIsoEmc(f.Controls<TextBox>(u"TextIsoEmc")),
      LblISO(f.Controls<word::Label>(u"LblISO")),
      LblISOEnName(f.Controls<word::Label>(u"LblISOEnName")),
      CmbDr(f.Controls<ComboBox>(u"CmbDr")),
      textfl(f.Controls<ComboBox>(u"textfl")),
      cmbIcsDl(f.Controls<ComboBox>(u"cmbIcsDl")),
      cmbIcstext(f.Controls<ComboBox>(u"cmbIcstext")),
      today_(std::move(today)),
      onChanged_(std::move(onChanged)),
      issue_{TxtFbYear, TxtFbMon, TxtFbDay, TxtTempFbrq},
      implement_{TxtSsYear, TxtSsMon, TxtSsDay, TxtTempSsrq} {
  // A change in the code, the sequence number or the part box rebuilds the whole number.
  for (TextBox* box : {&TextDh, &TxtBzNo, &TxtBzPart}) box->Change = [this] { ComposeNumber(); };
  HookDate(issue_, true);
  HookDate(implement_, false);
  OptStruction1.Click = [this] { OptStruction1_Click(); };
  OptStruction2.Click = [this] { OptStruction2_Click(); };
  TextDtbzh.Change = [this] { TextDtbzh_Change(); };
  ChkBah.Click = [this] { ChkBah_Click(); };
  ChkDt.Click = [this] { ChkDt_Click(); };
  cmbCycd.Change = [this] { cmbCycd_Change(); };
  CmbDr.Change = [this] { CmbDr_Change(); };
  cmbIcsDl.Change = [this] { cmbIcsDl_Change(); };
  cmbIcstext.Change = [this] { cmbIcstext_Change(); };
  // Without a callback these eight boxes get no Change handler at all, since they have no rule of
  // their own.
  if (onChanged_) {
    // The dialog's boxes that only mark the information as changed.
    for (word::Control* c : std::initializer_list<word::Control*>{&Textbah, &Textbj, &Textbzh, &TextBzmc, &textenglish,
                                                                  &textfl, &TextIso, &TextIsoEmc})
      c->Change = [this] { Changed(); };
  }
}

void InfoFields::Changed() const {
  if (onChanged_) onChanged_();
}

// --- rule 1: the standard number ---

void InfoFields::ComposeNumber() {
  // The part flag is OptStruction2's value, and the year is the last issue year formed (0 before
  // any), so a new issue date can change the number.
  Textbzh.SetText(
      ComposeStandardNumber(TextDh.Text(), TxtBzNo.Text(), OptStruction2.Value(), TxtBzPart.Text(), mIssueYear));
  Changed();
}

// --- rules 2 and 3: the dates ---

DateBoxes InfoFields::BoxesOf(const DateControls& d) const { return {d.year.Text(), d.month.Text(), d.day.Text()}; }

void InfoFields::WriteBoxes(const DateControls& d, const DateBoxes& boxes) {
  // The boxes are written year, month, day; each write fires that box's Change, so the date is
  // recomposed after each one, including half-updated states.
  d.year.SetText(boxes.year);
  d.month.SetText(boxes.month);
  d.day.SetText(boxes.day);
}

void InfoFields::ComposeDateOf(const DateControls& d, bool issueDate) {
  auto composite = ComposeDate(BoxesOf(d));
  // The hidden box always takes the composite text, even when no date formed. mIssueYear changes
  // only when an issue date forms a date, so a partial issue date keeps the previous year.
  d.hidden.SetText(composite.text);
  if (issueDate && composite.date) {
    mIssueYear = composite.date->year;
    ComposeNumber();
  }
  Changed();
}

void InfoFields::TxtTempFbrq_Change() { ComposeDateOf(issue_, true); }
void InfoFields::TxtTempSsrq_Change() { ComposeDateOf(implement_, false); }

void InfoFields::SetDateBoxes(bool issueDate, const DateBoxes& boxes) {
  // The composing step runs explicitly after the writes, so the composite and the issue year
  // always follow the final boxes.
  WriteBoxes(issueDate ? issue_ : implement_, boxes);
  issueDate ? TxtTempFbrq_Change() : TxtTempSsrq_Change();
}

void InfoFields::HookDate(const DateControls& d, bool issueDate) {
  auto compose = [this, issueDate] { issueDate ? TxtTempFbrq_Change() : TxtTempSsrq_Change(); };
  // The hidden box is hooked too, so a change made to it directly also recomposes its own date.
  for (TextBox* box : {&d.year, &d.month, &d.day, &d.hidden}) box->Change = compose;
  d.year.SetMaxLength(4);
  d.month.SetMaxLength(2);
  d.day.SetMaxLength(2);
  for (TextBox* box : {&d.year, &d.month, &d.day}) {
    // A key that IsDateDigit rejects is set to 0, swallowing it, so only accepted keys reach the
    // three boxes.
    box->KeyPress = [](char16_t& key) {
      if (!IsDateDigit(key)) key = 0;
    };
  }
  // Leaving a box writes the corrected parts; each write recomposes the date.
  d.day.BeforeUpdate = [this, d](bool&) { WriteBoxes(d, CorrectDayOnLeave(BoxesOf(d), today_())); };
  d.month.BeforeUpdate = [this, d](bool&) { WriteBoxes(d, CorrectMonthOnLeave(BoxesOf(d), today_())); };
  // d is copied into each lambda; the copy holds the same control references. today_ is called at
  // each leave, so the fallback is the date current at that moment. The cancel flag is left alone,
  // so leaving a box is never refused.
  d.year.BeforeUpdate = [this, d](bool&) { WriteBoxes(d, CompleteYearOnLeave(BoxesOf(d), today_())); };
}

// --- rule 4: single standard or part ---

void InfoFields::OptStruction1_Click() {
  // Acts only when this button is set: the part box and its label are greyed and disabled, the tip
  // switched, and the number recomposed with the part flag off.
  if (!OptStruction1.Value()) return;
  LblbzPart.SetForeColor(color::kGreyText);
  TxtBzPart.SetEnabled(false);
  TxtBzPart.SetBackColor(color::kInactive);
  Textbzh.SetControlTipText(kSingleNumberTip);
  ComposeNumber();
}

void InfoFields::OptStruction2_Click() {
  // The mirror of OptStruction1_Click: the part box is enabled and the number recomposed with the
  // part flag on.
  if (!OptStruction2.Value()) return;
  LblbzPart.SetForeColor(color::kButtonText);
  TxtBzPart.SetEnabled(true);
  TxtBzPart.SetBackColor(color::kWindow);
  Textbzh.SetControlTipText(kPartNumberTip);
  ComposeNumber();
}

// --- rule 5: the replaced numbers ---

void InfoFields::TextDtbzh_Change() {
  Changed();
  // On every change the text is rewritten through ReplaceHyphens; Changed is raised before that
  // rewrite.
  TextDtbzh.SetText(ReplaceHyphens(TextDtbzh.Text()));
}

// --- rule 6: the check boxes ---

void InfoFields::ChkBah_Click() {
  // When checked, the box is enabled with the info colour and takes the focus; when unchecked, it
  // is disabled but keeps its text, and Values reports both the flag and the text.
  if (ChkBah.Value()) {
    Textbah.SetEnabled(true);
    Textbah.SetBackColor(color::kInfo);
    Textbah.SetFocus();
  } else {
    Textbah.SetEnabled(false);
    Textbah.SetBackColor(color::kInactive);
  }
  Changed();
}

void InfoFields::ChkDt_Click() {
  // Same pattern as ChkBah_Click, but the enabled box gets the window colour.
  if (ChkDt.Value()) {
    TextDtbzh.SetEnabled(true);
    TextDtbzh.SetBackColor(color::kWindow);
    TextDtbzh.SetFocus();
  } else {
    TextDtbzh.SetEnabled(false);
    TextDtbzh.SetBackColor(color::kInactive);
  }
  Changed();
}

// --- rule 7: the adoption degree ---

void InfoFields::cmbCycd_Change() {
  // A match means ListIndex is 0 or more, so typed text that stands for no item counts as no
  // choice and is cleared in the else branch.
  if (MatchesItem(cmbCycd)) {
    TextIso.SetEnabled(true);
    TextIsoEmc.SetEnabled(true);
    LblISO.SetForeColor(color::kButtonText);
    LblISOEnName.SetForeColor(color::kButtonText);
    TextIso.SetBackColor(color::kWindow);
    // The ISO English-name box gets the info colour only when the standard's English name holds
    // more than blanks, e.g. "  " keeps the window colour.
    TextIsoEmc.SetBackColor(word::Trim(textenglish.Text()).empty() ? color::kWindow : color::kInfo);
    cmbCycd.SetBackColor(color::kWindow);
  } else {
    TextIso.SetEnabled(false);
    TextIsoEmc.SetEnabled(false);
    TextIso.SetBackColor(color::kInactive);
    TextIsoEmc.SetBackColor(color::kInactive);
    LblISO.SetForeColor(color::kGreyText);
    LblISOEnName.SetForeColor(color::kGreyText);
    cmbCycd.SetBackColor(color::kInfo);
    cmbCycd.SetText(u"");
  }
  Changed();
}

// --- rule 8: the pick lists ---

void InfoFields::CmbDr_Change() {
  // The key is the first character of the chosen class text, e.g. "A …" gives "A". An empty pick
  // disables the sub-class list but leaves its items.
  Text key = word::Left(CmbDr.Text(), 1);
  if (!key.empty()) {
    // A class without sub-classes leaves the list empty; its selection fails unreported.
    word::RunSteps({[&] { textfl.SetEnabled(true); },
                    [&] { catalogues::FillCcsSubclasses(textfl, key); },
                    [&] { textfl.SetListIndex(0); }});
  } else {
    textfl.SetEnabled(false);
  }
  Changed();
}

void InfoFields::cmbIcsDl_Change() {
  // The ICS key is the field text's first two characters. The first group is chosen only when the
  // list has items, since index 0 does not exist in an empty list.
  if (MatchesItem(cmbIcsDl)) {
    cmbIcstext.SetEnabled(true);
    catalogues::FillIcsGroups(cmbIcstext, word::Left(cmbIcsDl.Text(), 2));
    if (cmbIcstext.ListCount() > 0) cmbIcstext.SetListIndex(0);
  } else {
    cmbIcstext.SetEnabled(false);
    cmbIcsDl.SetText(u"");
    // With no valid field, the field text is cleared and the group list disabled with no item
    // chosen.
    cmbIcstext.SetListIndex(-1);
  }
  Changed();
}

void InfoFields::cmbIcstext_Change() {
  // Text that stands for no group is cleared; a matching choice is kept.
  if (!MatchesItem(cmbIcstext)) cmbIcstext.SetText(u"");
  Changed();
}

// --- what the writers and the checks read ---

InfoFieldValues InfoFields::Values() const {
  // A snapshot of the controls at call time. It holds neither the issue year nor the enterprise
  // data; WriteInfoRecord fills the enterprise fields.
  InfoFieldValues v;
  v.Textbzh = Textbzh.Text();
  v.TextDh = TextDh.Text();
  v.TxtBzNo = TxtBzNo.Text();
  v.TxtBzPart = TxtBzPart.Text();
  v.OptStruction2 = OptStruction2.Value();
  v.textfl = textfl.Text();
  v.TextBzmc = TextBzmc.Text();
  v.textenglish = textenglish.Text();
  v.TxtTempFbrq = TxtTempFbrq.Text();
  v.TxtTempSsrq = TxtTempSsrq.Text();
  v.Textbj = Textbj.Text();
  v.cmbCycd = cmbCycd.Text();
  v.TextIso = TextIso.Text();
  v.TextIsoEmc = TextIsoEmc.Text();
  v.ChkBah = ChkBah.Value();
  v.Textbah = Textbah.Text();
  v.ChkDt = ChkDt.Value();
  v.TextDtbzh = TextDtbzh.Text();
  v.cmbIcstext = cmbIcstext.Text();
  v.OptDouble = OptDouble.Value();
  return v;
}

RequiredFieldValues InfoFields::RequiredValues() const {
  // The eleven values the required checks read, taken from the controls at call time.
  RequiredFieldValues v;
  v.TextBzmc = TextBzmc.Text();
  v.TextDh = TextDh.Text();
  v.TxtBzNo = TxtBzNo.Text();
  v.Textbj = Textbj.Text();
  v.OptStruction2 = OptStruction2.Value();
  v.TxtBzPart = TxtBzPart.Text();
  v.ChkDt = ChkDt.Value();
  v.TextDtbzh = TextDtbzh.Text();
  v.textfl = textfl.Text();
  v.cmbCycd = cmbCycd.Text();
  v.TextIso = TextIso.Text();
  return v;
}

}  // namespace standardinfo
