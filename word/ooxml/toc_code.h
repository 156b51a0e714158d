#pragma once
// A table of contents as the format keeps it: a TOC field whose switches say
// which styles at which levels it lists.
#include "word/model/model_data.h"

namespace word::ooxml {

Text TocFieldCode(const model::TocData& toc);
// Fills the settings of toc from a field code (the range is the caller's).
void ReadTocFieldCode(const Text& code, model::TocData& toc);

}  // namespace word::ooxml
