#pragma once
// The catalogue data files, compiled in verbatim (generated at configure time
// from catalogues/data/*.txt).
#include <string_view>

namespace catalogues {

std::u8string_view CcsCatalogueText();
std::u8string_view IcsCatalogueText();

}  // namespace catalogues
