// Styles (the file's definitions over the built-in ones), lists and the
// formats of runs, with what the file held of them beside the model's values.
#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/model/utf8.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/numbering_props.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

using namespace model;

namespace {

// The style each style's chain of bases ends at, the chains shortened as they
// are followed (a union-find forest over the bases), so that a chain of N
// styles costs N to build without a loop, not N² (each chain walked afresh).
class BaseRoots {
 public:
  StyleData* Root(StyleData* s) {
    StyleData* root = s;
    while (StyleData* up = Up(root)) root = up;
    while (s != root) {
      StyleData* next = Up(s);
      up_[s] = root;
      s = next;
    }
    return root;
  }
  // `s`, a root, takes `base` for its base.
  void Link(StyleData* s, StyleData* base) { up_[s] = base; }

 private:
  StyleData* Up(StyleData* s) const {
    auto found = up_.find(s);
    return found != up_.end() ? found->second : s->base;
  }
  std::unordered_map<StyleData*, StyleData*> up_;
};

// Whether the styles name a paragraph style the default, or one by the body
// style's name, which paragraphs that name no style take.
bool NamesTheDefaultParagraphStyle(pugi::xml_node styles) {
  for (pugi::xml_node st : styles.children("w:style")) {
    const std::string_view type = st.attribute("w:type").value();
    if (type == "character" || type == "table" || type == "numbering") continue;
    if (SwitchedOn(st.attribute("w:default")) || StyleNameRead(st.child("w:name").attribute("w:val").value()) == u"正文")
      return true;
  }
  return false;
}

}  // namespace

// Run properties as the model reads them, with what the file held of them.
FontProps DocxReader::FontOf(pugi::xml_node rPr) {
  FontProps f = ReadFontProps(rPr);
  PropsXml made(PropsKind::Run);
  WriteOwnFontProps(made, f);
  f.kept = KeepUnlessMade(rPr, made, KeepsRunChild);
  return f;
}

bool DocxReader::KeepsRunChild(pugi::xml_node c) { return !Is(c, "w:rStyle"); }

void DocxReader::Numbering(const std::unique_ptr<XmlPart>& doc) {
  pugi::xml_node root = doc->Root();
  std::map<std::string, std::shared_ptr<ListTemplateData>> abstracts;
  d_.keptProps.numbering = KeepChildren(root, [](pugi::xml_node c) { return Is(c, "w:numPicBullet"); });
  for (pugi::xml_node abs : root.children("w:abstractNum")) {
    Charge(sizeof(ListTemplateData));
    auto t = std::make_shared<ListTemplateData>();
    const std::string_view kind = abs.child("w:multiLevelType").attribute("w:val").value();
    t->outline = kind == "multilevel" || kind == "hybridMultilevel";
    t->galleryCode = ParseLongHex(abs.child("w:tmpl").attribute("w:val").value()).value_or(0);
    t->name = AttrText(abs.child("w:name"), "w:val");
    for (pugi::xml_node lvl : abs.children("w:lvl")) {
      const long i = ParseLong(lvl.attribute("w:ilvl").value(), -1);
      if (i < 0 || i > 8) continue;
      Level(lvl, t->levels[static_cast<std::size_t>(i)]);
    }
    KeepTemplate(abs, *t);
    abstracts.try_emplace(abs.attribute("w:abstractNumId").value(), t);
    d_.listTemplates.push_back(t);
  }
  // Lists of one template that override none of its levels number on
  // from the first of them, as other writers mean them; each is a list of
  // its own, written back as read.
  std::map<const ListTemplateData*, int> plainList;
  for (pugi::xml_node num : root.children("w:num")) {
    const long id = ParseLong(num.attribute("w:numId").value(), 0);
    auto found = abstracts.find(num.child("w:abstractNumId").attribute("w:val").value());
    if (id <= 0 || id > INT_MAX || found == abstracts.end() || d_.lists.count(static_cast<int>(id))) continue;
    Charge(sizeof(ListData) + kNodeBytes);
    ListData list{found->second, Overrides(num), 0};
    if (list.overrides->empty()) {
      const auto [first, isFirst] = plainList.try_emplace(found->second.get(), static_cast<int>(id));
      if (!isFirst) list.numbersOn = first->second;
    }
    d_.lists.try_emplace(static_cast<int>(id), std::move(list));
    d_.nextId = std::max(d_.nextId, static_cast<int>(id) + 1);
  }
}

