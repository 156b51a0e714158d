/*
 * Passes reads and writes of character formatting to a FontTarget. Every write goes through
 * Normalised, which turns the combined Name into the per-script names, so the target is never
 * given name itself. The macros generate, for each property, a getter that dereferences the
 * target's field and a setter that applies a FontProps holding that one field. Name reads back the
 * Latin font.
 */
#include "word/model/font.h"

#include "word/model/enums.h"

namespace word {

namespace {

// A name holding any character above U+00FF counts as East Asian; a name of Latin-1 characters
// only does not.
bool IsFarEastName(const Text& name) {
  for (char16_t c : name)
    if (c > 0xFF) return true;
  return false;
}

// Name stands for the Latin and other fonts, and for the East Asian font too
// when it is an East Asian font.
FontProps Normalised(const FontProps& in) {
  FontProps p = in;
  // A script name given in the same props wins: name "X" with nameAscii "Y" leaves ASCII "Y",
  // other "X", and the East Asian name unset.
  if (const Text* n = in.name ? &*in.name : nullptr) {
    if (!p.nameAscii) p.nameAscii.emplace(*n);
    if (!p.nameOther) p.nameOther.emplace(*n);
    if (!p.nameFarEast && IsFarEastName(*n)) p.nameFarEast.emplace(*n);
    p.name = std::nullopt;
  }
  return p;
}

}  // namespace

void Font::Apply(const FontProps& props) { t_->Write(Normalised(props)); }

FontProps Font::Props() const { return t_->Read(); }

#define WORD_FONT_PROP(Type, Name, field) WORD_FONT_PROP2(Type, Type, Name, field)
// The getter dereferences the read field without a check, so it depends on Read filling every
// field.
#define WORD_FONT_PROP2(Type, Param, Name, field)                  \
  Type Font::Name() const { return *t_->Read().field; }    \
  void Font::Set##Name(Param v) {                           \
    FontProps p;                                           \
    p.field = v;                                           \
    Apply(p);                                              \
  }

WORD_FONT_PROP2(Text, const Text&, NameFarEast, nameFarEast)
WORD_FONT_PROP2(Text, const Text&, NameAscii, nameAscii)
WORD_FONT_PROP2(Text, const Text&, NameOther, nameOther)
WORD_FONT_PROP(float, Size, size)
WORD_FONT_PROP(int, Bold, bold)
WORD_FONT_PROP(int, Italic, italic)
WORD_FONT_PROP(int, Underline, underline)
WORD_FONT_PROP(int, StrikeThrough, strikeThrough)
WORD_FONT_PROP(int, DoubleStrikeThrough, doubleStrikeThrough)
WORD_FONT_PROP(int, Outline, outline)
WORD_FONT_PROP(int, Emboss, emboss)
WORD_FONT_PROP(int, Shadow, shadow)
WORD_FONT_PROP(int, Hidden, hidden)
WORD_FONT_PROP(int, SmallCaps, smallCaps)
WORD_FONT_PROP(int, AllCaps, allCaps)
WORD_FONT_PROP(int, ColorIndex, colorIndex)
WORD_FONT_PROP(int, Engrave, engrave)
WORD_FONT_PROP(int, Superscript, superscript)
WORD_FONT_PROP(int, Subscript, subscript)
WORD_FONT_PROP(float, Spacing, spacing)
WORD_FONT_PROP(int, Scaling, scaling)
WORD_FONT_PROP(float, Position, position)
WORD_FONT_PROP(float, Kerning, kerning)
WORD_FONT_PROP(int, Animation, animation)
WORD_FONT_PROP(int, DisableCharacterSpaceGrid, disableCharacterSpaceGrid)
WORD_FONT_PROP(int, EmphasisMark, emphasisMark)
#undef WORD_FONT_PROP
#undef WORD_FONT_PROP2

Text Font::Name() const {
  // Gives an empty text when the target reports no Latin font.
  auto p = t_->Read();
  return p.nameAscii ? *p.nameAscii : Text();
}

// Goes through Apply, so the name is spread to the script fonts by Normalised.
void Font::SetName(const Text& v) {
  FontProps p;
  p.name = v;
  Apply(p);
}

}  // namespace word
