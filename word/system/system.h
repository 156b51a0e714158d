#pragma once
// The word processor's System object and the operating system's services the
// procedures use: the mouse cursor, private-profile files, the system and
// Windows folders (two configured folders here) and the help viewer.
#include <functional>
#include <string>
#include <vector>

#include "word/model/text.h"

namespace word {

namespace cursor {
inline constexpr int kWait = 0;
inline constexpr int kIBeam = 1;
inline constexpr int kNormal = 2;
}  // namespace cursor

class System {
 public:
  int Cursor() const { return cursor_; }
  void SetCursor(int c) { cursor_ = c; }

  // `file` may use "\" between its parts. See word/profile.h for the rules.
  Text PrivateProfileString(TextView file, TextView section, TextView key) const;
  void SetPrivateProfileString(TextView file, TextView section, TextView key, TextView value);
  // True when the key stands in the file outside the section.
  bool PrivateProfileKeyOutside(TextView file, TextView section, TextView key) const;

 private:
  int cursor_ = cursor::kNormal;
};

// The folders the operating system reports as its system folder and its own
// folder. Defaults: "system" and "windows" under the user's data directory
// ($XDG_DATA_HOME/tesmara, else ~/.local/share/tesmara).
class Folders {
 public:
  Folders();
  const Text& SystemFolder() const { return system_; }
  const Text& WindowsFolder() const { return windows_; }
  void SetSystemFolder(Text folder) { system_ = std::move(folder); }
  void SetWindowsFolder(Text folder) { windows_ = std::move(folder); }
  // The user's data directory of the system (the parent of both defaults).
  static Text DefaultDataFolder();

 private:
  Text system_;
  Text windows_;
};

// Opens help files through a configured viewer. The viewer is an argument
// vector (the program and its leading arguments); the file is appended as one
// more argument and no shell ever sees it. Without a viewer the request is
// only recorded.
class HelpViewer {
 public:
  void SetCommand(std::vector<std::string> argv) { command_ = std::move(argv); }
  const std::vector<std::string>& Command() const { return command_; }
  // Opens the file's contents (the help topics); false when the viewer could
  // not be started. The viewer runs on its own; this does not wait for it.
  bool ShowContents(TextView file);
  // Every file asked for, in order.
  const std::vector<Text>& Requests() const { return requests_; }
  // Told of each file asked for (the platform notes it in the transcript).
  std::function<void(const Text&)> OnRequest;

 private:
  std::vector<std::string> command_;
  std::vector<Text> requests_;
};

}  // namespace word
