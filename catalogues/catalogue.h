#pragma once
// A two-level pick-list catalogue: first-level items, each with the ordered
// list of second-level items shown when it is chosen. The texts are the
// system's vocabulary (documents store them), so they are kept exactly.
#include <span>
#include <vector>

#include "word/model/text.h"

namespace catalogues {

struct CatalogueEntry {
  word::Text key;                  // the code before the first blank: "A", "01"
  word::Text text;                 // the first-level item as listed
  std::vector<word::Text> items;   // the second-level items, in list order
};

using Catalogue = std::vector<CatalogueEntry>;

// Reads the data-file form: one double-quoted item per line, an indented item
// belonging to the unindented item above it; lines beginning with '#' and
// empty lines are skipped. Throws std::invalid_argument naming the line when
// the text is not in that form.
Catalogue ParseCatalogue(std::u8string_view source);

// The second-level items of the entry whose key equals `key` exactly (no
// trimming, case-sensitive); empty when no key does.
std::span<const word::Text> SecondLevelOf(const Catalogue& catalogue, word::TextView key);

}  // namespace catalogues
