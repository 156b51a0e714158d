#include "word/model/format_targets.h"

#include <map>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/enums.h"
#include "word/model/error.h"

namespace word::model {

namespace {

template <class T>
void Mix(std::optional<T>& a, const std::optional<T>& b) {
  if (a == b) return;
  if constexpr (std::is_same_v<T, Text>)
    a = Text();
  else if constexpr (std::is_arithmetic_v<T>)
    a = static_cast<T>(kUndefined);
  else
    a.reset();
}

// Unfixed fields of a level font read as kUndefined / "".
FontProps Filled(const FontProps& f) {
  FontProps out = f;
  auto fill = [](auto& x) {
    using T = typename std::remove_reference_t<decltype(x)>::value_type;
    if (x) return;
    if constexpr (std::is_same_v<T, Text>)
      x = Text();
    else
      x = static_cast<T>(kUndefined);
  };
  fill(out.nameFarEast), fill(out.nameAscii), fill(out.nameOther), fill(out.size), fill(out.bold);
  fill(out.italic), fill(out.underline), fill(out.strikeThrough), fill(out.doubleStrikeThrough);
  fill(out.outline), fill(out.emboss), fill(out.shadow), fill(out.hidden), fill(out.smallCaps);
  fill(out.allCaps), fill(out.colorIndex), fill(out.engrave), fill(out.superscript), fill(out.subscript);
  fill(out.spacing), fill(out.scaling), fill(out.position), fill(out.kerning), fill(out.animation);
  fill(out.disableCharacterSpaceGrid), fill(out.emphasisMark);
  out.name = out.nameAscii;
  return out;
}

class SpanFontTarget : public FontTarget {
 public:
  SpanFontTarget(Document* doc, std::shared_ptr<Anchor> a) : doc_(doc), a_(std::move(a)) {}
  FontProps Read() const override {
    Editor& ed = doc_->Editor();
    const Story& s = *a_->story;
    if (a_->Start() >= a_->End()) {
      int p = a_->Start();
      FontProps f = ed.StyleFont(s.Para(Editor::ParaIndexAt(s, p)).style);
      f.Merge(ed.FontAt(ed.InsertionFormat(s, p)));
      f.name = f.nameAscii;
      return f;
    }
    std::map<std::pair<const StyleData*, std::uint32_t>, bool> seen;
    FontProps out;
    bool first = true;
    auto [pa, pb] = Editor::ParaSpan(s, a_->Start(), a_->End());
    for (int k = pa; k <= pb; ++k) {
      const ParaData& para = s.Para(k);
      int from = std::max(a_->Start(), Editor::ParaStart(s, k));
      int to = std::min(a_->End(), s.ParaEnd(k));
      for (int i = from; i < to; ++i) {
        auto key = std::make_pair(static_cast<const StyleData*>(para.style), s.FmtAt(i));
        if (!seen.emplace(key, true).second) continue;
        FontProps f = ed.StyleFont(para.style);
        f.Merge(ed.FontAt(key.second));
        f.name = f.nameAscii;
        if (first)
          out = f;
        else
          Combine(out, f);
        first = false;
      }
    }
    return out;
  }
  void Write(const FontProps& props) override {
    Editor& ed = doc_->Editor();
    Story& s = *a_->story;
    if (a_->Start() >= a_->End()) {
      const int at = a_->Start();
      FontProps f = ed.FontAt(ed.InsertionFormat(s, at));
      f.Merge(props);
      const std::uint32_t fmt = ed.Intern(f);
      // In an empty paragraph the format is its mark's as well: a paragraph
      // split from it at its end carries it on to the text typed there.
      const int k = Editor::ParaIndexAt(s, at);
      if (at == Editor::ParaStart(s, k) && at == s.ParaEnd(k) - 1 && s.FmtAt(at) != fmt) {
        s.SetFmt(at, fmt);
        ed.Touch();
      }
      ed.SetPendingFormat(s, at, fmt);
      return;
    }
    std::map<std::uint32_t, std::uint32_t> changed;
    for (int i = a_->Start(); i < a_->End(); ++i) {
      const std::uint32_t id = s.FmtAt(i);
      auto it = changed.find(id);
      if (it == changed.end()) {
        FontProps f = ed.FontAt(id);
        f.Merge(props);
        it = changed.emplace(id, ed.Intern(f)).first;
      }
      s.SetFmt(i, it->second);
    }
    ed.Touch();
    ed.Record(u"Font");
  }

