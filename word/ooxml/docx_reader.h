#pragma once
// The bytes of a word-processing package to the document model. Packages
// written here come back equal; those of other word processors are read as far
// as the model holds their content, the rest is passed over.
#include <memory>
#include <string>

#include "word/model/model_data.h"
#include "word/ooxml/package.h"
#include "word/model/text.h"

namespace word::ooxml {

// Sections a file may hold: a standard has a dozen, and each costs every edit
// in front of it; a file with more is refused.
inline constexpr int kMaxSections = 10000;

// Raises err::kFileError (labelled with `label`) when the bytes are no
// package, a damaged or oversized one, hold malformed XML or no main document.
std::unique_ptr<model::DocData> ReadDocx(std::string bytes, const Text& label,
                                         const PackageLimits& limits = {});

}  // namespace word::ooxml
