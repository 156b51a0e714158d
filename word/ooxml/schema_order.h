#pragma once
// The format fixes the order of the children of property elements; readers of
// other word processors refuse a part that breaks it. The writer appends
// children in any order and sorts them once at the end.
#include <pugixml.hpp>

namespace word::ooxml {

enum class PropsKind { Run, Paragraph, Section, Table, Row, Cell };

// Sorts the children of a property element (stable; names the table does not
// know go last).
void SortProps(pugi::xml_node props, PropsKind kind);

}  // namespace word::ooxml
