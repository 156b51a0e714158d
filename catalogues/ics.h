#pragma once
// The International Classification for Standards (ICS): 40 fields, keyed by
// their two-digit code, each with its groups and sub-groups in one list.
#include "catalogues/catalogue.h"

namespace catalogues {

const Catalogue& IcsCatalogue();

}  // namespace catalogues
