#pragma once
// A formula as the office suite draws it: a math object of its own size
// (12 points, whatever the text around it), its letters italic, its numbers
// and function names upright, its operators and relations in the symbol font
// with space around them. The same formula measures the same whether it was
// typed in this session (its characters in a formula's wrapper, a superscript
// or subscript among them) or read from a file (the formula's markup kept as
// one object): both are made the same pieces first.
#include <string_view>
#include <vector>

#include "word/model/text.h"

namespace word::layout {

class FaceWidths;

// A formula's content in order: text on its line, a superscript or
// subscript, or a block drawn apart (a fraction, a root) of a width of its
// own.
struct FormulaPiece {
  enum class Kind { Text, Script, Block };
  Kind kind = Kind::Text;
  Text text;
  float width = 0;  // a block's, in points
};

// The fonts formulas are drawn in; any may be missing (the classes' widths
// of text_measure.h stand in).
struct FormulaFonts {
  const FaceWidths* italic = nullptr;  // letters
  const FaceWidths* upright = nullptr;  // numbers, function names, brackets
  const FaceWidths* symbol = nullptr;   // operators and relations
  static FormulaFonts Process();
};

// The width in points of a formula made of `pieces`.
float FormulaWidth(const std::vector<FormulaPiece>& pieces, const FormulaFonts& fonts);

// The pieces of a formula's markup as a file holds it (m:oMath, m:oMathPara);
// none where it cannot be read.
std::vector<FormulaPiece> FormulaPieces(std::string_view markup, const FormulaFonts& fonts);

}  // namespace word::layout
