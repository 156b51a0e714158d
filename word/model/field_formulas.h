#pragma once
// The results of the formula field (= 2 + 3) and the comparison field
// (IF 1 = 1 "yes" "no"), computed from their codes with the values of the
// fields nested in them already in place (field_codes.h). Only what is
// certain is computed: numbers and + - * / in parentheses, a comparison of
// two numbers or two words; a code with anything else (a function, a
// bookmark, a number format, a pattern) gives none, and the field keeps the
// result it holds.
#include <optional>

#include "word/model/text.h"

namespace word::model {

// "= 1 + 100" -> "101"; none unless the value is a whole number.
std::optional<Text> FormulaResult(TextView code);
// IF left operator right "true text" ["false text"].
std::optional<Text> ComparisonResult(TextView code);

}  // namespace word::model
