#include "word/ooxml/package.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <unordered_set>

#include "word/ooxml/deflated_parts.h"
#include "word/ooxml/errors.h"

namespace word::ooxml {

struct PackageReader::Archive {
  zip_t* zip = nullptr;
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsSafePartName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return false;
  }
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    std::string_view segment = name.substr(start, slash - start);
    // A trailing '/' marks a folder entry; any other empty segment is refused.
    if (segment.empty() && slash != name.size()) return false;
    if (segment == "." || segment == "..") return false;
    start = slash + 1;
  }
  return true;
}

namespace {

Text Quoted(std::string_view name) { return u"“" + FromUtf8(name) + u"”"; }

// The entry inflated in one go, into `out`, when it is deflated, not
// encrypted, and the directory gives its sizes and checksum with fewer than
// `room` bytes inflated and no more compressed bytes than the archive's
// `archiveBytes`: true when the data inflates to exactly that size and
// checksum. Anything else (nothing read) is left to the archive library to
// read as it comes, with its own errors.
bool InflateWhole(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat, std::uint64_t room,
                  std::uint64_t archiveBytes, Bytes& out) {
  constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                                   ZIP_STAT_ENCRYPTION_METHOD;
  if ((stat.valid & kNeeded) != kNeeded || stat.comp_method != ZIP_CM_DEFLATE ||
      stat.encryption_method != ZIP_EM_NONE || stat.size >= room || stat.comp_size > archiveBytes) {
    return false;
  }
  zip_file_t* raw = zip_fopen_index(zip, index, ZIP_FL_COMPRESSED);
  if (!raw) return false;
  struct Closer {
    zip_file_t* f;
    ~Closer() { zip_fclose(f); }
  } closer{raw};
  Bytes deflated(static_cast<std::size_t>(stat.comp_size));
  std::size_t got = 0;
  while (got < deflated.size()) {
    const zip_int64_t n = zip_fread(raw, deflated.data() + got, deflated.size() - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return false;
  out = Bytes(static_cast<std::size_t>(stat.size));
  std::size_t size = 0;
  const libdeflate_result result =
      libdeflate_deflate_decompress(inflater, deflated.data(), deflated.size(), out.data(), out.size(), &size);
  libdeflate_free_decompressor(inflater);
  if (result == LIBDEFLATE_SUCCESS && size == stat.size && libdeflate_crc32(0, out.data(), size) == stat.crc) return true;
  out = Bytes();
  return false;
}

}  // namespace

PackageReader::PackageReader(std::string bytes, Text label, PackageLimits limits)
    : bytes_(std::move(bytes)), label_(std::move(label)), limits_(limits),
      archive_(std::make_unique<Archive>()) {
  if (bytes_.size() > limits_.max_file_bytes) RaiseUnreadable(label_, FileTooLarge());
  // libzip takes an empty buffer for an empty archive; an empty file is no package.
  if (bytes_.empty()) RaiseUnreadable(label_, reason::kNotPackage);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    RaiseUnreadable(label_, reason::kDamaged);
  }
  archive_->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive_->zip) {
    zip_source_free(source);
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (code == ZIP_ER_MEMORY) RaiseUnreadable(label_, reason::kOutOfMemory);
    const bool zip_like = bytes_.size() >= 4 && bytes_.compare(0, 2, "PK") == 0;
    RaiseUnreadable(label_,
                    code == ZIP_ER_NOZIP || !zip_like ? reason::kNotPackage : reason::kDamaged);
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
  if (count < 0) RaiseUnreadable(label_, reason::kDamaged);
  if (static_cast<std::uint64_t>(count) > limits_.max_entries) {
    RaiseUnreadable(label_, reason::kTooManyEntries);
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!raw) RaiseUnreadable(label_, reason::kDamaged);
    std::string_view name(raw);
    if (!IsSafePartName(name)) {
      RaiseUnreadable(label_, u"文档包中的条目" + Quoted(name) + u"指向包外。");
    }
    if (name.back() == '/') continue;  // folder entry
    if (!index_.emplace(LowerAscii(name), static_cast<std::uint64_t>(i)).second) {
      RaiseUnreadable(label_, u"文档包中的条目" + Quoted(name) + u"重复出现。");
    }
  }
}

PackageReader::~PackageReader() = default;

bool PackageReader::Has(std::string_view part) const {
  return index_.count(LowerAscii(part)) != 0;
}

