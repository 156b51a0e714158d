#include "catalogues/ccs.h"

#include "catalogues/catalogue_text.h"

namespace catalogues {

const Catalogue& CcsCatalogue() {
  static const Catalogue catalogue = ParseCatalogue(CcsCatalogueText());
  return catalogue;
}

}  // namespace catalogues
