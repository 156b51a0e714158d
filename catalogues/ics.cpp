#include "catalogues/ics.h"

#include "catalogues/catalogue_text.h"
#include "catalogues/pick_list.h"

namespace catalogues {

const Catalogue& IcsCatalogue() {
  static const Catalogue catalogue = ParseCatalogue(IcsCatalogueText());
  return catalogue;
}

void FillIcsFields(word::ComboBox& combo) { AppendFirstLevel(combo, IcsCatalogue()); }

void FillIcsGroups(word::ComboBox& combo, word::TextView fieldCode) {
  ReplaceWithSecondLevel(combo, IcsCatalogue(), fieldCode);
}

}  // namespace catalogues