Bytes PackageReader::Read(std::string_view part, PartUse use) {
  auto found = index_.find(LowerAscii(part));
  if (found == index_.end()) {
    RaiseUnreadable(label_, u"文档包中缺少部件" + Quoted(part) + u"。");
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_->zip, found->second, 0, &stat) != 0) {
    RaiseUnreadable(label_, reason::kDamaged);
  }
  const std::uint64_t compressed =
      (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : bytes_.size();
  // Inflated straight into the part's bytes, and never more than one byte past
  // what the XML read so far leaves. The directory's size only guides the
  // first allocation (one byte over, for the read that finds the end), within
  // what the compression ratio allows: the limits are checked on what
  // inflating gives.
  const bool xml = use == PartUse::Xml;
  std::uint64_t& total = xml ? total_read_ : total_carried_;
  const std::uint64_t limit = xml ? limits_.max_xml_bytes : limits_.max_carried_bytes;
  const std::uint64_t most = limit - total + 1;
  const std::uint64_t ratioMost = (compressed + 1) * limits_.max_ratio + limits_.ratio_floor + 1;
  Bytes out;
  std::size_t had = 0;
  auto count = [&](std::size_t got) {
    had += got;
    total += got;
    if (total > limit) RaiseUnreadable(label_, xml ? TooMuchXml() : TooMuchCarried());
    if (had > limits_.ratio_floor && had / (compressed + 1) > limits_.max_ratio) {
      RaiseUnreadable(label_, TooDense());
    }
  };
  if (InflateWhole(archive_->zip, found->second, stat, std::min(most, ratioMost), bytes_.size(), out)) {
    count(out.size());
  } else {
    zip_file_t* file = zip_fopen_index(archive_->zip, found->second, 0);
    if (!file) {
      const int code = zip_error_code_zip(zip_get_error(archive_->zip));
      const bool locked = code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD ||
                          code == ZIP_ER_ENCRNOTSUPP;
      if (code == ZIP_ER_MEMORY) RaiseUnreadable(label_, reason::kOutOfMemory);
      RaiseUnreadable(label_, locked ? reason::kEncrypted : reason::kDamaged);
    }
    struct Closer {
      zip_file_t* f;
      ~Closer() { zip_fclose(f); }
    } closer{file};
    constexpr std::uint64_t kFirst = 1 << 20;
    if (stat.valid & ZIP_STAT_SIZE) out = Bytes(static_cast<std::size_t>(std::min({stat.size + 1, most, ratioMost})));
    for (;;) {
      // `had` stays below `most`: a part past its limit is refused.
      if (out.size() == had)
        out.Resize(static_cast<std::size_t>(std::min(std::max<std::uint64_t>(2 * had, kFirst), most)), had);
      const zip_int64_t got = zip_fread(file, out.data() + had, out.size() - had);
      if (got < 0) {  // also a checksum mismatch
        const bool memory = zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_MEMORY;
        RaiseUnreadable(label_, memory ? reason::kOutOfMemory : reason::kDamaged);
      }
      if (got == 0) break;
      count(static_cast<std::size_t>(got));
    }
    out.Shrink(had);
  }
  // The tree parsed from the part counts too; its bytes are counted already.
  if (!xml) return out;
  total_read_ += XmlTreeBytes(out) - had;
  if (total_read_ > limits_.max_xml_bytes) RaiseUnreadable(label_, TooMuchXml());
  return out;
}

std::string BuildPackage(const std::vector<PackagePart>& parts, const Text& label) {
  std::vector<std::string_view> inputs;
  std::vector<std::string> names;
  for (const PackagePart& part : parts) {
    inputs.push_back(part.bytes);
    names.push_back(part.name);
  }
  std::vector<DeflatedPart> deflated;
  if (const DeflateStatus status = DeflateParts(inputs, deflated); !status.Ok())
    RaiseUnsavable(label, DeflateFailure(status, names[status.part]));
  return BuildPackage(names, deflated, label);
}

std::string BuildPackage(const std::vector<std::string>& names, const std::vector<DeflatedPart>& deflated,
                         const Text& label) {
  // Names match without regard to case: two of one name would make a package
  // no reader takes (or one entry would take the other's place).
  std::unordered_set<std::string> distinct;
  for (const std::string& name : names) {
    if (!distinct.insert(LowerAscii(name)).second) RaiseUnsavable(label, u"文档包中的条目" + Quoted(name) + u"重复出现。");
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_error_fini(&error);
  if (!sink) RaiseUnsavable(label, u"内存不足。");
  zip_source_keep(sink);  // read the finished archive back after zip_close
  struct SinkRelease {
    zip_source_t* s;
    ~SinkRelease() { zip_source_free(s); }
  } release{sink};

  zip_error_init(&error);
  zip_t* zip = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!zip) RaiseUnsavable(label, u"无法建立文档包。");
  for (std::size_t i = 0; i < names.size(); ++i) {
    zip_source_t* data = DeflatedSource(zip, deflated[i]);
    if (!data) {
      zip_discard(zip);
      RaiseUnsavable(label, u"无法建立文档包。");
    }
    const zip_int64_t index =
        zip_file_add(zip, names[i].c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(data);
      zip_discard(zip);
      RaiseUnsavable(label, u"无法建立文档包。");
    }
    // A fixed time keeps saves of the same document byte for byte equal.
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 978307200, 0);
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    RaiseUnsavable(label, u"无法建立文档包。");
  }

  std::string out;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(sink, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      zip_source_open(sink) != 0) {
    RaiseUnsavable(label, u"无法建立文档包。");
  }
  // Read by pieces into room taken beforehand, which is not zero-filled.
  out.reserve(static_cast<std::size_t>(stat.size));
  char piece[64 << 10];
  zip_int64_t got = 0;
  while ((got = zip_source_read(sink, piece, sizeof piece)) > 0) out.append(piece, static_cast<std::size_t>(got));
  zip_source_close(sink);
  if (got < 0 || out.size() != stat.size) RaiseUnsavable(label, u"无法建立文档包。");
  return out;
}

}  // namespace word::ooxml
