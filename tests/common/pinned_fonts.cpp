// Every test program lays out pages with the fonts the office suite's
// renderings use (scripts/render-fonts.conf), whatever fonts the machine has:
// the layout measures text with the fonts fontconfig finds, which reads this
// before the first layout.
#include <cstdlib>

namespace {

const bool kPinned = [] {
  ::setenv("FONTCONFIG_FILE", TESMARA_SOURCE_DIR "/scripts/render-fonts.conf", 1);
  return true;
}();

}  // namespace