// A list's overrides of its template's levels (w:lvlOverride): the number a
// level starts at, a level of its own. A level overridden again takes its
// last override, as the format reads them, in the place of its first.
std::shared_ptr<const std::vector<ListLevelOverride>> DocxReader::Overrides(pugi::xml_node num) {
  std::array<pugi::xml_node, 9> last;
  std::vector<std::size_t> levels;  // in the order of their first override
  for (pugi::xml_node o : num.children("w:lvlOverride")) {
    const long i = ParseLong(o.attribute("w:ilvl").value(), -1);
    if (i < 0 || i > 8) continue;
    pugi::xml_node& at = last[static_cast<std::size_t>(i)];
    if (!at) levels.push_back(static_cast<std::size_t>(i));
    at = o;
  }
  auto out = std::make_shared<std::vector<ListLevelOverride>>();
  for (const std::size_t i : levels) {
    const pugi::xml_node o = last[i];
    Charge(sizeof(ListLevelOverride));
    ListLevelOverride& level = out->emplace_back();
    level.level = static_cast<int>(i);
    if (pugi::xml_node start = o.child("w:startOverride"))
      level.startAt = static_cast<int>(ParseLongIn(start.attribute("w:val").value(), 0, range::kStartNumber));
    if (pugi::xml_node lvl = o.child("w:lvl")) {
      Charge(sizeof(ListLevelData));
      auto definition = std::make_shared<ListLevelData>();
      Level(lvl, *definition);
      level.definition = std::move(definition);
    }
  }
  return out;
}

// A level of a list template, or of a list's override.
void DocxReader::Level(pugi::xml_node lvl, ListLevelData& l) {
  l.startAt = static_cast<int>(ParseLongIn(lvl.child("w:start").attribute("w:val").value(), 1, range::kStartNumber));
  l.numberStyle = ValueFor(kListNumberFormats, lvl.child("w:numFmt").attribute("w:val").value(), 0);
  l.resetOnHigher = ParseLong(lvl.child("w:lvlRestart").attribute("w:val").value(), 1) != 0;
  pendingLinks_.emplace_back(&l, lvl.child("w:pStyle").attribute("w:val").value());
  const std::string_view suff = lvl.child("w:suff").attribute("w:val").value();
  l.trailingCharacter = suff == "space" ? 1 : suff == "nothing" ? 2 : 0;
  l.numberFormat = AttrText(lvl.child("w:lvlText"), "w:val");
  const std::string_view jc = lvl.child("w:lvlJc").attribute("w:val").value();
  l.alignment = jc == "center" ? 1 : (jc == "right" || jc == "end") ? 2 : 0;
  pugi::xml_node pPr = lvl.child("w:pPr");
  l.tabPosition = 9999999.f;
  for (pugi::xml_node tab : pPr.child("w:tabs").children("w:tab")) {
    if (std::string_view(tab.attribute("w:val").value()) == "num") {
      l.tabPosition = FromTwips(ParseLongIn(tab.attribute("w:pos").value(), 0, range::kOffset));
    }
  }
  pugi::xml_node ind = pPr.child("w:ind");
  const long left = ParseLongIn((ind.attribute("w:left") ? ind.attribute("w:left") : ind.attribute("w:start")).value(), 0, range::kOffset);
  long number = left;
  if (ind.attribute("w:hanging")) number = left - ParseLongIn(ind.attribute("w:hanging").value(), 0, range::kDistance);
  else if (ind.attribute("w:firstLine")) number = left + ParseLongIn(ind.attribute("w:firstLine").value(), 0, range::kDistance);
  l.textPosition = FromTwips(left);
  l.numberPosition = FromTwips(number);
  l.font = FontOf(lvl.child("w:rPr"));
  KeepLevel(lvl, l);
}

// The model's list a numId of the file names; 0 for none.
int DocxReader::ListOf(pugi::xml_node numPr) const {
  const long numId = ParseLong(numPr.child("w:numId").attribute("w:val").value(), 0);
  if (numId <= 0 || numId > INT_MAX) return 0;
  const int id = static_cast<int>(numId);
  return d_.lists.count(id) ? id : 0;
}

// What a list template's and a level's elements hold beside what the
// model reads of them; none where the model writes them as read.
void DocxReader::KeepTemplate(pugi::xml_node abs, ListTemplateData& t) {
  PropsXml made(PropsKind::ListTemplate);
  WriteOwnTemplateProps(made, t);
  t.kept = KeepUnlessMade(abs, made, [](pugi::xml_node c) { return !Is(c, "w:lvl"); });
}

