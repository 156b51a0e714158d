/*
 * Measures the width in points of a formula from its markup. FormulaPieces parses the markup with
 * pugixml and walks it with a Gatherer. The Gatherer turns runs of text into Text or Script
 * pieces, and turns each fraction into a Block whose width it measures at once. FormulaWidth then
 * adds up the pieces, measuring text through LineWidth, which sums font widths in ems and fixed
 * spacing that scales with the size.
 */
#include "word/layout/formula_width.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

#include "word/layout/font_faces.h"
#include "word/layout/text_measure.h"

namespace word::layout {

namespace {

// The office suite's formulas, measured against its renderings: the size
// they are drawn at, a script's share of it, and the space (in points at
// that size) around each kind of piece of a line.
constexpr float kFormulaSize = 12.f;
// A script is measured at 12 × 0.6 = 7.2 points, so its spacing shrinks to 0.6 of the values
// below.
constexpr float kScriptShare = 0.6f;
constexpr float kOperatorSpace = 0.92f;   // + − × · ± ÷
constexpr float kSlashSpace = 2.4f;       // /
constexpr float kRelationSpace = 0.82f;   // = < > ≤ ≥ ≠ ≈
constexpr float kFunctionSpace = 1.11f;   // behind sin, cos …
constexpr float kItalicEnd = 0.81f;       // behind a run of italic letters
constexpr float kCommaSpace = 2.06f;
constexpr float kBracketSpace = 0.32f;
constexpr float kBlockMargin = 1.9f;      // each side of a fraction
// Markup nested deeper than this is measured as its text alone.
constexpr int kMaxDepth = 64;

// A name matches where the text at the current position starts with it, taking the first match in
// list order; a matched name is measured upright and ends any italic run.
constexpr std::u16string_view kFunctions[] = {u"sin", u"cos", u"tan", u"cot", u"sec", u"csc", u"arcsin", u"arccos",
                                              u"arctan", u"sinh", u"cosh", u"tanh", u"ln", u"lg", u"log", u"exp",
                                              u"lim", u"max", u"min", u"det"};

bool MathOperator(char16_t c) { return std::u16string_view(u"+-\u2212\u00D7\u00B7\u00B1\u00F7\u2213\u2219\u22C5").find(c) != std::u16string_view::npos; }
bool MathRelation(char16_t c) {
  return std::u16string_view(u"=<>\u2264\u2265\u2260\u2248\u2261\u221D\u2192").find(c) != std::u16string_view::npos;
}
bool MathLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x0391 && c <= 0x03C9);
}

float MathEm(const FaceWidths* font, char16_t c) { return font ? font->Em(c) : EmWidth(c); }

// The width of a line of formula text at `size`.
float LineWidth(std::u16string_view text, const FormulaFonts& fonts, float size) {
  // The spacing constants are in points at 12 points and scale with the size. Example: "x+1" at 12
  // points gives the ems of x, + and 1 times 12, plus 0.81 (the italic run ends at +) and 0.92
  // (operator).
  const float space = size / kFormulaSize;
  float ems = 0, spaces = 0;
  bool italic = false;  // in a run of italic letters
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    // Spaces add no width and do not end an italic run.
    if (c == u' ') {
      ++i;
      continue;
    }
    const auto function = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                       [&](std::u16string_view f) { return text.substr(i).starts_with(f); });
    const bool isLetter = MathLetter(c) && function == std::end(kFunctions);
    if (italic && !isLetter) spaces += kItalicEnd;
    italic = isLetter;
    if (function != std::end(kFunctions)) {
      for (char16_t f : *function) ems += MathEm(fonts.upright, f);
      spaces += kFunctionSpace;
      i += function->size();
      continue;
    }
    // An ASCII hyphen is measured as the minus sign.
    if (isLetter) ems += MathEm(fonts.italic, c);
    else if (c == u'/') ems += MathEm(fonts.symbol, c), spaces += kSlashSpace;
    else if (MathOperator(c)) ems += MathEm(fonts.symbol, c == u'-' ? u'\u2212' : c), spaces += kOperatorSpace;
    else if (MathRelation(c)) ems += MathEm(fonts.symbol, c), spaces += kRelationSpace;
    else if (c == u',' || c == u';') ems += MathEm(fonts.upright, c), spaces += kCommaSpace;
    else if (std::u16string_view(u"()[]{}").find(c) != std::u16string_view::npos) ems += MathEm(fonts.upright, c), spaces += kBracketSpace;
    else ems += MathEm(fonts.upright, c);
    ++i;
  }
  // A line that ends on an italic letter still gets the trailing italic space.
  if (italic) spaces += kItalicEnd;
  return ems * size + spaces * space;
}

