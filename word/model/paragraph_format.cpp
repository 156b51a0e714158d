/*
 * Implements the paragraph-format facades over a model::ParaTarget: each getter reads the target's
 * full ParaProps and takes one field, and each setter writes a ParaProps in which only its own
 * field is given. TabStops and Shading work on the same target. ParagraphFormat::Borders wraps
 * that target in a ParaBorders adapter, so that Border and Borders, which work on any
 * BordersTarget, can read and write the paragraph's borders. Border setters read the whole
 * BorderData of their side, change one part and write it all back, because ParaProps holds each
 * border as one value.
 */
#include "word/model/paragraph_format.h"

#include <algorithm>

#include "word/model/enums.h"
#include "word/model/error.h"

namespace word {

void ParagraphFormat::Apply(const ParaProps& props) { t_->Write(props); }
ParaProps ParagraphFormat::Props() const { return t_->Read(); }

// The getter dereferences the field, relying on Read to fill every field (kUndefined where the
// paragraphs differ); the setter leaves every other field not given, so only this one is written.
#define WORD_PARA_PROP(Type, Name, field)                         \
  Type ParagraphFormat::Name() const { return *t_->Read().field; } \
  void ParagraphFormat::Set##Name(Type v) {                       \
    ParaProps p;                                                  \
    p.field = v;                                                  \
    t_->Write(p);                                                 \
  }

WORD_PARA_PROP(float, LeftIndent, leftIndent)
WORD_PARA_PROP(float, RightIndent, rightIndent)
WORD_PARA_PROP(float, FirstLineIndent, firstLineIndent)
WORD_PARA_PROP(float, SpaceBefore, spaceBefore)
WORD_PARA_PROP(float, SpaceAfter, spaceAfter)
WORD_PARA_PROP(int, LineSpacingRule, lineSpacingRule)
WORD_PARA_PROP(float, LineSpacing, lineSpacing)
WORD_PARA_PROP(int, Alignment, alignment)
WORD_PARA_PROP(int, WidowControl, widowControl)
WORD_PARA_PROP(int, KeepWithNext, keepWithNext)
WORD_PARA_PROP(int, KeepTogether, keepTogether)
WORD_PARA_PROP(int, PageBreakBefore, pageBreakBefore)
WORD_PARA_PROP(int, NoLineNumber, noLineNumber)
WORD_PARA_PROP(int, Hyphenation, hyphenation)
WORD_PARA_PROP(int, AutoAdjustRightIndent, autoAdjustRightIndent)
WORD_PARA_PROP(int, DisableLineHeightGrid, disableLineHeightGrid)
WORD_PARA_PROP(int, FarEastLineBreakControl, farEastLineBreakControl)
WORD_PARA_PROP(int, WordWrap, wordWrap)
WORD_PARA_PROP(int, HangingPunctuation, hangingPunctuation)
WORD_PARA_PROP(int, HalfWidthPunctuationOnTopOfLine, halfWidthPunctuationOnTopOfLine)
WORD_PARA_PROP(int, AddSpaceBetweenFarEastAndAlpha, addSpaceBetweenFarEastAndAlpha)
WORD_PARA_PROP(int, AddSpaceBetweenFarEastAndDigit, addSpaceBetweenFarEastAndDigit)
WORD_PARA_PROP(int, BaseLineAlignment, baseLineAlignment)
#undef WORD_PARA_PROP

int ParagraphFormat::OutlineLevel() const { return *t_->Read().outlineLevel; }

void ParagraphFormat::SetOutlineLevel(int v) {
  // 1 to 9 are outline levels and 10 is body text; anything else raises before the target is
  // touched.
  if (v < 1 || v > 10) Raise(err::kValueOutOfRange);
  ParaProps p;
  p.outlineLevel = v;
  t_->Write(p);
}

void TabStops::ClearAll() {
  ParaProps p;
  // An empty vector rather than nullopt: "given, with no stops" is what clears the set, while
  // nullopt would mean "not given" and write nothing.
  p.tabStops = std::vector<TabStopData>{};
  t_->Write(p);
}

// The stops are always written as a whole set. Example: stops at 36 and 72, then Add(72, 2): the
// stop at 72 is erased, the new one appended, and after sorting the set is 36, 72 right-aligned.
void TabStops::Add(float position, int alignment, int leader) {
  auto cur = t_->Read().tabStops.value_or(std::vector<TabStopData>{});
  // A stop at exactly the same position is replaced, so positions in the set stay unique and the
  // unstable sort cannot reorder equal ones.
  std::erase_if(cur, [&](const TabStopData& t) { return t.position == position; });
  cur.push_back({position, alignment, leader});
  std::sort(cur.begin(), cur.end(), [](auto& a, auto& b) { return a.position < b.position; });
  ParaProps p;
  p.tabStops = cur;
  t_->Write(p);
}

// Tab stops that are not given count as zero.
int TabStops::Count() const { return static_cast<int>(t_->Read().tabStops.value_or(std::vector<TabStopData>{}).size()); }