void DocxReader::KeepLevel(pugi::xml_node lvl, ListLevelData& l) {
  auto kept = std::make_shared<KeptListLevel>();
  for (pugi::xml_attribute a : lvl.attributes()) {
    const std::string_view name = a.name();
    if (name != "w:ilvl" && name.starts_with("w:")) kept->attributes.emplace_back(name, a.value());
  }
  PropsXml made(PropsKind::ListLevel), madePara(PropsKind::Paragraph);
  WriteOwnLevelProps(made, l);
  WriteOwnLevelParaProps(madePara, l);
  kept->children = KeepUnlessMade(lvl, made, [](pugi::xml_node c) {
    return !Is(c, "w:pStyle") && !Is(c, "w:pPr") && !Is(c, "w:rPr");
  });
  kept->para = KeepUnlessMade(lvl.child("w:pPr"), madePara, [](pugi::xml_node) { return true; });
  if (kept->attributes.empty() && !kept->children && !kept->para) return;
  Charge(sizeof(KeptListLevel));
  l.kept = std::move(kept);
}

void DocxReader::Styles(const std::unique_ptr<XmlPart>& doc) {
  pugi::xml_node root = doc->Root();
  // The defaults and the latent styles' settings, and the kinds of style
  // the model holds none of, are written back as read.
  KeptDocumentProps& kept = d_.keptProps;
  if (pugi::xml_node defaults = root.child("w:docDefaults")) {
    kept.docDefaults = Keep(defaults, KeptLevel::Block);
  } else {
    // A file with no defaults leaves them to the program that opens it;
    // a save does not give it the standard's.
    auto none = std::make_shared<KeptXml>();
    none->xml = "<w:docDefaults/>";
    none->level = KeptLevel::Block;
    kept.docDefaults = std::move(none);
  }
  if (pugi::xml_node latent = root.child("w:latentStyles")) kept.latentStyles = Keep(latent, KeptLevel::Block);
  // Nor does a file that names no default paragraph style give its
  // paragraphs the body style's look: read as an empty style of the file's,
  // so that a save gives them none of the program's (the standard's
  // justified text and language).
  if (!NamesTheDefaultParagraphStyle(root)) {
    AppendXmlFragment(root, R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)");
  }
  std::vector<std::pair<StyleData*, pugi::xml_node>> read;
  std::vector<std::shared_ptr<KeptStyle>> keptStyles;
  // The styles there before the file's (the built-in ones), by name.
  std::unordered_map<Text, StyleData*> builtIn;
  for (const auto& st : d_.styles) builtIn.emplace(st->name, st.get());
  std::size_t place = 0;  // of the style among the file's, which a save keeps
  for (pugi::xml_node st : root.children("w:style")) {
    const std::string_view type = st.attribute("w:type").value();
    if (type == "table" || type == "numbering") {  // the model holds neither kind
      kept.styles.push_back(std::move(*Keep(st, KeptLevel::Block)));
      kept.stylePlaces.push_back(place++);
      continue;
    }
    // A name another style of the file took, or none, is told apart; the
    // first style of a built-in one's name defines that one.
    const Text given = StyleNameRead(st.child("w:name").attribute("w:val").value());
    const Text name = styleNames_.Take(given);
    const auto same = name == given ? builtIn.find(name) : builtIn.end();
    StyleData* s = same != builtIn.end() ? same->second : nullptr;
    if (!s) {
      Charge(sizeof(StyleData));
      d_.styles.push_back(std::make_unique<StyleData>());
      s = d_.styles.back().get();
      s->name = name;
    }
    s->type = type == "character" ? 2 : 1;
    s->builtIn = !ParseLong(st.attribute("w:customStyle").value(), 0) &&
                 std::string_view(st.attribute("w:customStyle").value()) != "true";
    s->font = ReadFontProps(st.child("w:rPr"));
    s->para = ReadParaProps(st.child("w:pPr"));
    s->base = nullptr;
    s->next = nullptr;
    s->automaticallyUpdate = static_cast<bool>(st.child("w:autoRedefine"));
    const std::string_view lang = st.child("w:rPr").child("w:lang").attribute("w:val").value();
    s->languageId = LanguageId(lang, s->languageId);
    const bool idFirst = styles_.try_emplace(st.attribute("w:styleId").value(), s).second;
    const bool isDefault = SwitchedOn(st.attribute("w:default"));
    if (isDefault && s->type == 1) defaultStyle_ = s;
    keptStyles.push_back(KeptStyleOf(st, *s, isDefault));
    keptStyles.back()->place = place++;
    // What kept content names the style by, where no other style took it:
    // as kept content's XML holds it, each byte that makes no UTF-8 U+FFFD.
    if (idFirst) keptStyles.back()->id = ToUtf8(AttrText(st, "w:styleId"));
    s->kept = keptStyles.back();
    read.emplace_back(s, st);
  }
  BaseRoots roots;
  for (std::size_t i = 0; i < read.size(); ++i) {
    auto& [s, st] = read[i];
    // A style based, however indirectly, on itself is based on none: the
    // model's style chains end.
    StyleData* base = StyleById(st.child("w:basedOn").attribute("w:val").value());
    if (base && roots.Root(base) == s) base = nullptr;
    s->base = base;
    if (base) roots.Link(s, base);
    if (const StyleData* link = StyleById(st.child("w:link").attribute("w:val").value()))
      keptStyles[i]->link = link->name;
    StyleData* next = StyleById(st.child("w:next").attribute("w:val").value());
    s->next = next == s ? nullptr : next;
    pugi::xml_node numPr = st.child("w:pPr").child("w:numPr");
    if (const int listId = numPr ? ListOf(numPr) : 0) {
      s->listTemplate = d_.lists.at(listId).tmpl;
      s->listLevel = static_cast<int>(ParseLong(numPr.child("w:ilvl").attribute("w:val").value(), 0)) + 1;
      s->listTemplate->styleListId = listId;
    }
  }
  for (auto& [level, id] : pendingLinks_) {
    if (StyleData* s = StyleById(id)) level->linkedStyle = s->name;
  }
}

