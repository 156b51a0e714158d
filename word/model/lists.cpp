#include "word/model/lists.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/invariants.h"

namespace word::model {

namespace {

// The largest number a list shows in letters or Roman numerals (the largest it
// starts at): past it the letter's repetitions would grow without bound.
constexpr int kMaxSpelledNumber = 32767;
// A number's text is cut here: enough for the longest spelled number, however
// often the level's format repeats it.
constexpr std::size_t kMaxNumberText = 2048;

Text Roman(int n, bool upper) {
  n = std::min(n, kMaxSpelledNumber);
  static const std::pair<int, const char*> kRoman[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                       {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                       {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                       {1, "i"}};
  std::string out;
  for (auto& [v, s] : kRoman)
    while (n >= v) {
      out += s;
      n -= v;
    }
  Text t = FromUtf8(out);
  return upper ? UCase(t) : t;
}

Text Letters(int n, bool upper) {
  // A … Z, then AA … ZZ, AAA …: the letter repeated, as the word processor counts.
  if (n <= 0) return Text();
  n = std::min(n, kMaxSpelledNumber);
  int reps = (n - 1) / 26 + 1;
  char16_t c = static_cast<char16_t>((upper ? u'A' : u'a') + (n - 1) % 26);
  return Text(static_cast<std::size_t>(reps), c);
}

std::uint64_t templateEpoch = 1;

// The counters of every list met so far, by list id: while counting, a map
// (a list met first costs what another does, in whatever order the lists
// come); kept, a vector in the same order.
struct Counters {
  std::array<int, 9> value{};
  std::array<bool, 9> started{};
  bool operator==(const Counters&) const = default;
};
using CountState = std::map<int, Counters>;
using KeptState = std::vector<std::pair<int, Counters>>;

// The counters in front of a paragraph are kept every kStateEvery paragraphs,
// or every so many as they hold lists where more lists count, so that what is
// kept grows as the paragraphs, however many lists there are. After an edit the
// numbers are counted again from the last paragraph kept in front of it, and
// only until the counters agree with those kept for the same paragraph before
// the edit: from there on every number is as it was.
constexpr std::size_t kStateEvery = 128;

constexpr int kUnnumbered = -1;
const ParaNumber kNoNumber{};

struct Cache {
  std::uint64_t version = 0;
  std::uint64_t epoch = 0;
  std::vector<std::uint64_t> basis;   // what the numbers depend on besides the paragraphs
  // By paragraph, where its number stands in `numbered` (kUnnumbered: it has
  // none). Only the numbered paragraphs' numbers are kept, so that paragraphs
  // coming or going move small indexes, not the numbers' texts.
  std::vector<int> slots;
  std::vector<ParaNumber> numbered;
  std::vector<int> unused;            // places in `numbered` free again
  std::vector<std::pair<int, KeptState>> states;  // by paragraph index, ascending

  // The place of paragraph k's number, taken when it had none.
  ParaNumber& Numbered(int k) {
    int& slot = slots[static_cast<std::size_t>(k)];
    if (slot == kUnnumbered) {
      if (unused.empty()) {
        slot = static_cast<int>(numbered.size());
        numbered.emplace_back();
      } else {
        slot = unused.back();
        unused.pop_back();
      }
    }
    return numbered[static_cast<std::size_t>(slot)];
  }
  void Unnumber(int k) {
    int& slot = slots[static_cast<std::size_t>(k)];
    if (slot == kUnnumbered) return;
    Free(slot);
    slot = kUnnumbered;
  }
  const ParaNumber& At(std::size_t k) const {
    return slots[k] == kUnnumbered ? kNoNumber : numbered[static_cast<std::size_t>(slots[k])];
  }
  // A place given up keeps its text's room for the next number.
  void Free(int slot) {
    ParaNumber& n = numbered[static_cast<std::size_t>(slot)];
    n.listId = n.level = 0;
    n.tmpl = nullptr;
    n.levelData = nullptr;
    n.text.clear();
    unused.push_back(slot);
  }
};

}  // namespace

void TemplatesChanged() { ++templateEpoch; }

const ListLevelData& LevelOf(const ListData& list, std::size_t index) {
  if (list.overrides) {
    for (const ListLevelOverride& o : *list.overrides)
      if (static_cast<std::size_t>(o.level) == index && o.definition) return *o.definition;
  }
  return list.tmpl->levels[index];
}

int StartOf(const ListData& list, std::size_t index) {
  if (list.overrides) {
    for (const ListLevelOverride& o : *list.overrides)
      if (static_cast<std::size_t>(o.level) == index && o.startAt) return *o.startAt;
  }
  return LevelOf(list, index).startAt;
}

Text FormatNumber(int n, int style) {
  switch (style) {
    case 0: return Num(n);
    case 1: return Roman(n, true);
    case 2: return Roman(n, false);
    case 3: return Letters(n, true);
    case 4: return Letters(n, false);
    case 22: return n < 10 ? u"0" + Num(n) : Num(n);
    default: return Text();
  }
}

namespace {

// Appends the number's text: Arabic digits, the common case, without a
// string of their own.
void AppendNumber(Text& out, int n, int style) {
  if (style != 0 || n < 0) {
    out += FormatNumber(n, style);
    return;
  }
  char16_t digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (count > 0) out.push_back(digits[--count]);
}

// Two templates that number alike: each level's number in the same form,
// starting at the same number, as wide and aligned alike. What a writer may
// hold otherwise (positions, tab stops, restarts, the number's font) is not
// what a list is known by.
bool NumberAlike(const ListTemplateData& a, const ListTemplateData& b) {
  return std::equal(a.levels.begin(), a.levels.end(), b.levels.begin(), [](const ListLevelData& x, const ListLevelData& y) {
    return x.numberFormat == y.numberFormat && x.numberStyle == y.numberStyle && x.startAt == y.startAt &&
           x.trailingCharacter == y.trailingCharacter && x.alignment == y.alignment;
  });
}

}  // namespace

std::shared_ptr<ListTemplateData> DocumentListTemplate(Document& doc, const std::shared_ptr<ListTemplateData>& tmpl) {
  DocData& d = doc.Data();
  for (auto& t : d.listTemplates)
    if (t == tmpl) return t;
  // The copy is known by the template it came from in this run, and by the
  // gallery's code after the document was read from its file.
  std::shared_ptr<ListTemplateData> copy;
  for (auto& t : d.listTemplates)
    if (t->galleryOrigin == tmpl.get() || (tmpl->galleryCode != 0 && t->galleryCode == tmpl->galleryCode)) copy = t;
  // Else by what it is: a template of the same levels that is no copy of
  // another gallery template.
  if (!copy) {
    for (auto& t : d.listTemplates) {
      const bool otherCopy = (t->galleryOrigin && t->galleryOrigin != tmpl.get()) ||
                             (IsGalleryCode(t->galleryCode) && t->galleryCode != tmpl->galleryCode);
      if (!otherCopy && NumberAlike(*t, *tmpl)) copy = t;
    }
  }
  if (!copy) {
    copy = std::make_shared<ListTemplateData>();
    d.listTemplates.push_back(copy);
  }
  // A copy read from a file that no style linked has no list for its styles yet.
  if (copy->styleListId <= 0 || !d.lists.count(copy->styleListId)) {
    copy->styleListId = d.nextId++;
    d.lists[copy->styleListId] = ListData{copy};
  }
  copy->name = tmpl->name;
  copy->outline = tmpl->outline;
  copy->levels = tmpl->levels;
  copy->galleryOrigin = tmpl.get();
  copy->galleryCode = tmpl->galleryCode;
  // Levels that name a linked style number that style's paragraphs.
  for (int i = 0; i < 9; ++i) {
    const Text& name = copy->levels[static_cast<std::size_t>(i)].linkedStyle;
    if (name.empty()) continue;
    if (StyleData* st = FindStyle(d, name)) {
      st->listTemplate = copy;
      st->listLevel = i + 1;
    }
  }
  doc.Editor().Touch();
  return copy;
}

int NewList(Document& doc, const std::shared_ptr<ListTemplateData>& tmpl) {
  DocData& d = doc.Data();
  int id = d.nextId++;
  d.lists[id] = ListData{tmpl};
  return id;
}

namespace {

// The list a paragraph numbers in and its level, with the list's template
// (none: not numbered). The last list found is kept: paragraphs in a row
// mostly number in one.
class Membership {
 public:
  explicit Membership(DocData& d) : d_(d) {}
  bool Of(const ParaData& p) {
    listId = level = 0;
    // A row's end mark shows nothing and keeps no format in a file: it is
    // never an item, though a style given to the whole table reaches it.
    if (p.kind == ParaEnd::RowEnd) return false;
    if (p.listId > 0) {
      listId = p.listId;
      level = p.listLevel;
    } else if (p.listId == 0) {
      for (const StyleData* st = p.style; st; st = st->base)
        if (st->listTemplate) {
          listId = st->listTemplate->styleListId;
          level = st->listLevel;
          break;
        }
    }
    if (listId == 0 || level < 1 || level > 9) return false;
    if (listId != foundId_) {
      auto it = d_.lists.find(listId);
      found_ = it != d_.lists.end() && it->second.tmpl ? &it->second : nullptr;
      foundId_ = listId;
    }
    list = found_;
    tmpl = list ? list->tmpl.get() : nullptr;
    return tmpl != nullptr;
  }
  int listId = 0, level = 0;
  const ListData* list = nullptr;
  ListTemplateData* tmpl = nullptr;

 private:
  DocData& d_;
  int foundId_ = 0;
  const ListData* found_ = nullptr;
};

// Counts a numbered paragraph on from `state`; its number goes into `n`,
// whose text keeps its room from the number that stood there.
void Count(const Membership& m, CountState& state, ParaNumber& n) {
  const ListData& list = *m.list;
  Counters& cnt = state[list.numbersOn ? list.numbersOn : m.listId];
  auto li = static_cast<std::size_t>(m.level - 1);
  const ListLevelData& level = LevelOf(list, li);
  const int current = cnt.value[li];
  cnt.value[li] = !cnt.started[li] ? StartOf(list, li)
                  : current < std::numeric_limits<int>::max() ? current + 1 : current;
  cnt.started[li] = true;
  for (std::size_t j = li + 1; j < 9; ++j)
    if (LevelOf(list, j).resetOnHigher) cnt.started[j] = false;
  n.listId = m.listId;
  n.level = m.level;
  n.tmpl = m.tmpl;
  n.levelData = &level;
  Text& out = n.text;
  out.clear();
  const Text& f = level.numberFormat;
  for (std::size_t i = 0; i < f.size() && out.size() < kMaxNumberText; ++i) {
    if (f[i] == u'%' && i + 1 < f.size() && f[i + 1] >= u'1' && f[i + 1] <= u'9') {
      auto lj = static_cast<std::size_t>(f[i + 1] - u'1');
      int v = cnt.started[lj] ? cnt.value[lj] : StartOf(list, lj);
      AppendNumber(out, v, LevelOf(list, lj).numberStyle);
      ++i;
    } else {
      out.push_back(f[i]);
    }
  }
  if (out.size() > kMaxNumberText) out.resize(kMaxNumberText);
}

// Everything numbers depend on besides the paragraphs' records: which styles
// link to which list, the lists' templates and their levels.
std::vector<std::uint64_t> Basis(const DocData& d) {
  std::vector<std::uint64_t> b;
  auto add = [&b](auto v) { b.push_back(static_cast<std::uint64_t>(v)); };
  auto pointer = [&add](const void* p) { add(reinterpret_cast<std::uintptr_t>(p)); };
  for (const auto& st : d.styles) {
    pointer(st.get());
    pointer(st->base);
    pointer(st->listTemplate.get());
    add(st->listLevel);
  }
  for (const auto& [id, list] : d.lists) {
    add(id);
    add(list.numbersOn);
    pointer(list.overrides.get());  // never changed: a list read keeps what it read
    const ListTemplateData* t = list.tmpl.get();
    pointer(t);
    if (!t) continue;
    add(t->styleListId);
    for (const ListLevelData& l : t->levels) {
      add(l.numberStyle);
      add(l.startAt);
      add(l.resetOnHigher);
      add(l.numberFormat.size());
      for (char16_t c : l.numberFormat) add(c);
    }
  }
  return b;
}

using KeptCounters = std::pair<int, KeptState>;  // the counters in front of a paragraph, by its index

// Keeps the counters in front of paragraph k, unless kept already.
void Keep(Cache& c, int k, KeptState state) {
  if (c.states.empty() || c.states.back().first < k) c.states.emplace_back(k, std::move(state));
}

// Keeps the counters in front of paragraph k where the last kept are far
// enough in front.
void KeepAfterGap(Cache& c, int k, const CountState& state) {
  if (!c.states.empty() &&
      static_cast<std::size_t>(k - c.states.back().first) < std::max(kStateEvery, state.size()))
    return;
  c.states.emplace_back(k, KeptState(state.begin(), state.end()));
}

bool SameCounters(const KeptState& kept, const CountState& state) {
  return std::equal(kept.begin(), kept.end(), state.begin(), state.end(),
                    [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; });
}

// Counts the paragraphs of the changed spans (in order and apart, as the
// story marks them), and from the end of each on until the counters agree
// with those kept for the same paragraph before the edits (`old`, by the
// paragraphs' indexes then): from there to the next span every number is as
// it was. Given no spans and nothing kept, counts every paragraph.
void Recount(Document& doc, const Story& s, Cache& c, const std::vector<Story::ParaSpan>& spans,
             std::vector<KeptCounters> old) {
  Membership member(doc.Data());
  const int count = s.ParaCount();
  // Behind each span, how many places further on the records stand than before.
  std::vector<int> behind(spans.size());
  for (std::size_t i = 0, sum = 0; i < spans.size(); ++i) behind[i] = static_cast<int>(sum += static_cast<std::size_t>(spans[i].shift));
  c.states.clear();
  int k = 0;
  CountState state;
  // In front of the first span nothing changed: the counters kept there stay,
  // and the count starts from the last of them.
  const int firstFrom = spans.empty() ? 0 : spans.front().from;
  auto later = std::upper_bound(old.begin(), old.end(), firstFrom,
                                [](int at, const KeptCounters& x) { return at < x.first; });
  if (later != old.begin()) {
    k = std::prev(later)->first;
    state = CountState(std::prev(later)->second.begin(), std::prev(later)->second.end());
    c.states.assign(std::make_move_iterator(old.begin()), std::make_move_iterator(later));
  }
  std::size_t i = 0;  // the span counted last
  while (k < count) {
    while (i + 1 < spans.size() && k >= spans[i + 1].from) ++i;
    if (!spans.empty() && k >= spans[i].to) {
      const int shift = behind[i];
      later = std::lower_bound(later, old.end(), k - shift,
                               [](const KeptCounters& x, int at) { return x.first < at; });
      if (later != old.end() && later->first + shift == k && SameCounters(later->second, state)) {
        // The counters agree: up to the next span the numbers and the kept
        // counters are as they were; the count goes on from the last of them.
        const int next = i + 1 < spans.size() ? spans[i + 1].from : count;
        for (; later != old.end() && later->first + shift <= next; ++later)
          Keep(c, later->first + shift, std::move(later->second));
        if (i + 1 == spans.size()) return;  // behind the last span: all of them
        k = c.states.back().first;
        state = CountState(c.states.back().second.begin(), c.states.back().second.end());
        continue;
      }
    }
    KeepAfterGap(c, k, state);
    if (member.Of(s.Para(k))) Count(member, state, c.Numbered(k));
    else c.Unnumber(k);
    ++k;
  }
}

// Counts every paragraph of the story.
void CountAll(Document& doc, const Story& s, Cache& c) {
  c.slots.assign(static_cast<std::size_t>(s.ParaCount()), kUnnumbered);
  c.unused.clear();
  for (int slot = static_cast<int>(c.numbered.size()); slot-- > 0;) c.Free(slot);
  Recount(doc, s, c, {}, {});
}

// Counts again after the records of the changed spans changed; false when
// the spans do not fit the numbers kept (they are then to be counted afresh).
bool CountChanged(Document& doc, const Story& s, Cache& c, const std::vector<Story::ParaSpan>& spans) {
  const int count = s.ParaCount();
  long added = 0;
  int previousTo = -1;
  for (const Story::ParaSpan& span : spans) {
    if (span.from <= previousTo || span.from > span.to || span.to > count || span.to - span.from < span.shift)
      return false;
    previousTo = span.to;
    added += span.shift;
  }
  if (static_cast<long>(c.slots.size()) + added != count) return false;
  // The paragraphs' places follow the records, from the last span to the
  // first (so that the places in front stay as they were): those that came
  // get none yet, those that went give theirs up.
  for (std::size_t i = spans.size(); i-- > 0;) {
    added -= spans[i].shift;
    const auto at = c.slots.begin() + (spans[i].from - added);
    const int shift = spans[i].shift;
    if (shift > 0) {
      c.slots.insert(at, static_cast<std::size_t>(shift), kUnnumbered);
    } else if (shift < 0) {
      for (auto gone = at; gone != at - shift; ++gone)
        if (*gone != kUnnumbered) c.Free(*gone);
      c.slots.erase(at, at - shift);
    }
  }
  Recount(doc, s, c, spans, std::move(c.states));
  return true;
}

}  // namespace

bool MayBeNumbered(const ParaData& p) {
  if (p.listId != 0) return p.listId > 0;
  int depth = 0;
  for (const StyleData* st = p.style; st && depth < 64; st = st->base, ++depth)
    if (st->listTemplate) return true;
  return depth == 64;  // a chain that long: the count knows
}

StoryNumbers NumbersOf(Document& doc, Story& s) {
  auto& slot = doc.Editor().CacheOf(&s);
  if (!slot) slot = std::make_shared<Cache>();
  auto& c = *static_cast<Cache*>(slot.get());
  if (c.version != doc.Editor().Version() || c.epoch != templateEpoch ||
      c.slots.size() != static_cast<std::size_t>(s.ParaCount())) {
    const Story::ParaChanges changes = s.TakeParaChanges();
    std::vector<std::uint64_t> basis = Basis(doc.Data());
    const bool same = c.version != 0 && c.epoch == templateEpoch && basis == c.basis;
    const bool counted = same && (!changes.spans.empty() ? CountChanged(doc, s, c, changes.spans)
                                                         : c.slots.size() == static_cast<std::size_t>(s.ParaCount()));
    if (!counted) {
      CountAll(doc, s, c);
    } else if constexpr (kCheckInvariants) {
      Cache whole;
      CountAll(doc, s, whole);
      for (std::size_t j = 0; j < whole.slots.size(); ++j) {
        const ParaNumber &w = whole.At(j), &n = c.At(j);
        if (w.text != n.text || w.listId != n.listId || w.level != n.level)
          std::abort();  // a fault of the layer: the recount missed a change
      }
    }
    c.basis = std::move(basis);
    c.version = doc.Editor().Version();
    c.epoch = templateEpoch;
  }
  return StoryNumbers(c.slots.data(), c.numbered.data(), static_cast<int>(c.slots.size()));
}

const ParaNumber& StoryNumbers::At(int k) const {
  if (k < 0 || k >= count_ || slots_[k] == kUnnumbered) return kNoNumber;
  return numbered_[slots_[k]];
}

const ParaNumber& NumberOf(Document& doc, Story& s, int k) { return NumbersOf(doc, s).At(k); }

}  // namespace word::model
