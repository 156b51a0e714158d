#pragma once
// The elements whose content the reader takes in their place (content
// controls, custom XML, insertions, hyperlinks …), and the choice of an
// alternate block: one table for the reader and for what walks the same
// content ahead of it.
#include <pugixml.hpp>

namespace word::ooxml {

// What a wrapper around paragraphs, tables, rows or cells holds in their
// place (a content control's content, the element itself for the others);
// empty for any other element.
pugi::xml_node BlockContent(pugi::xml_node n);

// The same for the wrappers around runs (hyperlinks, simple fields …).
pugi::xml_node InlineContent(pugi::xml_node n);

// The choice of an alternate block this layer understands, else its fallback.
pugi::xml_node ChosenContent(pugi::xml_node alternateContent);

// Calls f on each child of parent, looking through the block wrappers around
// them: the rows of a table, the cells of a row.
template <typename F>
void ForEachThroughWrappers(pugi::xml_node parent, const F& f) {
  for (pugi::xml_node n : parent.children()) {
    if (pugi::xml_node inside = BlockContent(n)) {
      ForEachThroughWrappers(inside, f);
    } else {
      f(n);
    }
  }
}

}  // namespace word::ooxml
