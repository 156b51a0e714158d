#include "word/layout/paragraph_lines.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <type_traits>

#include "word/layout/text_measure.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/formulas.h"
#include "word/model/lists.h"

namespace word::layout {

namespace {

constexpr float kLineSlack = 0.01f;
// The space set between Chinese text and Latin letters or digits, in the
// size of the character in front of it, as the office suite sets it.
constexpr float kAutoSpace = 0.2f;

// The space set between Chinese text and Latin letters or digits standing next
// to it, by the two characters' classes; `spaced` holds the classes (letters,
// digits) that take it.
bool Spaced(unsigned a, unsigned b, int spaced) {
  // An ideograph is neither a letter nor a digit: at most one side counts.
  return (static_cast<unsigned>((a & kIdeograph) != 0) & static_cast<unsigned>((b & spaced) != 0)) |
         (static_cast<unsigned>((b & kIdeograph) != 0) & static_cast<unsigned>((a & spaced) != 0));
}

// How far back the script of a character is looked for when a line's last
// characters are measured again on the next: past it, the text is taken as
// Latin (a longer run of blanks and symbols than this is no text).
constexpr int kScriptLookBack = 64;

// Where the line breaker stands: the next position, the line's width so far,
// the last place the line may end behind, the class in front and the script
// the text is set in so far.
struct Cursor {
  int pos;
  float x;
  int lastBreak;
  unsigned before;
  unsigned script;
};

// What a run of characters of one format is measured with.
struct RunFormat {
  std::uint32_t id;
  const float* widths;                         // by width class, where no font is found
  const std::atomic<const Measured*>* points;  // by script * 256 + page (ScriptWidths), in ems
  float emScale, emSpacing;                    // points of an em width: em * emScale + emSpacing
  float autoSpace;                             // the space between Chinese text and Latin letters or digits
};

// Goes over the characters of format `run` that are neither marks nor breaks
// as far as the line holds them: the common case, kept free of calls and
// apart from the caller (not inlined) so that its state stays in registers.
// Stops in front of any other character, which the caller takes as it
// comes, at the latest at the paragraph's mark, a control character. With
// `kFonts`, the characters take their fonts' widths, else their classes'.
// `text` and `fmts` hold the paragraph from position `base` on.
template <bool kFonts>
[[gnu::noinline]] Cursor PlainRun(Cursor c, const char16_t* text, const std::uint32_t* fmts, int base,
                                  const RunFormat& run, const std::uint16_t* classes, int spaced, float limit,
                                  int lineStart) {
  const std::uint32_t id = run.id;
  const float* const widths = run.widths;
  const std::atomic<const Measured*>* const points = run.points;
  const float emScale = run.emScale, emSpacing = run.emSpacing;
  // The space in front of a character by the two characters' ideograph,
  // letter and digit bits together (Spaced(): an ideograph is neither a
  // letter nor a digit, so the bits of both tell it).
  static_assert(kIdeograph == 8 && kAlpha == 16 && kDigit == 32);
  float extra[8];
  for (unsigned bits = 0; bits < 8; ++bits)
    extra[bits] = (bits & 1) && (bits & static_cast<unsigned>(spaced) >> 3) ? run.autoSpace : 0.f;
  // The script shifted as the classes hold it, for the pages' index.
  constexpr unsigned kScripts = 3u << kScriptShift;
  unsigned script = c.script << kScriptShift;
  // The cursor in locals, positions counted from `base`: they stay in registers.
  int i = c.pos - base, lastBreak = c.lastBreak - base;
  float x = c.x;
  unsigned before = c.before;
  // One character; false where the loop stops in front of it. The line's
  // first character takes no space in front and always fits.
  auto step = [&](auto first) {
    const unsigned ch = text[i];
    if (fmts[i] != id) return false;
    unsigned cls;
    float w;
    if constexpr (kFonts) {
      // The page of the script in front: a character of a script of its own
      // has the same width in each (ScriptWidths).
      const Measured& m = points[script | ch >> 8].load(std::memory_order_acquire)[ch & 0xFF];
      cls = m.cls;
      if (cls & Measured::kStop) return false;  // a mark or a break, or a page of widths not made yet
      script = cls & kScripts ? cls & kScripts : script;
      w = m.em * emScale + emSpacing;
    } else {
      if (ch < 0x20) return false;
      cls = classes[ch];
      w = widths[cls & 3];
    }
    // A line may end in front of a Chinese character, but behind opening punctuation.
    if ((cls & kBreakBefore) && !(before & kOpening)) lastBreak = i - 1;
    if constexpr (!first) {
      w += extra[((cls | before) >> 3) & 7];
      if (x + w > limit && ch != u' ') return false;
    }
    x += w;
    if (cls & kBreakAfter) lastBreak = i;
    before = cls;
    return true;
  };
  if (c.pos > lineStart || (step(std::true_type()) && ++i))
    while (step(std::false_type())) ++i;
  c.pos = i + base;
  c.lastBreak = lastBreak + base;
  c.x = x;
  c.before = before;
  if constexpr (kFonts) c.script = script >> kScriptShift;
  return c;
}

}  // namespace

const ParaProps& ParagraphMeasurer::Props(const model::ParaData& p) {
  auto key = std::make_pair(static_cast<const model::StyleData*>(p.style), p.paraFormat);
  if (lastProps_ && lastProps_->first == key) return lastProps_->second;  // the paragraph before's, often
  auto at = props_.find(key);
  if (at == props_.end()) {
    auto lock = DocLock();
    at = props_.emplace(key, doc_.Editor().EffectivePara(p)).first;
    // Tab stops in order of position, as the word processor keeps them: a tab
    // finds its stop without a search through those before it.
    if (auto& stops = at->second.tabStops)
      std::stable_sort(stops->begin(), stops->end(), [](const TabStopData& a, const TabStopData& b) { return a.position < b.position; });
  }
  lastProps_ = &*at;
  return at->second;
}

const ParagraphMeasurer::GivenBorders& ParagraphMeasurer::Borders(const model::ParaData& p) {
  auto key = std::make_pair(static_cast<const model::StyleData*>(p.style), p.paraFormat);
  if (lastBorders_ && lastBorders_->first == key) return lastBorders_->second;  // the paragraph before's, often
  auto at = borders_.find(key);
  if (at != borders_.end()) {
    lastBorders_ = &*at;
    return at->second;
  }
  GivenBorders b;
  auto take = [&b](const ParaProps& given) {
    auto over = [](auto& field, const auto& value) {
      if (value) field = value;
    };
    over(b.top, given.borderTop);
    over(b.left, given.borderLeft);
    over(b.bottom, given.borderBottom);
    over(b.right, given.borderRight);
    over(b.spaceTop, given.borderDistanceFromTop);
    over(b.spaceLeft, given.borderDistanceFromLeft);
    over(b.spaceBottom, given.borderDistanceFromBottom);
    over(b.spaceRight, given.borderDistanceFromRight);
  };
  {
    auto lock = DocLock();
    // The style's chain from its root (a chain that loops stops at the style seen again).
    std::vector<const model::StyleData*> chain;
    for (const model::StyleData* st = p.style; st && chain.size() < 32; st = st->base) {
      if (std::find(chain.begin(), chain.end(), st) != chain.end()) break;
      chain.push_back(st);
    }
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) take((*style)->para);
    take(model::ParaFormat(doc_.Data(), p.paraFormat));
  }
  lastBorders_ = &*borders_.emplace(key, b).first;
  return lastBorders_->second;
}

