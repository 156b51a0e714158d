#pragma once
// A temporary folder a process owns for its life. A process killed by a signal
// cannot remove its own; its lock goes with it, so the next one that makes a
// folder of the same kind removes the abandoned one.
#include <filesystem>
#include <functional>
#include <string>

namespace tesmara {

class OwnedTemporaryFolder {
 public:
  // Makes PARENT/PREFIXxxxxxx, first removing the abandoned folders of that
  // prefix. Raises std::runtime_error when the folder cannot be made.
  OwnedTemporaryFolder(const std::filesystem::path& parent, const std::string& prefix);
  ~OwnedTemporaryFolder();
  OwnedTemporaryFolder(const OwnedTemporaryFolder&) = delete;
  OwnedTemporaryFolder& operator=(const OwnedTemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;  // held locked while the folder is in use
};

// Removes each folder PARENT/PREFIX* that holds a lock file nobody holds.
// Folders without one (being made, or not made by this class) stay.
void RemoveAbandonedFolders(const std::filesystem::path& parent, const std::string& prefix);

// Removes a folder of this class with its lock file last, so that a process
// killed on the way leaves a folder the next one still knows as its kind's.
// `removed` is told each entry as it goes (the folder itself last).
void RemoveOwnedFolder(const std::filesystem::path& folder,
                       const std::function<void(const std::filesystem::path&)>& removed = {});

}  // namespace tesmara
