#include "word/ooxml/docx_reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "word/model/editor.h"
#include "word/model/utf8.h"
#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/doc_grid.h"
#include "word/ooxml/drawing_xml.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/field_chars.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/kept_xml.h"
#include "word/ooxml/framed_section_start.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/numbering_props.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/parallel_shares.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/section_props.h"
#include "word/ooxml/style_names.h"
#include "word/ooxml/table_grid.h"
#include "word/ooxml/table_props.h"
#include "word/ooxml/toc_code.h"
#include "word/ooxml/units.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

using namespace model;

namespace {

int FieldTypeOf(const Text& code) {
  std::size_t i = 0;
  while (i < code.size() && code[i] == u' ') ++i;
  std::size_t j = i;
  while (j < code.size() && code[j] != u' ' && code[j] != u'\\') ++j;
  const Text word = UCase(code.substr(i, j - i));
  if (word == u"PAGE") return 33;
  if (word == u"SEQ") return 12;
  if (word == u"TOC") return 13;
  if (word == u"MACROBUTTON") return 51;
  return -1;
}

// The parts the reader takes by their relationship's kind, and the root
// element a part of that kind has.
struct PartKind {
  const char* relationship;
  const char* root;
  const char16_t* name;  // in messages
};
constexpr PartKind kPartKinds[] = {{"styles", "w:styles", u"样式"},     {"numbering", "w:numbering", u"编号"},
                                   {"footnotes", "w:footnotes", u"脚注"}, {"settings", "w:settings", u"设置"},
                                   {"header", "w:hdr", u"页眉"},          {"footer", "w:ftr", u"页脚"}};
const PartKind& KindNamed(std::string_view relationship) {
  return *std::find_if(std::begin(kPartKinds), std::end(kPartKinds),
                       [&](const PartKind& k) { return relationship == k.relationship; });
}

// Names looked up by the views the parsed tree gives, without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// Formats are interned by a hash of their most telling fields; equality
// settles the rest.
struct FontPropsHash {
  std::size_t operator()(const FontProps& f) const noexcept {
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    for (const std::optional<Text>* name : {&f.name, &f.nameFarEast, &f.nameAscii, &f.nameOther}) {
      mix(*name ? std::hash<Text>{}(**name) : 1);
    }
    mix(f.size ? std::hash<float>{}(*f.size) : 2);
    for (const std::optional<int>* v : {&f.bold, &f.italic, &f.underline, &f.colorIndex, &f.superscript, &f.subscript, &f.hidden}) {
      mix(*v ? std::hash<int>{}(**v) : 3);
    }
    // Every kept object has a format of its own.
    mix(std::hash<const void*>{}(f.object.get()));
    mix(std::hash<const void*>{}(f.wrapper.get()));
    mix(std::hash<const void*>{}(f.kept.get()));
    return h;
  }
};

// UTF-16 units of the UTF-8 text: at most one per lead byte, two for the
// four-byte forms. A counted loop, which the compiler runs on whole vectors.
std::size_t Utf16Units(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    n += (b & 0xC0) != 0x80;
    n += b >= 0xF0;
  }
  return n;
}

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

// What the file defines by id or by slot is taken from its first definition:
// a later header or footer reference of a section's slot, footnote, list,
// abstract list or style of an id already read is passed over, so nothing
// read is replaced while anchors or records already point to it.
class Reader {
 public:
  Reader(PackageReader& pkg, DocData& d) : pkg_(pkg), d_(d) {}

  void Read() {
    const auto rootRels = ReadRelationships(pkg_, "");
    const Relationship* main = FindRelationship(rootRels, "officeDocument");
    if (!main || !pkg_.Has(main->target)) RaiseUnreadable(pkg_.Label(), reason::kNotWordDocument);
    const std::string type = ContentTypeOf(pkg_, main->target);
    if (type.find("wordprocessingml") == std::string::npos && type.find("ms-word") == std::string::npos) {
      RaiseUnreadable(pkg_.Label(), reason::kNotWordDocument);
    }
    mainPart_ = main->target;
    rels_ = ReadRelationships(pkg_, mainPart_);
    types_.Read(pkg_);
    regenerated_.insert(LowerAscii(mainPart_));
    for (const Relationship& r : rels_) {
      if (!r.external && Regenerated(r)) regenerated_.insert(LowerAscii(r.target));
    }

    // A file that sets no default tab stops has the format's, half an inch.
    d_.defaultTabStop = 36;
    if (const Relationship* r = FindRelationship(rels_, "numbering")) {
      WithItsRelationships(*r, [&] { Numbering(Parse(*r, KindNamed("numbering"))); });
    }
    if (const Relationship* r = FindRelationship(rels_, "styles")) {
      WithItsRelationships(*r, [&] { Styles(Parse(*r, KindNamed("styles"))); });
    }
    // A template no style names keeps its first list as its own, as the
    // document that made it did: its lists are numbered in the order made.
    // So too where the package has no styles.
    for (const auto& [id, list] : d_.lists) {
      if (list.tmpl && list.tmpl->styleListId == 0) list.tmpl->styleListId = id;
    }
    if (const Relationship* r = FindRelationship(rels_, "footnotes")) {
      footnotesDoc_ = Parse(*r, KindNamed("footnotes"));
      footnoteRels_ = ReadRelationships(pkg_, r->target);
      for (pugi::xml_node fn : footnotesDoc_->Root().children("w:footnote")) {
        footnoteNodes_.try_emplace(fn.attribute("w:id").value(), fn);
      }
      if (auto sep = footnoteNodes_.find("-1"); sep != footnoteNodes_.end()) Separator(sep->second);
    }
    if (const Relationship* r = FindRelationship(rels_, "settings")) {
      WithItsRelationships(*r, [&] { Settings(Parse(*r, KindNamed("settings"))); });
    }

    XmlPart doc;
    ParseInto(doc, mainPart_);
    pugi::xml_node body = doc.Root().child("w:body");
    d_.main = Story{};
    d_.main.type = 1;
    d_.sections.clear();
    Reserve(d_.main, body);
    fieldChars_.Match(body, /*sections=*/true);
    ReadBlocks(d_.main, body, /*main=*/true);
    pugi::xml_node last = body.child("w:sectPr");
    d_.sections.push_back(Section(last));
    Finish(d_.main);
    // Each section but the last knows where its closing break stands.
    std::size_t k = 0;
    for (int i = 0; i < d_.main.ParaCount(); ++i) {
      if (d_.main.Para(i).kind == ParaEnd::SectionBreak && k + 1 < d_.sections.size())
        d_.sections[k++]->breakPos = d_.main.ParaEnd(i) - 1;
    }
    d_.sections.back()->breakPos = -1;
    if (oddEven_) d_.oddAndEvenPagesHeaderFooter = 1;
    KeepUnread(rootRels);
    for (auto& t : d_.tocs) {
      TocLeader(*t);
      // A table whose end stands in front of its last paragraph's mark spans
      // that paragraph whole.
      Anchor& a = *t->range;
      if (a.End() > a.Start() && a.End() < d_.main.Size() && d_.main.CharAt(a.End()) == model::kParagraphMark) a.SetEnd(a.End() + 1);
    }
  }

 private:
  // The part a relationship of `kind` names, which must be a part of that
  // kind: one of another (the main document, a footer named as a header, the
  // relationships themselves) is refused, since read as missing its content
  // would be lost without a word and the document's styles, lists,
  // variables, footnotes or headers with it. An empty element of another
  // name holds nothing to lose and is read as an empty part.
  std::unique_ptr<XmlPart> Parse(const Relationship& r, const PartKind& kind) {
    auto doc = std::make_unique<XmlPart>();
    ParseInto(*doc, r, kind);
    return doc;
  }
  void ParseInto(XmlPart& doc, const Relationship& r, const PartKind& kind) {
    if (r.target != mainPart_) ParseInto(doc, r.target);
    if (r.target == mainPart_ || (!Is(doc.Root(), kind.root) && doc.Root().first_child())) {
      RaiseNotOfItsKind(r.target, kind.name);
    }
  }
  [[noreturn]] void RaiseNotOfItsKind(const std::string& part, const char16_t* kind) {
    RaiseUnreadable(pkg_.Label(), u"文档包中的关系把“" + FromUtf8(part) + u"”当作" + kind + u"部件，但它不是。");
  }
  void ParseInto(XmlPart& doc, const std::string& part) {
    ParseXmlInPlace(doc, pkg_.Read(part), pkg_.Label(), part);
  }

  // --- what the model does not read, kept ---
  // The parts the writer makes of the model (the main document, its styles,
  // lists, settings, footnotes, headers and footers): never carried.
  static bool Regenerated(const Relationship& r) {
    for (const char* kind : {"styles", "numbering", "footnotes", "settings", "header", "footer"}) {
      if (IsRelationshipType(r.type, kind)) return true;
    }
    return false;
  }

