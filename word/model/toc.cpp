#include "word/model/toc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/lists.h"
#include "word/model/model_data.h"
#include "word/model/pagination.h"
#include "word/model/toc_links.h"

namespace word {

using model::Editor;

namespace {

const char16_t kNoEntries[] = u"未找到目录项。";

void SetPageTabs(word::Document& doc, const model::TocData& t);

struct Entry {
  word::Text text;
  int level;
  int para;  // the heading's paragraph
  model::HeadingLink link;  // to a bookmark at the heading (\h); none without
  float numberGap = 0;  // how far the heading's text stands from its number, where a tab parts them (points)
};

// How the entries of a level look: the paragraph format, the text's and the
// mark's character formats of the first entry of that level the table
// held, as its writer made it (none known: the contents style's alone).
struct Look {
  std::optional<std::uint32_t> paraFormat, text, mark;
};
using Looks = std::array<Look, 10>;

// The level of a contents style (目录 1 … 目录 9), 0 for another style.
int ContentsLevel(const model::StyleData* style) {
  const word::Text& name = style->name;
  if (name.size() != 4 || !name.starts_with(u"目录 ") || name[3] < u'1' || name[3] > u'9') return 0;
  return name[3] - u'0';
}

Looks LooksOf(word::Document& doc, const model::TocData& t) {
  Looks looks;
  auto& ed = doc.Editor();
  const model::Story& s = doc.Data().main;
  const model::Anchor& a = *t.range;
  for (int k = Editor::ParaIndexAt(s, a.Start()); k < s.ParaCount() && s.ParaStart(k) < a.End(); ++k) {
    const int level = ContentsLevel(s.Para(k).style);
    if (level == 0 || looks[static_cast<std::size_t>(level)].paraFormat) continue;
    Look& look = looks[static_cast<std::size_t>(level)];
    look.paraFormat = s.Para(k).paraFormat;
    const int mark = s.ParaEnd(k) - 1;
    look.mark = ed.WithoutWrapper(s.FmtAt(mark));
    if (mark > s.ParaStart(k)) look.text = ed.WithoutWrapper(ed.WithoutObject(s.FmtAt(s.ParaStart(k))));
  }
  return looks;
}

// The paragraph that holds only a table's end, as other writers leave it
// behind the entries: it stays, and the entries go in front of it. None
// (the table's end) where the last paragraph holds entries.
int EntriesEnd(const model::Story& s, const model::Anchor& a) {
  if (a.End() <= a.Start() || s.CharAt(a.End() - 1) != model::kParagraphMark) return a.End();
  const int last = s.ParaIndexAt(a.End() - 1);
  const int from = s.ParaStart(last);
  return from > a.Start() && from == a.End() - 1 ? from : a.End();
}

// The entry's direct format with a tab stop where its title starts behind
// the heading's number, as far from the number as in the heading; a format
// with stops of its own for it (the word processor's) stays.
std::uint32_t WithNumberStop(word::Document& doc, const model::ParaData& p, float gap,
                             std::map<std::pair<std::uint32_t, float>, std::uint32_t>& made) {
  const ParaProps effective = doc.Editor().EffectivePara(p);
  const float at = effective.leftIndent.value_or(0) + effective.firstLineIndent.value_or(0) + gap;
  auto [known, added] = made.try_emplace({p.paraFormat, at}, p.paraFormat);
  if (!added) return known->second;
  ParaProps direct = model::ParaFormat(doc.Data(), p.paraFormat);
  std::vector<TabStopData> tabs = direct.tabStops.value_or(std::vector<TabStopData>{});
  if (std::any_of(tabs.begin(), tabs.end(), [](const TabStopData& tab) { return tab.alignment != 2; })) return p.paraFormat;
  tabs.push_back({.position = at});
  direct.tabStops = std::move(tabs);
  return known->second = model::InternParaFormat(doc.Data(), direct);
}

// Writes the entries over the table's span, each with its page text, in the
// look its level's entries had and linked to its heading (\h), and gives
// them the contents styles of their levels. What stands at either end of the
// span stays there (a bookmark on the heading behind it).
void WriteEntries(word::Document* doc, model::TocData& t, const std::vector<Entry>& entries,
                  const std::vector<word::Text>& pages, const Looks& looks) {
  auto& ed = doc->Editor();
  auto& data = doc->Data();
  auto& s = data.main;
  model::Anchor& a = *t.range;
  word::Text body;
  std::vector<int> ends;  // where each entry's mark stands, from the span's start
  for (std::size_t i = 0; i < entries.size(); ++i) {
    body += entries[i].text;
    if (t.includePageNumbers) body += u"\t" + pages[i];
    ends.push_back(static_cast<int>(body.size()));
    body.push_back(model::kParagraphMark);
  }
  if (entries.empty()) {
    body = word::Text(kNoEntries) + word::Text(1, model::kParagraphMark);
    ends.push_back(static_cast<int>(body.size()) - 1);
  }
  const int start = a.Start();
  const int replaced = EntriesEnd(s, a), tail = a.End() - replaced;
  // A table standing right behind this one starts behind its new entries.
  std::vector<std::pair<model::Anchor*, bool>> behind;
  for (auto& other : data.tocs)
    if (other.get() != &t && other->range->Start() == a.End()) behind.emplace_back(other->range.get(), other->range->End() == a.End());
  const std::uint32_t plain = ed.WithoutWrapper(ed.InsertionFormat(s, start));
  ed.ReplaceInFront(s, start, replaced, body, plain, &a);
  a.SetEnd(a.End() + tail);
  for (auto& [next, collapsed] : behind) {
    next->SetStart(a.End());
    if (collapsed) next->SetEnd(a.End());
  }
  // Entry paragraphs take the contents styles of their levels (each looked
  // up once) and their levels' looks; a paragraph a style numbers is not.
  std::array<std::optional<model::StyleData*>, 10> styles;
  std::map<std::pair<std::uint32_t, float>, std::uint32_t> stops;
  int k = Editor::ParaIndexAt(s, start), from = start;
  for (std::size_t i = 0; i < ends.size(); ++i, ++k) {
    auto& p = s.Para(k);
    const int level = entries.empty() ? 1 : std::clamp(entries[i].level, 1, 9);
    const Look& look = looks[static_cast<std::size_t>(level)];
    auto& st = styles[static_cast<std::size_t>(level)];
    if (!st) st = model::FindStyle(data, u"目录 " + Num(level));
    if (*st) p.style = *st;
    p.paraFormat = look.paraFormat.value_or(0);
    p.listId = 0;
    if (model::MayBeNumbered(p)) p.listId = -1;
    if (!entries.empty() && entries[i].numberGap > 0) p.paraFormat = WithNumberStop(*doc, p, entries[i].numberGap, stops);
    std::uint32_t text = look.text.value_or(plain);
    const model::HeadingLink* link = entries.empty() || !entries[i].link.wrapper ? nullptr : &entries[i].link;
    if (link) {
      FontProps linked = ed.FontAt(text);
      linked.wrapper = link->wrapper;
      text = ed.Intern(linked);
    }
    const int mark = start + ends[i];
    for (int at = from; at < mark; ++at) s.SetFmt(at, text);
    s.SetFmt(mark, look.mark.value_or(plain));
    // A linked entry's page number is a field of the bookmark's page.
    if (link && t.includePageNumbers) {
      auto f = std::make_unique<model::FieldData>();
      f->code = u" PAGEREF " + link->bookmark + u" \\h ";
      f->result = ed.NewAnchor(&s, mark - static_cast<int>(pages[i].size()), mark, model::AnchorKind::Atomic);
      data.fields.push_back(std::move(f));
    }
    from = mark + 1;
  }
  ed.Touch();
  SetPageTabs(*doc, t);
}

// A heading's number as it shows: with the tab, the space or nothing its
// level puts behind it.
word::Text NumberShown(const model::ParaNumber& n) {
  if (n.text.empty() || !n.levelData) return n.text;
  switch (n.levelData->trailingCharacter) {
    case wd::kTrailingTab:
      return n.text + u"\t";
    case wd::kTrailingSpace:
      return n.text + u" ";
    default:
      return n.text;
  }
}

// How far a heading's text stands from its number where a tab parts them:
// to the level's tab stop, or to its text.
float NumberGap(const model::ParaNumber& n) {
  const model::ListLevelData* l = n.levelData;
  if (n.text.empty() || !l || l->trailingCharacter != wd::kTrailingTab) return 0;
  const bool tab = l->tabPosition != static_cast<float>(kUndefined) && l->tabPosition > l->numberPosition;
  return (tab ? l->tabPosition : l->textPosition) - l->numberPosition;
}

// Paragraphs from `from` on moved by `by` when a table's entries were written.
struct Shift {
  int from;
  int by;
};

// Writes a table of contents' entries over its span, with a page number of
// the same width as each will have, so that its lines are as they will be;
// returns whether the numbers are left to write.
bool PlaceEntries(word::Document* doc, model::TocData& t, std::vector<Entry>& entries, Looks& looks,
                  std::vector<Shift>& shifts) {
  auto& data = doc->Data();
  auto& s = data.main;
  model::Anchor& a = *t.range;
  // Read through a const story: a record taken for writing counts as changed,
  // and the list numbers would be counted again from the first of them.
  const model::Story& reading = s;
  const int ownStart = a.Start(), ownEnd = a.End();
  // The heading style a paragraph's style is, if any: the first of the
  // table's of its name, looked for once for each run of paragraphs of one style.
  const model::StyleData* lastStyle = nullptr;
  const std::pair<word::Text, int>* heading = nullptr;
  std::optional<model::HeadingLinks> links;
  if (model::LinksEntries(t)) links.emplace(*doc, t);
  for (int k = 0; k < s.ParaCount(); ++k) {
    const auto& p = reading.Para(k);
    if (p.style != lastStyle) {
      lastStyle = p.style;
      auto at = std::find_if(t.headingStyles.begin(), t.headingStyles.end(),
                             [&](const auto& h) { return p.style->name == h.first; });
      heading = at != t.headingStyles.end() ? &*at : nullptr;
    }
    if (!heading) continue;
    const int ps = Editor::ParaStart(s, k);
    if (ps >= ownStart && ps < ownEnd) continue;  // not its own entries
    word::Text text = s.Slice(ps, s.ParaEnd(k) - 1);
    std::erase_if(text, [](char16_t c) { return c == model::kBreakChar || c == model::kCellMark; });
    if (IsBlank(text)) continue;  // empty paragraphs make no entry
    // A numbered heading's entry starts with its number and what follows
    // it, as the heading shows them.
    float gap = 0;
    if (model::MayBeNumbered(p)) {
      const model::ParaNumber& number = model::NumberOf(*doc, s, k);
      text = NumberShown(number) + text;
      gap = NumberGap(number);
    }
    entries.push_back({text, heading->second, k, links ? links->Of(k) : model::HeadingLink{}, gap});
  }
  const int before = s.ParaCount();
  const int tablePara = Editor::ParaIndexAt(s, a.Start());
  looks = LooksOf(*doc, t);
  WriteEntries(doc, t, entries, std::vector<word::Text>(entries.size(), u"0"), looks);
  shifts.push_back({tablePara, s.ParaCount() - before});
  return !entries.empty() && t.includePageNumbers;
}

// Builds a table of contents, then the others again: its length may have
// moved the pages their entries give. All are placed first, then the
// document is laid out once for the page numbers of all of them. A table a
// file locked is never built again; one built is up to date (not dirty).
void Build(word::Document* doc, model::TocData& t) {
  struct Placed {
    model::TocData* toc;
    std::vector<Entry> entries;
    Looks looks;
    std::size_t firstShift;  // the shifts written after its entries were found
  };
  if (t.marks.locked) return;
  std::vector<model::TocData*> tables{&t};
  for (auto& other : doc->Data().tocs)
    if (other.get() != &t && !other->range->dead && !other->marks.locked) tables.push_back(other.get());
  std::vector<Placed> placed;
  std::vector<Shift> shifts;
  for (model::TocData* toc : tables) {
    toc->marks.dirty = false;
    Placed p{toc, {}, {}, shifts.size()};
    if (PlaceEntries(doc, *toc, p.entries, p.looks, shifts)) placed.push_back(std::move(p));
  }
  if (placed.empty()) return;
  std::vector<int> paragraphs;
  for (Placed& p : placed) {
    for (Entry& e : p.entries) {
      for (std::size_t j = p.firstShift; j < shifts.size(); ++j)
        if (e.para >= shifts[j].from) e.para += shifts[j].by;
      paragraphs.push_back(e.para);
    }
  }
  const std::vector<word::Text> numbers = doc->App().Pages().ParagraphPageNumbers(*doc, paragraphs);
  auto next = numbers.begin();
  for (Placed& p : placed) {
    const auto end = next + static_cast<std::ptrdiff_t>(p.entries.size());
    WriteEntries(doc, *p.toc, p.entries, std::vector<word::Text>(next, end), p.looks);
    next = end;
  }
}

// The page numbers stand right-aligned at the text width of the table's
// section, behind the table's leader.
void SetPageTabs(word::Document& doc, const model::TocData& t) {
  if (!t.includePageNumbers || !t.rightAlignPageNumbers) return;
  auto& s = doc.Data().main;
  const model::Anchor& a = *t.range;
  const auto& page = doc.Data().sections[static_cast<std::size_t>(doc.Editor().SectionIndexAt(a.Start()))]->pageSetup;
  const float width = page.pageWidth - page.leftMargin - page.rightMargin - page.gutter;
  // Entries share a few direct formats: each is given its tab once, in
  // place of the right-aligned ones it had, where the last of those stood
  // while within the text (as its writer placed it), else at the text's
  // width; its other stops stay (the tab behind a heading's number goes to
  // them).
  std::unordered_map<std::uint32_t, std::uint32_t> withTabs;  // old format, new
  for (int k = Editor::ParaIndexAt(s, a.Start()); k < s.ParaCount(); ++k) {
    if (Editor::ParaStart(s, k) >= a.End()) break;
    if (s.ParaEnd(k) - Editor::ParaStart(s, k) == 1) continue;  // the paragraph of the table's end alone
    auto& p = s.Para(k);
    auto [known, added] = withTabs.try_emplace(p.paraFormat, 0);
    if (added) {
      ParaProps direct = model::ParaFormat(doc.Data(), p.paraFormat);
      std::vector<TabStopData> tabs = direct.tabStops.value_or(std::vector<TabStopData>{});
      TabStopData pageTab{.position = width, .alignment = 2, .leader = t.tabLeader};
      for (const TabStopData& tab : tabs)
        if (tab.alignment == 2) pageTab.position = std::min(tab.position, width);
      std::erase_if(tabs, [](const TabStopData& tab) { return tab.alignment == 2; });
      tabs.push_back(pageTab);
      direct.tabStops = std::move(tabs);
      known->second = model::InternParaFormat(doc.Data(), direct);
    }
    p.paraFormat = known->second;
  }
}

}  // namespace

void model::UpdateTablesOfContents(word::Document& doc, const Anchor* scope) {
  for (auto& t : doc.Data().tocs) {
    const Anchor& a = *t->range;
    if (a.dead || t->marks.locked) continue;
    if (scope && (scope->story != a.story || a.Start() < scope->Start() || a.End() > scope->End())) continue;
    Build(&doc, *t);
    return;
  }
}

model::TocData& TableOfContents::D() const {
  auto& all = doc_->Data().tocs;
  if (std::none_of(all.begin(), all.end(), [&](auto& t) { return t.get() == d_; })) Raise(err::kMemberMissing);
  return *d_;
}

word::Range TableOfContents::Range() const {
  auto& a = *D().range;
  return word::Range(doc_, a.story, a.Start(), a.End());
}

void TableOfContents::Delete() {
  auto& a = *D().range;
  doc_->Editor().Delete(*a.story, a.Start(), a.End());
  std::erase_if(doc_->Data().tocs, [&](auto& t) { return t.get() == d_; });
}

void TableOfContents::Update() { Build(doc_, D()); }
int TableOfContents::TabLeader() const { return D().tabLeader; }
void TableOfContents::SetTabLeader(int v) {
  if (v < 0 || v > 5) Raise(err::kValueOutOfRange);
  D().tabLeader = v;
  SetPageTabs(*doc_, *d_);
}

word::HeadingStyles TableOfContents::HeadingStyles() const {
  std::vector<HeadingStyle> v;
  for (auto& [name, level] : D().headingStyles) v.emplace_back(name, level);
  return word::HeadingStyles(v);
}

HeadingStyle HeadingStyles::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return v_[static_cast<std::size_t>(index) - 1];
}

