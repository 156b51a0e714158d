#include "tesmara/program.h"

#include <cstdlib>
#include <filesystem>
#include <new>
#include <ostream>

#include "tesmara/component.h"
#include "tesmara/installation.h"
#include "tesmara/runner.h"
#include "tesmara/temporary_folder.h"
#include "tesmara/script.h"
#include "word/model/application.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/system/system.h"
#include "word/system/transient_folder.h"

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
    "Usage: tesmara run SESSION [--out DIR] [--quiet] [--enterprise-name NAME] [--enterprise-code CODE]\n"
    "\n"
    "Starts the word processor with the component, runs the session script\n"
    "SESSION and ends with the component's exit. Without an installation a\n"
    "fresh temporary one is used.\n"
    "\n"
    "Options:\n"
    "  --out DIR   files the session opens and saves by relative name are in DIR\n"
    "              (a file to open that is not there is taken from beside SESSION)\n"
    "  --quiet     print errors only, no transcript\n"
    "  --enterprise-name NAME, --enterprise-code CODE\n"
    "              the enterprise the temporary installation is made for\n"
    "  -h, --help  show this help\n";

constexpr char kInstallUsage[] =
    "Usage: tesmara install DIR [--enterprise-name NAME] [--enterprise-code CODE]\n"
    "\n"
    "Lays out the installation in DIR (the standards folder, the help file, the\n"
    "document template and the enterprise's settings) and names DIR in\n"
    "xqbz20.ini in the platform's system folder.\n"
    "\n"
    "Options:\n"
    "  --enterprise-name NAME  the enterprise's name, on every cover\n"
    "  --enterprise-code CODE  the enterprise's code\n"
    "  -h, --help              show this help\n";

bool IsHelp(const std::string& a) { return a == "-h" || a == "--help"; }

int Usage(std::ostream& err, const std::string& message, const char* usage) {
  err << "tesmara: " << message << "\n\n" << usage;
  return 2;
}

// Takes `--enterprise-name NAME` / `--enterprise-code CODE` (or `--…=VALUE`)
// at args[i], moving i past the value. 1 taken, 0 not such an option, -1 the
// value is missing.
int TakeEnterpriseOption(const std::vector<std::string>& args, std::size_t& i, InstallationSettings& settings) {
  static const std::pair<const char*, std::string InstallationSettings::*> kOptions[] = {
      {"--enterprise-name", &InstallationSettings::enterpriseName},
      {"--enterprise-code", &InstallationSettings::enterpriseCode}};
  for (const auto& [name, field] : kOptions) {
    const std::string option = name;
    if (args[i] == option) {
      if (++i == args.size()) return -1;
      settings.*field = args[i];
      return 1;
    }
    if (args[i].rfind(option + "=", 0) == 0) {
      settings.*field = args[i].substr(option.size() + 1);
      return 1;
    }
  }
  return 0;
}

// A temporary installation that goes when the run ends (or, when the run is
// killed, with the next run).
class TemporaryInstallation {
 public:
  TemporaryInstallation(word::Platform& platform, const InstallationSettings& settings)
      : root_(fs::temp_directory_path(), "tesmara-run-"), transient_(root_.Path()) {
    const fs::path& root = root_.Path();
    platform.Folders().SetSystemFolder(word::FromUtf8((root / "system").string()));
    platform.Folders().SetWindowsFolder(word::FromUtf8((root / "windows").string()));
    fs::create_directories(root / "windows");
    fs::create_directories(root / "documents");
    platform.Options().SetDefaultFilePath(word::path::kDocuments, word::FromUtf8((root / "documents").string()));
    Install(platform, root / "install", settings);
  }
  const fs::path& Root() const { return root_.Path(); }

 private:
  OwnedTemporaryFolder root_;
  // Its files go with the run: nothing in it is flushed to disk.
  word::TransientFolder transient_;
};

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string session;
  RunOptions options;
  InstallationSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (IsHelp(a)) {
      out << kRunUsage;
      return 0;
    }
    const int taken = TakeEnterpriseOption(args, i, settings);
    if (taken < 0) return Usage(err, a + " needs a value", kRunUsage);
    if (taken > 0) continue;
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
    err << session;
    if (e.Line() > 0) err << ':' << e.Line();
    err << ": error: " << e.what() << '\n';
    return 1;
  }
  try {
    if (!options.outDir.empty()) fs::create_directories(options.outDir);
    word::Application app;
    auto& platform = app.Platform();
    std::unique_ptr<TemporaryInstallation> temporary;
    if (!IsInstalled(platform)) {
      temporary = std::make_unique<TemporaryInstallation>(platform, settings);
      if (!options.quiet) out << "installation: " << (temporary->Root() / "install").string() << " (temporary)\n";
    } else {
      if (!settings.enterpriseName.empty() || !settings.enterpriseCode.empty())
        err << "tesmara: an installation is in place; its own enterprise settings hold\n";
      fs::create_directories(word::ToUtf8(platform.Options().DefaultFilePath(word::path::kDocuments)));
    }
    LoadedComponent component(app);
    SessionRunner runner(app, options, out, err);
    return runner.Run(script) ? 0 : 1;
  } catch (const std::bad_alloc&) {
    err << "tesmara: " << kOutOfMemoryMessage << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "tesmara: " << e.what() << '\n';
    return 1;
  }
}

int InstallCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string folder;
  InstallationSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const int taken = TakeEnterpriseOption(args, i, settings);
    if (taken < 0) return Usage(err, args[i - 1] + " needs a value", kInstallUsage);
    if (taken > 0) continue;
    if (IsHelp(args[i])) {
      out << kInstallUsage;
      return 0;
    }
    if (args[i].rfind("-", 0) == 0) return Usage(err, "unknown option '" + args[i] + "'", kInstallUsage);
    if (!folder.empty()) return Usage(err, "expected one folder", kInstallUsage);
    folder = args[i];
  }
  if (folder.empty()) return Usage(err, "expected one folder", kInstallUsage);
  try {
    word::Application app;
    Install(app.Platform(), folder, settings);
    out << "installed in " << fs::absolute(folder).lexically_normal().string() << '\n'
        << "system folder: " << word::ToUtf8(app.Platform().Folders().SystemFolder()) << '\n';
    return 0;
  } catch (const std::bad_alloc&) {
    err << "tesmara: " << kOutOfMemoryMessage << '\n';
    return 1;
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
