// The CPU quotas the pool is sized by: read in fake trees of /proc and the
// control groups' file systems, for each cgroup version, nested groups, the
// mounts of a container, and files that are missing or damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "word/threads/cpu_quotas.h"

namespace fs = std::filesystem;

namespace {

// A fake root: proc/self/cgroup, proc/self/mountinfo and the files named,
// each path relative to the root.
class FakeRoot {
 public:
  // The pid in the directory name keeps test processes running at once apart; in one process every
  // root shares the path, so the loop's roots must not overlap, and each is cleared first in case
  // an earlier run left files behind.
  explicit FakeRoot(const std::map<std::string, std::string>& files)
      : root_(fs::temp_directory_path() / ("tesmara-cpu-quotas-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const auto& [path, text] : files) {
      fs::create_directories((root_ / path).parent_path());
      // The temporary stream is flushed and closed at the end of the statement, so the file is
      // complete before the reader runs.
      std::ofstream(root_ / path) << text;
    }
  }
  ~FakeRoot() { fs::remove_all(root_); }
  // Mount points named in mountinfo are looked up under root_, so /sys/fs/cgroup becomes
  // root_/sys/fs/cgroup.
  std::vector<std::string> Quotas() const { return word::threads::ReadCpuQuotas((root_ / "proc").string(), root_.string()); }

