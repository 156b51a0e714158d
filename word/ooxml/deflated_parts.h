#pragma once
// The parts of a package being written, deflated before they go into the
// archive: the library that writes the archive takes the deflated bytes as
// they are. A large part is deflated in pieces on several threads at once,
// each piece primed with the end of the one before, so the result is one
// deflate stream compressed nearly as tightly as in one go.
#include <zip.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace word::ooxml {

struct DeflatedPart {
  std::string data;            // raw deflate stream
  std::uint64_t size = 0;      // bytes before deflating
  std::uint32_t crc = 0;       // CRC-32 of those bytes
};

// Deflates each of the inputs; false when memory or the compressor failed.
bool DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out);

// An archive source that hands the part's deflated bytes to the archive as
// they are, declaring their method, sizes and checksum; nullptr on failure.
// The part must outlive the archive's closing.
zip_source_t* DeflatedSource(zip_t* zip, const DeflatedPart& part);

}  // namespace word::ooxml