 private:
  Document* doc_;
  std::shared_ptr<Anchor> a_;
};

class SpanParaTarget : public ParaTarget {
 public:
  SpanParaTarget(Document* doc, std::shared_ptr<Anchor> a) : doc_(doc), a_(std::move(a)) {}
  ParaProps Read() const override {
    Editor& ed = doc_->Editor();
    const Story& s = *a_->story;
    auto [pa, pb] = Editor::ParaSpan(s, a_->Start(), a_->End());
    ParaProps out = ed.EffectivePara(s.Para(pa));
    for (int k = pa + 1; k <= pb; ++k) Combine(out, ed.EffectivePara(s.Para(k)));
    return out;
  }
  void Write(const ParaProps& props) override {
    Editor& ed = doc_->Editor();
    Story& s = *a_->story;
    auto [pa, pb] = Editor::ParaSpan(s, a_->Start(), a_->End());
    for (int k = pa; k <= pb; ++k) {
      auto& p = s.Para(k);
      ParaProps direct = model::ParaFormat(ed.Data(), p.paraFormat);
      direct.Merge(props);
      p.paraFormat = ed.InternPara(direct);
    }
    ed.Touch();
    ed.Record(u"Paragraph");
  }

 private:
  Document* doc_;
  std::shared_ptr<Anchor> a_;
};

class StyleFont : public FontTarget {
 public:
  StyleFont(Document* doc, StyleData* st) : doc_(doc), st_(st) {}
  FontProps Read() const override { return doc_->Editor().StyleFont(st_); }
  void Write(const FontProps& props) override {
    st_->font.Merge(props);
    doc_->Editor().Touch();
  }

 private:
  Document* doc_;
  StyleData* st_;
};

class StylePara : public ParaTarget {
 public:
  StylePara(Document* doc, StyleData* st) : doc_(doc), st_(st) {}
  ParaProps Read() const override { return doc_->Editor().StylePara(st_); }
  void Write(const ParaProps& props) override {
    st_->para.Merge(props);
    doc_->Editor().Touch();
  }

 private:
  Document* doc_;
  StyleData* st_;
};

class LevelFontTarget : public FontTarget {
 public:
  LevelFontTarget(std::shared_ptr<ListTemplateData> t, int i) : t_(std::move(t)), i_(i) {}
  FontProps Read() const override { return Filled(t_->levels[static_cast<std::size_t>(i_) - 1].font); }
  void Write(const FontProps& props) override { t_->levels[static_cast<std::size_t>(i_) - 1].font.Merge(props); }

 private:
  std::shared_ptr<ListTemplateData> t_;
  int i_;
};

class Sides : public BordersTarget {
 public:
  explicit Sides(std::function<std::array<BorderData, 4>&()> get) : get_(std::move(get)) {}
  static std::size_t Side(int index) {
    if (index < -4 || index > -1) Raise(err::kMemberMissing);
    return static_cast<std::size_t>(-index - 1);
  }
  BorderData Get(int index) const override { return get_()[Side(index)]; }
  void Set(int index, const BorderData& b) override { get_()[Side(index)] = b; }
  float Distance(int) const override { return 0; }
  void SetDistance(int, float) override {}
  int Shadow() const override { return 0; }
  void SetShadow(int) override {}