static std::vector<model::TocData*> InOrder(word::Document* doc) {
  std::vector<model::TocData*> v;
  for (auto& t : doc->Data().tocs) v.push_back(t.get());
  std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->range->Start() < b->range->Start(); });
  return v;
}

int TablesOfContents::Count() const { return static_cast<int>(doc_->Data().tocs.size()); }

TableOfContents TablesOfContents::Item(int index) const {
  auto v = InOrder(doc_);
  if (index < 1 || index > static_cast<int>(v.size())) Raise(err::kMemberMissing);
  return TableOfContents(doc_, v[static_cast<std::size_t>(index) - 1]);
}

TableOfContents TablesOfContents::Add(const word::Range& range, const word::Text& addedStyles, bool useHeadingStyles,
                                      bool useFields, bool includePageNumbers, bool rightAlignPageNumbers,
                                      int upper, int lower) {
  auto& data = doc_->Data();
  if (&range.StoryRef() != &data.main) RaiseWrongStory();
  auto t = std::make_unique<model::TocData>();
  t->id = data.nextId++;
  // "style,level,style,level…"
  std::vector<word::Text> parts;
  std::size_t from = 0;
  while (from <= addedStyles.size()) {
    std::size_t comma = addedStyles.find(u',', from);
    if (comma == word::Text::npos) comma = addedStyles.size();
    parts.push_back(addedStyles.substr(from, comma - from));
    from = comma + 1;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    long long level = 1;
    if (parts[i].empty() || !ParseInt(Trim(parts[i + 1]), level) || level < 1 || level > 9) Raise(err::kInvalidArgument);
    t->headingStyles.emplace_back(parts[i], static_cast<int>(level));
  }
  if (useHeadingStyles)
    for (int l = std::max(1, upper); l <= std::min(9, lower); ++l) t->headingStyles.emplace_back(u"标题 " + Num(l), l);
  t->useHeadingStyles = useHeadingStyles;
  t->useFields = useFields;
  t->includePageNumbers = includePageNumbers;
  t->rightAlignPageNumbers = rightAlignPageNumbers;
  t->upperHeadingLevel = upper;
  t->lowerHeadingLevel = lower;
  auto& ed = doc_->Editor();
  int start = range.Start();
  if (range.End() > start) ed.Delete(data.main, start, range.End());
  // The table stands in whole paragraphs of its own.
  int k = Editor::ParaIndexAt(data.main, start);
  if (start > Editor::ParaStart(data.main, k)) {
    ed.Insert(data.main, start, word::Text(1, model::kParagraphMark), ed.InsertionFormat(data.main, start));
    ++start;
  }
  t->range = ed.NewAnchor(&data.main, start, start);
  data.tocs.push_back(std::move(t));
  model::TocData* d = data.tocs.back().get();
  auto& sel = doc_->Selection();
  bool selectionHere = &sel.StoryRef() == &data.main && sel.Start() == range.Start();
  Build(doc_, *d);
  ed.Record(u"Table of contents");
  if (selectionHere) sel.SetRange(d->range->Start(), d->range->End());
  return TableOfContents(doc_, d);
}

}  // namespace word
