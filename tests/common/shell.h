#pragma once
// Running outside programs from tests: a shell command's output and status,
// and where the independent readers are installed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace testing_support {

// Output (with errors) and exit status of a shell command; arguments are
// quoted by the caller.
inline std::pair<std::string, int> Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {"", -1};
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = ::pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The system's Python, where the distribution's packages live, when it has
// the module; "" otherwise.
inline std::string PythonWith(const std::string& module) {
  const char* python = "/usr/bin/python3";
  if (!std::filesystem::exists(python) || Shell(std::string(python) + " -c 'import " + module + "'").second != 0) {
    return "";
  }
  return python;
}

// The office suite's program, "" when it is not installed or when
// TESMARA_WITH_OFFICE=0 leaves its renderings to another run (CI renders once).
inline std::string OfficeSuite() {
  if (const char* with = std::getenv("TESMARA_WITH_OFFICE"); with && std::string(with) == "0") return "";
  for (const char* name : {"soffice", "libreoffice"}) {
    auto [path, status] = Shell(std::string("command -v ") + name);
    if (status == 0 && !path.empty()) return path.substr(0, path.find('\n'));
  }
  return "";
}

}  // namespace testing_support