void ParagraphMeasurer::PrepareFonts(const model::DocData& d) {
  std::vector<std::pair<Text, bool>> families;  // with whether a run names it as its East Asian font
  auto add = [&families](const FontProps& f) {
    if (f.nameAscii) families.emplace_back(*f.nameAscii, false);
    if (f.name) families.emplace_back(*f.name, false);
    if (f.nameFarEast) families.emplace_back(*f.nameFarEast, true);
  };
  for (const FontProps& f : d.fonts) add(f);
  for (const auto& style : d.styles) add(style->font);
  FontFaces::Process().Prepare(families);
}

const ParagraphMeasurer::CharFormat& ParagraphMeasurer::Format(const model::StyleData* style, std::uint32_t fmt) {
  auto key = std::make_pair(style, fmt);
  if (lastFormat_ && lastFormat_->first == key) return lastFormat_->second;
  auto at = formats_.find(key);
  if (at != formats_.end()) {
    lastFormat_ = &*at;
    return at->second;
  }
  FontProps f;
  {
    auto lock = DocLock();
    auto& ed = doc_.Editor();
    f = ed.StyleFont(style);
    f.Merge(ed.FontAt(fmt));
  }
  CharFormat c;
  c.size = std::clamp(f.size.value_or(10.5f), 1.f, 1638.f);
  c.spacing = f.spacing.value_or(0);
  c.scale = std::clamp(f.scaling.value_or(100), 1, 600) / 100.f;
  c.hidden = f.hidden.value_or(0) != 0;
  c.raised = f.superscript.value_or(0) || f.subscript.value_or(0);
  if (c.raised) c.size *= 0.65f;
  if (model::IsFormula(f.wrapper.get())) c.formula = f.wrapper.get();
  for (int em = 0; em < 3; ++em) c.widths[em] = c.hidden ? 0.f : (static_cast<float>(em) / 2 * c.size + c.spacing) * c.scale;
  // A kept object (its character alone has its format) takes its own width in
  // the line, and its height; one placed on the page, none; one of no known
  // size counts as a character.
  if (const auto& object = f.object; object && !c.hidden) {
    if (object->anchored) std::fill(std::begin(c.widths), std::end(c.widths), 0.f);
    else if (object->width > 0) std::fill(std::begin(c.widths), std::end(c.widths), object->width);
    // A formula read from a file, measured as drawn: as the same typed in.
    else if (model::IsFormula(object.get()))
      std::fill(std::begin(c.widths), std::end(c.widths), FormulaWidth(FormulaPieces(object->xml, MathFonts()), MathFonts()));
    if (!object->anchored) c.objectHeight = object->height;
  } else if (!c.hidden) {
    // The fonts the run names, Latin and East Asian; where either is not
    // found, the widths of the characters' classes.
    FontFaces& fonts = FontFaces::Process();
    const bool bold = f.bold.value_or(0) != 0, italic = f.italic.value_or(0) != 0;
    const FaceWidths* latin = fonts.Find(f.nameAscii ? *f.nameAscii : f.name.value_or(Text()), bold, italic, false);
    const FaceWidths* eastAsian = fonts.Find(f.nameFarEast.value_or(Text()), bold, italic, true);
    if (latin && eastAsian) {
      c.points = &ScriptWidths::Of(*latin, *eastAsian);
      c.emScale = c.size * c.scale;
      c.emSpacing = c.spacing * c.scale;
    }
  }
  lastFormat_ = &*formats_.emplace(key, c).first;
  return lastFormat_->second;
}

