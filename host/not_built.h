#pragma once
// Methods of the class whose work is not built yet say so when called, instead
// of doing nothing.
#include "word/model/text.h"

namespace host {

// Raises error 445 naming the method.
[[noreturn]] void NotBuiltYet(word::TextView method);

}  // namespace host
