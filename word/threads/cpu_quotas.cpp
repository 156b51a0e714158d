#include "word/threads/cpu_quotas.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace word::threads {
namespace {

constexpr std::size_t kCgroupBytes = 64 << 10;
constexpr std::size_t kMountinfoBytes = 4 << 20;
constexpr std::size_t kQuotaBytes = 4 << 10;

// The file's text without trailing blanks; nullopt when it is missing or
// longer than `limit`. Read by pieces: the room the limit allows is not
// taken (and filled) at every start.
std::optional<std::string> FileText(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char piece[4096];
  while (text.size() <= limit && in.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, static_cast<std::size_t>(in.gcount()));
  if (text.size() > limit) return std::nullopt;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool Lists(std::string_view commaList, std::string_view item) {
  for (std::string_view part : Split(commaList, ','))
    if (part == item) return true;
  return false;
}

// mountinfo writes a space, tab, newline or backslash in a path as \ and
// three octal digits.
std::string Unescaped(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// One hierarchy: the process's group in it and where it is mounted.
struct Hierarchy {
  std::string group;        // from /proc/self/cgroup ("/a/b")
  std::string root, point;  // the mount's root within the hierarchy and its mount point
  bool found = false;
};

// The process's group in the v1 hierarchy with the cpu controller
// ("4:cpu,cpuacct:/a") and in the v2 one ("0::/a").
void ReadGroups(const std::string& cgroup, Hierarchy& v1, Hierarchy& v2) {
  std::istringstream in(cgroup);
  for (std::string line; std::getline(in, line);) {
    const std::size_t first = line.find(':'), second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (line.compare(0, first, "0") == 0 && controllers.empty())
      v2.group = path;
    else if (Lists(controllers, "cpu"))
      v1.group = path;
  }
}

// The first mount of each hierarchy: "36 25 0:31 ROOT POINT OPTIONS … - TYPE
// SOURCE SUPER-OPTIONS", v1's of type cgroup with cpu among its super options.
void ReadMounts(const std::string& mountinfo, Hierarchy& v1, Hierarchy& v2) {
  std::istringstream in(mountinfo);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string_view> fields = Split(line, ' ');
    std::size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    if (dash + 3 >= fields.size()) continue;
    const std::string_view type = fields[dash + 1], options = fields[dash + 3];
    Hierarchy* h = type == "cgroup2" ? &v2 : type == "cgroup" && Lists(options, "cpu") ? &v1 : nullptr;
    if (!h || h->found) continue;
    h->root = Unescaped(fields[3]);
    h->point = Unescaped(fields[4]);
    h->found = true;
  }
}

// The group's path below the mount point ("" for the mount's own top). A
// group outside the mounted part, or a path that climbs or is not from the
// hierarchy's root, is read at the top.
std::string PathBelowMount(const Hierarchy& h) {
  std::string_view group = h.group;
  const std::string_view root = h.root == "/" ? "" : std::string_view(h.root);
  if (!group.starts_with(root) || (group.size() > root.size() && group[root.size()] != '/')) return "";
  std::string below(group.substr(root.size()));
  while (!below.empty() && below.back() == '/') below.pop_back();
  if (!below.empty() && below.front() != '/') return "";
  for (std::string_view part : Split(below, '/'))
    if (part == "." || part == "..") return "";
  return below;
}

// The quota files of the group and each group above it, up to the mount's top.
template <typename ReadOne>
void ReadUp(const std::string& root, const Hierarchy& h, std::vector<std::string>& quotas, ReadOne readOne) {
  if (!h.found || h.group.empty()) return;  // not mounted, or the process is in none of its groups
  const std::string top = root + (root.ends_with('/') && h.point.starts_with('/') ? h.point.substr(1) : h.point);
  for (std::string below = PathBelowMount(h);;) {
    if (std::optional<std::string> quota = readOne(top + below + "/")) quotas.push_back(*quota);
    if (below.empty()) return;
    below.erase(below.rfind('/'));
  }
}

}  // namespace

std::vector<std::string> ReadCpuQuotas(const std::string& proc, const std::string& root) {
  Hierarchy v1, v2;
  const std::optional<std::string> cgroup = FileText(proc + "/self/cgroup", kCgroupBytes);
  const std::optional<std::string> mountinfo = FileText(proc + "/self/mountinfo", kMountinfoBytes);
  if (!cgroup || !mountinfo) return {};
  ReadGroups(*cgroup, v1, v2);
  ReadMounts(*mountinfo, v1, v2);
  std::vector<std::string> quotas;
  ReadUp(root, v2, quotas, [](const std::string& folder) { return FileText(folder + "cpu.max", kQuotaBytes); });
  ReadUp(root, v1, quotas, [](const std::string& folder) -> std::optional<std::string> {
    const auto quota = FileText(folder + "cpu.cfs_quota_us", kQuotaBytes);
    const auto period = FileText(folder + "cpu.cfs_period_us", kQuotaBytes);
    if (!quota || !period) return std::nullopt;
    return *quota + " " + *period;
  });
  return quotas;
}

}  // namespace word::threads
