/*
 * Queues scripted answers and hands each modal form or message box the next one, writing every
 * showing and answer to the transcript. The Answer methods push onto the innermost scope's deque,
 * while ShowForm and ShowMessageBox check that the front answer fits and then pop it through Take.
 * A mismatch raises HostError, not an error the component's own handlers would catch. Message
 * boxes are also kept in order, and each record gets its answer once every check passes.
 */
#include "word/shell/dialog_host.h"

#include "word/model/error.h"
#include "word/shell/forms/form.h"
#include "word/model/scope_guard.h"

namespace word {

HostError::HostError(int number, Text message)
    : std::runtime_error(ToUtf8(message)), number_(number), message_(std::move(message)) {}

void RaiseHost(int number, Text message) { throw HostError(number, std::move(message)); }

Text ButtonsName(int buttons) {
  switch (buttons) {
    case mb::kOkCancel: return u"OK/Cancel";
    case mb::kYesNoCancel: return u"Yes/No/Cancel";
    case mb::kYesNo: return u"Yes/No";
    default: return u"OK";
  }
}

Text IconName(int icon) {
  switch (icon) {
    case mb::kCritical: return u"stop";
    case mb::kQuestion: return u"question";
    case mb::kExclamation: return u"warning";
    case mb::kInformation: return u"information";
    default: return u"";
  }
}

Text ResultName(int result) {
  switch (result) {
    case mb::kOk: return u"OK";
    case mb::kCancel: return u"Cancel";
    case mb::kYes: return u"Yes";
    case mb::kNo: return u"No";
    // Any other number is written as digits, so 3 gives "3".
    default: return Num(result);
  }
}

int ResultFromName(TextView name) {
  // Only these four results are tried, without regard to case: "yes" gives 6, and an unknown word
  // gives 0.
  for (int r : {mb::kOk, mb::kCancel, mb::kYes, mb::kNo}) {
    if (EqualsNoCase(ResultName(r), name)) return r;
  }
  return 0;
}

namespace {

Text KindName(int kind) {
  // The cases follow the order of Kind, so kBalloon (3) lands on the default.
  switch (kind) {
    case 0: return u"a form";
    case 1: return u"a message box";
    case 2: return u"a built-in dialog";
    default: return u"a balloon";
  }
}

// An origin of "step 4" gives " (step 4)", and an empty origin adds nothing to the message.
Text From(const Text& origin) { return origin.empty() ? Text() : u" (" + origin + u")"; }

// The results a box of these buttons can give.
bool Offers(int buttons, int result) {
  // kOkOnly and any unknown button value fall to the default, where only OK is offered.
  switch (buttons) {
    case mb::kOkCancel: return result == mb::kOk || result == mb::kCancel;
    case mb::kYesNoCancel: return result == mb::kYes || result == mb::kNo || result == mb::kCancel;
    case mb::kYesNo: return result == mb::kYes || result == mb::kNo;
    default: return result == mb::kOk;
  }
}

}  // namespace

void DialogHost::AnswerForm(Text formName, FormAnswer play, Text origin) {
  // The aggregate fills kind, formName, number, form, dialog, balloon and origin in that order.
  Top().push_back({Kind::kForm, std::move(formName), 0, std::move(play), {}, {}, std::move(origin)});
}

void DialogHost::AnswerMessageBox(int result, Text origin, Text expect) {
  // The expected text goes in the formName slot, which ShowMessageBox reads as text the prompt
  // must contain.
  Top().push_back({Kind::kMessageBox, std::move(expect), result, {}, {}, {}, std::move(origin)});
}

void DialogHost::AnswerDialog(int number, DialogAnswer play, Text origin) {
  Top().push_back({Kind::kDialog, {}, number, {}, std::move(play), {}, std::move(origin)});
}

void DialogHost::AnswerBalloon(BalloonAnswer play, Text origin) {
  Top().push_back({Kind::kBalloon, {}, 0, {}, {}, std::move(play), std::move(origin)});
}

void DialogHost::CheckNoneWaiting() const {
  // Looks only at the innermost scope; answers queued in outer scopes are not checked.
  if (scopes_.back().empty()) return;
  const Answer& a = scopes_.back().front();
  RaiseHost(err::kBadAnswer, u"an answer for " + KindName(static_cast<int>(a.kind)) + From(a.origin) +
                             u" is left over: nothing asked for it");
}

DialogHost::Answer DialogHost::Take(Kind kind, const Text& what) {
  if (Top().empty()) {
    // Only this case writes an error line to the transcript before raising.
    Write(u"error: " + what + u" appeared with no answer waiting");
    RaiseHost(err::kNoAnswer, what + u" appeared with no answer waiting");
  }
  // On a kind mismatch nothing is popped, so the answer stays queued at the front.
  if (Top().front().kind != kind) {
    const Answer& a = Top().front();
    RaiseHost(err::kBadAnswer, what + u" appeared but the next answer" + From(a.origin) + u" is for " +
                               KindName(static_cast<int>(a.kind)));
  }
  Answer a = std::move(Top().front());
  Top().pop_front();
  return a;
}

void DialogHost::Write(Text line) {
  transcript_.push_back(line);
  if (OnTranscript) OnTranscript(transcript_.back());
}

void DialogHost::Note(Text line) { Write(std::move(line)); }

void DialogHost::ShowForm(Form& form) {
  Text what = u"dialog '" + form.Caption() + u"' (" + form.Name() + u")";
  Write(u"dialog shown: " + form.Caption() + u" [" + form.Name() + u"]");
  // An answer with an empty form name fits any form; a named one that differs raises here, before
  // Take, leaving the answer queued.
  if (!Top().empty() && Top().front().kind == Kind::kForm && !Top().front().formName.empty() &&
      !EqualsNoCase(Top().front().formName, form.Name())) {
    const Answer& a = Top().front();
    RaiseHost(err::kBadAnswer, what + u" appeared but the next answer" + From(a.origin) + u" is for form '" +
                               a.formName + u"'");
  }
  Answer a = Take(Kind::kForm, what);
  a.form(form);
  // The answer must leave the form hidden or unloaded; otherwise the host hides it itself so
  // nothing stays open, then raises.
  if (form.Visible() && form.Loaded()) {
    form.Hide();
    RaiseHost(err::kBadAnswer, u"the answer" + From(a.origin) + u" left " + what + u" open");
  }
  Write(u"dialog closed: " + form.Caption());
}

int DialogHost::ShowMessageBox(MessageBoxRecord box) {
  // The box is recorded before Take, so a box that raises keeps its record with answer 0.
  boxes_.push_back(box);
  Text icon = IconName(box.icon);
  Write(u"message box" + (icon.empty() ? Text() : u" [" + icon + u"]") + u" " + box.title + u": " +
        box.prompt + u" {" + ButtonsName(box.buttons) + u"}");
  Answer a = Take(Kind::kMessageBox, u"message box \"" + box.prompt + u"\"");
  // A Yes (6) answer to an OK/Cancel box (1) fails here and raises.
  if (!Offers(box.buttons, a.number)) {
    RaiseHost(err::kBadAnswer, u"the answer " + ResultName(a.number) + From(a.origin) +
                               u" is not a button of message box \"" + box.prompt + u"\" {" +
                               ButtonsName(box.buttons) + u"}");
  }
  // The expected text is matched with case as a substring of the prompt.
  if (!a.formName.empty() && box.prompt.find(a.formName) == Text::npos) {
    RaiseHost(err::kBadAnswer, u"message box \"" + box.prompt + u"\" is not the one the answer" + From(a.origin) +
                                   u" expects (\"" + a.formName + u"\")");
  }
  // back() is this box's record, pushed above, and it is set only after both checks pass.
  boxes_.back().answer = a.number;
  Write(u"  answered: " + ResultName(a.number));
  return a.number;
}

}  // namespace word
