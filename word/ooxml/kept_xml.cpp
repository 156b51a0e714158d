#include "word/ooxml/kept_xml.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "word/model/utf8.h"
#include "word/ooxml/package.h"
#include "word/ooxml/xml.h"
#include "word/ooxml/xml_chars.h"

namespace word::ooxml {

namespace {

// Prefixes every part the writer makes declares on its root (xml.h's
// kPartNamespaces), and "xml", which is never declared.
bool DeclaredByEveryPart(std::string_view prefix) {
  if (prefix == "xml") return true;
  for (const auto& [attr, uri] : kPartNamespaces) {
    if (std::string_view(attr).substr(6) == prefix) return true;
  }
  return false;
}

std::string_view PrefixOf(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

bool IsDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

// Attributes whose value is the id of a relationship of the part.
bool NamesRelationship(std::string_view name) { return PrefixOf(name) == "r" || name == "o:relid"; }

// Attributes whose value lists prefixes (markup compatibility's), and one
// whose value lists qualified names.
bool ListsPrefixes(std::string_view name) { return name == "Requires" || name == "mc:Ignorable"; }
bool ListsNames(std::string_view name) { return name == "mc:ProcessContent"; }

// The id of an element that a saved file must hold once only, of its kind:
// a drawing's, a bookmark's start's or end's. None for other elements.
std::pair<model::KeptXml::Hole::Kind, pugi::xml_attribute> UniqueId(pugi::xml_node element) {
  const std::string_view name = element.name();
  if (name == "wp:docPr") return {model::KeptXml::Hole::DrawingId, element.attribute("id")};
  if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") return {model::KeptXml::Hole::BookmarkId, element.attribute("w:id")};
  return {model::KeptXml::Hole::Relationship, pugi::xml_attribute()};
}

// Calls f(original, copy) on each element of two trees of one shape, in document order.
template <typename F>
void WalkAlike(pugi::xml_node original, pugi::xml_node copy, const F& f) {
  pugi::xml_node a = original, b = copy;
  while (a) {
    if (a.type() == pugi::node_element) f(a, b);
    if (a.first_child()) {
      a = a.first_child();
      b = b.first_child();
      continue;
    }
    while (a && a != original && !a.next_sibling()) {
      a = a.parent();
      b = b.parent();
    }
    if (!a || a == original) break;
    a = a.next_sibling();
    b = b.next_sibling();
  }
}

// Calls f(node) on `top` and every node under it, in document order.
template <typename F>
void WalkAll(pugi::xml_node top, const F& f) {
  for (pugi::xml_node n = top; n;) {
    f(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != top && !n.next_sibling()) n = n.parent();
    n = n == top ? pugi::xml_node() : n.next_sibling();
  }
}

// Prefixes (or names) joined as an attribute lists them.
std::string Joined(const std::set<std::string>& tokens) {
  std::string out;
  for (const std::string& t : tokens) out += (out.empty() ? "" : " ") + t;
  return out;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// The element alone, copied into `doc` with its attributes and its content;
// without content (a wrapper), its properties (w:sdtPr, w:customXmlPr …)
// and, for a content control, an empty w:sdtContent where its content goes.
pugi::xml_node CopyOf(pugi::xml_node node, bool withContent, pugi::xml_document& doc) {
  pugi::xml_node copy = doc.append_child(node.name());
  for (pugi::xml_attribute a : node.attributes()) copy.append_copy(a);
  for (pugi::xml_node child : node.children()) {
    const std::string_view name = child.name();
    if (withContent || (child.type() == pugi::node_element && name.ends_with("Pr"))) copy.append_copy(child);
  }
  if (!withContent && std::string_view(node.name()) == "w:sdt") copy.append_child("w:sdtContent");
  return copy;
}

// What was read, written as the reader decoded it: a name or a value that
// makes no UTF-8 takes U+FFFD for each invalid sequence (a part is UTF-8
// throughout), and a CDATA section, which is written as it stands, leaves out
// the control characters XML forbids (elsewhere pugixml writes them as
// references, which KeepXmlChars leaves out).
void MakeSavable(pugi::xml_node top, Text& scratch) {
  auto valid = [&](const char* s, auto set) {
    const std::string_view v = s;
    if (std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    scratch.clear();
    if (DecodeUtf8(v, scratch) != std::string_view::npos) set(ToUtf8(scratch).c_str());
  };
  WalkAll(top, [&](pugi::xml_node n) {
    if (n.type() == pugi::node_element) {
      valid(n.name(), [&](const char* v) { n.set_name(v); });
      for (pugi::xml_attribute a : n.attributes()) {
        valid(a.name(), [&](const char* v) { a.set_name(v); });
        valid(a.value(), [&](const char* v) { a.set_value(v); });
      }
    } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      valid(n.value(), [&](const char* v) { n.set_value(v); });
      if (n.type() == pugi::node_cdata) {
        std::string v = n.value();
        const auto forbidden = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; };
        if (std::any_of(v.begin(), v.end(), forbidden)) {
          std::erase_if(v, forbidden);
          n.set_value(v.c_str());
        }
      }
    }
  });
}

// One element made kept XML: its copy readied element by element, then
// declared and printed, each relationship id left as a hole.
class Keeping {
 public:
  Keeping(PartNamespaces& namespaces, const CarryId& carry, const KeepNote* notes, model::KeptXml& kept)
      : namespaces_(namespaces), carry_(carry), notes_(notes), kept_(kept) {}

  // Readies an element of the copy (`original` the element it copies):
  // declarations of this layer's prefixes go (the part or the top declares
  // them), others take the prefix their names took; an attribute of a name
  // already given goes (the first stands); the prefixes in a list are named
  // as renamed; an attribute that names a relationship, and an id the saved
  // file must hold once only, become holes.
  void Element(pugi::xml_node original, pugi::xml_node copy) {
    used_.insert(std::string(PrefixOf(copy.name())));
    for (pugi::xml_attribute a = copy.first_attribute(); a;) {
      pugi::xml_attribute next = a.next_attribute();
      const std::string_view name = a.name();
      if (name.starts_with("xmlns:")) {
        const std::string renamed = PrefixRenamedFor(name.substr(6), a.value());
        if (NamespaceOfOwnPrefix(renamed)) {
          copy.remove_attribute(a);
        } else if (renamed != name.substr(6)) {
          a.set_name(("xmlns:" + renamed).c_str());
        }
      }
      a = next;
    }
    OneOfEachName(original, copy);
    if (const auto [kind, id] = UniqueId(copy); id) {
      // A bookmark's start and end here name one id as read, and one as written.
      std::size_t pair = 0;
      if (kind == model::KeptXml::Hole::BookmarkId) pair = Bookmark(id.value(), std::string_view(copy.name()) == "w:bookmarkStart");
      holes_.push_back({id, pair, kind});
    }
    if (notes_ && std::string_view(copy.name()) == "w:footnoteReference") {
      if (pugi::xml_attribute id = copy.attribute("w:id")) NoteHole(id);
    }
    for (pugi::xml_attribute a : copy.attributes()) {
      const std::string_view name = a.name();
      if (IsDeclaration(name)) continue;
      used_.insert(std::string(PrefixOf(name)));
      if (ListsPrefixes(name) || ListsNames(name)) {
        std::set<std::string> tokens;
        for (std::string_view token : SpaceSeparated(a.value())) {
          const std::string_view prefix = ListsNames(name) ? PrefixOf(token) : token;
          const std::string renamed = namespaces_.Renamed(original, prefix);
          used_.insert(renamed);
          tokens.insert(ListsNames(name) ? renamed + ":" + std::string(token.substr(prefix.size() + 1)) : renamed);
        }
        a.set_value(Joined(tokens).c_str());
      } else if (NamesRelationship(name)) {
        Hole(a);
      }
    }
  }

  // Leaves one attribute of each name on the element of the copy, the first,
  // and of each namespace and local name: two prefixes may stand for one
  // namespace (looked up only where two attributes share a local name).
  void OneOfEachName(pugi::xml_node original, pugi::xml_node copy) {
    seen_.clear();
    locals_.clear();
    bool sharedLocal = false;
    for (pugi::xml_attribute a = copy.first_attribute(); a;) {
      pugi::xml_attribute next = a.next_attribute();
      const std::string_view name = a.name();
      if (!seen_.insert(name).second) {
        copy.remove_attribute(a);
      } else if (!IsDeclaration(name) && !PrefixOf(name).empty()) {
        sharedLocal = !locals_.insert(name.substr(PrefixOf(name).size() + 1)).second || sharedLocal;
      }
      a = next;
    }
    if (!sharedLocal) return;
    std::set<std::pair<std::string, std::string>> expanded;
    for (pugi::xml_attribute a = copy.first_attribute(); a;) {
      pugi::xml_attribute next = a.next_attribute();
      const std::string_view name = a.name();
      const std::string_view prefix = PrefixOf(name);
      if (!IsDeclaration(name) && !prefix.empty()) {
        const char* own = NamespaceOfOwnPrefix(prefix);
        std::string uri = own ? own : namespaces_.NamespaceOfRenamed(original, prefix).value_or(std::string(prefix));
        if (!expanded.emplace(std::move(uri), std::string(name.substr(prefix.size() + 1))).second) copy.remove_attribute(a);
      }
      a = next;
    }
  }

  // Declares on the copy's top the namespaces its names use that the parts
  // do not (this layer's, and others' as their writer bound them, or bound
  // to one of this layer's own where nothing bound them), and says there
  // which of them a reader may ignore, as the part did.
  void Declare(pugi::xml_node node, pugi::xml_node copy) {
    used_.erase("");
    std::unordered_set<std::string> declared;
    for (pugi::xml_attribute a : copy.attributes()) {
      const std::string_view name = a.name();
      if (name.starts_with("xmlns:")) declared.insert(std::string(name.substr(6)));
    }
    const std::set<std::string>& ignorable = namespaces_.IgnorableAtRoot(node);
    std::set<std::string> ignored;
    for (const std::string& prefix : used_) {
      if (ignorable.count(prefix)) ignored.insert(prefix);
      if (DeclaredByEveryPart(prefix) || declared.count(prefix)) continue;
      if (const char* uri = NamespaceOfOwnPrefix(prefix)) {
        copy.append_attribute(("xmlns:" + prefix).c_str()) = uri;
      } else if (const std::optional<std::string> other = namespaces_.NamespaceOfRenamed(node, prefix)) {
        copy.append_attribute(("xmlns:" + prefix).c_str()) = other->c_str();
      }
    }
    if (!copy.attribute("xmlns")) {
      // Bare names of a namespace the layer never reads keep it.
      const char* uri = namespaces_.Binding(node, "");
      if (uri && PrefixRenamedFor("", uri).empty()) copy.append_attribute("xmlns") = uri;
    }
    // What may be ignored is said once, behind the declarations.
    if (pugi::xml_attribute own = copy.attribute("mc:Ignorable")) {
      for (std::string_view prefix : SpaceSeparated(own.value())) ignored.insert(std::string(prefix));
      copy.remove_attribute(own);
    }
    if (!ignored.empty()) copy.append_attribute("mc:Ignorable") = Joined(ignored).c_str();
  }

  // Prints the copy as the kept XML. Every name and value of the copy is
  // UTF-8 (MakeSavable), in which no 0xFF byte stands: each hole holds its
  // number between two, cut out (a few bytes a hole, whatever the text holds).
  void Print(pugi::xml_node copy) {
    MakeSavable(copy, scratch_);
    for (std::size_t i = 0; i < holes_.size(); ++i)
      holes_[i].attribute.set_value(("\xFF" + std::to_string(i) + "\xFF").c_str());
    StringWriter w;
    copy.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    const std::string printed = KeepXmlChars(std::move(w.out));
    kept_.xml.reserve(printed.size());
    for (std::size_t at = 0;;) {
      const std::size_t mark = printed.find('\xFF', at);
      kept_.xml.append(printed, at, mark == std::string::npos ? std::string::npos : mark - at);
      if (mark == std::string::npos) break;
      const std::size_t end = printed.find('\xFF', mark + 1);
      const OpenHole& hole = holes_[std::stoul(printed.substr(mark + 1, end - mark - 1))];
      kept_.holes.push_back({kept_.xml.size(), hole.rel, hole.kind});
      at = end + 1;
    }
  }

  // The ends of bookmarks whose other end the element does not hold.
  void LoneEnds(std::vector<LoneBookmarkEnd>& lone) const {
    for (std::size_t i = 0; i < ends_.size(); ++i)
      if ((ends_[i].starts == 0) != (ends_[i].ends == 0)) lone.push_back({i, ends_[i].id, ends_[i].starts > 0});
  }

 private:
  // A relationship id: the relationship carried, a hole where the kept XML
  // names it. An id that names no part that can be carried (missing, or one
  // the writer makes anew) is emptied: no id, which no part written can take
  // by chance.
  void Hole(pugi::xml_attribute a) {
    model::KeptRelation r = carry_(a.value());
    if (!r.external && !r.part) {
      a.set_value("");
      return;
    }
    // Each relation once: by all it is made of.
    std::string key = r.type + '\0' + r.target + '\0' + (r.external ? '1' : '0');
    for (const void* p : {static_cast<const void*>(r.part.get()), static_cast<const void*>(r.package.get())})
      key.append(reinterpret_cast<const char*>(&p), sizeof p);
    auto [at, fresh] = relations_.try_emplace(std::move(key), kept_.rels.size());
    if (fresh) kept_.rels.push_back(std::move(r));
    holes_.push_back({a, at->second, model::KeptXml::Hole::Relationship});
  }

  // Which of the element's bookmarks an id as read names: one for each id.
  std::size_t Bookmark(const std::string& id, bool start) {
    auto [at, fresh] = bookmarks_.try_emplace(id, kept_.bookmarks.size());
    if (fresh) {
      kept_.bookmarks.push_back(std::make_shared<model::KeptBookmark>());
      ends_.push_back({id});
    }
    ++(start ? ends_[at->second].starts : ends_[at->second].ends);
    return at->second;
  }

  // A footnote reference's id: the note kept, a hole where the id stands.
  void NoteHole(pugi::xml_attribute a) {
    std::shared_ptr<const model::KeptNote> note = (*notes_)(a.value());
    auto [at, fresh] = noteIndex_.try_emplace(note.get(), kept_.notes.size());
    if (fresh) kept_.notes.push_back(std::move(note));
    holes_.push_back({a, at->second, model::KeptXml::Hole::NoteId});
  }

  // A hole of the copy: its attribute, and what it names (kept_.rels' index,
  // or of a bookmark's id, which of the bookmarks here).
  struct OpenHole {
    pugi::xml_attribute attribute;
    std::size_t rel;
    model::KeptXml::Hole::Kind kind;
  };

  PartNamespaces& namespaces_;
  const CarryId& carry_;
  const KeepNote* notes_;
  model::KeptXml& kept_;
  std::set<std::string> used_;  // prefixes, as renamed
  std::vector<OpenHole> holes_;
  std::unordered_map<std::string, std::size_t> relations_;  // kept_.rels by what each is made of
  std::unordered_map<std::string, std::size_t> bookmarks_;  // kept_.bookmarks' index by the id as read
  struct Ends {
    std::string id;
    int starts = 0, ends = 0;
  };
  std::vector<Ends> ends_;  // of each of kept_.bookmarks
  std::unordered_map<const model::KeptNote*, std::size_t> noteIndex_;  // kept_.notes' index of each
  std::unordered_set<std::string_view> seen_, locals_;  // OneOfEachName's
  Text scratch_;
};

}  // namespace

model::KeptXml KeepXml(pugi::xml_node node, model::KeptLevel level, PartNamespaces& namespaces, const CarryId& carry,
                       bool withContent, const KeepNote* notes, std::vector<LoneBookmarkEnd>* lone) {
  model::KeptXml kept;
  kept.level = level;
  pugi::xml_document doc;
  pugi::xml_node copy = CopyOf(node, withContent, doc);
  Keeping keeping(namespaces, carry, notes, kept);
  auto element = [&](pugi::xml_node original, pugi::xml_node c) { keeping.Element(original, c); };
  if (withContent) {
    WalkAlike(node, copy, element);
  } else {
    keeping.Element(node, copy);
    // The properties kept are walked as the content would be.
    pugi::xml_node original = node.first_child();
    for (pugi::xml_node props = copy.first_child(); props; props = props.next_sibling()) {
      if (!std::string_view(props.name()).ends_with("Pr")) continue;
      while (original && std::string_view(original.name()) != props.name()) original = original.next_sibling();
      if (!original) break;
      WalkAlike(original, props, element);
      original = original.next_sibling();
    }
  }
  keeping.Declare(node, copy);
  keeping.Print(copy);
  if (lone) keeping.LoneEnds(*lone);
  return kept;
}

void KeptPartNames::Reserve(std::string_view name) { taken_.insert(LowerAscii(name)); }

// The package's own parts are the writer's too, whatever it writes.
bool KeptPartNames::Taken(std::string_view name) const {
  return taken_.count(LowerAscii(name)) != 0 || IsPackageStructure(name);
}

namespace {

// Characters past ASCII that a reader may take for ASCII punctuation, dots
// and slashes among them (one that normalises a name reads "．．／" as
// "../"): ranges of code points, all of three bytes in UTF-8.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {0x2024, 0x2026},                    // one and two dot leaders, ellipsis
    {0x2044, 0x2044},                    // fraction slash
    {0x2215, 0x2216},                    // division slash, set minus
    {0x29F5, 0x29F5}, {0x29F8, 0x29F9},  // reverse solidus operator, big solidus and reverse solidus
    {0x3002, 0x3002},                    // ideographic full stop
    {0xFE50, 0xFE6B},                    // small forms of punctuation
    {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF5E},  // fullwidth punctuation
    {0xFF61, 0xFF61},                    // halfwidth ideographic full stop
};

// The bytes of a look-alike that starts at `at` of a UTF-8 name; 0 where none does.
std::size_t LookAlikeAt(std::string_view name, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(name[at + k]); };
  if (at + 2 >= name.size() || (byte(0) & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return 0;
  const char32_t c = (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (char32_t{byte(2)} & 0x3F);
  for (const auto& [first, last] : kLookAlikes)
    if (c >= first && c <= last) return 3;
  return 0;
}

// The part's name with '_' for each character a reader may take for
// something else: a scheme's or a drive's colon, the start of a query or a
// fragment, a character a reference escapes (a space, '%' …), a look-alike
// of ASCII punctuation, and the dots that end a folder's or the file's name
// (which file systems drop). What URIs hold as they stand, and letters past
// ASCII, stay.
std::string ReadAsItself(std::string_view name) {
  constexpr std::string_view kAsTheyStand = "-._~!$&'()*+,;=@/";
  std::string out;
  out.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const char c = name[at];
    const auto u = static_cast<unsigned char>(c);
    const std::size_t lookAlike = LookAlikeAt(name, at);
    const bool stands = u >= 0x80 ? lookAlike == 0 : std::isalnum(u) || kAsTheyStand.find(c) != std::string_view::npos;
    out += stands ? c : '_';
    at += std::max<std::size_t>(lookAlike, 1);
  }
  for (std::size_t end = 0; end <= out.size(); ++end)
    if (end == out.size() || out[end] == '/')
      for (std::size_t dot = end; dot > 0 && out[dot - 1] == '.'; --dot) out[dot - 1] = '_';
  return out;
}

}  // namespace

const std::string& KeptPartNames::NameOf(const model::KeptRelation& r) {
  auto found = names_.find(r.part.get());
  if (found != names_.end()) return found->second;
  std::string name = ReadAsItself(r.part->name);
  if (Taken(name)) {
    // A number in front of the extension; behind it for a relationships
    // part's name, which stays one with a number in front.
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    const bool beforeDot = dot != std::string::npos && (slash == std::string::npos || dot > slash) && !IsPackageStructure(name);
    const std::size_t cut = beforeDot ? dot : name.size();
    for (int n = 2;; ++n) {
      std::string other = name.substr(0, cut) + "_" + std::to_string(n) + name.substr(cut);
      if (!Taken(other)) {
        name = std::move(other);
        break;
      }
    }
  }
  taken_.insert(LowerAscii(name));
  order_.push_back(r);
  return names_.emplace(r.part.get(), std::move(name)).first->second;
}

void KeptPartNames::WriteParts(std::vector<std::pair<std::string, std::string>>& parts,
                               std::vector<std::pair<std::string, std::string>>& types) {
  // Naming what a part's relationships name adds it to the order: all are written.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const model::KeptRelation named = order_[i];
    const model::KeptPart& part = *named.part;
    const std::string name = names_.at(&part);
    if (!part.rels.empty()) {
      std::vector<Relationship> rels;
      for (const model::KeptPart::Relation& r : part.rels) {
        std::string target = r.target;
        if (!r.external) {
          std::shared_ptr<const model::KeptPart> inner;
          if (named.package) {
            auto found = named.package->parts.find(LowerAscii(r.target));
            if (found != named.package->parts.end()) inner = found->second;
          }
          target = RelativeTarget(name, inner ? NameOf({r.type, inner, named.package, r.target, false}) : r.target);
        }
        rels.push_back({r.id, r.type, std::move(target), r.external});
      }
      parts.emplace_back(RelationshipsPartOf(name), RelationshipsXml(rels));
    }
    parts.emplace_back(name, part.bytes);
    if (!part.contentType.empty()) types.emplace_back(name, part.contentType);
  }
}

std::string_view KeptName(std::string_view xml) {
  std::size_t end = 1;
  while (end < xml.size() && xml[end] != ' ' && xml[end] != '/' && xml[end] != '>') ++end;
  return xml.substr(1, end - 1);
}

std::pair<std::string, std::string> WrapperTags(const std::string& kept) {
  const std::string end = "</" + std::string(KeptName(kept)) + ">";
  if (!kept.ends_with(end)) {
    // No properties: an empty element, its content goes inside it.
    std::string start = kept;
    if (start.ends_with("/>")) start.replace(start.size() - 2, 2, ">");
    return {std::move(start), end};
  }
  std::string start = kept.substr(0, kept.size() - end.size());
  constexpr std::string_view kSlot = "<w:sdtContent/>";
  if (start.ends_with(kSlot)) {
    start.replace(start.size() - kSlot.size(), kSlot.size(), "<w:sdtContent>");
    return {std::move(start), "</w:sdtContent>" + end};
  }
  return {std::move(start), end};
}

std::string PartRelations::NextId() {
  return "rId" + std::to_string(rels_.size() + 1);
}

std::string PartRelations::Add(const std::string& type, const std::string& target, bool external) {
  auto [at, fresh] = byTarget_.try_emplace({type, target});
  if (fresh) {
    at->second = NextId();
    rels_.push_back({at->second, type, target, external});
  }
  return at->second;
}

std::string PartRelations::IdOf(const model::KeptRelation& r) {
  if (r.external) return Add(r.type, r.target, true);
  return Add(r.type, RelativeTarget(part_, r.part ? names_->NameOf(r) : r.target));
}

void PartRelations::Keep(const model::KeptRelation& r) {
  rels_.push_back({NextId(), r.type, r.external ? r.target : RelativeTarget(part_, names_->NameOf(r)), r.external});
}

std::uint64_t KeptCharge(const model::KeptXml& kept) {
  constexpr std::uint64_t kEntryBytes = 48;  // the shared pointer's block and the list's entry
  return sizeof(model::KeptXml) + kEntryBytes + kept.xml.size() + kept.holes.size() * sizeof(model::KeptXml::Hole) +
         kept.rels.size() * sizeof(model::KeptRelation) + (kept.notes.size() + 2 * kept.bookmarks.size()) * kEntryBytes;
}

std::string WriteKeptXml(const model::KeptXml& kept, PartRelations& rels, FileIds& ids, const std::vector<int>* noteIds) {
  if (kept.holes.empty()) return kept.xml;
  std::string out;
  out.reserve(kept.xml.size() + 8 * kept.holes.size());
  std::size_t at = 0;
  for (const model::KeptXml::Hole& hole : kept.holes) {
    out.append(kept.xml, at, hole.at - at);
    switch (hole.kind) {
      case model::KeptXml::Hole::Relationship:
        out += rels.IdOf(kept.rels[hole.rel]);
        break;
      case model::KeptXml::Hole::DrawingId:
        out += std::to_string(ids.nextDrawing++);
        break;
      case model::KeptXml::Hole::BookmarkId: {
        // The first end written takes an id, the other end the same; a copy
        // written after both takes one of its own.
        auto [written, first] = ids.keptBookmarks.try_emplace(kept.bookmarks[hole.rel].get(), 0);
        if (first) written->second = ids.nextBookmark++;
        out += std::to_string(written->second);
        if (!first) ids.keptBookmarks.erase(written);
        break;
      }
      case model::KeptXml::Hole::NoteId:
        if (noteIds && hole.rel < noteIds->size()) out += std::to_string((*noteIds)[hole.rel]);
        break;
    }
    at = hole.at;
  }
  out.append(kept.xml, at, std::string::npos);
  return out;
}

std::string RelativeTarget(std::string_view source, std::string_view target) {
  auto segments = [](std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string_view::npos) end = path.size();
      out.push_back(path.substr(start, end - start));
      start = end + 1;
    }
    return out;
  };
  std::vector<std::string_view> from = segments(source);
  from.pop_back();  // the source's own name
  const std::vector<std::string_view> to = segments(target);
  std::size_t common = 0;
  while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string out;
  for (std::size_t i = common; i < from.size(); ++i) out += "../";
  // A first segment with a colon would read as a scheme ("C:x.png"): "./" in front.
  if (out.empty() && common < to.size() && to[common].find(':') != std::string_view::npos) out = "./";
  for (std::size_t i = common; i < to.size(); ++i) {
    out += to[i];
    if (i + 1 < to.size()) out += '/';
  }
  return out;
}

}  // namespace word::ooxml