const FormulaFonts& ParagraphMeasurer::MathFonts() {
  if (!formulaFonts_) formulaFonts_ = FormulaFonts::Process();
  return *formulaFonts_;
}

float ParagraphMeasurer::TypedFormulaWidth(const model::StyleData* style, const char16_t* text,
                                           const std::uint32_t* fmts, int from, int to) {
  std::vector<FormulaPiece> pieces;
  for (int i = from; i < to; ++i) {
    const auto kind = Format(style, fmts[i]).raised ? FormulaPiece::Kind::Script : FormulaPiece::Kind::Text;
    if (pieces.empty() || pieces.back().kind != kind) pieces.push_back({kind, Text(), 0});
    pieces.back().text += text[i];
  }
  return FormulaWidth(pieces, MathFonts());
}

float ParagraphMeasurer::TabTo(const ParaProps& props, float x, float afterWidth) const {
  if (props.tabStops) {
    // The first stop behind x (Props put them in order of position).
    const auto& stops = *props.tabStops;
    auto t = std::upper_bound(stops.begin(), stops.end(), x + kLineSlack,
                              [](float at, const TabStopData& stop) { return at < stop.position; });
    if (t != stops.end()) {
      if (t->alignment == 2) return std::max(x, t->position - afterWidth);
      if (t->alignment == 1) return std::max(x, t->position - afterWidth / 2);
      return t->position;
    }
  }
  // Past the paragraph's stops, tabs stop at the document's default distance.
  const float step = std::max(doc_.Data().defaultTabStop, 0.05f);
  return (static_cast<float>(static_cast<int>(x / step)) + 1) * step;
}

float ParagraphMeasurer::LineHeight(const Geometry& g, const model::ParaData& p, float fontSize, float content) {
  const ParaProps& props = Props(p);
  return layout::LineHeight(g, props, fontSize, props.disableLineHeightGrid.value_or(0) == 0, content);
}

float ParagraphMeasurer::LinesHeight(const Geometry& g, const model::ParaData& p, const ParaLines& lines) {
  const float line = LineHeight(g, p, lines.fontSize);
  if (lines.objects.empty()) return static_cast<float>(lines.ends.size()) * line;
  float h = 0;
  for (float object : lines.objects) h += object > 0 ? LineHeight(g, p, lines.fontSize, object) : line;
  return h;
}

