#pragma once
// A package protected by an open password: the archive encrypted as Office
// Open XML agile encryption (AES in CBC mode with a key derived from the
// password by a salted, iterated SHA-512, 4096-byte segments, and an HMAC over
// the whole encrypted stream), stored with its description in a compound file.
#include <cstdint>
#include <string>
#include <string_view>

#include "word/model/text.h"

namespace word::ooxml {

// The password hash rounds packages are written with.
inline constexpr std::uint32_t kWrittenSpinCount = 100000;

// The file's bytes for the package's archive bytes. Raises err::kSaveFailed
// (labelled with `label`) when the file cannot be built. Fewer hash rounds
// than written serve only inputs for tests that must decrypt quickly.
std::string EncryptPackage(std::string_view package, const Text& password, const Text& label,
                           std::uint32_t spinCount = kWrittenSpinCount);

// True when the file is a compound file: an encrypted package, or a document of
// the older binary kind (which DecryptPackage refuses).
bool IsEncryptedPackage(std::string_view file);

// The archive bytes inside an encrypted package. Raises err::kBadPassword
// naming the file when the password (perhaps "") does not open it, and
// err::kFileError when the file is damaged, fails its integrity check, is
// encrypted in a way not read here, or its package would pass max_package_bytes.
std::string DecryptPackage(std::string_view file, const Text& password, const Text& label,
                           std::uint64_t max_package_bytes);

}  // namespace word::ooxml
