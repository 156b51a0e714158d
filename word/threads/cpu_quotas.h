#pragma once
// The CPU quotas of this process's own control group and of each group above
// it, in the cpu controller's v1 hierarchy and in the v2 one: the group is
// found in /proc/self/cgroup, the hierarchy's mount point in
// /proc/self/mountinfo, and the quota files under that mount point joined
// with the group's path.
#include <string>
#include <vector>

namespace word::threads {

// Each quota as "quota period": v2's cpu.max as it reads ("max 100000",
// "50000 100000") and v1's cpu.cfs_quota_us and cpu.cfs_period_us joined
// ("-1 100000"), from the process's own group up to the hierarchy's top.
// `proc` is the folder holding self/cgroup and self/mountinfo ("/proc"),
// `root` the folder the mount points are read under ("/"); a file that is
// missing or past its limit (cgroup 64 KiB, mountinfo 4 MiB, a quota file
// 4 KiB) gives no quota.
std::vector<std::string> ReadCpuQuotas(const std::string& proc, const std::string& root);

}  // namespace word::threads
