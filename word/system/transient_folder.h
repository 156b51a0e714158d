#pragma once
// Files are flushed to disk before a write counts as done, and so is their
// folder after the rename that puts them in place, so that a crash loses no
// saved work. Files in a folder that lives for one run of the program and is
// removed with it (a temporary installation) hold no such work: they are
// written and renamed into place the same way, but not flushed.
#include <filesystem>
#include <string>

namespace word {

// Marks `folder` (and everything under it) as one run's, for as long as the
// object lives.
class TransientFolder {
 public:
  explicit TransientFolder(const std::filesystem::path& folder);
  ~TransientFolder();
  TransientFolder(const TransientFolder&) = delete;
  TransientFolder& operator=(const TransientFolder&) = delete;

 private:
  std::string folder_;
};

// False when `file` stands in a folder marked as one run's.
bool NeedsFlushing(const std::filesystem::path& file);

}  // namespace word
