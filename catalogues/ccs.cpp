#include "catalogues/ccs.h"

#include "catalogues/catalogue_text.h"
#include "catalogues/pick_list.h"

namespace catalogues {

const Catalogue& CcsCatalogue() {
  static const Catalogue catalogue = ParseCatalogue(CcsCatalogueText());
  return catalogue;
}

void FillCcsMajorClasses(word::ComboBox& combo) { AppendFirstLevel(combo, CcsCatalogue()); }

void FillCcsSubclasses(word::ComboBox& combo, word::TextView letter) {
  ReplaceWithSecondLevel(combo, CcsCatalogue(), letter);
}

}  // namespace catalogues
