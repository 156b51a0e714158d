#pragma once
// The document model to the bytes of a word-processing package.
#include <string>

#include "word/model/model_data.h"
#include "word/model/text.h"

namespace word::ooxml {

// Raises err::kSaveFailed (labelled with `label`) when the package cannot be
// built, or when the model holds text the format has no place for: nothing
// the model holds is left out silently.
std::string WriteDocx(const model::DocData& data, const Text& label);

}  // namespace word::ooxml
