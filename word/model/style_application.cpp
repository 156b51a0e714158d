#include "word/model/style_application.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <type_traits>
#include <vector>

#include "word/model/editor.h"
#include "word/model/formulas.h"
#include "word/model/model_data.h"

namespace word::model {

namespace {

// Every field of a FontProps, always in the same order.
constexpr auto kFontFields = std::make_tuple(
    &FontProps::name, &FontProps::nameFarEast, &FontProps::nameAscii, &FontProps::nameOther, &FontProps::size,
    &FontProps::bold, &FontProps::italic, &FontProps::underline, &FontProps::strikeThrough,
    &FontProps::doubleStrikeThrough, &FontProps::outline, &FontProps::emboss, &FontProps::shadow, &FontProps::hidden,
    &FontProps::smallCaps, &FontProps::allCaps, &FontProps::colorIndex, &FontProps::engrave, &FontProps::superscript,
    &FontProps::subscript, &FontProps::spacing, &FontProps::scaling, &FontProps::position, &FontProps::kerning,
    &FontProps::animation, &FontProps::disableCharacterSpaceGrid, &FontProps::emphasisMark);

template <class F>
void EachField(F&& f) {
  std::apply([&](auto... field) { (f(field), ...); }, kFontFields);
}

// The value of `field` that more than half of `counted` characters have
// (some formats, each with the number of characters in it), or none: a
// majority vote over the formats, checked by a second count.
template <class Field>
auto MostCommonValue(const std::vector<std::pair<FontProps, int>>& uses, int counted, Field field) {
  using Value = std::remove_cvref_t<decltype(FontProps{}.*field)>;
  const Value* candidate = nullptr;
  int lead = 0;
  for (const auto& [font, n] : uses) {
    if (candidate && font.*field == *candidate) {
      lead += n;
    } else if (n <= lead) {
      lead -= n;
    } else {
      candidate = &(font.*field);
      lead = n - lead;
    }
  }
  int covering = 0;
  for (const auto& [font, n] : uses)
    if (candidate && font.*field == *candidate) covering += n;
  return 2 * covering > counted ? *candidate : Value();
}

// Whether each position of [from, to) lies in a footnote's reference mark or
// in a formula: a formula typed here is its characters, one read from a file
// one object, and a style must do the same whichever it meets.
std::vector<bool> KeptApart(Editor& ed, const Story& s, int from, int to) {
  const DocData& d = ed.Data();
  std::vector<bool> in(static_cast<std::size_t>(to - from), false);
  for (int p = from; p < to; ++p) {
    const FontProps& f = ed.FontAt(s.FmtAt(p));
    in[static_cast<std::size_t>(p - from)] = IsFormula(f.wrapper.get()) || IsFormula(f.object.get());
  }
  // The references stand in the main story, in the order of the footnotes:
  // from the last one that starts in front of from, up to to.
  if (&s != &d.main) return in;
  auto f = std::partition_point(d.footnotes.begin(), d.footnotes.end(),
                                [from](const auto& x) { return x->reference->Start() < from; });
  if (f != d.footnotes.begin()) --f;
  for (; f != d.footnotes.end() && (*f)->reference->Start() < to; ++f) {
    const Anchor* a = (*f)->reference.get();
    if (a->dead || a->story != &s) continue;
    for (int p = std::max(a->Start(), from); p < std::min(a->End(), to); ++p) in[static_cast<std::size_t>(p - from)] = true;
  }
  return in;
}

}  // namespace

void DropMostlyDirectFont(Editor& ed, Story& s, int index) {
  const int from = s.ParaStart(index), to = s.ParaEnd(index);
  bool direct = false;
  for (int p = from; p < to && !direct; ++p) direct = s.FmtAt(p) != 0;
  if (!direct) return;  // most paragraphs: nothing to look at
  const std::vector<bool> marks = KeptApart(ed, s, from, to);
  std::map<std::uint32_t, int> characters;  // of each format, marks and formulas apart
  int counted = 0;
  for (int p = from; p < to; ++p) {
    if (marks[static_cast<std::size_t>(p - from)]) continue;
    ++counted;
    ++characters[s.FmtAt(p)];
  }
  std::vector<std::pair<FontProps, int>> uses;
  for (const auto& [id, n] : characters) uses.emplace_back(id == 0 ? FontProps() : ed.FontAt(id), n);
  // Each property's value that covers most of the paragraph goes, from
  // every character that has it; other values of the property stay.
  std::map<std::uint32_t, FontProps> changed;
  EachField([&](auto field) {
    const auto most = MostCommonValue(uses, counted, field);
    if (!most) return;
    for (const auto& [id, n] : characters) {
      if (id == 0 || ed.FontAt(id).*field != most) continue;
      auto it = changed.try_emplace(id, ed.FontAt(id)).first;
      (it->second.*field).reset();
    }
  });
  if (changed.empty()) return;
  std::map<std::uint32_t, std::uint32_t> interned;
  for (const auto& [id, f] : changed) interned.emplace(id, ed.Intern(f));
  for (int p = from; p < to; ++p) {
    if (marks[static_cast<std::size_t>(p - from)]) continue;
    if (auto it = interned.find(s.FmtAt(p)); it != interned.end()) s.SetFmt(p, it->second);
  }
}

}  // namespace word::model
