#pragma once
// The operating system's error numbers as the messages say them: in Chinese
// for the common causes, never the C library's English text.
#include "word/model/text.h"

namespace word {

// The reason for `error` (an errno value), a sentence ending in "。".
Text SystemErrorText(int error);

}  // namespace word
