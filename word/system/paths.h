#pragma once
// Paths as the procedures write them ("C:\dir\file" style, "\" between parts)
// turned into paths of this machine.
#include <string>

#include "word/model/text.h"

namespace word {

// UTF-8, with every "\" turned into "/".
std::string NativePath(TextView path);

}  // namespace word
