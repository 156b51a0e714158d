// The built-in styles of a blank document, under their Chinese local names.
#include "word/model/model_data.h"

namespace word::model {

namespace {

// A table row: name, type (1 or 2 here), base and next style names or null, and the starting font
// and paragraph properties.
struct BuiltIn {
  const char16_t* name;
  int type;
  const char16_t* base;
  const char16_t* next;
  FontProps font;
  ParaProps para;
};

// Sets size always, bold only when true and nameFarEast only when given; other fields keep their
// defaults.
FontProps Sized(float size, bool bold = false, const char16_t* farEast = nullptr) {
  FontProps f;
  f.size = size;
  if (bold) f.bold = 1;
  if (farEast) f.nameFarEast = Text(farEast);
  return f;
}

// Example: levels 1 and 2 get 17 before and 16.5 after, and levels 3 to 9 get 13 and 13.
ParaProps Heading(int level) {
  ParaProps p;
  p.keepWithNext = 1;
  p.keepTogether = 1;
  p.outlineLevel = level;
  p.spaceBefore = level <= 2 ? 17.f : 13.f;
  p.spaceAfter = level <= 2 ? 16.5f : 13.f;
  return p;
}

std::vector<BuiltIn> Table() {
  std::vector<BuiltIn> t;
  ParaProps normal;
  normal.alignment = 3;
  t.push_back({u"正文", 1, nullptr, nullptr, {}, normal});
  // Indexed by level minus one: level 1 is 22, and levels 8 and 9 are 10.5.
  static const float kHeadingSizes[9] = {22, 16, 16, 14, 14, 12, 12, 10.5f, 10.5f};
  static const char16_t* kHeadings[9] = {u"标题 1", u"标题 2", u"标题 3", u"标题 4", u"标题 5",
                                         u"标题 6", u"标题 7", u"标题 8", u"标题 9"};
  for (int i = 0; i < 9; ++i)
    t.push_back({kHeadings[i], 1, u"正文", u"正文", Sized(kHeadingSizes[i], true), Heading(i + 1)});
  ParaProps indent;
  indent.firstLineIndent = 21;
  t.push_back({u"正文首行缩进", 1, u"正文", nullptr, {}, indent});
  FontProps caption = Sized(10, false, u"黑体");
  caption.nameAscii = u"Arial";
  t.push_back({u"题注", 1, u"正文", u"正文", caption, {}});
  ParaProps left;
  left.alignment = 0;
  t.push_back({u"脚注文本", 1, u"正文", nullptr, Sized(9), left});
  ParaProps header;
  header.alignment = 1;
  header.borderBottom = BorderData{1, 6, 0};
  t.push_back({u"页眉", 1, u"正文", nullptr, Sized(9), header});
  t.push_back({u"页脚", 1, u"正文", nullptr, Sized(9), left});
  static const char16_t* kTocs[9] = {u"目录 1", u"目录 2", u"目录 3", u"目录 4", u"目录 5",
                                     u"目录 6", u"目录 7", u"目录 8", u"目录 9"};
  for (int i = 0; i < 9; ++i) {
    ParaProps toc;
    // Each level indents 10.5 more than the one above: level 1 at 0, level 3 at 21.
    toc.leftIndent = 10.5f * static_cast<float>(i);
    t.push_back({kTocs[i], 1, u"正文", u"正文", {}, toc});
  }
  t.push_back({u"默认段落字体", 2, nullptr, nullptr, {}, {}});
  FontProps ref;
  ref.superscript = 1;
  t.push_back({u"脚注引用", 2, u"默认段落字体", nullptr, ref, {}});
  t.push_back({u"页码", 2, u"默认段落字体", nullptr, {}, {}});
  return t;
}

}  // namespace

// Uses an exact, case-sensitive comparison and returns the first match or null.
StyleData* FindStyle(DocData& data, TextView name) {
  for (auto& s : data.styles)
    if (s->name == name) return s.get();
  return nullptr;
}

// The first pass adds each missing style and the second links base and next by name, so links
// resolve whatever the row order; styles already present are not replaced.
static void AddBuiltIns(DocData& data) {
  auto table = Table();
  for (auto& b : table) {
    if (FindStyle(data, b.name)) continue;
    auto s = std::make_unique<StyleData>();
    s->name = b.name;
    s->type = b.type;
    s->builtIn = true;
    s->font = b.font;
    s->para = b.para;
    data.styles.push_back(std::move(s));
  }
  for (auto& b : table) {
    StyleData* s = FindStyle(data, b.name);
    // Only unset links are filled; a name that is not found leaves the link null.
    if (b.base && !s->base) s->base = FindStyle(data, b.base);
    if (b.next && !s->next) s->next = FindStyle(data, b.next);
  }
}

namespace {

// The id of value v in `all` (added when new; 0, all[0], for none), found by
// `index`, which takes in first the values added without it.
template <typename T, typename Index>
std::uint32_t Interned(std::vector<T>& all, Index& index, std::size_t& indexed, const T& v) {
  // Slot 0 is the empty value, so id 0 means no properties; an empty table gains it first.
  if (all.empty()) all.emplace_back();
  if (v.Empty()) return 0;
  // Values pushed into all without this function, such as NewBlankData's slot 0, join the index
  // here; indexed records how far the index has got.
  for (; indexed < all.size(); ++indexed) index.emplace(all[indexed], static_cast<std::uint32_t>(indexed));
  if (auto it = index.find(v); it != index.end()) return it->second;
  // The new value stays unindexed until the next call's catch-up loop adds it.
  all.push_back(v);
  return static_cast<std::uint32_t>(all.size() - 1);
}

}  // namespace

std::uint32_t InternFont(DocData& data, const FontProps& f) {
  return Interned(data.fonts, data.fontIds, data.fontsIndexed, f);
}

std::uint32_t InternParaFormat(DocData& data, const ParaProps& p) {
  return Interned(data.paraFormats, data.paraFormatIds, data.paraFormatsIndexed, p);
}

// An id outside the table gives a shared default instead of failing.
const ParaProps& ParaFormat(const DocData& data, std::uint32_t id) {
  static const ParaProps none;
  return id < data.paraFormats.size() ? data.paraFormats[id] : none;
}

std::unique_ptr<DocData> NewBlankData() {
  auto d = std::make_unique<DocData>();
  d->fonts.emplace_back();
  d->paraFormats.emplace_back();
  AddBuiltIns(*d);
  d->main.type = 1;
  // The main story starts as one paragraph mark, closed by a paragraph record with the style 正文.
  d->main.Append(kParagraphMark, 0);
  ParaData p;
  p.style = FindStyle(*d, u"正文");
  d->main.AppendPara(p);
  d->sections.push_back(std::make_unique<SectionData>());
  // New documents lay their lines on the page's line grid.
  d->sections.back()->pageSetup.layoutMode = 2;
  return d;
}

}  // namespace word::model
