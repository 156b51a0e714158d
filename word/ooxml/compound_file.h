#pragma once
// The compound file (the older structured-storage container) that carries an
// encrypted package: building one in memory and reading its streams, through
// libgsf.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word/model/text.h"

namespace word::ooxml {

struct CompoundStream {
  std::string path;   // storages and the stream's name, '/'-separated
  std::string bytes;
};

// The file's bytes, streams in the order given. Raises err::kSaveFailed
// (labelled with `label`) when it cannot be built.
std::string BuildCompoundFile(const std::vector<CompoundStream>& streams, const Text& label);

// True when the bytes start with the compound file's signature.
bool IsCompoundFile(std::string_view bytes);

class CompoundFileReader {
 public:
  // Raises err::kFileError (labelled with `label`) when the bytes are no
  // readable compound file. The bytes must outlive the reader.
  CompoundFileReader(std::string_view bytes, Text label);
  ~CompoundFileReader();
  CompoundFileReader(const CompoundFileReader&) = delete;
  CompoundFileReader& operator=(const CompoundFileReader&) = delete;

  // A stream of the root storage; nullopt when there is none. Raises
  // err::kFileError when it is longer than max_bytes or cannot be read.
  std::optional<std::string> Read(const char* name, std::uint64_t max_bytes);
  bool Has(const char* name) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  Text label_;
};

}  // namespace word::ooxml