const ListMark& ParagraphMeasurer::MarkOf(const model::Story& s, int k) {
  const auto counted = numbers_ ? numbers_->find(&s) : model::NumbersByStory::const_iterator{};
  if (!numbers_ || counted == numbers_->end()) {
    mark_.shown = false;
    return mark_;
  }
  const model::ParaNumber& n = counted->second.At(k);
  mark_.shown = n.listId && !n.text.empty();
  if (!mark_.shown) return mark_;
  mark_.text = &n.text;
  mark_.trailing = n.levelData ? n.levelData->trailingCharacter : 0;
  return mark_;
}

// The list number stands in front of the first line, then its tab or blank,
// in the paragraph mark's format.
float ParagraphMeasurer::BehindNumber(const ListMark& mark, const ParaProps& props, float x, float left,
                                      const CharFormat& format) const {
  if (!mark.shown) return x;
  unsigned script = kLatin;
  for (char16_t c : *mark.text) x += format.Width(c, script);
  if (mark.trailing == 0) return x < left - kLineSlack ? left : TabTo(props, x, 0);
  if (mark.trailing == 1) return x + format.Width(u' ', script);
  return x;
}

ParaLines ParagraphMeasurer::Lines(const model::Story& s, int k, float width) {
  ParaLines out;
  LinesInto(s, k, s.Para(k), width, out);
  return out;
}

