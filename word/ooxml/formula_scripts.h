#pragma once
// Raised and lowered text inside a formula, which the formula markup writes
// as its own superscript and subscript (m:sSup, m:sSub: a base and the
// raised or lowered argument) rather than as a run property, which readers
// of formulas ignore.
#include <cstddef>
#include <string_view>

#include "word/model/font_props.h"

namespace word::ooxml {

enum class Script : unsigned char { None, Super, Sub };

// What a run of this format is inside a formula (superscript over subscript,
// as the run property says it).
Script ScriptOf(const FontProps& f);

// The script's element and its argument's ("m:sSup", "m:sup").
std::string_view ScriptElement(Script s);
std::string_view ScriptArgument(Script s);

// Where the base of a script written right behind `text` begins: a closing
// bracket's group with its opening one, else the letters and digits at its
// end (none: the script stands on an empty base).
std::size_t BaseStart(std::u16string_view text);

}  // namespace word::ooxml
