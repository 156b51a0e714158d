#pragma once
// Formulas typed in the text. A formula is the format's formula markup
// (m:oMath) kept as a wrapper around the characters typed into it
// (FontProps::wrapper), which a save writes in that markup's own runs, so
// that every reader shows a formula; opened again, it is a formula as other
// writers' files hold it (a kept object).
//
// Text typed inside a formula goes into it; at its edges text goes in only
// while the insertion point stays where typing in the formula left it (the
// editor's pending format): once the cursor has left, it goes beside it.
#include <memory>

#include "word/model/kept_content.h"

namespace word::model {

// The wrapper of a new formula standing inside `outer` (the wrappers around
// its place, null for none).
std::shared_ptr<const KeptXml> NewFormula(std::shared_ptr<const KeptXml> outer);

// Whether a wrapper is a formula's.
bool IsFormula(const KeptXml* wrapper);

}  // namespace word::model
