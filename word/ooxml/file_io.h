#pragma once
// Whole-file reads and atomic replacement on disk.
#include <cstdint>
#include <filesystem>
#include <string>

#include "word/model/text.h"

namespace word::ooxml {

// The file's bytes. Raises err::kFileError (labelled with `label`) when it is
// missing, not a regular file, unreadable or longer than max_bytes.
std::string ReadWholeFile(const std::filesystem::path& path, const Text& label,
                          std::uint64_t max_bytes);

// Replaces the file `path` names (the file a link there points to) with the
// bytes, as word::ReplaceFile does (see word/system/replace_file.h): a failure
// at any point leaves an earlier file whole. A read-only target is refused.
// Raises err::kSaveFailed (labelled with `label`).
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         const Text& label);

}  // namespace word::ooxml
