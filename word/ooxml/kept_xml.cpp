#include "word/ooxml/kept_xml.h"

#include <algorithm>
#include <cctype>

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

void AddTokens(std::string_view list, pugi::xml_node scope, std::set<std::string>& into) {
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) into.insert(PrefixAfterRenaming(list.substr(start, end - start), scope));
    start = end + 1;
  }
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// What was read is written as the reader decoded it: bytes that make no
// UTF-8 become U+FFFD (a part is UTF-8 throughout) before a control character
// between them goes, which could join them into a character never read.
std::string Print(pugi::xml_node node) {
  StringWriter w;
  node.print(w, "", pugi::format_raw, pugi::encoding_utf8);
  Text decoded;
  if (DecodeUtf8(w.out, decoded) != std::string::npos) w.out = ToUtf8(decoded);
  return KeepXmlChars(std::move(w.out));
}

}  // namespace

model::KeptXml KeepXml(pugi::xml_node node, model::KeptLevel level, const std::vector<Relationship>& rels,
                       const CarryPart& carry, std::set<std::string>* named, bool withContent, const KeepNote* notes) {
  model::KeptXml kept;
  kept.level = level;
  pugi::xml_document doc;
  pugi::xml_node copy = doc.append_child(node.name());
  for (pugi::xml_attribute a : node.attributes()) copy.append_copy(a);
  for (pugi::xml_node child : node.children()) {
    // A wrapper keeps its properties (w:sdtPr, w:customXmlPr …) and, for a
    // content control, an empty w:sdtContent where its content goes.
    const std::string_view name = child.name();
    if (withContent || (child.type() == pugi::node_element && name.ends_with("Pr"))) copy.append_copy(child);
  }
  if (!withContent && std::string_view(node.name()) == "w:sdt") copy.append_child("w:sdtContent");

  // What the copy's names need declared, and what the part said may be ignored.
  std::set<std::string> used;
  std::set<std::string> ignorable;
  pugi::xml_node top = node.root().first_child();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  AddTokens(top.attribute("mc:Ignorable").value(), top, ignorable);
  std::vector<model::KeptXml::Hole> holes;  // `at` the attribute's index in `holeAttributes`
  std::vector<pugi::xml_attribute> holeAttributes;
  std::vector<std::string> bookmarkIds;  // as read: a start and its end name one
  auto addHole = [&](pugi::xml_attribute a, std::size_t rel, model::KeptXml::Hole::Kind kind) {
    holes.push_back({holeAttributes.size(), rel, kind});
    holeAttributes.push_back(a);
  };
  auto visit = [&](pugi::xml_node original, pugi::xml_node element) {
    used.insert(std::string(PrefixOf(element.name())));
    if (const auto [kind, id] = UniqueId(element); id) {
      std::size_t pair = 0;
      if (kind == model::KeptXml::Hole::BookmarkId) {
        auto same = std::find(bookmarkIds.begin(), bookmarkIds.end(), id.value());
        pair = static_cast<std::size_t>(same - bookmarkIds.begin());
        if (same == bookmarkIds.end()) bookmarkIds.emplace_back(id.value());
      }
      addHole(id, pair, kind);
    }
    for (pugi::xml_attribute a = element.first_attribute(); a;) {
      pugi::xml_attribute next = a.next_attribute();
      const std::string_view name = a.name();
      if (IsDeclaration(name)) {
        // This layer's prefixes are declared once, on the top element.
        if (name.size() > 6 && NamespaceOfOwnPrefix(name.substr(6))) element.remove_attribute(a);
      } else {
        used.insert(std::string(PrefixOf(name)));
        if (name == "Requires" || name == "mc:Ignorable" || name == "mc:ProcessContent") {
          std::set<std::string> prefixes;
          AddTokens(a.value(), original, prefixes);
          std::string value;
          for (const std::string& p : prefixes) value += (value.empty() ? "" : " ") + p;
          a.set_value(value.c_str());
          used.insert(prefixes.begin(), prefixes.end());
        } else if (NamesRelationship(name)) {
          const Relationship* rel = FindRelationshipById(rels, a.value());
          model::KeptRelation r = rel ? carry(*rel) : model::KeptRelation{};
          if (rel && named) named->insert(rel->id);
          if (!r.external && !r.part) {
            // Names no part that can be carried (missing, or one the writer
            // makes anew): no id, which no part written can take by chance.
            a.set_value("");
          } else {
            auto same = std::find(kept.rels.begin(), kept.rels.end(), r);
            if (same == kept.rels.end()) {
              kept.rels.push_back(std::move(r));
              same = kept.rels.end() - 1;
            }
            addHole(a, static_cast<std::size_t>(same - kept.rels.begin()), model::KeptXml::Hole::Relationship);
          }
        } else if (notes && name == "w:id" && std::string_view(element.name()) == "w:footnoteReference") {
          std::shared_ptr<const model::KeptNote> note = (*notes)(a.value());
          auto same = std::find(kept.notes.begin(), kept.notes.end(), note);
          if (same == kept.notes.end()) {
            kept.notes.push_back(std::move(note));
            same = kept.notes.end() - 1;
          }
          addHole(a, static_cast<std::size_t>(same - kept.notes.begin()), model::KeptXml::Hole::NoteId);
        }
      }
      a = next;
    }
  };
  if (withContent) {
    WalkAlike(node, copy, visit);
  } else {
    visit(node, copy);
    // The properties kept are walked as the content would be.
    pugi::xml_node original = node.first_child();
    for (pugi::xml_node props = copy.first_child(); props; props = props.next_sibling()) {
      if (!std::string_view(props.name()).ends_with("Pr")) continue;
      while (original && std::string_view(original.name()) != props.name()) original = original.next_sibling();
      if (!original) break;
      WalkAlike(original, props, visit);
      original = original.next_sibling();
    }
  }
  used.erase("");
  std::string ignored;
  for (const std::string& prefix : used) {
    if (ignorable.count(prefix)) ignored += (ignored.empty() ? "" : " ") + prefix;
    if (DeclaredByEveryPart(prefix)) continue;
    const std::string attr = "xmlns:" + prefix;
    if (copy.attribute(attr.c_str())) continue;
    if (const char* uri = NamespaceOfOwnPrefix(prefix)) {
      copy.append_attribute(attr.c_str()) = uri;
      continue;
    }
    if (prefix == "_") {
      // Names of a namespace that lost its declaration (a prefix of this
      // layer's bound elsewhere): declared, so the part stays well-formed.
      copy.append_attribute(attr.c_str()) = "urn:tesmara:word:other";
      continue;
    }
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
      if (pugi::xml_attribute declared = n.attribute(attr.c_str())) {
        copy.append_attribute(attr.c_str()) = declared.value();
        break;
      }
    }
  }
  if (!copy.attribute("xmlns")) {
    // Bare names of a namespace the layer never reads keep it.
    for (pugi::xml_node n = node.parent(); n && n.type() == pugi::node_element; n = n.parent()) {
      if (pugi::xml_attribute declared = n.attribute("xmlns")) {
        if (!NamespaceOfOwnPrefix(PrefixAfterRenaming("", n))) copy.append_attribute("xmlns") = declared.value();
        break;
      }
    }
  }
  // What may be ignored is said once, behind the declarations.
  if (pugi::xml_attribute own = copy.attribute("mc:Ignorable")) {
    std::set<std::string> all;
    AddTokens(ignored, copy, all);
    AddTokens(own.value(), copy, all);
    ignored.clear();
    for (const std::string& p : all) ignored += (ignored.empty() ? "" : " ") + p;
    copy.remove_attribute(own);
  }
  if (!ignored.empty()) copy.append_attribute("mc:Ignorable") = ignored.c_str();
  if (holes.empty()) {
    kept.xml = Print(copy);
    return kept;
  }
  // Each hole is marked by a fence no run of the text holds, then cut out.
  const std::string plain = Print(copy);
  std::size_t longest = 0, run = 0;
  for (const char c : plain) {
    run = c == '\x7F' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const std::string fence(longest + 1, '\x7F');
  for (std::size_t i = 0; i < holes.size(); ++i) holeAttributes[i].set_value((fence + std::to_string(i) + fence).c_str());
  const std::string marked = Print(copy);
  kept.xml.reserve(marked.size());
  for (std::size_t at = 0; at < marked.size();) {
    const std::size_t open = marked.find(fence, at);
    if (open == std::string::npos) {
      kept.xml.append(marked, at, std::string::npos);
      break;
    }
    kept.xml.append(marked, at, open - at);
    const std::size_t close = marked.find(fence, open + fence.size());
    const std::size_t index = std::stoul(marked.substr(open + fence.size(), close - open - fence.size()));
    kept.holes.push_back({kept.xml.size(), holes[index].rel, holes[index].kind});
    at = close + fence.size();
  }
  return kept;
}

