#pragma once
// Font: the character formatting of a style, of a span of text (range or
// selection) or of a list level's number. Reading over a span whose characters
// differ gives kUndefined (numbers, on/off) or "" (names).
#include <memory>

#include "word/model/enums.h"
#include "word/model/font_props.h"

namespace word {

namespace model {
// What a Font reads and writes; each owner of character formatting gives one.
class FontTarget {
 public:
  virtual ~FontTarget() = default;
  // Every field filled: the value, or kUndefined / "" when mixed or not fixed.
  virtual FontProps Read() const = 0;
  // Sets the given fields only.
  virtual void Write(const FontProps& props) = 0;
};
}  // namespace model

class Font {
 public:
  explicit Font(std::shared_ptr<model::FontTarget> target) : t_(std::move(target)) {}

  // Sets only the fields that are given.
  void Apply(const FontProps& props);
  // Every property as read now.
  FontProps Props() const;

  Text Name() const;
  void SetName(const Text& v);
  Text NameFarEast() const;
  void SetNameFarEast(const Text& v);
  Text NameAscii() const;
  void SetNameAscii(const Text& v);
  Text NameOther() const;
  void SetNameOther(const Text& v);
  float Size() const;
  void SetSize(float v);
  int Bold() const;
  void SetBold(int v);
  int Italic() const;
  void SetItalic(int v);
  int Underline() const;
  void SetUnderline(int v);
  int StrikeThrough() const;
  void SetStrikeThrough(int v);
  int DoubleStrikeThrough() const;
  void SetDoubleStrikeThrough(int v);
  int Outline() const;
  void SetOutline(int v);
  int Emboss() const;
  void SetEmboss(int v);
  int Shadow() const;
  void SetShadow(int v);
  int Hidden() const;
  void SetHidden(int v);
  int SmallCaps() const;
  void SetSmallCaps(int v);
  int AllCaps() const;
  void SetAllCaps(int v);
  int ColorIndex() const;
  void SetColorIndex(int v);
  int Engrave() const;
  void SetEngrave(int v);
  int Superscript() const;
  void SetSuperscript(int v);
  int Subscript() const;
  void SetSubscript(int v);
  float Spacing() const;
  void SetSpacing(float v);
  int Scaling() const;
  void SetScaling(int v);
  float Position() const;
  void SetPosition(float v);
  float Kerning() const;
  void SetKerning(float v);
  int Animation() const;
  void SetAnimation(int v);
  int DisableCharacterSpaceGrid() const;
  void SetDisableCharacterSpaceGrid(int v);
  int EmphasisMark() const;
  void SetEmphasisMark(int v);

 private:
  std::shared_ptr<model::FontTarget> t_;
};

}  // namespace word
