#pragma once
// The existence test of a catalogue style and the adding of a missing one.
// Names compare exactly: letter case, character width and spaces all count.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace styles {

// True when the active document has no style of exactly this local name.
// Changes nothing.
bool StyleMissing(word::Application& app, word::TextView name);

// Adds a paragraph style of that name to the active document when it has none;
// an existing style is left as it is.
void EnsureStyle(word::Application& app, word::TextView name);

}  // namespace styles