void KeptPartNames::Reserve(std::string_view name) { taken_.insert(LowerAscii(name)); }

bool KeptPartNames::Taken(std::string_view name) const { return taken_.count(LowerAscii(name)) != 0; }

const std::string& KeptPartNames::NameOf(const model::KeptRelation& r) {
  auto found = names_.find(r.part.get());
  if (found != names_.end()) return found->second;
  std::string name = r.part->name;
  if (taken_.count(LowerAscii(name))) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    const std::size_t cut = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name.size() : dot;
    for (int n = 2;; ++n) {
      std::string other = name.substr(0, cut) + "_" + std::to_string(n) + name.substr(cut);
      if (!taken_.count(LowerAscii(other))) {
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

std::pair<std::string, std::string> WrapperTags(const std::string& kept) {
  std::size_t nameEnd = 1;
  while (nameEnd < kept.size() && kept[nameEnd] != ' ' && kept[nameEnd] != '/' && kept[nameEnd] != '>') ++nameEnd;
  const std::string end = "</" + kept.substr(1, nameEnd - 1) + ">";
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

std::uint64_t KeptCharge(const model::KeptXml& kept) {
  constexpr std::uint64_t kEntryBytes = 48;  // the shared pointer's block and the list's entry
  return sizeof(model::KeptXml) + kEntryBytes + kept.xml.size() + kept.holes.size() * sizeof(model::KeptXml::Hole) +
         kept.rels.size() * sizeof(model::KeptRelation) + kept.notes.size() * kEntryBytes;
}

std::string WriteKeptXml(const model::KeptXml& kept, PartRelations& rels, FileIds& ids, const std::vector<int>* noteIds) {
  if (kept.holes.empty()) return kept.xml;
  std::string out;
  out.reserve(kept.xml.size() + 8 * kept.holes.size());
  std::size_t at = 0;
  std::vector<int> bookmarks;  // the ids given to the bookmarks here, by their pairs
  for (const model::KeptXml::Hole& hole : kept.holes) {
    out.append(kept.xml, at, hole.at - at);
    switch (hole.kind) {
      case model::KeptXml::Hole::Relationship:
        out += rels.IdOf(kept.rels[hole.rel]);
        break;
      case model::KeptXml::Hole::DrawingId:
        out += std::to_string(ids.nextDrawing++);
        break;
      case model::KeptXml::Hole::BookmarkId:
        if (hole.rel >= bookmarks.size()) bookmarks.resize(hole.rel + 1, -1);
        if (bookmarks[hole.rel] < 0) bookmarks[hole.rel] = ids.nextBookmark++;
        out += std::to_string(bookmarks[hole.rel]);
        break;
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
  for (std::size_t i = common; i < to.size(); ++i) {
    out += to[i];
    if (i + 1 < to.size()) out += '/';
  }
  return out;
}

}  // namespace word::ooxml
