#pragma once
// Replacing a file's contents whole: the bytes go to a new file in the same
// folder, flushed to disk (see transient_folder.h), which is then renamed over
// the file, so that a failure at any point leaves the earlier file whole.
//
// - The new file is created readable and writable by its owner alone, and
//   given the earlier file's group (where the user may) and mode only once
//   its bytes are written; a new file gets 0666 less the umask. Group access
//   is kept only when the group is: another group gets none.
// - A symbolic link (or a chain of them) is followed: the file it points to
//   is replaced, the new file made beside that file, and the link stays a
//   link. A link that points nowhere makes the file where it points.
// - The new file's name is short and of fixed length (".saving-PID-RANDOM"),
//   so it fits wherever the file's own name does; such files that a killed
//   write left behind are removed by the next write into the same folder.
#include <filesystem>
#include <functional>
#include <string_view>

namespace word {

// Refuses a folder and a read-only file. Raises err::kSaveFailed, whose
// description is the reason alone (a sentence, see system_errors.h).
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Called with each temporary file a replacement creates, as soon as it is
// created, before anything is written to it; empty: nobody watches. For
// tests, which look at the file as others would see it.
using TemporaryFileWatcher = std::function<void(int fd, const std::filesystem::path& temporary)>;
void WatchTemporaryFiles(TemporaryFileWatcher watcher);

}  // namespace word
