#pragma once
// The Chinese Standard Classification (CCS): 24 first-level classes, keyed by
// their letter, each with its second-level classes ("A01 技术管理").
#include "catalogues/catalogue.h"

namespace word {
class ComboBox;
}

namespace catalogues {

const Catalogue& CcsCatalogue();

// Appends the 24 classes, "A 综合" to "Z 环境保护", behind what the box holds.
void FillCcsMajorClasses(word::ComboBox& combo);

// Clears the box, then appends the second-level classes of the class whose
// letter equals `letter` exactly (one upper-case letter; nothing is trimmed).
void FillCcsSubclasses(word::ComboBox& combo, word::TextView letter);

}  // namespace catalogues
