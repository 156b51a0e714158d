#include "word/system/paths.h"

namespace word {

std::string NativePath(TextView path) {
  Text p(path);
  for (char16_t& c : p) {
    if (c == u'\\') c = u'/';
  }
  return ToUtf8(p);
}

}  // namespace word
