#pragma once
// The Chinese Standard Classification (CCS): 24 first-level classes, keyed by
// their letter, each with its second-level classes ("A01 技术管理").
#include "catalogues/catalogue.h"

namespace catalogues {

const Catalogue& CcsCatalogue();

}  // namespace catalogues
