#pragma once
// Formulas typed in the text. A formula is the format's formula markup
// (m:oMath) kept as a wrapper around the characters typed into it
// (FontProps::wrapper), which a save writes in that markup's own runs, so
// that every reader shows a formula; opened again, it is a formula as other
// writers' files hold it (a kept object).
//
// Text typed inside a formula goes into it; at its edges text goes in only
// while the insertion point stays where typing in the formula left it (the
// editor's pending format): once the cursor has left, it goes beside it. A
// formula holds no tab and no break, which readers drop from it: one typed
// in it ends it there.
#include <memory>
#include <optional>
#include <string_view>

#include "word/model/kept_content.h"

namespace word::model {

// The wrapper of a new formula standing inside `outer` (the wrappers around
// its place, null for none).
std::shared_ptr<const KeptXml> NewFormula(std::shared_ptr<const KeptXml> outer);

// Whether a wrapper, or a kept object, is a formula's (m:oMath, not a
// display formula's m:oMathPara).
bool IsFormula(const KeptXml* wrapper);

// What stands between a formula's tags as `xml` (a kept formula, as read or
// as written) writes it, for another formula to take in; none where its
// start tag says more than its name (declarations a reader would miss).
std::optional<std::string_view> FormulaContent(std::string_view xml);

// Characters a formula cannot hold: a tab and the breaks.
bool EndsFormula(char16_t c);

}  // namespace word::model