int Shading::Texture() const { return *t_->Read().shadingTexture; }
void Shading::SetTexture(int v) {
  ParaProps p;
  p.shadingTexture = v;
  t_->Write(p);
}
int Shading::ForegroundPatternColorIndex() const { return *t_->Read().shadingForegroundPatternColorIndex; }
void Shading::SetForegroundPatternColorIndex(int v) {
  ParaProps p;
  p.shadingForegroundPatternColorIndex = v;
  t_->Write(p);
}
int Shading::BackgroundPatternColorIndex() const { return *t_->Read().shadingBackgroundPatternColorIndex; }
void Shading::SetBackgroundPatternColorIndex(int v) {
  ParaProps p;
  p.shadingBackgroundPatternColorIndex = v;
  t_->Write(p);
}

namespace {

// The paragraph borders, through the paragraph formatting.
class ParaBorders : public model::BordersTarget {
 public:
  explicit ParaBorders(std::shared_ptr<model::ParaTarget> t) : t_(std::move(t)) {}
  // Maps a border index to its ParaProps member: -1 top, -2 left, -3 bottom, -4 right; any other
  // index, including -5 and -6, raises kMemberMissing.
  static std::optional<BorderData> ParaProps::*Field(int index) {
    switch (index) {
      case -1: return &ParaProps::borderTop;
      case -2: return &ParaProps::borderLeft;
      case -3: return &ParaProps::borderBottom;
      case -4: return &ParaProps::borderRight;
      default: Raise(err::kMemberMissing);
    }
  }
  // Sides -1 to -3 map to top, left and bottom; every other side maps to the right distance.
  static std::optional<float> ParaProps::*Dist(int side) {
    switch (side) {
      case -1: return &ParaProps::borderDistanceFromTop;
      case -2: return &ParaProps::borderDistanceFromLeft;
      case -3: return &ParaProps::borderDistanceFromBottom;
      default: return &ParaProps::borderDistanceFromRight;
    }
  }
  // A border that is not given reads as a default BorderData: line style 0 (none) and width 4.
  BorderData Get(int index) const override { return (t_->Read().*Field(index)).value_or(BorderData{}); }
  // Writes only the one border, leaving the other sides not given.
  void Set(int index, const BorderData& b) override {
    ParaProps p;
    p.*Field(index) = b;
    t_->Write(p);
  }
  float Distance(int side) const override { return *(t_->Read().*Dist(side)); }
  void SetDistance(int side, float v) override {
    ParaProps p;
    p.*Dist(side) = v;
    t_->Write(p);
  }
  int Shadow() const override { return *t_->Read().borderShadow; }
  void SetShadow(int v) override {
    ParaProps p;
    p.borderShadow = v;
    t_->Write(p);
  }

 private:
  std::shared_ptr<model::ParaTarget> t_;
};

}  // namespace

// Each call makes a new adapter that shares this format's target, so changes through the Borders
// reach the same paragraphs.
word::Borders ParagraphFormat::Borders() const { return word::Borders(std::make_shared<ParaBorders>(t_)); }

int Border::LineStyle() const { return t_->Get(index_).lineStyle; }
void Border::SetLineStyle(int v) {
  // Read, change and write back, so the border's width and colour survive a change of style.
  auto b = t_->Get(index_);
  b.lineStyle = v;
  t_->Set(index_, b);
}
int Border::LineWidth() const { return t_->Get(index_).lineWidth; }
void Border::SetLineWidth(int v) {
  auto b = t_->Get(index_);
  b.lineWidth = v;
  // A width set on a border with no line also gives it a single line; otherwise the width would
  // have nothing to show on.
  if (b.lineStyle == 0) b.lineStyle = 1;
  t_->Set(index_, b);
}
int Border::ColorIndex() const { return t_->Get(index_).colorIndex; }
void Border::SetColorIndex(int v) {
  auto b = t_->Get(index_);
  b.colorIndex = v;
  t_->Set(index_, b);
}
bool Border::Visible() const { return t_->Get(index_).lineStyle != 0; }
void Border::SetVisible(bool v) {
  auto b = t_->Get(index_);
  // Turning on keeps an existing line style and only gives a single line to a border that has
  // none; turning off keeps width and colour, so a later SetVisible(true) shows them again.
  if (v && b.lineStyle == 0) b.lineStyle = 1;
  if (!v) b.lineStyle = 0;
  t_->Set(index_, b);
}

Border Borders::Item(int index) const {
  // Accepts -6 to -1; whether an index is usable is left to the target's Get and Set.
  if (index < -6 || index > -1) Raise(err::kMemberMissing);
  return Border(t_, index);
}
float Borders::DistanceFromTop() const { return t_->Distance(-1); }
void Borders::SetDistanceFromTop(float v) { t_->SetDistance(-1, v); }
float Borders::DistanceFromLeft() const { return t_->Distance(-2); }
void Borders::SetDistanceFromLeft(float v) { t_->SetDistance(-2, v); }
float Borders::DistanceFromBottom() const { return t_->Distance(-3); }
void Borders::SetDistanceFromBottom(float v) { t_->SetDistance(-3, v); }
float Borders::DistanceFromRight() const { return t_->Distance(-4); }
void Borders::SetDistanceFromRight(float v) { t_->SetDistance(-4, v); }
int Borders::Shadow() const { return t_->Shadow(); }
void Borders::SetShadow(int v) { t_->SetShadow(v); }
void Borders::SetEnable(bool v) {
  // Only -1 to -4, the four outside borders; the inside borders -5 and -6 are left as they are.
  for (int i = -1; i >= -4; --i) Border(t_, i).SetVisible(v);
}

}  // namespace word
