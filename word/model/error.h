#pragma once
// Errors raised by the word-processor layer: each carries the number and the
// fixed description the procedures show to the user.
#include <stdexcept>

#include "word/model/text.h"

namespace word {

namespace err {
inline constexpr int kObjectNotSet = 91;            // object variable not set
inline constexpr int kTypeMismatch = 13;
inline constexpr int kInvalidArgument = 5;          // invalid procedure call or argument
inline constexpr int kNoDocument = 4248;            // no document open
inline constexpr int kMemberMissing = 5941;         // collection member does not exist
inline constexpr int kNameMissing = 5834;           // named item does not exist
inline constexpr int kFootnoteNotAllowed = 5935;
inline constexpr int kStyleExists = 5173;           // a style of that name exists
inline constexpr int kVariableMissing = 5825;       // document variable missing
inline constexpr int kBadPassword = 5408;           // password incorrect
inline constexpr int kFileError = 5174;             // file could not be opened or read
inline constexpr int kSaveFailed = 5153;            // file could not be saved
inline constexpr int kNotInTable = 4605;            // command not available (not in a table)
// The same number, for a range or position of a story where the operation
// needs another (a section break in a footnote): RaiseWrongStory gives its text.
inline constexpr int kWrongStory = 4605;
// The same number, for a table command that cells merged down stop.
inline constexpr int kMergedCells = 4605;
// The same number, for a command the selection does not suit.
inline constexpr int kNotAvailable = 4605;
inline constexpr int kValueOutOfRange = 4608;
inline constexpr int kNotImplemented = 445;         // object does not support this action
inline constexpr int kBadBookmarkName = 5828;       // bookmark name not allowed
inline constexpr int kVariableExists = 5903;        // a document variable of that name exists
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kBadListIndex = 381;           // invalid property array index
inline constexpr int kFormShown = 400;              // form already shown, cannot show modally
inline constexpr int kCannotFocus = 2110;           // control disabled, hidden or not focusable
inline constexpr int kCannotCreateObject = 429;    // no class registered under that identifier
inline constexpr int kNoSuchMethod = 438;           // object has no such property or method
inline constexpr int kMacroMissing = 9103;          // no loaded template has the macro
inline constexpr int kNoAssistant = 9104;           // the assistant is not available
inline constexpr int kNoAnswer = 9101;              // the host has no answer for what was shown
inline constexpr int kBadAnswer = 9102;             // the answer waiting does not fit
}  // namespace err

// The fixed description of a number ("" for numbers the layer never raises).
Text DescriptionOf(int number);

class Error : public std::runtime_error {
 public:
  explicit Error(int number);
  Error(int number, Text description);
  int Number() const { return number_; }
  const Text& Description() const { return description_; }

 private:
  int number_;
  Text description_;
};

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, Text description);
[[noreturn]] void RaiseWrongStory();

}  // namespace word
