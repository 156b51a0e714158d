#include "word/platform.h"

namespace word {

Platform::Platform(Application& app) : app_(app) {}
Platform::~Platform() = default;

}  // namespace word
