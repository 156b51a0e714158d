#pragma once
// The word processor's built-in commands that command-bar controls run by
// their ids: superscript and subscript (cb::kSuperscript, cb::kSubscript)
// and the formula (cb::kEquationEditor), each on the active document's
// selection as the word processor's own command. What the layer cannot carry
// out (another id, no document, a selection the command does not suit) is
// said in a message box: a click never passes in silence.
#include "word/model/text.h"

namespace word {

class Platform;

void RunBuiltInCommand(Platform& platform, int id, const Text& caption);

}  // namespace word
