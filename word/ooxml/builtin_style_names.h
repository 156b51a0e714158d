#pragma once
// The built-in styles under the names the format gives them ("heading 1") and
// their local names in this layer ("标题 1"), so that other word processors
// recognise a saved document's headings, captions, contents and notes.
#include <string_view>

#include "word/model/text.h"

namespace word::ooxml {

// The format's name of a local built-in name; empty when it has none.
std::string_view FormatStyleName(TextView local);
// The local name of a format name (matched without regard to ASCII case); the
// name itself when the table does not hold it.
Text LocalStyleName(const Text& formatName);

}  // namespace word::ooxml