  // The relationships of the package and of the main document that nothing
  // read or kept names, carried to the next save.
  void KeepUnread(const std::vector<Relationship>& rootRels) {
    for (const Relationship& r : rootRels) {
      if (!IsRelationshipType(r.type, "officeDocument")) d_.keptPackageRels.push_back(Carry(r));
    }
    for (const Relationship& r : rels_) {
      if (!Regenerated(r) && !mainNamed_.count(r.id)) d_.keptDocumentRels.push_back(Carry(r));
    }
  }

  // A relationship as kept content names it: the part it names carried, with
  // every part that part names in turn (read once each, however many name it).
  KeptRelation Carry(const Relationship& rel) {
    KeptRelation kept{rel.type, nullptr, carried_, rel.target, rel.external};
    if (rel.external || !pkg_.Has(rel.target) || regenerated_.count(LowerAscii(rel.target))) return kept;
    std::vector<std::string> pending{rel.target};
    while (!pending.empty()) {
      const std::string name = std::move(pending.back());
      pending.pop_back();
      const std::string key = LowerAscii(name);
      if (carried_->parts.count(key)) continue;
      auto part = std::make_shared<KeptPart>();
      part->name = name;
      part->contentType = types_.Of(name);
      part->bytes = pkg_.Read(name, PartUse::Carried);
      for (const Relationship& r : ReadRelationships(pkg_, name)) {
        part->rels.push_back({r.id, r.type, r.target, r.external});
        const std::string inner = LowerAscii(r.target);
        if (!r.external && pkg_.Has(r.target) && !regenerated_.count(inner) && !carried_->parts.count(inner))
          pending.push_back(r.target);
      }
      Charge(sizeof(KeptPart) + kNodeBytes + part->rels.size() * (sizeof(KeptPart::Relation) + 64));
      carried_->parts.emplace(key, std::move(part));
    }
    kept.part = carried_->parts[LowerAscii(rel.target)];
    return kept;
  }

  // An element kept as it was read, in the part being read.
  std::shared_ptr<KeptXml> Keep(pugi::xml_node node, KeptLevel level, bool withContent = true) {
    auto kept = std::make_shared<KeptXml>(
        KeepXml(node, level, *partRels_, [this](const Relationship& r) { return Carry(r); }, partNamed_, withContent));
    Charge(KeptCharge(*kept));
    return kept;
  }

  // --- properties the model may not say all of, kept beside its values ---
  // Run properties as the model reads them, with what the file held of them.
  FontProps FontOf(pugi::xml_node rPr) {
    FontProps f = ReadFontProps(rPr);
    PropsXml made(PropsKind::Run);
    WriteOwnFontProps(made, f);
    f.kept = KeepUnlessMade(rPr, made, KeepsRunChild);
    return f;
  }
  static bool KeepsRunChild(pugi::xml_node c) { return !Is(c, "w:rStyle"); }

