#pragma once
// The parts of a package being written, deflated before they go into the
// archive: the library that writes the archive takes the deflated bytes as
// they are, and the larger parts are deflated at once on threads of their own.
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

// Deflates each of the inputs (in parallel where they are large); false when
// memory ran out.
bool DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out);

// An archive source that hands the part's deflated bytes to the archive as
// they are, declaring their method, sizes and checksum; nullptr on failure.
// The part must outlive the archive's closing.
zip_source_t* DeflatedSource(zip_t* zip, const DeflatedPart& part);

}  // namespace word::ooxml