void ParagraphMeasurer::LinesInto(const model::Story& s, int k, const model::ParaData& p, float width, ParaLines& out) {
  const ParaProps& props = Props(p);
  const int start = s.ParaStart(k), end = s.ParaEnd(k);
  out.start = start;
  out.ends.clear();
  out.pageBreaks.clear();
  out.objects.clear();
  const CharFormat& mark = Format(p.style, s.FmtAt(end - 1));
  out.fontSize = mark.size;

  const float left = props.leftIndent.value_or(0);
  const float right = width - props.rightIndent.value_or(0);
  float x = left + props.firstLineIndent.value_or(0);
  if (model::MayBeNumbered(p)) x = BehindNumber(MarkOf(s, k), props, x, left, mark);

  int lineStart = start;
  int lastBreak = -1;  // the last position a line may end behind
  const CharFormat* f = &mark;
  // The paragraph's text and formats in one piece, whichever chunks hold them.
  const char16_t* const text = s.TextIn(start, end, textPiece_);
  const std::uint32_t* const fmts = s.FmtsIn(start, end, fmtPiece_);
  auto charAt = [text, start](int pos) { return text[pos - start]; };
  std::uint32_t lastFmt = fmts[end - 1 - start];
  const std::uint16_t* classes = CharClasses();
  const int spaced = (props.addSpaceBetweenFarEastAndAlpha.value_or(1) != 0 ? kAlpha : 0) |
                     (props.addSpaceBetweenFarEastAndDigit.value_or(1) != 0 ? kDigit : 0);
  const float limit = right + kLineSlack;
  bool objects = false;  // a kept object of a known height stands in the paragraph
  auto formatAt = [&](int pos) -> const CharFormat& {
    const std::uint32_t id = fmts[pos - start];
    if (id != lastFmt) {
      f = &Format(p.style, id);
      lastFmt = id;
      if (!f->hidden) out.fontSize = std::max(out.fontSize, f->size);
      objects = objects || f->objectHeight > 0;
    }
    return *f;
  };
  // The script in front of `pos`, looked for as far back as a run of
  // symbols may reach.
  auto scriptBefore = [&](int pos) -> unsigned {
    for (int q = pos - 1; q >= start && q >= pos - kScriptLookBack; --q)
      if (const unsigned own = static_cast<unsigned>(classes[charAt(q)] >> kScriptShift)) return own;
    return kLatin;
  };
  // One past the characters from `pos` on, up to `to`, of the typed formula
  // they stand in: they are measured together as it is drawn.
  auto formulaEnd = [&](int pos, int to) {
    const void* formula = formatAt(pos).formula;
    int q = pos + 1;
    while (q < to && charAt(q) >= 0x20 && Format(p.style, fmts[q - start]).formula == formula) ++q;
    return q;
  };
  auto formulaWidth = [&](int from, int to) { return TypedFormulaWidth(p.style, text, fmts, from - start, to - start); };
  // The widths of the characters [from, to), the script they follow given.
  auto widthOf = [&](int from, int to, unsigned script) {
    float w = 0;
    for (int q = from; q < to; ++q) {
      if (formatAt(q).formula) {
        const int after = formulaEnd(q, to);
        w += formulaWidth(q, after);
        q = after - 1;
      } else {
        w += formatAt(q).Width(charAt(q), script);
      }
    }
    return w;
  };
  // A line ends at `at`. The loop's state (x, lineStart, lastBreak) is set
  // where the loop runs, so that it stays in registers.
  auto endLine = [&out](int at) {
    out.ends.push_back(at);
    return at;
  };
  unsigned before = 0;  // the class of the character in front of pos
  unsigned script = kLatin;  // the script the text is set in so far
  // The plain loop stops at the paragraph's mark, as the model ends every
  // paragraph; where one did not, every character takes the slow path.
  const bool marked = charAt(end - 1) < 0x20;
  for (int pos = start; pos < end - 1; ++pos) {
    if (marked && !f->formula) {
      const RunFormat format{lastFmt, f->widths, f->points ? f->points->Pages() : nullptr, f->emScale, f->emSpacing,
                             f->size * kAutoSpace};
      const Cursor from{pos, x, lastBreak, before, script};
      const Cursor run = f->points ? PlainRun<true>(from, text, fmts, start, format, classes, spaced, limit, lineStart)
                                   : PlainRun<false>(from, text, fmts, start, format, classes, spaced, limit, lineStart);
      pos = run.pos;
      x = run.x;
      lastBreak = run.lastBreak;
      before = run.before;
      script = run.script;
      if (pos >= end - 1) break;
    }
    const char16_t c = charAt(pos);
    const std::uint16_t cls = classes[c];
    if (c < 0x20) {
      before = cls;
      if (c == model::kLineBreakChar || c == model::kBreakChar) {
        lineStart = endLine(pos + 1);
        lastBreak = -1;
        x = left;
        if (c == model::kBreakChar) out.pageBreaks.push_back(static_cast<int>(out.ends.size()) - 1);
        continue;
      }
      if (c == u'\t') {
        int next = pos + 1;
        while (next < end - 1 && charAt(next) != u'\t') ++next;
        x = TabTo(props, x, widthOf(pos + 1, next, script));
        lastBreak = pos;
        continue;
      }
    }
    // A typed formula is one piece of the line, which may break on either
    // side of it.
    const bool formula = formatAt(pos).formula != nullptr;
    const int unitEnd = formula ? formulaEnd(pos, end - 1) : pos + 1;
    float w = formula ? formulaWidth(pos, unitEnd) : f->Width(c, script);
    if (formula || ((cls & kBreakBefore) && !(before & kOpening))) lastBreak = pos - 1;
    // The space between Chinese text and Latin letters or digits.
    if (!formula && pos > lineStart && Spaced(before, cls, spaced)) w += f->size * kAutoSpace;
    if (x + w > limit && pos > lineStart && c != u' ') {
      int at = lastBreak >= lineStart ? lastBreak + 1 : pos;
      // Closing punctuation does not begin a line: the whole run of it ("）。")
      // and the character in front of it go along.
      if (NoLineStart(charAt(at))) {
        int first = at;
        while (first - 1 > lineStart && NoLineStart(charAt(first - 1))) --first;
        if (first - 1 > lineStart) at = first - 1;
      }
      // A typed formula goes along whole.
      const void* unit = Format(p.style, fmts[at - start]).formula;
      while (unit && at - 1 > lineStart && Format(p.style, fmts[at - 1 - start]).formula == unit) --at;
      lineStart = endLine(at);
      lastBreak = -1;
      x = left + widthOf(at, pos, scriptBefore(at));
    }
    x += w;
    if (formula) {
      lastBreak = unitEnd - 1;
      before = 0;
      pos = unitEnd - 1;
      continue;
    }
    if (cls & kBreakAfter) lastBreak = pos;
    before = cls;
  }
  out.ends.push_back(end);
  if (objects) ObjectHeights(p, text, fmts, start, out);
}

// Each line's highest kept object: a line is at least as high as it.
void ParagraphMeasurer::ObjectHeights(const model::ParaData& p, const char16_t* text, const std::uint32_t* fmts,
                                      int start, ParaLines& out) {
  out.objects.assign(out.ends.size(), 0.f);
  std::size_t line = 0;
  for (int pos = start; pos < out.ends.back(); ++pos) {
    while (pos >= out.ends[line]) ++line;
    if (text[pos - start] == model::kObjectChar)
      out.objects[line] = std::max(out.objects[line], Format(p.style, fmts[pos - start]).objectHeight);
  }
}

}  // namespace word::layout
