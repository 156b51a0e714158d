#pragma once
// The document grid of a section: lines per page and characters per line as
// the format's pitches, and back.
#include <pugixml.hpp>

#include "word/model/model_data.h"
#include "word/ooxml/schema_order.h"

namespace word::ooxml {

// Appends w:docGrid to a section's properties. fontSize is the size of the
// Normal style, which the character pitch is counted from.
void WriteDocGrid(PropsXml& sectPr, const model::PageSetupData& ps, float fontSize);

// Reads w:docGrid into the page setup (its size and margins read already).
void ReadDocGrid(pugi::xml_node grid, model::PageSetupData& ps, float fontSize);

}  // namespace word::ooxml
