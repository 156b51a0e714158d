// The session parser over any text: a script is parsed or refused with a
// session error naming a line, nothing else.
#include <cstdint>
#include <string>

#include "tesmara/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    tesmara::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.session");
  } catch (const tesmara::SessionError&) {
  }
  return 0;
}
