#pragma once
// Running the built program as a user runs it, in a temporary folder of the
// test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tesmara_test {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out;
};

// Runs a shell command line; output and errors together.
inline Result RunShell(const std::string& commandLine) {
  const std::string command = commandLine + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Runs the built program with a private data folder; output and errors
// together. With `machineFonts` it lays out with the machine's own fonts, not
// the tests' pinned set.
inline Result RunTesmara(const std::string& args, const fs::path& home, bool machineFonts = false) {
  return RunShell(std::string(machineFonts ? "env -u FONTCONFIG_FILE " : "") + "XDG_DATA_HOME='" + home.string() + "' '" +
                  TESMARA_BINARY_DIR + "/tesmara/tesmara' " + args);
}

// A file of the examples folder.
// How many times `what` stands in `text`, overlaps counted.
inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

inline fs::path Example(const std::string& name) { return fs::path(TESMARA_SOURCE_DIR) / "examples" / name; }

// Checks that a clean run's transcript holds each line, in this order.
inline void ExpectInOrder(const Result& r, std::initializer_list<std::string> lines) {
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::size_t found = r.out.find(line, at);
    EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n--- transcript:\n" << r.out;
    if (found != std::string::npos) at = found + line.size();
  }
}

// A fresh folder named after the test and this process (two checkouts may run the
// same test at once), gone when the test ends.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    root = fs::temp_directory_path() /
           ("tesmara-program-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~ProgramTest() override { fs::remove_all(root); }

  // Runs a session that writes into root/out; `options` follow on the command line.
  Result RunSession(const fs::path& session, const std::string& options = "", bool machineFonts = false) {
    return RunTesmara("run '" + session.string() + "' --out '" + (root / "out").string() + "' " + options,
                      root / "home", machineFonts);
  }

  fs::path root;
};

}  // namespace tesmara_test
