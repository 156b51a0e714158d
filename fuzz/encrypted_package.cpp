// Encrypted packages over any bytes: the compound file, the description of
// the encryption, the key and integrity data, the decryption with the seeds'
// password and the package inside. A file that cannot be read is refused with
// the file error or the password error, nothing else.
#include <cstdint>
#include <string>

#include "fuzz/encrypted_package.h"
#include "word/model/error.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/encrypted_package.h"
#include "word/ooxml/limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace word::ooxml;
  try {
    std::string package = DecryptPackage(std::string_view(reinterpret_cast<const char*>(data), size),
                                         fuzz::kEncryptedPassword, u"fuzz.docx", kLimits.max_file_bytes);
    ReadDocx(std::move(package), u"fuzz.docx");
  } catch (const word::Error&) {
  }
  return 0;
}