  // Whether the children of `element` that `keeps` takes are what the model
  // writes of the value it read of them (`written`): most often so (a file
  // this layer wrote), and then nothing is kept.
  template <typename Keeps>
  bool OwnWriting(pugi::xml_node element, Keeps keeps, std::string_view written) {
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element && keeps(c) && !WrittenAs(c, written, scratch_)) return false;
    }
    return written.empty();
  }

  // What the model writes of a value read, made once for each value.
  template <typename Props, typename Written, typename Write>
  const std::string& WrittenOf(Written& written, const Props& p, PropsKind kind, Write write) {
    auto [at, fresh] = written.try_emplace(p);
    if (fresh) {
      PropsXml model(kind);
      write(model, p);
      at->second = model.Sorted();
      Charge(2 * sizeof(Props) + kNodeBytes + at->second.size());
    }
    return at->second;
  }

  // The children `keeps` takes of properties the model read, kept unless
  // they are what the writer makes of the values read (`made`); `always`
  // keeps a record even then (kept_props.h).
  std::shared_ptr<const KeptProps> KeepUnlessMade(pugi::xml_node props, const PropsXml& made,
                                                  const std::function<bool(pugi::xml_node)>& keeps,
                                                  bool always = false) {
    const std::size_t before = keptProps_.Bytes();
    std::shared_ptr<const KeptProps> kept = keptProps_.KeepUnlessMade(props, made, keeps, always);
    Charge(keptProps_.Bytes() - before);
    return kept;
  }

  // The children of `element` that `keeps` takes, kept as read with the
  // relationships they name, in the part being read.
  template <typename Keeps>
  std::vector<KeptXml> KeepChildren(pugi::xml_node element, Keeps keeps) {
    std::vector<KeptXml> out;
    for (pugi::xml_node c : element.children())
      if (c.type() == pugi::node_element && keeps(c)) out.push_back(std::move(*Keep(c, KeptLevel::Run)));
    return out;
  }

  // A kept object as one character, in the format given.
  void AppendObject(Story& s, std::uint32_t fmt, std::shared_ptr<const KeptXml> kept) {
    FontProps f = fmt != 0 && fmt < d_.fonts.size() ? d_.fonts[fmt] : FontProps{};
    f.object = std::move(kept);
    if (!f.wrapper) f.wrapper = wrapper_;
    AppendChar(s, kObjectChar, Intern(f));
  }

  // An element that stands in place of a paragraph (a nested table, an
  // imported chunk) as a paragraph of its own holding one kept object.
  void BlockObject(Story& s, pugi::xml_node n, int tableId, int row, int col) {
    AppendObject(s, 0, Keep(n, KeptLevel::Block));
    EmptyParagraph(s, tableId, row, col);
  }

  // A mark between characters the model does not read (a comment's range,
  // a permission): kept where it stands.
  static bool IsKeptMark(std::string_view name) {
    return name.starts_with("w:") &&
           (name.ends_with("RangeStart") || name.ends_with("RangeEnd") || name == "w:permStart" || name == "w:permEnd");
  }
  void KeepMark(Story& s, pugi::xml_node n) {
    Charge(sizeof(KeptMarkData) + sizeof(Anchor));
    d_.keptMarks.push_back({std::make_shared<Anchor>(&s, s.Size(), s.Size(), AnchorKind::Normal), Keep(n, KeptLevel::Paragraph)});
  }

  // The part whose content is being read, for the relationships its kept
  // content names; set for the span of one part's stories.
  struct InPart {
    InPart(Reader& r, const std::vector<Relationship>& partRels, std::set<std::string>& partNamed)
        : reader(r), outerRels(std::exchange(r.partRels_, &partRels)), outerNamed(std::exchange(r.partNamed_, &partNamed)) {}
    ~InPart() {
      reader.partRels_ = outerRels;
      reader.partNamed_ = outerNamed;
    }
    Reader& reader;
    const std::vector<Relationship>* outerRels;
    std::set<std::string>* outerNamed;
  };

  // Reads the part `r` names with its own relationships, which what is kept
  // of it names.
  template <typename Read>
  void WithItsRelationships(const Relationship& r, Read read) {
    const std::vector<Relationship> rels = ReadRelationships(pkg_, r.target);
    std::set<std::string> named;
    InPart in(*this, rels, named);
    read();
  }

  // --- numbering ---
  void Numbering(const std::unique_ptr<XmlPart>& doc) {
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
        ListLevelData& l = t->levels[static_cast<std::size_t>(i)];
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
      KeepTemplate(abs, *t);
      abstracts.try_emplace(abs.attribute("w:abstractNumId").value(), t);
      d_.listTemplates.push_back(t);
    }
    // Lists of one template that override none of its levels number on
    // from one another: read as the first of them, as the model numbers them.
    std::map<const ListTemplateData*, int> plainList;
    for (pugi::xml_node num : root.children("w:num")) {
      const long id = ParseLong(num.attribute("w:numId").value(), 0);
      auto found = abstracts.find(num.child("w:abstractNumId").attribute("w:val").value());
      if (id <= 0 || id > INT_MAX || found == abstracts.end() || d_.lists.count(static_cast<int>(id))) continue;
      if (!num.child("w:lvlOverride")) {
        const auto [first, isFirst] = plainList.try_emplace(found->second.get(), static_cast<int>(id));
        if (!isFirst) {
          listAliases_.try_emplace(static_cast<int>(id), first->second);
          continue;
        }
      }
      Charge(sizeof(ListData) + kNodeBytes);
      d_.lists.try_emplace(static_cast<int>(id), ListData{found->second});
      d_.nextId = std::max(d_.nextId, static_cast<int>(id) + 1);
    }
  }

  // The model's list a numId of the file names; 0 for none.
  int ListOf(pugi::xml_node numPr) const {
    const long numId = ParseLong(numPr.child("w:numId").attribute("w:val").value(), 0);
    if (numId <= 0 || numId > INT_MAX) return 0;
    const auto alias = listAliases_.find(static_cast<int>(numId));
    const int id = alias != listAliases_.end() ? alias->second : static_cast<int>(numId);
    return d_.lists.count(id) ? id : 0;
  }

  // What a list template's and a level's elements hold beside what the
  // model reads of them; none where the model writes them as read.
  void KeepTemplate(pugi::xml_node abs, ListTemplateData& t) {
    PropsXml made(PropsKind::ListTemplate);
    WriteOwnTemplateProps(made, t);
    t.kept = KeepUnlessMade(abs, made, [](pugi::xml_node c) { return !Is(c, "w:lvl"); });
  }

  void KeepLevel(pugi::xml_node lvl, ListLevelData& l) {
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

  // --- styles: the file's definitions over the built-in ones ---
  void Styles(const std::unique_ptr<XmlPart>& doc) {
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
    std::vector<std::pair<StyleData*, pugi::xml_node>> read;
    std::vector<std::shared_ptr<KeptStyle>> keptStyles;
    // The styles there before the file's (the built-in ones), by name.
    std::unordered_map<Text, StyleData*> builtIn;
    for (const auto& st : d_.styles) builtIn.emplace(st->name, st.get());
    for (pugi::xml_node st : root.children("w:style")) {
      const std::string_view type = st.attribute("w:type").value();
      if (type == "table" || type == "numbering") {  // the model holds neither kind
        kept.styles.push_back(std::move(*Keep(st, KeptLevel::Block)));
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
      // What kept content names the style by, where no other style took it.
      if (idFirst) keptStyles.back()->id = st.attribute("w:styleId").value();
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

  static int LanguageId(std::string_view tag, int fallback) { return ValueFor(kLanguages, tag, fallback); }

  // What a style of the file holds beside what the model reads of it: the
  // children the model does not map, its properties as read, its language.
  std::shared_ptr<KeptStyle> KeptStyleOf(pugi::xml_node st, const StyleData& s, bool isDefault) {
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
    Charge(sizeof(KeptStyle));
    return kept;
  }

  StyleData* StyleById(std::string_view id) {
    auto found = styles_.find(id);
    return found == styles_.end() ? nullptr : found->second;
  }

  // --- settings: variables and document-wide page settings ---
  void Settings(const std::unique_ptr<XmlPart>& doc) {
    pugi::xml_node root = doc->Root();
    for (pugi::xml_node v : root.child("w:docVars").children("w:docVar")) {
      d_.variables.push_back({AttrText(v, "w:name"), AttrText(v, "w:val")});
      Charge(sizeof(d_.variables.back()) + 2 * (d_.variables.back().name.size() + d_.variables.back().value.size()));
    }
    auto on = [&](const char* name) { return SwitchedOn(root.child(name)); };
    pugi::xml_node wp = root.child("w:writeProtection");
    if (wp.attribute("w:hashValue") || wp.attribute("w:hash")) {
      // Only the hashed form is checked here; the older forms keep "" and
      // so match no password.
      d_.writeProtection = WriteProtectionData{wp.attribute("w:algorithmName").value(),
                                               wp.attribute("w:hashValue").value(),
                                               wp.attribute("w:saltValue").value(),
                                               ParseUnsigned(wp.attribute("w:spinCount").value()).value_or(UINT32_MAX)};
    }
    d_.mirrorMargins = on("w:mirrorMargins") ? 1 : 0;
    for (const FormatName& option : kCompatibilityOptions) {
      if (SwitchedOn(root.child("w:compat").child(option.name))) d_.compatibility.insert(option.value);
    }
    oddEven_ = on("w:evenAndOddHeaders");
    gutterAtTop_ = on("w:gutterAtTop");
    twoOnOne_ = on("w:printTwoOnOne");
    pugi::xml_node fn = root.child("w:footnotePr");
    FootnoteOptions& o = d_.footnoteOptions;
    o.location = std::string_view(fn.child("w:pos").attribute("w:val").value()) == "beneathText" ? 1 : 0;
    o.numberStyle = ValueFor(kPageNumberFormats, fn.child("w:numFmt").attribute("w:val").value(), 0);
    o.startingNumber = static_cast<int>(ParseLongIn(fn.child("w:numStart").attribute("w:val").value(), 1, range::kFootnoteStart));
    const std::string_view restart = fn.child("w:numRestart").attribute("w:val").value();
    o.numberingRule = restart == "eachSect" ? 1 : restart == "eachPage" ? 2 : 0;
    if (pugi::xml_node tab = root.child("w:defaultTabStop"))
      d_.defaultTabStop = FromTwips(ParseLongIn(tab.attribute("w:val").value(), Twips(d_.defaultTabStop), range::kTabDistance));
    // The rest is written back as read, in its order.
    const bool protectionRead = d_.writeProtection.has_value();
    d_.keptProps.settings = KeepChildren(root, [&](pugi::xml_node c) {
      for (const char* mapped : {"w:mirrorMargins", "w:gutterAtTop", "w:defaultTabStop", "w:evenAndOddHeaders",
                                 "w:printTwoOnOne", "w:footnotePr", "w:compat", "w:docVars"})
        if (Is(c, mapped)) return false;
      return !(protectionRead && Is(c, "w:writeProtection"));
    });
    d_.keptProps.compat = KeepChildren(root.child("w:compat"), [](pugi::xml_node c) {
      return std::none_of(std::begin(kCompatibilityOptions), std::end(kCompatibilityOptions),
                          [&](const FormatName& option) { return Is(c, option.name); });
    });
  }

  void Separator(pugi::xml_node sep) {
    // The plain separator line is the model's default (no story of its own).
    bool plain = true;
    for (pugi::xml_node p : sep.children()) {
      for (pugi::xml_node r : p.children("w:r")) {
        for (pugi::xml_node c : r.children()) {
          if (!Is(c, "w:separator") && !Is(c, "w:rPr")) plain = false;
        }
      }
    }
    if (plain) return;
    d_.footnoteSeparator = std::make_unique<Story>();
    d_.footnoteSeparator->type = 12;
    InPart in(*this, footnoteRels_, footnotesNamed_);
    ReadStory(*d_.footnoteSeparator, sep);
  }

  // --- sections ---
  std::unique_ptr<SectionData> Section(pugi::xml_node sp) {
    Count(sections_, limits_.max_sections, TooManySections);
    Charge(sizeof(SectionData));
    auto s = std::make_unique<SectionData>();
    PageSetupData& ps = s->pageSetup;
    ps.gutterOnTop = gutterAtTop_ ? 1 : 0;
    ps.twoOnOne = twoOnOne_ ? 1 : 0;
    if (!sp) {
      KeepSectionProps(sp, *s);
      return s;
    }
    ps.sectionStart = ValueFor(kSectionStarts, sp.child("w:type").attribute("w:val").value(), 2);
    pugi::xml_node pgSz = sp.child("w:pgSz");
    if (pgSz) {
      ps.pageWidth = FromTwips(ParseLongIn(pgSz.attribute("w:w").value(), Twips(ps.pageWidth), range::kPageSize));
      ps.pageHeight = FromTwips(ParseLongIn(pgSz.attribute("w:h").value(), Twips(ps.pageHeight), range::kPageSize));
      ps.orientation = std::string_view(pgSz.attribute("w:orient").value()) == "landscape" ? 1 : 0;
    }
    pugi::xml_node m = sp.child("w:pgMar");
    const std::pair<const char*, float*> margins[] = {
        {"w:top", &ps.topMargin},       {"w:right", &ps.rightMargin},
        {"w:bottom", &ps.bottomMargin}, {"w:left", &ps.leftMargin},
        {"w:header", &ps.headerDistance}, {"w:footer", &ps.footerDistance},
        {"w:gutter", &ps.gutter}};
    for (const auto& [name, field] : margins) {
      if (m.attribute(name)) *field = std::fabs(FromTwips(ParseLongIn(m.attribute(name).value(), 0, range::kOffset)));
    }
    pugi::xml_node src = sp.child("w:paperSrc");
    ps.firstPageTray = static_cast<int>(ParseLong(src.attribute("w:first").value(), 0));
    ps.otherPagesTray = static_cast<int>(ParseLong(src.attribute("w:other").value(), 0));
    ps.lineNumberingActive = sp.child("w:lnNumType") ? 1 : 0;
    pugi::xml_node pg = sp.child("w:pgNumType");
    s->pageNumbers.numberStyle = ValueFor(kPageNumberFormats, pg.attribute("w:fmt").value(), 0);
    if (pg.attribute("w:start")) {
      s->pageNumbers.restartNumberingAtSection = true;
      s->pageNumbers.startingNumber = static_cast<int>(ParseLongIn(pg.attribute("w:start").value(), 1, range::kStartNumber));
    }
    if (pg.attribute("w:chapStyle")) {
      s->pageNumbers.includeChapterNumber = true;
      s->pageNumbers.headingLevelForChapter = static_cast<int>(ParseLong(pg.attribute("w:chapStyle").value(), 0));
      s->pageNumbers.chapterPageSeparator = ValueFor(kChapterSeparators, pg.attribute("w:chapSep").value(), 0);
    }
    const std::string_view va = sp.child("w:vAlign").attribute("w:val").value();
    ps.verticalAlignment = va == "center" ? 1 : va == "both" ? 2 : va == "bottom" ? 3 : 0;
    ps.suppressEndnotes = sp.child("w:noEndnote") ? 1 : 0;
    ps.differentFirstPageHeaderFooter = sp.child("w:titlePg") ? 1 : 0;
    ps.gutterPos = sp.child("w:rtlGutter") ? 2 : (gutterAtTop_ ? 1 : 0);
    if (pugi::xml_node grid = sp.child("w:docGrid")) ReadDocGrid(grid, ps, GridFontSize());
    // Headers and footers: a missing reference keeps the previous section's.
    // Each slot is read once: its first reference that names a part of the
    // package wins and later ones are passed over, so no story read is
    // replaced while anchors point into it. A reference of an unknown type
    // stands for the default only where the section names no default.
    std::array<const Relationship*, 6> named{};
    std::array<const Relationship*, 2> unknownTyped{};  // header, footer
    for (pugi::xml_node ref : sp.children()) {
      const bool header = Is(ref, "w:headerReference");
      if (!header && !Is(ref, "w:footerReference")) continue;
      const Relationship* rel = FindRelationshipById(rels_, ref.attribute("r:id").value());
      if (!rel || rel->external || !pkg_.Has(rel->target)) continue;
      if (!IsRelationshipType(rel->type, "header") && !IsRelationshipType(rel->type, "footer")) {
        RaiseNotOfItsKind(rel->target, header ? u"页眉" : u"页脚");
      }
      const int slot = ValueFor(kHeaderFooterTypes, ref.attribute("w:type").value(), -1);
      const Relationship*& winner = slot < 0 ? unknownTyped[header ? 0 : 1] : named[static_cast<std::size_t>(slot + (header ? 0 : 3))];
      if (!winner) winner = rel;
    }
    for (std::size_t kind = 0; kind < 2; ++kind) {
      if (!named[3 * kind]) named[3 * kind] = unknownTyped[kind];
    }
    for (std::size_t slot = 0; slot < 6; ++slot) {
      if (named[slot]) s->headersFooters[slot] = HeaderFooter(static_cast<int>(slot), *named[slot]);
    }
    KeepSectionProps(sp, *s);
    return s;
  }

  // What the section's properties hold beside what the model reads of them
  // (columns, page borders, line numbering, text direction …); none where
  // the model writes them as read.
  void KeepSectionProps(pugi::xml_node sp, SectionData& s) {
    PropsXml made(PropsKind::Section);
    WriteOwnSectionProps(made, s.pageSetup, s.pageNumbers, GridFontSize());
    // What the file leaves unsaid (a page size, the margins, or the whole
    // section's properties) the reading program chooses: it stays unsaid
    // while the model still holds what it took for it.
    bool unsaid = false;
    for (std::size_t i = 0; i < made.Count(); ++i) {
      const std::string name(made.NameAt(i));
      unsaid = unsaid || !sp.child(name.c_str());
    }
    // The references are the model's; a printer's settings name a part by a
    // relationship, which kept properties do not carry (a printer's own).
    s.kept = KeepUnlessMade(
        sp, made,
        [](pugi::xml_node c) {
          return !Is(c, "w:headerReference") && !Is(c, "w:footerReference") && !Is(c, "w:printerSettings");
        },
        unsaid);
  }

  // The story of a header or footer part named in `slot`: null when the
  // previous section named the same (linked to it, as the model keeps it);
  // the story read before when an earlier section named the part, so that
  // sections sharing a part share one story, read once.
  // A footer reference may name a header part and the other way round (the
  // two hold the same content); the part must be what its relationship says.
  std::shared_ptr<Story> HeaderFooter(int slot, const Relationship& rel) {
    static const int kStoryTypes[6] = {7, 10, 6, 9, 11, 8};
    const auto k = static_cast<std::size_t>(slot);
    if (lastHeaderParts_[k] == rel.target) return nullptr;
    lastHeaderParts_[k] = rel.target;
    auto [read, fresh] = headerFooterStories_[k].try_emplace(rel.target);
    if (!fresh) return read->second;
    XmlPart part;
    ParseInto(part, rel, KindNamed(IsRelationshipType(rel.type, "header") ? "header" : "footer"));
    auto story = std::make_shared<Story>();
    story->type = kStoryTypes[k];
    pageSide_ = !oddEven_ ? 0 : slot % 3 == 0 ? 1 : slot % 3 == 2 ? 2 : 0;
    const std::vector<Relationship> rels = ReadRelationships(pkg_, rel.target);
    std::set<std::string> named;
    InPart in(*this, rels, named);
    ReadStory(*story, part.Root());
    pageSide_ = 0;
    read->second = story;
    return story;
  }

  float GridFontSize() const {
    for (const auto& s : d_.styles) {
      if (s->name == u"正文" && s->font.size) return *s->font.size;
    }
    return *DefaultFont().size;
  }

  // --- stories ---
  void ReadBlocks(Story& s, pugi::xml_node container, bool main, int tableId = 0, int row = 0, int col = 0) {
    for (pugi::xml_node n : container.children()) {
      if (Is(n, "w:p")) {
        if (main && tableId == 0 && IsFramedSectionStart(n)) continue;  // the writer's, for other readers
        Paragraph(s, n, main, tableId, row, col);
      } else if (Is(n, "w:tbl")) {
        // A table in a cell stands whole in a paragraph of that cell, kept.
        if (tableId) {
          BlockObject(s, n, tableId, row, col);
        } else {
          Table(s, n, main);
        }
      } else if (pugi::xml_node inside = BlockContent(n)) {
        NotePassedOver(n);
        ReadBlocks(s, inside, main, tableId, row, col);
      } else if (Is(n, "w:bookmarkStart") || Is(n, "w:bookmarkEnd")) {
        RangeMark(s, n);
      } else if (IsKeptMark(n.name())) {
        KeepMark(s, n);
      } else if (n.type() == pugi::node_element && !PassedOverBetweenBlocks(n.name())) {
        BlockObject(s, n, tableId, row, col);
      }
    }
  }

  // A wrapper around paragraphs, rows or cells whose content is read in its
  // place and which itself cannot be kept: the user is told on opening.
  void NotePassedOver(pugi::xml_node wrapper) {
    if (Is(wrapper, "w:sdt")) Note(u"内容控件");
    if (Is(wrapper, "w:customXml")) Note(u"自定义 XML 标记");
  }
  void Note(const char16_t* kind) {
    if (std::find(d_.passedOver.begin(), d_.passedOver.end(), kind) == d_.passedOver.end()) d_.passedOver.emplace_back(kind);
  }

  // What stands among the blocks and is read elsewhere or holds nothing to keep.
  static bool PassedOverBetweenBlocks(std::string_view name) {
    for (const char* own : {"w:sectPr", "w:tcPr", "w:trPr", "w:tblPr", "w:tblPrEx", "w:tblGrid", "w:proofErr",
                            "w:customXmlPr", "w:sdtPr", "w:sdtEndPr"}) {
      if (name == own) return true;
    }
    return false;
  }

  // A cell's content: the fields open around the table are set aside, as each
  // cell's field characters were matched apart (no field crosses a cell).
  void CellBlocks(Story& s, pugi::xml_node tc, bool main, int tableId, int row, int col) {
    std::vector<OpenField> outer = std::move(fieldStack_);
    fieldStack_.clear();
    ReadBlocks(s, tc, main, tableId, row, col);
    fieldStack_ = std::move(outer);
  }

  void Table(Story& s, pugi::xml_node tbl, bool main) {
    const int id = d_.nextId++;
    Charge(sizeof(TableData) + kNodeBytes);
    TableData& t = d_.tables[id];
    pugi::xml_node tblPr = tbl.child("w:tblPr");
    t.borders = ReadTableBorders(tblPr);
    // Every row fills one grid (TableGrid).
    const int grid = TableGrid(tbl);
    int row = 0;
    ForEachThroughWrappers(tbl, [&](pugi::xml_node tr) {
      // Bookmarks between rows begin or end at the next row's start.
      if (!Is(tr, "w:tr")) {
        RangeMark(s, tr);
        return;
      }
      ++row;
      pugi::xml_node trPr = tr.child("w:trPr");
      Charge(sizeof(RowData) + sizeof(t.cells.front()));
      t.rows.push_back(ReadRowProps(trPr));
      t.cells.emplace_back();
      int col = 0;
      RowSpans spans(tr, grid);
      ForEachThroughWrappers(tr, [&](pugi::xml_node tc) {
        // Bookmarks beside the cells: behind the cell mark in front of them.
        if (!Is(tc, "w:tc")) {
          RangeMark(s, tc);
          return;
        }
        ++col;
        pugi::xml_node tcPr = tc.child("w:tcPr");
        CellData c = ReadCellProps(tcPr);
        c.merged = spans.Next(tc) - 1;
        PropsXml made(PropsKind::Cell);
        WriteCellProps(made, c);
        c.kept = KeepProps(tcPr, made);
        Count(cells_, limits_.max_cells, TooManyCells);
        Charge(sizeof(CellData));
        t.cells.back().push_back(std::move(c));
        const int before = s.ParaCount();
        CellBlocks(s, tc, main, id, row, col);
        if (s.ParaCount() == before) EmptyParagraph(s, id, row, col);
        // The cell's last paragraph ends with the end-of-cell mark.
        s.SetChar(s.Size() - 1, kCellMark);
        s.LastPara().kind = ParaEnd::Cell;
      });
      // The grid columns a row leaves empty stay empty; a row of no cells
      // gets one that fills the grid.
      RowData& r = t.rows.back();
      if (t.cells.back().empty()) r.gridBefore = r.gridAfter = 0;
      PropsXml made(PropsKind::Row);
      WriteRowProps(made, r);
      r.kept = KeepProps(trPr, made);
      if (pugi::xml_node exceptions = tr.child("w:tblPrEx")) r.exceptions = KeepProps(exceptions, PropsXml(PropsKind::Table));
      FillGrid(s, t.cells.back(), grid - r.gridBefore - r.gridAfter, id, row);
      // The end-of-row mark stands in a paragraph of its own.
      AppendChar(s, kCellMark, 0);
      ParaData p;
      p.kind = ParaEnd::RowEnd;
      p.style = NormalStyle();
      p.tableId = id;
      p.row = row;
      CountParagraph();
      s.AppendPara(p);
    });
    const std::vector<float> widths = GridWidths(t);
    PropsXml made(PropsKind::Table), madeGrid(PropsKind::Table);
    WriteTableProps(made, t, widths);
    t.kept = KeepProps(tblPr, made);
    WriteGrid(madeGrid, widths);
    t.keptGrid = KeepProps(tbl.child("w:tblGrid"), madeGrid, /*whole=*/true);
  }

  // Property children kept beside the model's (kept_props.h).
  std::shared_ptr<const KeptProps> KeepProps(pugi::xml_node props, const PropsXml& made, bool whole = false) {
    const std::size_t before = keptProps_.Bytes();
    std::shared_ptr<const KeptProps> kept = whole ? keptProps_.KeepWhole(props, made) : keptProps_.Keep(props, made);
    Charge(keptProps_.Bytes() - before);
    return kept;
  }

  // A row short of the grid: its last cell spans the columns left over,
  // however many (a row without cells gets one spanning the grid).
  void FillGrid(Story& s, std::vector<CellData>& cells, int grid, int tableId, int row) {
    if (!cells.empty()) {
      cells.back().merged += grid - GridSpan(cells);
      return;
    }
    CellData c;
    c.merged = grid - 1;
    Count(cells_, limits_.max_cells, TooManyCells);
    Charge(sizeof(CellData));
    cells.push_back(c);
    EmptyParagraph(s, tableId, row, 1);
    s.SetChar(s.Size() - 1, kCellMark);
    s.LastPara().kind = ParaEnd::Cell;
  }

  void EmptyParagraph(Story& s, int tableId, int row, int col) {
    AppendChar(s, kParagraphMark, 0);
    ParaData p;
    p.style = NormalStyle();
    p.tableId = tableId;
    p.row = row;
    p.col = col;
    CountParagraph();
    s.AppendPara(p);
  }

  // Counts what a new object of the model costs; a file that would need more
  // than the reader allows is refused before it is held.
  void Charge(std::size_t bytes) {
    modelBytes_ += bytes;
    if (modelBytes_ > limits_.max_model_bytes) RaiseUnreadable(pkg_.Label(), TooManyObjects());
  }

  void Count(std::uint64_t& count, std::uint64_t most, Text (*reason)()) {
    if (++count > most) RaiseUnreadable(pkg_.Label(), reason());
  }

  void CountParagraph() {
    Count(paragraphs_, limits_.max_paragraphs, TooManyParagraphs);
    Charge(sizeof(ParaData));
  }

  StyleData* NormalStyle() {
    if (defaultStyle_) return defaultStyle_;
    defaultStyle_ = FindStyle(d_, u"正文");
    if (!defaultStyle_) defaultStyle_ = d_.styles.front().get();
    return defaultStyle_;
  }

  static void AppendChar(Story& s, char16_t c, std::uint32_t fmt) {
    s.Append(c, fmt);
  }

  // A run's decoded text appended as the story holds it: returns, cell and
  // page marks go, line feeds become line breaks.
  static void KeepDecoded(Story& s, Text& run, std::uint32_t fmt) {
    auto out = std::find_if(run.begin(), run.end(),
                            [](char16_t ch) { return ch == 13 || ch == 7 || ch == 12 || ch == 10; });
    for (auto in = out; in != run.end(); ++in) {
      const char16_t ch = *in;
      if (ch == 13 || ch == 7 || ch == 12) continue;
      *out++ = ch == 10 ? kLineBreakChar : ch;
    }
    run.erase(out, run.end());
    s.Append(run, fmt);
  }

  // Allocates the main story once: its paragraphs and at most its characters
  // are counted ahead, within what the reader allows a file.
  void Reserve(Story& s, pugi::xml_node body) {
    // The body's children shared among the cores, each share counted alone
    // from the child it starts at.
    std::size_t children = 0;
    for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling()) ++children;
    const std::size_t shares = SharesFor(children, 1024);
    std::vector<pugi::xml_node> starts(shares);
    std::size_t index = 0, next = 0;
    for (pugi::xml_node n = body.first_child(); n && next < shares; n = n.next_sibling(), ++index) {
      if (index == children * next / shares) starts[next++] = n;
    }
    std::vector<std::pair<std::size_t, std::size_t>> counts(shares);
    RunShares(shares, [&](std::size_t share) {
      std::size_t begin = 0, end = 0;
      ShareOf(children, shares, share, begin, end);
      pugi::xml_node n = starts[share];
      for (std::size_t i = begin; i < end; ++i, n = n.next_sibling()) Count(n, counts[share].first, counts[share].second);
    });
    std::size_t paras = 1, chars = 1;
    for (const auto& [p, c] : counts) {
      paras += p;
      chars += c;
    }
    chars = std::min<std::size_t>(chars, limits_.max_characters);
    paras = std::min<std::size_t>(paras, limits_.max_paragraphs);
    s.Reserve(chars, paras);
  }

  // The paragraphs and characters `top` and what it holds come to.
  static void Count(pugi::xml_node top, std::size_t& paras, std::size_t& chars) {
    for (pugi::xml_node n = top; n;) {
      bool descend = false;
      if (n.type() == pugi::node_element) {
        const std::string_view name = n.name();
        if (name == "w:p" || name == "w:tr") {
          ++paras;
          ++chars;
        } else if (name == "w:t") {
          chars += Utf16Units(n.child_value());
        } else if (name != "w:rPr" && Is(n.parent(), "w:r")) {
          ++chars;  // a tab, a break, a symbol …
        } else if (name == "w:pPr" && n.child("w:pageBreakBefore").attribute(kBreakCharacterMark)) {
          ++chars;  // the page break that opens the paragraph
        }
        descend = name != "w:t" && name != "w:rPr" && name != "w:pPr" && n.first_child();
      }
      if (descend) {
        n = n.first_child();
        continue;
      }
      while (n != top && !n.next_sibling()) n = n.parent();
      n = n == top ? pugi::xml_node() : n.next_sibling();
    }
  }

  // The format of a run's or a mark's properties; most have none.
  std::uint32_t InternOf(pugi::xml_node rPr) {
    if (!rPr) return 0;
    FontProps f = ReadFontProps(rPr);
    const StyleData* style = StyleById(rPr.child("w:rStyle").attribute("w:val").value());
    if (style && style->type == 2) f.characterStyle = style->name;
    if (!OwnWriting(rPr, KeepsRunChild, WrittenOf(writtenFonts_, f, PropsKind::Run, WriteOwnFontProps))) {
      PropsXml made(PropsKind::Run);
      WriteOwnFontProps(made, f);
      f.kept = KeepUnlessMade(rPr, made, KeepsRunChild);
    }
    return Intern(f);
  }

  std::uint32_t Intern(const FontProps& f) {
    if (f.Empty()) return 0;
    auto found = fontIds_.find(f);
    if (found != fontIds_.end()) return found->second;
    const auto id = static_cast<std::uint32_t>(d_.fonts.size());
    Charge(2 * sizeof(FontProps) + kNodeBytes);
    d_.fonts.push_back(f);
    fontIds_.emplace(f, id);
    return id;
  }

  void Paragraph(Story& s, pugi::xml_node p, bool main, int tableId, int row, int col) {
    const int start = s.Size();
    pugi::xml_node pPr = p.child("w:pPr");
    ParaData para;
    para.style = StyleById(pPr.child("w:pStyle").attribute("w:val").value());
    if (!para.style) para.style = NormalStyle();
    ParaProps direct = ReadParaProps(pPr);
    // A page break that opened the paragraph, written as the break before it.
    const bool openingBreak =
        direct.pageBreakBefore == 1 && pPr.child("w:pageBreakBefore").attribute(kBreakCharacterMark);
    if (openingBreak) direct.pageBreakBefore.reset();
    para.tableId = tableId;
    para.row = row;
    para.col = col;
    if (pugi::xml_node numPr = pPr.child("w:numPr")) {
      if (ParseLong(numPr.child("w:numId").attribute("w:val").value(), 0) == 0) {
        para.listId = -1;
      } else if (const int listId = ListOf(numPr)) {
        para.listId = listId;
        para.listLevel = static_cast<int>(ParseLong(numPr.child("w:ilvl").attribute("w:val").value(), 0)) + 1;
      }
    }
    if (pugi::xml_node fp = pPr.child("w:framePr")) {
      para.frameId = Frame(fp, pPr, direct);
    } else {
      lastFrameKey_.clear();
    }
    paraStart_ = start;
    const int outerUpward = upwardFrame_;  // a text box's paragraph is read inside another
    upwardFrame_ = para.frameId != 0 && d_.frames[para.frameId].orientation == 2 ? para.frameId : 0;
    pugi::xml_node content = p.first_child();
    if (openingBreak) {
      // The ends of bookmarks written in front of the break stand in front of it.
      for (; content && (Is(content, "w:pPr") || Is(content, "w:bookmarkEnd")); content = content.next_sibling())
        if (Is(content, "w:bookmarkEnd")) BookmarkEnd(s, content);
      AppendChar(s, kBreakChar, 0);
    }
    InlineFrom(s, content);
    if (markInNextRun_) {  // no run followed with the mark
      markInNextRun_ = false;
      FinishFootnoteMark(s);
    }
    upwardFrame_ = outerUpward;
    // A section ends at a paragraph of the main text; the mark of a section
    // inside a table cell is no break (the cell's mark stands there).
    const bool sectionBreak = main && tableId == 0 && pPr.child("w:sectPr");
    AppendChar(s, sectionBreak ? kBreakChar : kParagraphMark, InternOf(pPr.child("w:rPr")));
    if (openingBreak) s.SetFmt(start, s.FmtAt(start + 1));  // it was written only where the two agree
    const int end = s.Size();
    // Parts read again for every reference (headers of many sections) could
    // multiply a small file: the text read in all is bounded.
    charsRead_ += static_cast<std::uint64_t>(end - start);
    if (charsRead_ > limits_.max_characters) RaiseUnreadable(pkg_.Label(), TooManyCharacters());
    para.kind = sectionBreak ? ParaEnd::SectionBreak : ParaEnd::Paragraph;
    const bool framed = para.frameId != 0;
    auto keeps = [&](pugi::xml_node c) { return !MappedElsewhere(c, framed, openingBreak); };
    if (!OwnWriting(pPr, keeps, WrittenOf(writtenParas_, direct, PropsKind::Paragraph, WriteOwnParaProps))) {
      PropsXml made(PropsKind::Paragraph);
      WriteOwnParaProps(made, direct);
      direct.kept = KeepUnlessMade(pPr, made, keeps);
    }
    const std::size_t formats = d_.paraFormats.size();
    para.paraFormat = InternParaFormat(d_, direct);
    CountParagraph();
    if (d_.paraFormats.size() > formats)
      Charge(2 * sizeof(ParaProps) + kNodeBytes + (direct.tabStops ? direct.tabStops->size() * sizeof(TabStopData) : 0));
    s.AppendPara(para);
    if (sectionBreak) {
      // A field's result never spans a section break (an update would delete
      // the break): fields are matched within a section, so none is open here.
      d_.sections.push_back(Section(pPr.child("w:sectPr")));
    }
  }

  // Children of a paragraph's properties that the mapping reads apart from
  // its format: its style, list, frame (and a frame's borders and direction),
  // the mark's format, the section it ends, the page break that opens it.
  static bool MappedElsewhere(pugi::xml_node c, bool framed, bool openingBreak) {
    const std::string_view name = c.name();
    for (const char* own : {"w:pStyle", "w:numPr", "w:framePr", "w:rPr", "w:sectPr"})
      if (name == own) return true;
    if (framed && (name == "w:pBdr" || name == "w:textDirection")) return true;
    return openingBreak && name == "w:pageBreakBefore";
  }

  // Consecutive paragraphs with the same frame properties share one frame.
  int Frame(pugi::xml_node fp, pugi::xml_node pPr, ParaProps& direct) {
    std::string key;
    for (pugi::xml_attribute a : fp.attributes()) key += std::string(a.name()) + "=" + a.value() + ";";
    key += std::string_view(pPr.child("w:textDirection").attribute("w:val").value());
    if (key == lastFrameKey_) {
      direct.borderTop.reset();
      direct.borderLeft.reset();
      direct.borderBottom.reset();
      direct.borderRight.reset();
      return lastFrameId_;
    }
    FrameData f;
    f.widthRule = fp.attribute("w:w") ? 2 : 0;
    f.width = FromTwips(ParseLongIn(fp.attribute("w:w").value(), 0, range::kDistance));
    const std::string_view hRule = fp.attribute("w:hRule").value();
    f.heightRule = fp.attribute("w:h") ? (hRule == "exact" ? 2 : hRule == "auto" ? 0 : 1) : 0;
    f.height = FromTwips(ParseLongIn(fp.attribute("w:h").value(), 0, range::kDistance));
    f.horizontalDistanceFromText = FromTwips(ParseLongIn(fp.attribute("w:hSpace").value(), 0, range::kDistance));
    f.verticalDistanceFromText = FromTwips(ParseLongIn(fp.attribute("w:vSpace").value(), 0, range::kDistance));
    const std::string_view wrap = fp.attribute("w:wrap").value();
    f.textWrap = wrap == "notBeside" || wrap == "none" ? 0 : 1;
    auto anchor = [](std::string_view v, int fallback) {
      return v == "margin" ? 0 : v == "page" ? 1 : v == "text" ? 2 : fallback;
    };
    f.relativeHorizontalPosition = anchor(fp.attribute("w:hAnchor").value(), 2);
    f.relativeVerticalPosition = anchor(fp.attribute("w:vAnchor").value(), 2);
    if (FrameAlignValue(fp.attribute("w:xAlign").value(), f.horizontalPosition)) {
      f.horizontalPosition = UnsidedPosition(f.horizontalPosition, pageSide_);
    } else {
      f.horizontalPosition = FromTwips(ParseLongIn(fp.attribute("w:x").value(), 0, range::kOffset));
    }
    if (!FrameAlignValue(fp.attribute("w:yAlign").value(), f.verticalPosition)) {
      f.verticalPosition = FromTwips(ParseLongIn(fp.attribute("w:y").value(), 0, range::kOffset));
    }
    f.lockAnchor = ParseLong(fp.attribute("w:anchorLock").value(), 0) != 0 ||
                   std::string_view(fp.attribute("w:anchorLock").value()) == "true";
    std::optional<BorderData>* sides[] = {&direct.borderTop, &direct.borderLeft,
                                          &direct.borderBottom, &direct.borderRight};
    for (int b = 0; b < 4; ++b) {
      if (*sides[b]) f.borders[static_cast<std::size_t>(b)] = **sides[b];
      sides[b]->reset();
    }
    if (std::string_view(pPr.child("w:textDirection").attribute("w:val").value()) == "btLr") f.orientation = 2;
    const int id = d_.nextId++;
    Charge(sizeof(FrameData) + kNodeBytes);
    d_.frames[id] = f;
    lastFrameKey_ = key;
    lastFrameId_ = id;
    return id;
  }

  // Runs and the marks between them, through the wrappers other writers use.
  void Inline(Story& s, pugi::xml_node parent) { InlineFrom(s, parent.first_child()); }

  // The content from `first` to the last of its siblings.
  void InlineFrom(Story& s, pugi::xml_node first) {
    for (pugi::xml_node n = first; n; n = n.next_sibling()) {
      const std::string_view name = n.name();
      if (name == "w:r") {
        Run(s, n);
      } else if (name == "w:bookmarkStart") {
        BookmarkStart(s, n);
      } else if (name == "w:bookmarkEnd") {
        BookmarkEnd(s, n);
      } else if (name == "w:fldSimple") {
        const int start = s.Size();
        Inline(s, n);
        AddField(s, AttrText(n, "w:instr"), start, s.Size());
      } else if (IsKeptWrapper(name)) {
        // A hyperlink, an insertion, a content control …: its runs are read
        // with it kept around them.
        std::shared_ptr<KeptXml> wrapper = Keep(n, KeptLevel::Paragraph, /*withContent=*/false);
        wrapper->outer = wrapper_;
        std::shared_ptr<const KeptXml> outer = std::exchange(wrapper_, std::move(wrapper));
        Inline(s, InlineContent(n));
        wrapper_ = std::move(outer);
      } else if (pugi::xml_node inside = InlineContent(n)) {
        Inline(s, inside);
      } else if (IsKeptMark(name)) {
        KeepMark(s, n);
      } else if (n.type() == pugi::node_element && !PassedOverAmongRuns(name) && !InFieldCode()) {
        // A formula, deleted text, alternate content …: kept where it stands.
        AppendObject(s, 0, Keep(n, KeptLevel::Paragraph));
      }
    }
  }

  // What stands among runs and is read elsewhere or holds nothing to keep.
  static bool PassedOverAmongRuns(std::string_view name) {
    for (const char* own : {"w:pPr", "w:proofErr", "w:customXmlPr", "w:smartTagPr", "w:sdtPr", "w:sdtEndPr"}) {
      if (name == own) return true;
    }
    return false;
  }

  // Wrappers around runs that the model keeps as a format of the text they hold.
  static bool IsKeptWrapper(std::string_view name) {
    for (const char* kept : {"w:hyperlink", "w:ins", "w:moveTo", "w:dir", "w:bdo", "w:sdt", "w:customXml", "w:smartTag"}) {
      if (name == kept) return true;
    }
    return false;
  }

  // A bookmark's start or end standing between blocks, rows or cells.
  void RangeMark(Story& s, pugi::xml_node n) {
    if (Is(n, "w:bookmarkStart")) {
      BookmarkStart(s, n);
    } else if (Is(n, "w:bookmarkEnd")) {
      BookmarkEnd(s, n);
    }
  }

  void BookmarkStart(Story& s, pugi::xml_node n) {
    BookmarkData b;
    b.name = AttrText(n, "w:name");
    // Names are unique without regard to case: a later bookmark of a name
    // already read goes, as its end will.
    if (!bookmarkNames_.insert(UCase(b.name)).second) return;
    const int pos = s.Size();
    b.anchor = std::make_shared<Anchor>(&s, pos, pos, AnchorKind::Normal);
    openBookmarks_[n.attribute("w:id").value()] = d_.bookmarks.size();
    Charge(sizeof(BookmarkData) + sizeof(Anchor) + 2 * b.name.size());
    d_.bookmarks.push_back(std::move(b));
  }

  void BookmarkEnd(Story& s, pugi::xml_node n) {
    auto found = openBookmarks_.find(n.attribute("w:id").value());
    if (found == openBookmarks_.end()) return;
    Anchor& a = *d_.bookmarks[found->second].anchor;
    if (a.story == &s) a.SetEnd(std::max(a.Start(), s.Size()));
    openBookmarks_.erase(found);
  }

  void AddField(Story& s, const Text& code, int start, int end, std::size_t slot = SIZE_MAX) {
    start = std::min(start, end);
    if (FieldTypeOf(code) == 13 && &s == &d_.main) {
      // A table of contents: the model keeps its settings, not a field.
      Charge(sizeof(TocData) + sizeof(Anchor));
      auto t = std::make_unique<TocData>();
      t->id = d_.nextId++;
      ReadTocFieldCode(code, *t);
      t->range = std::make_shared<Anchor>(&s, start, end, AnchorKind::Normal);
      d_.tocs.push_back(std::move(t));
      return;  // an empty place in the fields goes at the end
    }
    Count(fields_, limits_.max_fields, TooManyFields);
    Charge(sizeof(FieldData) + sizeof(Anchor) + 2 * code.size());
    auto f = std::make_unique<FieldData>();
    f->type = FieldTypeOf(code);
    f->code = code;
    f->result = std::make_shared<Anchor>(&s, start, end, AnchorKind::Atomic);
    if (slot < d_.fields.size()) {
      d_.fields[slot] = std::move(f);
    } else {
      d_.fields.push_back(std::move(f));
    }
  }

  // The format keeps a table's leader only on its entries' right tab stops.
  void TocLeader(TocData& t) const {
    int start = 0;
    for (int k = 0; k < d_.main.ParaCount(); ++k) {
      if (start >= t.range->End()) break;
      const ParaProps& direct = ParaFormat(d_, d_.main.Para(k).paraFormat);
      if (d_.main.ParaEnd(k) > t.range->Start() && direct.tabStops) {
        for (const TabStopData& tab : *direct.tabStops) {
          if (tab.alignment == 2) {
            t.tabLeader = tab.leader;
            return;
          }
        }
      }
      start = d_.main.ParaEnd(k);
    }
  }

  // Whether any open field is in its code: told by the innermost, which knows
  // it of those around it (searching every open field for each run's child
  // made fields nested N deep cost N² to read).
  bool InFieldCode() const {
    return !fieldStack_.empty() && (fieldStack_.back().inCode || fieldStack_.back().codeAround);
  }

  void Run(Story& s, pugi::xml_node r) {
    std::uint32_t fmt = InternOf(r.child("w:rPr"));
    if (wrapper_) {
      FontProps f = fmt != 0 ? d_.fonts[fmt] : FontProps{};
      f.wrapper = wrapper_;
      fmt = Intern(f);
    }
    RunContent(s, r, fmt);
  }

  // What a run holds, in the run's format; also the content an alternate
  // block chooses, read in place.
  void RunContent(Story& s, pugi::xml_node r, std::uint32_t fmt) {
    bool markFollows = std::exchange(markInNextRun_, false);
    for (pugi::xml_node c : r.children()) {
      const std::string_view name = c.name();
      if (name == "w:fldChar") {
        if (!fieldChars_.Counts(c)) continue;  // of no field: the text around it stays text
        const std::string_view type = c.attribute("w:fldCharType").value();
        if (type == "begin") {
          // A place in document order; filled when the field ends.
          fieldStack_.push_back({Text(), true, 0, d_.fields.size(), InFieldCode()});
          d_.fields.push_back(nullptr);
        } else if (type == "separate" && !fieldStack_.empty()) {
          fieldStack_.back().inCode = false;
          fieldStack_.back().start = s.Size();
        } else if (type == "end" && !fieldStack_.empty()) {
          OpenField f = fieldStack_.back();
          fieldStack_.pop_back();
          const int end = s.Size();
          AddField(s, f.code, f.inCode ? end : f.start, end, f.slot);
        }
        continue;
      }
      if (name == "w:instrText") {
        if (!fieldStack_.empty() && fieldStack_.back().inCode) fieldStack_.back().code += ElementText(c);
        continue;
      }
      if (name == "mc:AlternateContent") {
        // The chosen content, read where it stands, never copied (a copy per
        // level of nesting multiplies a small file); its field characters
        // count inside a field's code too.
        RunContent(s, ChosenContent(c), fmt);
        continue;
      }
      if (InFieldCode()) {
        // A field's code is text: a picture standing in it cannot be kept there.
        if (name == "w:drawing" || name == "w:pict" || name == "w:object") Note(u"域代码中的图片或对象");
        continue;
      }
      if (name == "w:t") {
        run_.clear();
        DecodeUtf8(c.text().get(), run_);
        KeepSavableChars(run_);
        if (markFollows && run_ == kMarkInNextRun) {
          markInNextRun_ = true;
          markFollows = false;
          continue;
        }
        KeepDecoded(s, run_, fmt);
        if (markFollows) {
          FinishFootnoteMark(s);
          markFollows = false;
        }
      } else if (name == "w:tab") {
        AppendChar(s, 9, fmt);
      } else if (name == "w:br" || name == "w:cr") {
        const std::string_view type = c.attribute("w:type").value();
        AppendChar(s, type == "page" ? kBreakChar : type == "column" ? char16_t{14} : kLineBreakChar, fmt);
      } else if (name == "w:noBreakHyphen") {
        AppendChar(s, 30, fmt);
      } else if (name == "w:softHyphen") {
        AppendChar(s, 31, fmt);
      } else if (name == "w:sym" && !c.attribute("w:font")) {
        const long code = std::strtol(c.attribute("w:char").value(), nullptr, 16);
        if (code >= 0x20 && code <= 0xFFFF) {
          Text symbol(1, static_cast<char16_t>(code));
          KeepSavableChars(symbol);
          AppendChar(s, symbol[0], fmt);
        }
      } else if (name == "w:footnoteReference") {
        markFollows = FootnoteReference(s, c, fmt);
      } else if (name == "w:footnoteRef") {
        // The footnote's own number in its text: the mark copy.
        for (char16_t ch : currentMark_) AppendChar(s, ch, fmt);
      } else if (name == "w:drawing") {
        if (pugi::xml_node text = upwardFrame_ ? FrameTextBoxContent(c) : pugi::xml_node()) {
          // The frame's own upward text, boxed for other readers: it is the
          // framed paragraph's text.
          RefineFrameFromTextBox(c, d_.frames[upwardFrame_]);
          fieldChars_.Match(text, /*sections=*/false);
          for (pugi::xml_node inner : text.children("w:p")) Inline(s, inner);
          continue;
        }
        if (ShapesOnly(c, false)) {
          for (pugi::xml_node a : c.children()) Shape(s, a, false);
        } else {
          KeepDrawing(s, c, fmt);
        }
      } else if (name == "w:pict" && ShapesOnly(c, true)) {
        for (pugi::xml_node v : c.children()) Shape(s, v, true);
      } else if (name != "w:rPr" && name != "w:lastRenderedPageBreak" && c.type() == pugi::node_element) {
        // A picture, an embedded object, an endnote's or comment's mark, ruby …
        KeepDrawing(s, c, fmt);
      }
    }
    if (markFollows && !markInNextRun_) FinishFootnoteMark(s);
  }

  // Whether every shape of a drawing (wp:inline, wp:anchor) or of a VML
  // picture is a text box or a line, which the model reads; VML's shape
  // types define, they draw nothing.
  static bool ShapesOnly(pugi::xml_node drawing, bool vml) {
    bool any = false;
    for (pugi::xml_node n : drawing.children()) {
      if (n.type() != pugi::node_element || (vml && Is(n, "v:shapetype"))) continue;
      ShapeData scratch;
      pugi::xml_node content;
      if (!(vml ? ReadVmlShape(n, scratch, content) : ReadShape(n, scratch, content))) return false;
      any = true;
    }
    return any;
  }

  // A run's child kept as one character: an inline drawing takes its extent in the line.
  void KeepDrawing(Story& s, pugi::xml_node c, std::uint32_t fmt) {
    std::shared_ptr<KeptXml> kept = Keep(c, KeptLevel::Run);
    kept->anchored = c.child("wp:anchor") || std::string_view(c.first_child().attribute("style").value()).find("position:absolute") != std::string_view::npos;
    if (pugi::xml_node extent = c.child("wp:inline").child("wp:extent")) {
      kept->width = FromEmu(ParseLongIn(extent.attribute("cx").value(), 0, range::kEmuExtent));
      kept->height = FromEmu(ParseLongIn(extent.attribute("cy").value(), 0, range::kEmuExtent));
    }
    AppendObject(s, fmt, std::move(kept));
  }

  void Shape(Story& s, pugi::xml_node node, bool vml) {
    Charge(sizeof(ShapeData) + sizeof(Anchor) + sizeof(Story));
    auto shape = std::make_unique<ShapeData>();
    pugi::xml_node content;
    const bool ok = vml ? ReadVmlShape(node, *shape, content) : ReadShape(node, *shape, content);
    if (!ok) return;  // pictures, charts, diagrams: not held by the model
    shape->anchor = std::make_shared<Anchor>(&s, paraStart_, paraStart_, AnchorKind::Normal);
    if (shape->type == 17) {
      shape->text = std::make_unique<Story>();
      shape->text->type = 5;
      ReadStory(*shape->text, content);
    }
    d_.shapes.push_back(std::move(shape));
  }

  // Returns true when the custom mark follows as text in the run.
  bool FootnoteReference(Story& s, pugi::xml_node ref, std::uint32_t fmt) {
    auto found = footnoteNodes_.find(ref.attribute("w:id").value());
    if (found == footnoteNodes_.end() || &s != &d_.main) return false;
    if (!footnotesUsed_.insert(found->first).second) return false;  // one footnote, one reference
    // A footnote whose custom mark never came (another reference followed)
    // keeps what was read as its mark: every footnote gets its text.
    FinishFootnoteMark(s);
    Charge(sizeof(FootnoteData) + sizeof(Anchor) + sizeof(Story));
    auto fn = std::make_unique<FootnoteData>();
    const int pos = s.Size();
    fn->reference = std::make_shared<Anchor>(&s, pos, pos, AnchorKind::Atomic);
    const bool follows = SwitchedOn(ref.attribute("w:customMarkFollows"));
    fn->numbered = !follows;
    d_.footnotes.push_back(std::move(fn));
    pendingFootnote_ = found->second;
    if (follows) return true;
    // A numbered reference: the layer holds marks as text, so the number becomes one.
    const Text number = Num(static_cast<long long>(d_.footnotes.size()));
    for (char16_t ch : number) AppendChar(s, ch, fmt);
    FinishFootnoteMark(s);
    return false;
  }

  void FinishFootnoteMark(Story& s) {
    if (!pendingFootnote_) return;
    FootnoteData& fn = *d_.footnotes.back();
    fn.reference->SetEnd(s.Size());
    fn.mark = s.Slice(fn.reference->Start(), fn.reference->End());
    pugi::xml_node node = pendingFootnote_;
    pendingFootnote_ = pugi::xml_node();
    fn.text = std::make_unique<Story>();
    fn.text->type = 2;
    currentMark_ = fn.mark;
    InPart in(*this, footnoteRels_, footnotesNamed_);
    ReadStory(*fn.text, node);
    currentMark_.clear();
  }

  // Reads a story other than the main text (a header, a footnote, a text box,
  // the separator), which may be met in the middle of another story's
  // paragraph: the state of the paragraph being read is set aside meanwhile,
  // so no open field, frame or position of one story reaches another.
  void ReadStory(Story& story, pugi::xml_node container) {
    struct Saved {
      FieldChars fieldChars;
      std::vector<OpenField> fields;
      std::string frameKey;
      int frameId, paraStart, upward;
      pugi::xml_node pendingFootnote;
      bool markInNextRun;
      std::shared_ptr<const KeptXml> wrapper;
    } saved{std::move(fieldChars_), std::move(fieldStack_), lastFrameKey_, lastFrameId_, paraStart_, upwardFrame_, pendingFootnote_,
            markInNextRun_, std::move(wrapper_)};
    fieldChars_ = FieldChars();
    fieldChars_.Match(container, /*sections=*/false);
    fieldStack_.clear();
    lastFrameKey_.clear();
    paraStart_ = 0;
    upwardFrame_ = 0;
    pendingFootnote_ = pugi::xml_node();
    markInNextRun_ = false;
    ReadBlocks(story, container, false);
    Finish(story);
    fieldChars_ = std::move(saved.fieldChars);
    fieldStack_ = std::move(saved.fields);
    lastFrameKey_ = std::move(saved.frameKey);
    lastFrameId_ = saved.frameId;
    paraStart_ = saved.paraStart;
    upwardFrame_ = saved.upward;
    pendingFootnote_ = saved.pendingFootnote;
    markInNextRun_ = saved.markInNextRun;
    wrapper_ = std::move(saved.wrapper);
  }

  // Every story ends with a paragraph mark in a paragraph outside any table.
  void Finish(Story& s) {
    if (s.ParaCount() == 0 || s.LastPara().tableId != 0 || s.CharAt(s.Size() - 1) != kParagraphMark) {
      AppendChar(s, kParagraphMark, 0);
      ParaData p;
      p.style = NormalStyle();
      CountParagraph();
      s.AppendPara(p);
    }
  }

  struct OpenField {
    Text code;
    bool inCode;
    int start;
    std::size_t slot;
    bool codeAround;  // a field around it was in its code when it began
  };

  PackageReader& pkg_;
  DocData& d_;
  std::string mainPart_;
  std::vector<Relationship> rels_;
  // Kept content: the parts carried (shared by everything kept from this
  // file), the parts the writer makes anew, the content types, the
  // relationships of the part being read and the ids kept content named.
  std::shared_ptr<KeptPackage> carried_ = std::make_shared<KeptPackage>();
  std::set<std::string> regenerated_;  // lower case
  ContentTypes types_;
  std::vector<Relationship> footnoteRels_;
  std::set<std::string> mainNamed_, footnotesNamed_;
  const std::vector<Relationship>* partRels_ = &rels_;
  std::set<std::string>* partNamed_ = &mainNamed_;
  std::shared_ptr<const KeptXml> wrapper_;  // around the runs being read
  KeptPropsReader keptProps_;
  ByName<StyleData*> styles_;
  StyleNames styleNames_;
  StyleData* defaultStyle_ = nullptr;
  std::vector<std::pair<ListLevelData*, std::string>> pendingLinks_;
  std::map<int, int> listAliases_;  // a list read as an earlier one it numbers on from
  std::unique_ptr<XmlPart> footnotesDoc_;
  ByName<pugi::xml_node> footnoteNodes_;
  pugi::xml_node pendingFootnote_;
  bool markInNextRun_ = false;  // the reference's run held kMarkInNextRun
  Text currentMark_;
  std::unordered_map<FontProps, std::uint32_t, FontPropsHash> fontIds_;
  std::unordered_map<FontProps, std::string, FontPropsHash> writtenFonts_;  // WrittenOf's
  std::map<ParaProps, std::string> writtenParas_;
  std::string scratch_;
  Text run_;  // a run's text as decoded, reused from run to run
  ByName<std::size_t> openBookmarks_;
  FieldChars fieldChars_;  // of the story being read
  std::vector<OpenField> fieldStack_;
  std::string lastHeaderParts_[6];
  std::array<std::map<std::string, std::shared_ptr<Story>>, 6> headerFooterStories_;  // by slot, by part
  std::string lastFrameKey_;
  int pageSide_ = 0;  // of the header or footer being read: 1 odd pages, 2 even pages, 0 any
  int upwardFrame_ = 0;  // the frame of upward text whose paragraph is being read
  int lastFrameId_ = 0;
  int paraStart_ = 0;
  static constexpr std::size_t kNodeBytes = 48;  // a map's entry around its value
  // What the model read so far holds, against the limits.
  const PackageLimits& limits_ = pkg_.Limits();
  std::uint64_t charsRead_ = 0;
  std::uint64_t modelBytes_ = 0;
  std::uint64_t paragraphs_ = 0, cells_ = 0, fields_ = 0, sections_ = 0;
  std::set<std::string> footnotesUsed_;
  std::set<Text> bookmarkNames_;  // upper case
  bool oddEven_ = false, gutterAtTop_ = false, twoOnOne_ = false;
};

}  // namespace

std::unique_ptr<DocData> ReadDocx(std::string bytes, const Text& label, const PackageLimits& limits) {
  PackageReader pkg(std::move(bytes), label, limits);
  std::unique_ptr<DocData> data = NewBlankData();
  Reader(pkg, *data).Read();
  // Fields whose end never came hold no result: their places go.
  std::erase_if(data->fields, [](const std::unique_ptr<model::FieldData>& f) { return !f; });
  return data;
}

}  // namespace word::ooxml
