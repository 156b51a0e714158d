#pragma once
// The archive under a word-processing package: reading entries within limits,
// and building a new archive in memory. Part names are given without the
// leading '/' and match without regard to ASCII letter case.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word/model/text.h"
#include "word/ooxml/bytes.h"
#include "word/ooxml/limits.h"

namespace word::ooxml {

// What a part is read for: parsed as XML, or carried as its bytes to the
// next save (counted against a limit of its own, with no tree to parse).
enum class PartUse { Xml, Carried };

class PackageReader {
 public:
  // `label` names the file in error descriptions. Raises err::kFileError when
  // the bytes are no archive, the archive is damaged, has too many entries or
  // an entry whose name points outside it.
  PackageReader(std::string bytes, Text label, PackageLimits limits = kLimits);
  ~PackageReader();
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  bool Has(std::string_view part) const;
  // The part's bytes; raises when it is missing, damaged, or when it and the
  // tree parsed from it would pass what the XML read so far leaves.
  Bytes Read(std::string_view part, PartUse use = PartUse::Xml);
  const Text& Label() const { return label_; }
  const PackageLimits& Limits() const { return limits_; }

 private:
  struct Archive;
  std::string bytes_;
  Text label_;
  PackageLimits limits_;
  std::unique_ptr<Archive> archive_;
  std::unordered_map<std::string, std::uint64_t> index_;  // lower-case name -> entry
  std::uint64_t total_read_ = 0;
  std::uint64_t total_carried_ = 0;
};

struct PackagePart {
  std::string name;
  std::string bytes;
  bool carried = false;  // carried as read (a picture …), not XML the writer made
};

struct DeflatedPart;

// The archive bytes of the parts, in the order given. Raises err::kSaveFailed
// (labelled with `label`) when the archive cannot be built.
std::string BuildPackage(const std::vector<PackagePart>& parts, const Text& label);
// The same of parts deflated already: names[i] is deflated[i].
std::string BuildPackage(const std::vector<std::string>& names, const std::vector<DeflatedPart>& deflated,
                         const Text& label);

// True when the name can stand in an archive of ours: relative, '/'-separated,
// no empty, "." or ".." segment, no backslash or drive.
bool IsSafePartName(std::string_view name);

// ASCII lower case, for matching part names.
std::string LowerAscii(std::string_view s);

}  // namespace word::ooxml
