// The temporary folders of runs: a run killed at any point of removing its
// own leaves a folder that the next run still recognises and removes (or,
// at worst, an empty one).
#include "tesmara/temporary_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Killed {};

class TemporaryFolderTest : public ::testing::Test {
 protected:
  TemporaryFolderTest() {
    fs::remove_all(parent);
    fs::create_directories(parent);
  }
  ~TemporaryFolderTest() override { fs::remove_all(parent); }

  // A folder as a run leaves it: its lock (nobody holds it now) among the
  // installation's files and folders.
  fs::path LeftByARun(const std::string& name) {
    const fs::path folder = parent / name;
    fs::create_directories(folder / "install" / "dizo");
    std::ofstream(folder / ".owner-lock");
    for (const char* file : {"a.ini", "b.ini", "c.dot", "d.hlp", "e", "f", "g", "h"}) std::ofstream(folder / file) << file;
    std::ofstream(folder / "install" / "dizo" / "x.docx") << "x";
    return folder;
  }

  fs::path parent = fs::temp_directory_path() / ("tesmara-folders-" + std::to_string(::getpid()));
};

TEST_F(TemporaryFolderTest, ARemovalCutShortAnywhereIsFinishedByTheNextRun) {
  // Someone else's folder of the same name but without a lock is never ours.
  fs::create_directories(parent / "kind-foreign" / "keep");
  for (int cut = 1;; ++cut) {
    ASSERT_LT(cut, 100) << "the removal never finishes";
    SCOPED_TRACE(cut);
    const fs::path folder = LeftByARun("kind-" + std::to_string(cut));
    int removed = 0;
    bool finished = true;
    try {
      tesmara::RemoveOwnedFolder(folder, [&](const fs::path&) {
        if (++removed == cut) throw Killed{};
      });
    } catch (const Killed&) {
      finished = false;
    }
    if (finished) {
      EXPECT_FALSE(fs::exists(folder));
      break;
    }
    // Whatever went, the lock stays while anything else does: the next run
    // removes the rest. (Killed between the lock and the folder itself, a run
    // leaves an empty folder, which no run can tell from someone else's.)
    if (fs::exists(folder / ".owner-lock")) {
      tesmara::RemoveAbandonedFolders(parent, "kind-");
      EXPECT_FALSE(fs::exists(folder));
    } else {
      EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
    }
  }
  EXPECT_TRUE(fs::exists(parent / "kind-foreign" / "keep"));
}

}  // namespace
