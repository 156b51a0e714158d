#pragma once
// ParagraphFormat: the paragraph formatting of a style or of the paragraphs of
// a span. Reading over paragraphs that differ gives kUndefined.
#include <memory>

#include "word/model/para_props.h"

namespace word {

namespace model {
class ParaTarget {
 public:
  virtual ~ParaTarget() = default;
  // Every field filled: the value, or kUndefined when the paragraphs differ.
  virtual ParaProps Read() const = 0;
  virtual void Write(const ParaProps& props) = 0;
};

// Borders of a paragraph, a table, a cell or a frame.
class BordersTarget {
 public:
  virtual ~BordersTarget() = default;
  virtual BorderData Get(int index) const = 0;     // index -1 … -6
  virtual void Set(int index, const BorderData& b) = 0;
  virtual float Distance(int side) const = 0;      // side -1 top, -2 left, -3 bottom, -4 right
  virtual void SetDistance(int side, float points) = 0;
  virtual int Shadow() const = 0;
  virtual void SetShadow(int v) = 0;
};
}  // namespace model

class TabStops {
 public:
  explicit TabStops(std::shared_ptr<model::ParaTarget> t) : t_(std::move(t)) {}
  void ClearAll();
  void Add(float position, int alignment = 0, int leader = 0);
  int Count() const;

 private:
  std::shared_ptr<model::ParaTarget> t_;
};

class Shading {
 public:
  explicit Shading(std::shared_ptr<model::ParaTarget> t) : t_(std::move(t)) {}
  int Texture() const;
  void SetTexture(int v);
  int ForegroundPatternColorIndex() const;
  void SetForegroundPatternColorIndex(int v);
  int BackgroundPatternColorIndex() const;
  void SetBackgroundPatternColorIndex(int v);

 private:
  std::shared_ptr<model::ParaTarget> t_;
};

class Border {
 public:
  Border(std::shared_ptr<model::BordersTarget> t, int index) : t_(std::move(t)), index_(index) {}
  int LineStyle() const;
  void SetLineStyle(int v);
  int LineWidth() const;
  void SetLineWidth(int v);
  int ColorIndex() const;
  void SetColorIndex(int v);
  // Visible: a line style other than none. Setting True gives the default
  // border (the application's options); False removes it.
  bool Visible() const;
  void SetVisible(bool v);

 private:
  std::shared_ptr<model::BordersTarget> t_;
  int index_;
};

class Borders {
 public:
  explicit Borders(std::shared_ptr<model::BordersTarget> t) : t_(std::move(t)) {}
  // Item(-1 top, -2 left, -3 bottom, -4 right, -5 inside horizontal, -6 inside vertical).
  Border Item(int index) const;
  Border operator()(int index) const { return Item(index); }
  float DistanceFromTop() const;
  void SetDistanceFromTop(float v);
  float DistanceFromLeft() const;
  void SetDistanceFromLeft(float v);
  float DistanceFromBottom() const;
  void SetDistanceFromBottom(float v);
  float DistanceFromRight() const;
  void SetDistanceFromRight(float v);
  int Shadow() const;
  void SetShadow(int v);
  // Enable: True gives all four outside borders the default line; False removes them.
  void SetEnable(bool v);

 private:
  std::shared_ptr<model::BordersTarget> t_;
};

class ParagraphFormat {
 public:
  explicit ParagraphFormat(std::shared_ptr<model::ParaTarget> target) : t_(std::move(target)) {}

  void Apply(const ParaProps& props);
  ParaProps Props() const;

  float LeftIndent() const;
  void SetLeftIndent(float v);
  float RightIndent() const;
  void SetRightIndent(float v);
  float FirstLineIndent() const;
  void SetFirstLineIndent(float v);
  float SpaceBefore() const;
  void SetSpaceBefore(float v);
  float SpaceAfter() const;
  void SetSpaceAfter(float v);
  int LineSpacingRule() const;
  void SetLineSpacingRule(int v);
  float LineSpacing() const;
  void SetLineSpacing(float v);
  int Alignment() const;
  void SetAlignment(int v);
  int WidowControl() const;
  void SetWidowControl(int v);
  int KeepWithNext() const;
  void SetKeepWithNext(int v);
  int KeepTogether() const;
  void SetKeepTogether(int v);
  int PageBreakBefore() const;
  void SetPageBreakBefore(int v);
  int NoLineNumber() const;
  void SetNoLineNumber(int v);
  int Hyphenation() const;
  void SetHyphenation(int v);
  int OutlineLevel() const;
  void SetOutlineLevel(int v);
  int AutoAdjustRightIndent() const;
  void SetAutoAdjustRightIndent(int v);
  int DisableLineHeightGrid() const;
  void SetDisableLineHeightGrid(int v);
  int FarEastLineBreakControl() const;
  void SetFarEastLineBreakControl(int v);
  int WordWrap() const;
  void SetWordWrap(int v);
  int HangingPunctuation() const;
  void SetHangingPunctuation(int v);
  int HalfWidthPunctuationOnTopOfLine() const;
  void SetHalfWidthPunctuationOnTopOfLine(int v);
  int AddSpaceBetweenFarEastAndAlpha() const;
  void SetAddSpaceBetweenFarEastAndAlpha(int v);
  int AddSpaceBetweenFarEastAndDigit() const;
  void SetAddSpaceBetweenFarEastAndDigit(int v);
  int BaseLineAlignment() const;
  void SetBaseLineAlignment(int v);
  word::TabStops TabStops() const { return word::TabStops(t_); }
  word::Shading Shading() const { return word::Shading(t_); }
  word::Borders Borders() const;

 private:
  std::shared_ptr<model::ParaTarget> t_;
};

}  // namespace word
