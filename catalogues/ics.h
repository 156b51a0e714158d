#pragma once
// The International Classification for Standards (ICS): 40 fields, keyed by
// their two-digit code, each with its groups and sub-groups in one list.
#include "catalogues/catalogue.h"

namespace word {
class ComboBox;
}

namespace catalogues {

const Catalogue& IcsCatalogue();

// Appends the 40 fields, "01 综合、术语学、标准化、文献" to "97 服务业、文娱、体育",
// behind what the box holds.
void FillIcsFields(word::ComboBox& combo);

// Clears the box, then appends the groups and sub-groups of the field whose
// two-digit code equals `fieldCode` exactly (nothing is trimmed or converted).
void FillIcsGroups(word::ComboBox& combo, word::TextView fieldCode);

}  // namespace catalogues
