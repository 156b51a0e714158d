#include "catalogues/pick_list.h"

#include "word/shell/forms/controls.h"

namespace catalogues {

void AppendFirstLevel(word::ComboBox& combo, const Catalogue& catalogue) {
  for (const CatalogueEntry& entry : catalogue) combo.AddItem(entry.text);
}

void ReplaceWithSecondLevel(word::ComboBox& combo, const Catalogue& catalogue, word::TextView key) {
  // Cleared before the key is looked at: a key that matches nothing empties the box.
  combo.Clear();
  for (const word::Text& item : SecondLevelOf(catalogue, key)) combo.AddItem(item);
}

}  // namespace catalogues
