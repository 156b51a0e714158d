#pragma once
// The installation the component expects: the install folder (the standards
// folder "dizo", the help file and the document template in it) and
// "xqbz20.ini" in the platform's system folder, whose first line names the
// install folder.
#include <filesystem>
#include <string>

namespace word {
class Platform;
}

namespace tesmara {

inline constexpr char kIniFileName[] = "xqbz20.ini";

// What an installer asks of the enterprise (UTF-8); empty ones are not written.
struct InstallationSettings {
  std::string enterpriseName;
  std::string enterpriseCode;
};

// Lays the installation out in `installDir` (created when missing), with the
// enterprise's settings in the installation's settings file, and writes the
// INI file into the platform's system folder. Raises std::runtime_error naming
// what could not be written.
void Install(word::Platform& platform, const std::filesystem::path& installDir,
             const InstallationSettings& settings = {});

// Whether the platform's system folder holds the INI file.
bool IsInstalled(const word::Platform& platform);

}  // namespace tesmara
