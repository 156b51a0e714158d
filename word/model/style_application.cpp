#include "word/model/style_application.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "word/model/editor.h"
#include "word/model/model_data.h"

namespace word::model {

namespace {

constexpr std::size_t kFontFields = 27;

// Calls f on every field of a FontProps, always in the same order.
template <class Props, class F>
void EachField(Props& p, F&& f) {
  f(p.name), f(p.nameFarEast), f(p.nameAscii), f(p.nameOther), f(p.size), f(p.bold), f(p.italic);
  f(p.underline), f(p.strikeThrough), f(p.doubleStrikeThrough), f(p.outline), f(p.emboss), f(p.shadow);
  f(p.hidden), f(p.smallCaps), f(p.allCaps), f(p.colorIndex), f(p.engrave), f(p.superscript), f(p.subscript);
  f(p.spacing), f(p.scaling), f(p.position), f(p.kerning), f(p.animation), f(p.disableCharacterSpaceGrid);
  f(p.emphasisMark);
}

// Whether each position of [from, to) lies in a footnote's reference mark.
std::vector<bool> FootnoteMarks(const DocData& d, const Story& s, int from, int to) {
  std::vector<bool> in(static_cast<std::size_t>(to - from), false);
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
  const std::vector<bool> marks = FootnoteMarks(ed.Data(), s, from, to);
  std::array<int, kFontFields> covered{};
  int counted = 0;
  for (int p = from; p < to; ++p) {
    if (marks[static_cast<std::size_t>(p - from)]) continue;
    ++counted;
    const std::uint32_t id = s.FmtAt(p);
    if (id == 0) continue;
    std::size_t i = 0;
    EachField(ed.FontAt(id), [&](const auto& field) { covered[i++] += field.has_value() ? 1 : 0; });
  }
  std::array<bool, kFontFields> drop{};
  bool any = false;
  for (std::size_t i = 0; i < kFontFields; ++i) any |= drop[i] = 2 * covered[i] > counted;
  if (!any) return;
  std::map<std::uint32_t, std::uint32_t> changed;
  for (int p = from; p < to; ++p) {
    const std::uint32_t id = s.FmtAt(p);
    if (id == 0 || marks[static_cast<std::size_t>(p - from)]) continue;
    auto it = changed.find(id);
    if (it == changed.end()) {
      FontProps f = ed.FontAt(id);
      std::size_t i = 0;
      EachField(f, [&](auto& field) {
        if (drop[i++]) field.reset();
      });
      it = changed.emplace(id, ed.Intern(f)).first;
    }
    s.SetFmt(p, it->second);
  }
}

}  // namespace word::model
