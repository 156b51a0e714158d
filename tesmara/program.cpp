#include "tesmara/program.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "tesmara/component.h"
#include "tesmara/installation.h"
#include "tesmara/runner.h"
#include "tesmara/script.h"
#include "word/application.h"
#include "word/options.h"
#include "word/platform.h"
#include "word/system.h"

namespace tesmara {

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "Usage: tesmara COMMAND [ARGS]\n"
    "\n"
    "Plays the word processor for the standards workbench.\n"
    "\n"
    "Commands:\n"
    "  run SESSION [--out DIR] [--quiet]  run a session script\n"
    "  install DIR                        lay out an installation in DIR\n"
    "\n"
    "Options:\n"
    "  -h, --help                         show this help\n"
    "\n"
    "Run 'tesmara COMMAND --help' for a command's options.\n";

constexpr char kRunUsage[] =
    "Usage: tesmara run SESSION [--out DIR] [--quiet]\n"
    "\n"
    "Starts the word processor with the component, runs the session script\n"
    "SESSION and ends with the component's exit. Without an installation a\n"
    "fresh temporary one is used.\n"
    "\n"
    "Options:\n"
    "  --out DIR   files the session opens and saves by relative name are in DIR\n"
    "  --quiet     print errors only, no transcript\n"
    "  -h, --help  show this help\n";

constexpr char kInstallUsage[] =
    "Usage: tesmara install DIR\n"
    "\n"
    "Lays out the installation in DIR (the standards folder and the help file)\n"
    "and names DIR in xqbz20.ini in the platform's system folder.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n";

bool IsHelp(const std::string& a) { return a == "-h" || a == "--help"; }

int Usage(std::ostream& err, const std::string& message, const char* usage) {
  err << "tesmara: " << message << "\n\n" << usage;
  return 2;
}

// A temporary installation that goes when the run ends.
class TemporaryInstallation {
 public:
  explicit TemporaryInstallation(word::Platform& platform) {
    std::string pattern = (fs::temp_directory_path() / "tesmara-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    platform.Folders().SetSystemFolder(word::FromUtf8((root_ / "system").string()));
    platform.Folders().SetWindowsFolder(word::FromUtf8((root_ / "windows").string()));
    fs::create_directories(root_ / "windows");
    fs::create_directories(root_ / "documents");
    platform.Options().SetDefaultFilePath(word::path::kDocuments, word::FromUtf8((root_ / "documents").string()));
    Install(platform, root_ / "install");
  }
  ~TemporaryInstallation() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  TemporaryInstallation(const TemporaryInstallation&) = delete;
  TemporaryInstallation& operator=(const TemporaryInstallation&) = delete;
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string session;
  RunOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (IsHelp(a)) {
      out << kRunUsage;
      return 0;
    }
    if (a == "--quiet") {
      options.quiet = true;
    } else if (a == "--out") {
      if (++i == args.size()) return Usage(err, "--out needs a folder", kRunUsage);
      options.outDir = args[i];
    } else if (a.rfind("--out=", 0) == 0) {
      options.outDir = a.substr(6);
    } else if (a.rfind("-", 0) == 0) {
      return Usage(err, "unknown option '" + a + "'", kRunUsage);
    } else if (session.empty()) {
      session = a;
    } else {
      return Usage(err, "one session at a time", kRunUsage);
    }
  }
  if (session.empty()) return Usage(err, "no session given", kRunUsage);

  Script script;
  try {
    script = LoadScript(session);
  } catch (const SessionError& e) {
    err << session << ':' << e.Line() << ": error: " << e.what() << '\n';
    return 1;
  }
  try {
    if (!options.outDir.empty()) fs::create_directories(options.outDir);
    word::Application app;
    auto& platform = app.Platform();
    std::unique_ptr<TemporaryInstallation> temporary;
    if (!IsInstalled(platform)) {
      temporary = std::make_unique<TemporaryInstallation>(platform);
      if (!options.quiet) out << "installation: " << (temporary->Root() / "install").string() << " (temporary)\n";
    } else {
      fs::create_directories(word::ToUtf8(platform.Options().DefaultFilePath(word::path::kDocuments)));
    }
    LoadedComponent component(app);
    SessionRunner runner(app, options, out, err);
    return runner.Run(script) ? 0 : 1;
  } catch (const std::exception& e) {
    err << "tesmara: " << e.what() << '\n';
    return 1;
  }
}

int InstallCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && IsHelp(args[0])) {
    out << kInstallUsage;
    return 0;
  }
  if (args.size() != 1 || args[0].rfind("-", 0) == 0) return Usage(err, "expected one folder", kInstallUsage);
  try {
    word::Application app;
    Install(app.Platform(), args[0]);
    out << "installed in " << fs::absolute(args[0]).lexically_normal().string() << '\n'
        << "system folder: " << word::ToUtf8(app.Platform().Folders().SystemFolder()) << '\n';
    return 0;
  } catch (const std::exception& e) {
    err << "tesmara: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, "no command given", kUsage);
  if (IsHelp(args[0])) {
    out << kUsage;
    return 0;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "run") return Run(rest, out, err);
  if (args[0] == "install") return InstallCommand(rest, out, err);
  return Usage(err, "unknown command '" + args[0] + "'", kUsage);
}

}  // namespace tesmara
