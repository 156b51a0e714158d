#include "word/system/system.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "word/system/paths.h"
#include "word/system/profile.h"

namespace word {

Text System::PrivateProfileString(TextView file, TextView section, TextView key) const {
  return ReadProfileString(NativePath(file), section, key);
}

bool System::PrivateProfileKeyOutside(TextView file, TextView section, TextView key) const {
  return ProfileKeyOutsideSection(NativePath(file), section, key);
}

void System::SetPrivateProfileString(TextView file, TextView section, TextView key, TextView value) {
  WriteProfileString(NativePath(file), section, key, value);
}

Text Folders::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return FromUtf8(xdg) + u"/tesmara";
  const char* home = std::getenv("HOME");
  return FromUtf8(home && *home ? home : "/tmp") + u"/.local/share/tesmara";
}

Folders::Folders() : system_(DefaultDataFolder() + u"/system"), windows_(DefaultDataFolder() + u"/windows") {}

bool HelpViewer::ShowContents(TextView file) {
  requests_.emplace_back(file);
  if (OnRequest) OnRequest(requests_.back());
  if (command_.empty()) return true;
  std::vector<std::string> args = command_;
  args.push_back(NativePath(file));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Started twice removed, so the viewer outlives no zombie of ours.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t viewer = fork();
    if (viewer == 0) {
      setsid();
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(viewer < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace word
