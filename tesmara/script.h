#pragma once
// Session scripts: plain UTF-8 text, one action a line. After each action come
// the answers for what that action shows, in the order it shows them; a
// dialog's answer is a block of steps, each with the answers for what it shows.
// Answers before the first action are for start-up.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "word/model/text.h"

namespace tesmara {

// A fault of the script or of its run, naming the script's line (0: none).
class SessionError : public std::runtime_error {
 public:
  SessionError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

struct Answer;

// One action of the session, or one step inside a dialog's answer.
struct Step {
  int line = 0;
  std::string verb;               // "click", "set", "type", ...
  std::vector<word::Text> path;   // captions or control name
  word::Text value;               // the text after "=", or the action's argument
  std::vector<Answer> answers;    // for what the step shows
};

enum class AnswerKind { kDialog, kMessageBox, kBuiltIn, kBalloon };

struct Answer {
  int line = 0;
  AnswerKind kind = AnswerKind::kMessageBox;
  word::Text name;    // form name ("" any) or the text a message box must hold
  int result = 0;     // message-box result, -1/0 for built-in dialogs, balloon button
  int number = 0;     // built-in dialog number
  std::vector<std::pair<word::Text, word::Text>> fields;  // built-in dialog fields
  std::vector<Step> steps;                                // a form's steps
};

struct Script {
  std::string file;                 // as named on the command line
  std::vector<Answer> startAnswers; // before the first action
  std::vector<Step> actions;
};

// What a session may be: its size in bytes, and how deep dialogs answered
// inside dialogs may nest.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;
inline constexpr std::size_t kMaxDialogDepth = 32;

// Raises SessionError for an unknown action, a malformed line, an unclosed
// block, text that is not UTF-8 (naming the line and byte) or a session past
// the limits above.
Script ParseScript(const std::string& text, const std::string& file);
Script LoadScript(const std::string& path);

}  // namespace tesmara