 private:
  std::function<std::array<BorderData, 4>&()> get_;
};

}  // namespace

std::shared_ptr<BordersTarget> SideBorders(std::function<std::array<BorderData, 4>&()> get) {
  return std::make_shared<Sides>(std::move(get));
}

void Combine(FontProps& a, const FontProps& b) {
  Mix(a.name, b.name), Mix(a.nameFarEast, b.nameFarEast), Mix(a.nameAscii, b.nameAscii);
  Mix(a.nameOther, b.nameOther), Mix(a.size, b.size), Mix(a.bold, b.bold), Mix(a.italic, b.italic);
  Mix(a.underline, b.underline), Mix(a.strikeThrough, b.strikeThrough);
  Mix(a.doubleStrikeThrough, b.doubleStrikeThrough), Mix(a.outline, b.outline), Mix(a.emboss, b.emboss);
  Mix(a.shadow, b.shadow), Mix(a.hidden, b.hidden), Mix(a.smallCaps, b.smallCaps), Mix(a.allCaps, b.allCaps);
  Mix(a.colorIndex, b.colorIndex), Mix(a.engrave, b.engrave), Mix(a.superscript, b.superscript);
  Mix(a.subscript, b.subscript), Mix(a.spacing, b.spacing), Mix(a.scaling, b.scaling);
  Mix(a.position, b.position), Mix(a.kerning, b.kerning), Mix(a.animation, b.animation);
  Mix(a.disableCharacterSpaceGrid, b.disableCharacterSpaceGrid), Mix(a.emphasisMark, b.emphasisMark);
}

void Combine(ParaProps& a, const ParaProps& b) {
  Mix(a.leftIndent, b.leftIndent), Mix(a.rightIndent, b.rightIndent), Mix(a.firstLineIndent, b.firstLineIndent);
  Mix(a.spaceBefore, b.spaceBefore), Mix(a.spaceAfter, b.spaceAfter), Mix(a.lineSpacingRule, b.lineSpacingRule);
  Mix(a.lineSpacing, b.lineSpacing), Mix(a.alignment, b.alignment), Mix(a.widowControl, b.widowControl);
  Mix(a.keepWithNext, b.keepWithNext), Mix(a.keepTogether, b.keepTogether);
  Mix(a.pageBreakBefore, b.pageBreakBefore), Mix(a.noLineNumber, b.noLineNumber);
  Mix(a.hyphenation, b.hyphenation), Mix(a.outlineLevel, b.outlineLevel);
  Mix(a.autoAdjustRightIndent, b.autoAdjustRightIndent), Mix(a.disableLineHeightGrid, b.disableLineHeightGrid);
  Mix(a.farEastLineBreakControl, b.farEastLineBreakControl), Mix(a.wordWrap, b.wordWrap);
  Mix(a.hangingPunctuation, b.hangingPunctuation);
  Mix(a.halfWidthPunctuationOnTopOfLine, b.halfWidthPunctuationOnTopOfLine);
  Mix(a.addSpaceBetweenFarEastAndAlpha, b.addSpaceBetweenFarEastAndAlpha);
  Mix(a.addSpaceBetweenFarEastAndDigit, b.addSpaceBetweenFarEastAndDigit);
  Mix(a.baseLineAlignment, b.baseLineAlignment), Mix(a.tabStops, b.tabStops);
  Mix(a.shadingTexture, b.shadingTexture);
  Mix(a.shadingForegroundPatternColorIndex, b.shadingForegroundPatternColorIndex);
  Mix(a.shadingBackgroundPatternColorIndex, b.shadingBackgroundPatternColorIndex);
  Mix(a.borderTop, b.borderTop), Mix(a.borderLeft, b.borderLeft), Mix(a.borderBottom, b.borderBottom);
  Mix(a.borderRight, b.borderRight), Mix(a.borderDistanceFromTop, b.borderDistanceFromTop);
  Mix(a.borderDistanceFromLeft, b.borderDistanceFromLeft);
  Mix(a.borderDistanceFromBottom, b.borderDistanceFromBottom);
  Mix(a.borderDistanceFromRight, b.borderDistanceFromRight), Mix(a.borderShadow, b.borderShadow);
}

std::shared_ptr<FontTarget> SpanFont(Document* doc, std::shared_ptr<Anchor> span) {
  return std::make_shared<SpanFontTarget>(doc, std::move(span));
}
std::shared_ptr<ParaTarget> SpanPara(Document* doc, std::shared_ptr<Anchor> span) {
  return std::make_shared<SpanParaTarget>(doc, std::move(span));
}
std::shared_ptr<FontTarget> StyleFontTarget(Document* doc, StyleData* style) {
  return std::make_shared<StyleFont>(doc, style);
}
std::shared_ptr<ParaTarget> StyleParaTarget(Document* doc, StyleData* style) {
  return std::make_shared<StylePara>(doc, style);
}
std::shared_ptr<FontTarget> LevelFont(std::shared_ptr<ListTemplateData> tmpl, int index) {
  return std::make_shared<LevelFontTarget>(std::move(tmpl), index);
}

}  // namespace word::model
