#pragma once
// A field's code as a file holds it. A switch that follows a word directly
// ("\* ALPHABETIC\c") is written with a blank in front: the office suite
// otherwise takes the word and the switch for one unknown format (switches
// that follow switches, "\h\r", it reads). A code read is given the blank
// too, so that what is read is what a save writes back.
#include "word/model/text.h"

namespace word::ooxml {

// The code with that blank in front of each such switch; the fields nested in
// it (model::kFieldBegin …) are spaced alike, their results left as they are.
Text SpacedFieldCode(const Text& code);

}  // namespace word::ooxml
