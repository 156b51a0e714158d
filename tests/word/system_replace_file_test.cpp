// Files replaced whole through a temporary file (a document's save, a
// settings file's write): who may read the temporary file, the mode and group
// the file keeps, symbolic links and names as long as the file system allows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "word/model/error.h"
#include "word/ooxml/file_io.h"
#include "word/system/profile.h"
#include "word/system/replace_file.h"

namespace {

namespace fs = std::filesystem;

// Each way the system replaces a file, writing something that tells one write
// from the next.
struct Writer {
  const char* name;
  std::function<void(const fs::path&, const std::string& value)> write;
  std::function<bool(const fs::path&, const std::string& value)> holds;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const Writer kWriters[] = {
    {"document",
     [](const fs::path& p, const std::string& v) { word::ooxml::WriteFileAtomically(p, v, u"standard.docx"); },
     [](const fs::path& p, const std::string& v) { return Slurp(p) == v; }},
    {"settings",
     [](const fs::path& p, const std::string& v) {
       word::WriteProfileString(p.string(), u"Section", u"Key", word::FromUtf8(v));
     },
     [](const fs::path& p, const std::string& v) {
       return word::ReadProfileString(p.string(), u"Section", u"Key") == word::FromUtf8(v);
     }},
};

class ReplaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("replace-file-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    word::WatchTemporaryFiles([this](int fd, const fs::path& temporary) {
      struct stat info{};
      ASSERT_EQ(::fstat(fd, &info), 0);
      created_.push_back({temporary, info.st_mode & 07777});
    });
  }
  void TearDown() override {
    word::WatchTemporaryFiles({});
    ::umask(umask_);
    fs::remove_all(dir_);
  }
  static mode_t ModeOf(const fs::path& p) {
    struct stat info{};
    EXPECT_EQ(::stat(p.c_str(), &info), 0) << p;
    return info.st_mode & 07777;
  }
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) names.push_back(e.path().lexically_relative(dir_));
    std::sort(names.begin(), names.end());
    return names;
  }

  struct Created {
    fs::path path;
    mode_t mode;
  };
  fs::path dir_;
  std::vector<Created> created_;
  const mode_t umask_ = ::umask(022);
};

// The temporary file has no access for group or others from its first
// moment; the file then has the mode it had (a new one: 0666 less the umask).
TEST_F(ReplaceFile, TheTemporaryFileIsPrivateAndTheFileKeepsItsMode) {
  struct Case {
    std::optional<mode_t> earlier;  // none: a new file
    mode_t umask;
    mode_t expected;
  };
  const Case cases[] = {{0600, 022, 0600}, {0644, 022, 0644}, {0640, 077, 0640}, {0664, 022, 0664},
                        {std::nullopt, 022, 0644}, {std::nullopt, 027, 0640}, {std::nullopt, 0, 0666}};
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      std::ostringstream trace;
      trace << writer.name << ", earlier mode " << std::oct << (c.earlier ? *c.earlier : 0) << ", umask " << c.umask;
      SCOPED_TRACE(trace.str());
      const fs::path file = dir_ / "standard.docx";
      fs::remove(file);
      if (c.earlier) {
        writer.write(file, "earlier");
        ASSERT_EQ(::chmod(file.c_str(), *c.earlier), 0);
      }
      ::umask(c.umask);
      created_.clear();
      writer.write(file, "later");
      ::umask(022);
      EXPECT_TRUE(writer.holds(file, "later"));
      ASSERT_EQ(created_.size(), 1u);
      EXPECT_EQ(created_[0].mode & 077, 0u) << std::oct << created_[0].mode;
      EXPECT_EQ(ModeOf(file), c.expected) << std::oct << ModeOf(file);
      EXPECT_EQ(Entries(), std::vector<fs::path>{"standard.docx"});
    }
  }
}

// The file keeps its group where the user may give it (a group of the user's,
// or any as the superuser).
TEST_F(ReplaceFile, TheFileKeepsItsGroup) {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
  groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(groups.size()), groups.data()))));
  std::optional<gid_t> other;
  if (::geteuid() == 0) other = 4321;
  for (gid_t g : groups)
    if (!other && g != ::getegid()) other = g;
  if (!other) GTEST_SKIP() << "the user has one group only";
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    const fs::path file = dir_ / "shared.docx";
    writer.write(file, "earlier");
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), *other), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    writer.write(file, "later");
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, *other);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    fs::remove(file);
  }
}

// A save through a symbolic link writes the file it points to, its temporary
// file beside that file, and the link stays a link. A dangling link makes the
// file where it points; a loop of links is refused and nothing changes.
TEST_F(ReplaceFile, SavingThroughALinkWritesTheFileItPointsTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<fs::path, fs::path>> links;  // link, where it points (relative to the link's folder unless absolute)
    fs::path saved;                                    // what the save is given
    fs::path written;                                  // the file that must hold the text
  };
  const Case cases[] = {
      {"relative", {{"link.docx", "real/a.docx"}}, "link.docx", "real/a.docx"},
      {"absolute", {{"link.docx", "ABS/real/a.docx"}}, "link.docx", "real/a.docx"},
      {"from a folder, upwards", {{"sub/link.docx", "../real/a.docx"}}, "sub/link.docx", "real/a.docx"},
      {"a chain", {{"one.docx", "sub/two.docx"}, {"sub/two.docx", "../real/a.docx"}}, "one.docx", "real/a.docx"},
      {"dangling", {{"link.docx", "real/new.docx"}}, "link.docx", "real/new.docx"},
  };
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
      fs::remove_all(dir_);
      fs::create_directories(dir_ / "real");
      fs::create_directories(dir_ / "sub");
      writer.write(dir_ / "real" / "a.docx", "earlier");
      for (const auto& [link, to] : c.links) {
        const std::string target = to.string();
        fs::create_symlink(target.starts_with("ABS/") ? dir_ / target.substr(4) : to, dir_ / link);
      }
      created_.clear();
      writer.write(dir_ / c.saved, "later");
      EXPECT_TRUE(writer.holds(dir_ / c.written, "later"));
      for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dir_ / link.first)) << link.first;
      ASSERT_EQ(created_.size(), 1u);
      EXPECT_TRUE(fs::equivalent(created_[0].path.parent_path(), (dir_ / c.written).parent_path()))
          << created_[0].path;
      EXPECT_EQ(Entries().size(), 3 + c.links.size() + (c.written.filename() == "new.docx"));
    }
  }
}

TEST_F(ReplaceFile, ALoopOfLinksIsRefused) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::create_symlink("b.docx", dir_ / "a.docx");
    fs::create_symlink("a.docx", dir_ / "b.docx");
    EXPECT_THROW(writer.write(dir_ / "a.docx", "later"), word::Error);
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.docx"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "b.docx"));
    EXPECT_EQ(Entries().size(), 2u);
  }
}

// A name as long as the file system takes (255 bytes: 85 Chinese characters)
// is saved, and saved again over itself.
TEST_F(ReplaceFile, ANameAsLongAsTheFileSystemTakesIsSaved) {
  std::string name;
  for (int i = 0; i < 85; ++i) name += "标";
  ASSERT_EQ(name.size(), 255u);
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    const fs::path file = dir_ / name;
    writer.write(file, "first");
    writer.write(file, "second");
    EXPECT_TRUE(writer.holds(file, "second"));
    EXPECT_EQ(Entries(), std::vector<fs::path>{name});
    fs::remove(file);
  }
}

}  // namespace
