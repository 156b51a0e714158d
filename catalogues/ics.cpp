#include "catalogues/ics.h"

#include "catalogues/catalogue_text.h"

namespace catalogues {

const Catalogue& IcsCatalogue() {
  static const Catalogue catalogue = ParseCatalogue(IcsCatalogueText());
  return catalogue;
}

}  // namespace catalogues
