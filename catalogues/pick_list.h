#pragma once
// Filling a combo box from a catalogue. The box is used only through AddItem
// and Clear; its selection and text are left to the caller.
#include "catalogues/catalogue.h"

namespace word {
class ComboBox;
}

namespace catalogues {

// Appends every first-level item behind what the box already holds.
void AppendFirstLevel(word::ComboBox& combo, const Catalogue& catalogue);

// Clears the box, then appends the second-level items of the entry whose key
// equals `key` exactly; any other key leaves the box empty.
void ReplaceWithSecondLevel(word::ComboBox& combo, const Catalogue& catalogue, word::TextView key);

}  // namespace catalogues
