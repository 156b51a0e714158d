#include "word/system/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "word/model/error.h"
#include "word/system/replace_file.h"
#include "word/system/system_errors.h"

namespace word {

namespace {

struct ProfileFile {
  std::vector<std::string> lines;
  bool crlf = false;
  bool bom = false;
};

[[noreturn]] void Unreadable(const std::string& file, const Text& reason) {
  Raise(err::kFileError, u"无法读取设置文件“" + FromUtf8(file) + u"”：" + reason);
}

// False when the file does not exist; raises, naming the file and the
// reason, when it exists but cannot be read (a folder, no permission …).
bool Load(const std::string& file, ProfileFile& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) return false;
  if (fd < 0) Unreadable(file, SystemErrorText(errno));
  std::string data;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  int error = 0;
  if (regular) {
    char chunk[8192];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      data.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!regular) Unreadable(file, u"它不是普通文件。");
  if (error) Unreadable(file, SystemErrorText(error));
  if (data.rfind("\xEF\xBB\xBF", 0) == 0) {
    out.bom = true;
    data.erase(0, 3);
  }
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    std::string line = data.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      out.crlf = true;
    }
    out.lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

std::string TrimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The section's name when the line opens one.
bool SectionOf(const std::string& line, std::string& name) {
  std::string t = TrimBlanks(line);
  if (t.size() < 2 || t.front() != '[') return false;
  std::size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = TrimBlanks(t.substr(1, close - 1));
  return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  std::string t = TrimBlanks(line);
  if (t.empty() || t[0] == ';') return false;
  key = TrimBlanks(line.substr(0, eq));
  value = TrimBlanks(line.substr(eq + 1));
  return true;
}

bool Same(const std::string& a, TextView b) { return EqualsNoCase(FromUtf8(a), b); }

// Line indexes [first, last) of the section's body; first = npos when absent.
void FindSection(const ProfileFile& f, TextView section, std::size_t& header, std::size_t& end) {
  header = std::string::npos;
  end = f.lines.size();
  std::string name;
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    if (!SectionOf(f.lines[i], name)) continue;
    if (header != std::string::npos) {
      end = i;
      return;
    }
    if (Same(name, section)) header = i;
  }
}

bool Holds(TextView s, std::initializer_list<char16_t> bad) {
  for (char16_t c : s) {
    for (char16_t b : bad) {
      if (c == b) return true;
    }
  }
  return false;
}

}  // namespace

Text ReadProfileString(const std::string& file, TextView section, TextView key) {
  ProfileFile f;
  if (!Load(file, f)) return {};
  std::size_t header = 0, end = 0;
  FindSection(f, section, header, end);
  if (header == std::string::npos) return {};
  std::string k, v;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (KeyOf(f.lines[i], k, v) && Same(k, key)) return FromUtf8(v);
  }
  return {};
}

bool ProfileKeyOutsideSection(const std::string& file, TextView section, TextView key) {
  ProfileFile f;
  if (!Load(file, f)) return false;
  std::size_t header = 0, end = 0;
  FindSection(f, section, header, end);
  std::string k, v, name;
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    if (header != std::string::npos && i > header && i < end) continue;
    if (!SectionOf(f.lines[i], name) && KeyOf(f.lines[i], k, v) && Same(k, key)) return true;
  }
  return false;
}

void WriteProfileString(const std::string& file, TextView section, TextView key, TextView value) {
  if (IsBlank(section) || IsBlank(key) || Holds(section, {u'[', u']', u'\r', u'\n'}) ||
      Holds(key, {u'=', u'\r', u'\n', u'['}) || Holds(value, {u'\r', u'\n'})) {
    Raise(err::kInvalidArgument);
  }
  ProfileFile f;
  Load(file, f);
  std::string line = ToUtf8(key) + "=" + ToUtf8(value);
  std::size_t header = 0, end = 0;
  FindSection(f, section, header, end);
  if (header == std::string::npos) {
    if (!f.lines.empty() && !TrimBlanks(f.lines.back()).empty()) f.lines.push_back("");
    f.lines.push_back("[" + ToUtf8(section) + "]");
    f.lines.push_back(line);
  } else {
    std::string k, v;
    bool replaced = false;
    for (std::size_t i = header + 1; i < end && !replaced; ++i) {
      if (KeyOf(f.lines[i], k, v) && Same(k, key)) {
        f.lines[i] = k + "=" + ToUtf8(value);
        replaced = true;
      }
    }
    if (!replaced) {
      // After the section's last non-empty line.
      std::size_t at = end;
      while (at > header + 1 && TrimBlanks(f.lines[at - 1]).empty()) --at;
      f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    }
  }
  std::string eol = f.crlf ? "\r\n" : "\n";
  std::string data = f.bom ? "\xEF\xBB\xBF" : "";
  for (const auto& l : f.lines) data += l + eol;
  try {
    ReplaceFile(file, data);
  } catch (const Error& e) {
    Raise(err::kSaveFailed, u"无法写入设置文件“" + FromUtf8(file) + u"”：" + e.Description());
  }
}

}  // namespace word
