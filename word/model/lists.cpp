#include "word/model/lists.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "word/model/document.h"
#include "word/model/editor.h"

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

struct Cache {
  std::uint64_t version = 0;
  std::uint64_t epoch = 0;
  std::vector<ParaNumber> numbers;
};

}  // namespace

void TemplatesChanged() { ++templateEpoch; }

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

std::shared_ptr<ListTemplateData> DocumentListTemplate(Document& doc, const std::shared_ptr<ListTemplateData>& tmpl) {
  DocData& d = doc.Data();
  for (auto& t : d.listTemplates)
    if (t == tmpl) return t;
  std::shared_ptr<ListTemplateData> copy;
  for (auto& t : d.listTemplates)
    if (t->galleryOrigin == tmpl.get()) copy = t;
  if (!copy) {
    copy = std::make_shared<ListTemplateData>();
    d.listTemplates.push_back(copy);
    copy->styleListId = d.nextId++;
    d.lists[copy->styleListId] = ListData{copy};
  }
  copy->name = tmpl->name;
  copy->outline = tmpl->outline;
  copy->levels = tmpl->levels;
  copy->galleryOrigin = tmpl.get();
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

static void Compute(Document& doc, const Story& s, Cache& c) {
  DocData& d = doc.Data();
  c.numbers.assign(static_cast<std::size_t>(s.ParaCount()), ParaNumber{});
  struct Counters {
    std::array<int, 9> value{};
    std::array<bool, 9> started{};
  };
  std::unordered_map<int, Counters> state;
  for (std::size_t k = 0; k < c.numbers.size(); ++k) {
    const ParaData& p = s.Para(static_cast<int>(k));
    int listId = 0, level = 0;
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
    auto it = d.lists.find(listId);
    if (listId == 0 || it == d.lists.end() || level < 1 || level > 9) continue;
    ListTemplateData& t = *it->second.tmpl;
    Counters& cnt = state[listId];
    auto li = static_cast<std::size_t>(level - 1);
    const int current = cnt.value[li];
    cnt.value[li] = !cnt.started[li] ? t.levels[li].startAt
                    : current < std::numeric_limits<int>::max() ? current + 1 : current;
    cnt.started[li] = true;
    for (std::size_t j = li + 1; j < 9; ++j)
      if (t.levels[j].resetOnHigher) cnt.started[j] = false;
    Text out;
    const Text& f = t.levels[li].numberFormat;
    for (std::size_t i = 0; i < f.size() && out.size() < kMaxNumberText; ++i) {
      if (f[i] == u'%' && i + 1 < f.size() && f[i + 1] >= u'1' && f[i + 1] <= u'9') {
        auto lj = static_cast<std::size_t>(f[i + 1] - u'1');
        int v = cnt.started[lj] ? cnt.value[lj] : t.levels[lj].startAt;
        out += FormatNumber(v, t.levels[lj].numberStyle);
        ++i;
      } else {
        out.push_back(f[i]);
      }
    }
    if (out.size() > kMaxNumberText) out.resize(kMaxNumberText);
    c.numbers[k] = ParaNumber{listId, level, &t, out};
  }
}

const ParaNumber& NumberOf(Document& doc, const Story& s, int k) {
  using Caches = std::unordered_map<const Story*, Cache>;
  auto& slot = doc.Editor().CacheSlot();
  if (!slot) slot = std::make_shared<Caches>();
  auto& c = (*static_cast<Caches*>(slot.get()))[&s];
  if (c.version != doc.Editor().Version() || c.epoch != templateEpoch || c.numbers.size() != static_cast<std::size_t>(s.ParaCount())) {
    Compute(doc, s, c);
    c.version = doc.Editor().Version();
    c.epoch = templateEpoch;
  }
  return c.numbers[static_cast<std::size_t>(k)];
}

}  // namespace word::model