// Gathers the pieces of a formula's markup, in order.
class Gatherer {
 public:
  explicit Gatherer(const FormulaFonts& fonts) : fonts_(fonts) {}

  // Chooses by element name. Elements whose names end in Pr hold properties and are skipped. Any
  // other element is walked for its children.
  void Node(pugi::xml_node n, bool script, int depth) {
    const std::string_view name = n.name();
    if (name == "m:t") {
      Add(script, FromUtf8(n.text().get()));
    } else if (name == "m:sup" || name == "m:sub" || name == "m:deg") {
      // Everything inside a superscript, subscript or degree becomes Script text, measured at the
      // smaller size.
      Children(n, true, depth);
    } else if (name == "m:f" && depth < kMaxDepth) {
      // A fraction stands apart: as wide as its wider part.
      Gatherer num(fonts_), den(fonts_);
      num.Children(n.child("m:num"), script, depth + 1);
      den.Children(n.child("m:den"), script, depth + 1);
      // The width is fixed here, with 1.9 points on each side that do not scale. Example: a
      // 10-point numerator over a 6-point denominator gives 13.8.
      Block(std::max(FormulaWidth(num.pieces, fonts_), FormulaWidth(den.pieces, fonts_)) + 2 * kBlockMargin);
    } else if (name == "m:d") {
      // Brackets around their content, round unless the markup says.
      const pugi::xml_node properties = n.child("m:dPr");
      // as_string's default applies when the property element or attribute is absent.
      const char* begin = properties.child("m:begChr").attribute("m:val").as_string("(");
      const char* end = properties.child("m:endChr").attribute("m:val").as_string(")");
      Add(script, FromUtf8(begin));
      Children(n, script, depth);
      Add(script, FromUtf8(end));
    } else if (name == "m:rad") {
      Add(script, u"\u221A");
      Children(n, script, depth);
    } else if (!name.ends_with("Pr") && name != "w:rPr") {
      Children(n, script, depth);
    }
  }

  // At the limit the node is not descended into: only pugixml's text(), its first character-data
  // child, is added.
  void Children(pugi::xml_node n, bool script, int depth) {
    if (depth >= kMaxDepth) {
      Add(script, FromUtf8(n.text().get()));
      return;
    }
    for (pugi::xml_node child : n.children()) Node(child, script, depth + 1);
  }

  std::vector<FormulaPiece> pieces;

 private:
  // Text of the same kind that follows on merges into one piece, so LineWidth sees italic runs and
  // spacing across elements. A Block in between starts a new piece.
  void Add(bool script, const Text& text) {
    const auto kind = script ? FormulaPiece::Kind::Script : FormulaPiece::Kind::Text;
    if (!pieces.empty() && pieces.back().kind == kind) pieces.back().text += text;
    else pieces.push_back({kind, text, 0});
  }
  void Block(float width) { pieces.push_back({FormulaPiece::Kind::Block, Text(), width}); }

  const FormulaFonts& fonts_;
};

}  // namespace

FormulaFonts FormulaFonts::Process() {
  FontFaces& fonts = FontFaces::Process();
  return {fonts.Find(u"Liberation Serif", false, true, false), fonts.Find(u"Liberation Serif", false, false, false),
          fonts.Find(u"OpenSymbol", false, false, false)};
}

float FormulaWidth(const std::vector<FormulaPiece>& pieces, const FormulaFonts& fonts) {
  float width = 0;
  for (const FormulaPiece& piece : pieces) {
    switch (piece.kind) {
      case FormulaPiece::Kind::Text: width += LineWidth(piece.text, fonts, kFormulaSize); break;
      case FormulaPiece::Kind::Script: width += LineWidth(piece.text, fonts, kFormulaSize * kScriptShare); break;
      case FormulaPiece::Kind::Block: width += piece.width; break;
    }
  }
  return width;
}

std::vector<FormulaPiece> FormulaPieces(std::string_view markup, const FormulaFonts& fonts) {
  pugi::xml_document doc;
  // Markup that fails to parse gives no pieces, and so a width of zero.
  if (!doc.load_buffer(markup.data(), markup.size())) return {};
  Gatherer gather(fonts);
  gather.Node(doc.document_element(), false, 0);
  return std::move(gather.pieces);
}

}  // namespace word::layout
