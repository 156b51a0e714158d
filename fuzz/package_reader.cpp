// The package reader over any bytes: a file that cannot be read is refused
// with the file error, nothing else.
#include <cstdint>
#include <string>

#include "word/model/error.h"
#include "word/ooxml/docx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    word::ooxml::ReadDocx(std::string(reinterpret_cast<const char*>(data), size), u"fuzz.docx");
  } catch (const word::Error&) {
  }
  return 0;
}
