#pragma once
// Character formatting as a value: every field is optional, "not given".
// Used for style definitions held in tables, for direct formatting of text and
// for list level fonts (where an absent field means "not fixed": the number
// takes the paragraph's formatting).
//
// On/off properties are ints as the word processor passes them: 0 off, any
// other value on, kUndefined (9999999) "not fixed". Reading gives 0, 1 or
// kUndefined (mixed over a span, or not fixed on a list level).
#include <compare>
#include <memory>
#include <optional>

#include "word/model/text.h"

namespace word {

namespace model {
struct KeptXml;
struct KeptProps;
}

struct FontProps {
  // Name sets the Latin and the East Asian font together when the name is an
  // East Asian font (any character beyond U+00FF), otherwise the Latin and
  // other fonts only; reading Name gives the Latin font (NameAscii).
  std::optional<Text> name;
  std::optional<Text> nameFarEast;
  std::optional<Text> nameAscii;
  std::optional<Text> nameOther;
  std::optional<float> size;             // points
  std::optional<int> bold;
  std::optional<int> italic;
  std::optional<int> underline;          // 0 none, 1 single …
  std::optional<int> strikeThrough;
  std::optional<int> doubleStrikeThrough;
  std::optional<int> outline;
  std::optional<int> emboss;
  std::optional<int> shadow;
  std::optional<int> hidden;
  std::optional<int> smallCaps;
  std::optional<int> allCaps;
  std::optional<int> colorIndex;         // 0 automatic
  std::optional<int> engrave;
  std::optional<int> superscript;
  std::optional<int> subscript;
  std::optional<float> spacing;          // points
  std::optional<int> scaling;            // percent
  std::optional<float> position;         // points
  std::optional<float> kerning;          // points; 0 no kerning
  std::optional<int> animation;
  std::optional<int> disableCharacterSpaceGrid;
  std::optional<int> emphasisMark;
  // A character style the text is in, by its name (styles match by name);
  // the fields above lie over it.
  std::optional<Text> characterStyle;
  // What a file held that the model does not edit (model/kept_content.h):
  // the object a kObjectChar of this format stands for, and the wrappers
  // (a hyperlink, an insertion) around the runs of this format. Shared,
  // never changed; compared by identity.
  std::shared_ptr<const model::KeptXml> object;
  std::shared_ptr<const model::KeptXml> wrapper;
  // The run properties a file held that the fields above do not say all of
  // (theme fonts, colours beyond the indexed ones, highlighting, languages …).
  std::shared_ptr<const model::KeptProps> kept;

  auto operator<=>(const FontProps&) const = default;
  bool operator==(const FontProps&) const = default;

  // Overlays the given fields of `over` on this one (kUndefined removes a field).
  void Merge(const FontProps& over);
  bool Empty() const { return *this == FontProps{}; }
};

}  // namespace word
