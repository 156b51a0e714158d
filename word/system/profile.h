#pragma once
// Private-profile files: "[section]" lines and "key=value" lines, UTF-8 on
// disk. Sections and keys match without regard to case; a missing file,
// section or key reads "". The first write creates the file and the section;
// every write replaces the whole file at once, so a failed write leaves the
// old file as it was.
#include <string>

#include "word/model/text.h"

namespace word {

// Raises 5174, naming the file and the reason, when the file exists but
// cannot be read.
Text ReadProfileString(const std::string& file, TextView section, TextView key);
// True when the key stands in the file outside the section (before any
// section, or in another one), where ReadProfileString does not look.
bool ProfileKeyOutsideSection(const std::string& file, TextView section, TextView key);
// Raises 5 for a section or key that a profile line cannot hold, 5153 when
// the file cannot be written.
void WriteProfileString(const std::string& file, TextView section, TextView key, TextView value);

}  // namespace word
