#pragma once
// A table of contents as the format keeps it: a TOC field whose switches say
// which styles at which levels it lists.
#include "word/model/model_data.h"

namespace word::ooxml {

Text TocFieldCode(const model::TocData& toc);
// The code a table of contents is written with: its code as read while its
// settings are those read from it, else the code its settings make with the
// switches they do not hold (\\h, \\z, \\u …) as read.
Text TocWrittenCode(const model::TocData& toc);
// Fills the settings of toc from a field code (the range is the caller's).
void ReadTocFieldCode(const Text& code, model::TocData& toc);

}  // namespace word::ooxml
