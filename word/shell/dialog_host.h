#pragma once
// The dialog host plays the user. Whatever the system shows modally (a form, a
// message box, a built-in dialog, a balloon that waits for a button) takes the
// next answer waiting in the host's queue, in the order things appear. With no
// answer waiting, or one for something else, the host raises a clear error
// instead of waiting for a user that is not there.
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "word/model/text.h"

namespace word {

class Form;
class BuiltInDialog;
class Balloon;

// Raised when the user cannot do what an answer asks (no answer waiting, an
// answer for something else, a control he cannot reach). It is no word::Error,
// so the component's own "report and go on" handlers let it pass: the run
// stops with the message instead of going on without its user.
class HostError : public std::runtime_error {
 public:
  HostError(int number, Text message);
  int Number() const { return number_; }
  const Text& Message() const { return message_; }

 private:
  int number_;
  Text message_;
};
[[noreturn]] void RaiseHost(int number, Text message);

// Message-box styles: buttons, icon and default button are added together.
namespace mb {
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kDefaultButton2 = 256;
inline constexpr int kDefaultButton3 = 512;
// Results.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace mb

struct MessageBoxRecord {
  Text prompt;
  Text title;
  int buttons = 0;        // the button part of the style (0, 1, 3 or 4)
  int icon = 0;           // 0, 16, 32, 48 or 64
  int defaultButton = 1;  // 1-based
  int answer = 0;         // 0 until answered
};

// The words the transcript and session scripts use for styles and results.
Text ButtonsName(int buttons);  // "OK", "OK/Cancel", "Yes/No", "Yes/No/Cancel"
Text IconName(int icon);        // "stop", "question", "warning", "information", ""
Text ResultName(int result);    // "OK", "Cancel", "Yes", "No"
// 0 when the word names no result (case-insensitive).
int ResultFromName(TextView name);

class DialogHost {
 public:
  using FormAnswer = std::function<void(Form&)>;
  using DialogAnswer = std::function<int(BuiltInDialog&)>;
  using BalloonAnswer = std::function<int(Balloon&)>;

  // --- answers, queued in the order things will appear. `origin` names where
  // the answer came from (a script line) in errors about it.
  // A form (by name, compared without regard to case; empty: any form). The
  // answer plays the user and must leave the form hidden or unloaded.
  void AnswerForm(Text formName, FormAnswer play, Text origin = {});
  // A message box: 1 OK, 2 Cancel, 6 Yes, 7 No. With `expect`, the box's
  // text must hold it.
  void AnswerMessageBox(int result, Text origin = {}, Text expect = {});
  // A built-in dialog by number (0: any); returns -1 OK, 0 Cancel.
  void AnswerDialog(int number, DialogAnswer play, Text origin = {});
  // A balloon that waits for a button; returns the button's number.
  void AnswerBalloon(BalloonAnswer play, Text origin = {});

  // Answers waiting in the innermost scope.
  std::size_t Waiting() const { return scopes_.back().size(); }
  // Raises when answers of the innermost scope are left over (naming the first
  // one's origin).
  void CheckNoneWaiting() const;
  void ClearAnswers() { scopes_.back().clear(); }
  // A scope holds the answers of one step (a session's action or a step inside
  // a dialog): what that step shows takes answers from the innermost scope only.
  void PushScope() { scopes_.emplace_back(); }
  void PopScope() {
    if (scopes_.size() > 1) scopes_.pop_back();
  }

  // --- what the layer calls when it shows something.
  void ShowForm(Form& form);
  int ShowMessageBox(MessageBoxRecord box);
  int ShowDialog(BuiltInDialog& dialog);
  int ShowBalloon(Balloon& balloon);
  // Modeless balloons and written files only go into the transcript.
  void Note(Text line);

  // Every message box, in order, with the answer given.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }
  // One line for each thing shown and each answer given.
  const std::vector<Text>& Transcript() const { return transcript_; }
  // Called with each transcript line as it is written (the program prints them).
  std::function<void(const Text&)> OnTranscript;

 private:
  enum class Kind { kForm, kMessageBox, kDialog, kBalloon };
  struct Answer {
    Kind kind;
    Text formName;  // or the text a message box must hold
    int number = 0;  // message-box result or dialog number
    FormAnswer form;
    DialogAnswer dialog;
    BalloonAnswer balloon;
    Text origin;
  };
  // Takes the next answer, which must be of `kind`; raises otherwise.
  Answer Take(Kind kind, const Text& what);
  void Write(Text line);

  std::deque<Answer>& Top() { return scopes_.back(); }
  std::vector<std::deque<Answer>> scopes_ = std::vector<std::deque<Answer>>(1);
  std::vector<MessageBoxRecord> boxes_;
  std::vector<Text> transcript_;
};

}  // namespace word