int DocxReader::LanguageId(std::string_view tag, int fallback) { return ValueFor(kLanguages, tag, fallback); }

// What a style of the file holds beside what the model reads of it: the
// children the model does not map, its properties as read, its language.
std::shared_ptr<KeptStyle> DocxReader::KeptStyleOf(pugi::xml_node st, const StyleData& s, bool isDefault) {
  auto kept = std::make_shared<KeptStyle>();
  kept->children = KeepChildren(st, [](pugi::xml_node c) {
    for (const char* mapped : {"w:name", "w:basedOn", "w:next", "w:link", "w:autoRedefine", "w:pPr", "w:rPr"})
      if (Is(c, mapped)) return false;
    return true;
  });
  // Kept even where the writer makes them as read: a style given no
  // language is written with none.
  PropsXml para(PropsKind::Paragraph), font(PropsKind::Run);
  WriteOwnParaProps(para, s.para);
  kept->para = KeepUnlessMade(st.child("w:pPr"), para, [](pugi::xml_node c) { return !Is(c, "w:numPr"); }, true);
  WriteOwnFontProps(font, s.font);
  WriteLanguage(font, s.languageId);
  kept->font = KeepUnlessMade(st.child("w:rPr"), font, KeepsRunChild, true);
  kept->isDefault = isDefault;
  kept->name = st.child("w:name").attribute("w:val").value();
  Charge(sizeof(KeptStyle) + kept->name.size());
  return kept;
}

StyleData* DocxReader::StyleById(std::string_view id) {
  auto found = styles_.find(id);
  return found == styles_.end() ? nullptr : found->second;
}

StyleData* DocxReader::NormalStyle() {
  if (defaultStyle_) return defaultStyle_;
  defaultStyle_ = FindStyle(d_, u"正文");
  if (!defaultStyle_) defaultStyle_ = d_.styles.front().get();
  return defaultStyle_;
}

// The format of a run's or a mark's properties; most have none.
std::uint32_t DocxReader::InternOf(pugi::xml_node rPr) {
  if (!rPr) return 0;
  FontProps f = ReadFontProps(rPr);
  const StyleData* style = StyleById(rPr.child("w:rStyle").attribute("w:val").value());
  if (style && style->type == 2) f.characterStyle = style->name;
  if (!OwnWriting(rPr, KeepsRunChild, WrittenOf(writtenFonts_, f, PropsKind::Run, WriteOwnFontProps))) {
    PropsXml made(PropsKind::Run);
    WriteOwnFontProps(made, f);
    f.kept = KeepNotMade(rPr, made, KeepsRunChild);
  }
  return Intern(f);
}

// The document's format, charged where the file adds it (and its index entry).
std::uint32_t DocxReader::Intern(const FontProps& f) {
  const std::size_t before = d_.fonts.size();
  const std::uint32_t id = InternFont(d_, f);
  if (d_.fonts.size() > before) Charge(2 * sizeof(FontProps) + kNodeBytes);
  return id;
}

}  // namespace word::ooxml