 private:
  fs::path root_;
};

// Mountinfo lines follow the proc format: mount root in the hierarchy, mount point, then after the
// dash the file system type, source and super options; for v1 the super options name the
// controllers.
const std::string kV1Cpu = "32 31 0:29 / /sys/fs/cgroup/cpu,cpuacct rw,relatime shared:9 - cgroup cgroup rw,cpu,cpuacct\n";
const std::string kV1Cpuset = "34 31 0:31 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n";
const std::string kV2 = "41 31 0:38 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw,nsdelegate\n";

struct QuotaCase {
  const char* what;
  std::map<std::string, std::string> files;
  // Each entry is the quota and the period as the files give them, so -1 and max are kept as text.
  std::vector<std::string> quotas;  // the process's own group first
};

TEST(CpuQuotas, TheProcessOwnGroupAndThoseAboveItAreRead) {
  const QuotaCase cases[] = {
      {"v1: the group nested two deep, not the hierarchy's top",
       {{"proc/self/cgroup", "5:cpuset:/elsewhere\n4:cpu,cpuacct:/jobs/build\n0::/\n"},
        {"proc/self/mountinfo", kV1Cpuset + kV1Cpu},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/jobs/cpu.cfs_quota_us", "300000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/jobs/cpu.cfs_period_us", "100000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/jobs/build/cpu.cfs_quota_us", "150000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/jobs/build/cpu.cfs_period_us", "100000\n"},
        {"sys/fs/cgroup/cpuset/elsewhere/cpu.cfs_quota_us", "100000\n"},
        {"sys/fs/cgroup/cpuset/elsewhere/cpu.cfs_period_us", "100000\n"}},
       {"150000 100000", "300000 100000", "-1 100000"}},
      {"v2: the group and each above it; the top has no cpu.max",
       {{"proc/self/cgroup", "0::/user.slice/job.scope\n"},
        {"proc/self/mountinfo", kV2},
        {"sys/fs/cgroup/user.slice/job.scope/cpu.max", "200000 100000\n"},
        {"sys/fs/cgroup/user.slice/cpu.max", "max 100000\n"}},
       {"200000 100000", "max 100000"}},
      {"both versions, v2 mounted beside v1 and the cpu controller a hierarchy of its own",
       {{"proc/self/cgroup", "2:cpuacct:/a\n1:cpu:/a\n0::/b\n"},
        {"proc/self/mountinfo",
         "32 31 0:29 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n"
         "33 31 0:30 / /sys/fs/cgroup/cpuacct rw - cgroup cgroup rw,cpuacct\n"
         "41 31 0:38 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"},
        {"sys/fs/cgroup/cpu/a/cpu.cfs_quota_us", "400000"},
        {"sys/fs/cgroup/cpu/a/cpu.cfs_period_us", "100000"},
        {"sys/fs/cgroup/unified/b/cpu.max", "300000 100000"},
        {"sys/fs/cgroup/b/cpu.max", "100000 100000"}},
       {"300000 100000", "400000 100000"}},
      {"a container: the mount shows the group's own part of the hierarchy",
       {{"proc/self/cgroup", "3:cpu,cpuacct:/docker/abc/inner\n"},
        {"proc/self/mountinfo",
         "700 690 0:29 /docker/abc /sys/fs/cgroup/cpu,cpuacct ro,nosuid - cgroup cgroup rw,cpu,cpuacct\n"},
        {"sys/fs/cgroup/cpu,cpuacct/inner/cpu.cfs_quota_us", "50000"},
        {"sys/fs/cgroup/cpu,cpuacct/inner/cpu.cfs_period_us", "100000"},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "200000"},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000"}},
       {"50000 100000", "200000 100000"}},
      {"a mount point with a space, written escaped",
       {{"proc/self/cgroup", "0::/g\n"},
        {"proc/self/mountinfo", "41 31 0:38 / /cgroup\\040v2 rw - cgroup2 none rw\n"},
        {"cgroup v2/g/cpu.max", "100000 50000"}},
       {"100000 50000"}},
  };
  // Each FakeRoot is a temporary destroyed at the end of the comparison, which clears its files
  // before the next case.
  for (const QuotaCase& c : cases) EXPECT_EQ(FakeRoot(c.files).Quotas(), c.quotas) << c.what;
}

TEST(CpuQuotas, MissingOrStrayFilesGiveNoQuotaOrOnlyTheTopOne) {
  const std::string v2Top = "sys/fs/cgroup/cpu.max";
  // A case yields nothing when either proc file is missing, no cgroup file system is mounted, a v1
  // quota lacks its period, or no level has quota files.
  const QuotaCase cases[] = {
      {"no /proc/self/cgroup", {{"proc/self/mountinfo", kV2}, {v2Top, "100000 100000"}}, {}},
      {"no mountinfo", {{"proc/self/cgroup", "0::/\n"}, {v2Top, "100000 100000"}}, {}},
      {"no control group file system mounted",
       {{"proc/self/cgroup", "0::/\n"}, {"proc/self/mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"}}, {}},
      {"the quota files missing at every level", {{"proc/self/cgroup", "0::/a/b\n"}, {"proc/self/mountinfo", kV2}}, {}},
      {"v1 with a quota but no period",
       {{"proc/self/cgroup", "4:cpu,cpuacct:/\n"},
        {"proc/self/mountinfo", kV1Cpu},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "100000"}},
       {}},
      {"the process in no group of a mounted hierarchy",
       {{"proc/self/cgroup", "0::/\n"}, {"proc/self/mountinfo", kV1Cpu + kV2},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "100000"},
        {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000"}},
       {}},
      {"a group path that climbs out of the mount is read at its top",
       {{"proc/self/cgroup", "0::/../../../etc\n"}, {"proc/self/mountinfo", kV2}, {v2Top, "100000 100000"},
        {"etc/cpu.max", "300000 100000"}},
       {"100000 100000"}},
      {"a group path not from the hierarchy's root is read at its top",
       {{"proc/self/cgroup", "0::other\n"}, {"proc/self/mountinfo", kV2}, {v2Top, "100000 100000"},
        {"sys/fs/cgroupother/cpu.max", "300000 100000"}},
       {"100000 100000"}},
      {"a group outside the mounted part is read at its top",
       {{"proc/self/cgroup", "0::/other\n"},
        {"proc/self/mountinfo", "41 31 0:38 /mine /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
        {v2Top, "100000 100000"}, {"sys/fs/cgroup/other/cpu.max", "300000 100000"}},
       {"100000 100000"}},
      {"a quota file past its limit",
       {{"proc/self/cgroup", "0::/\n"}, {"proc/self/mountinfo", kV2}, {v2Top, std::string(8192, '1') + " 100000"}},
       {}},
  };
  for (const QuotaCase& c : cases) EXPECT_EQ(FakeRoot(c.files).Quotas(), c.quotas) << c.what;
}

}  // namespace
