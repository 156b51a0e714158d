#pragma once
// The word processor's built-in dialogs by number. Fields are preset and read
// by name (without regard to case). Show carries out the dialog's action when
// the user confirms; Display only collects. Both return -1 for OK, 0 Cancel,
// and the dialog host gives the user's answer.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "word/model/text.h"

namespace word {

class Platform;

namespace dlg {
inline constexpr int kFileOpen = 80;
inline constexpr int kFileSaveAs = 84;
inline constexpr int kFilePrint = 88;
inline constexpr int kToolsOptionsSave = 209;
inline constexpr int kToolsOptions = 974;
inline constexpr int kOk = -1;
inline constexpr int kCancel = 0;
}  // namespace dlg

class BuiltInDialog {
 public:
  // Raises 5 for a number this layer does not have.
  BuiltInDialog(Platform& platform, int number);

  int Number() const { return number_; }
  const Text& Name() const { return name_; }
  // Raises 5 for a field the dialog does not have.
  const Text& Field(TextView name) const;
  void SetField(TextView name, Text value);
  void SetField(TextView name, long long value) { SetField(name, Num(value)); }
  bool HasField(TextView name) const;
  const std::vector<std::pair<Text, Text>>& Fields() const { return fields_; }

  int Show();
  int Display();

 private:
  std::pair<Text, Text>* Find(TextView name);
  const std::pair<Text, Text>* Find(TextView name) const;
  int Ask(const char16_t* how);

  Platform& platform_;
  int number_;
  Text name_;
  std::vector<std::pair<Text, Text>> fields_;
};

class Dialogs {
 public:
  explicit Dialogs(Platform& platform) : platform_(platform) {}
  // A fresh dialog with the word processor's presets.
  BuiltInDialog Item(int number) { return BuiltInDialog(platform_, number); }
  // What Show does on OK for a number (open, save, print...). Without one, the
  // print dialog records a print job, the options dialog stores the documents
  // folder, and the others only note what was asked.
  void SetAction(int number, std::function<void(BuiltInDialog&)> action) { actions_[number] = std::move(action); }
  const std::function<void(BuiltInDialog&)>* Action(int number) const;

 private:
  Platform& platform_;
  std::map<int, std::function<void(BuiltInDialog&)>> actions_;
};

}  // namespace word
