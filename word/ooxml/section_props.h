#pragma once
// A section's page setup and page numbers to its properties (w:sectPr), the
// children other than its header and footer references.
#include "word/model/model_data.h"
#include "word/ooxml/schema_order.h"

namespace word::ooxml {

// Adds what the model says of a section's page setup and page numbers; the
// document grid's pitches follow the body text's font size.
void WriteOwnSectionProps(PropsXml& sectPr, const model::PageSetupData& ps, const model::PageNumberSettings& pn,
                          float gridFontSize);

// The same, with what a file held of them (SectionData::kept) written back
// as read where the model still says what it read.
void WriteSectionProps(PropsXml& sectPr, const model::SectionData& s, float gridFontSize);

}  // namespace word::ooxml
