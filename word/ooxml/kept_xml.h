#pragma once
// Kept content (word/model/kept_content.h) to and from the package: an
// element of a part's tree kept as it was read, the parts its relationships
// name carried with it, and both written back into a new package, where each
// part written gives the relationships of what it holds ids of its own.
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word/model/kept_content.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

// The relationship an id in kept XML names, as kept content names it: the
// part it names carried (none for an id of no relationship of the part being
// read, an outside address, or a part that is missing or cannot be carried).
using CarryId = std::function<model::KeptRelation(std::string_view id)>;

// The footnote a footnote reference of kept XML names, by its id as read
// (an empty note for an id that names none).
using KeepNote = std::function<std::shared_ptr<const model::KeptNote>(std::string_view id)>;

// A bookmark's start or end in kept XML whose other end the element does not
// hold: which of its bookmarks it is, by the id it was read with.
struct LoneBookmarkEnd {
  std::size_t bookmark;  // into KeptXml::bookmarks
  std::string id;
  bool start;
};

// `node` as kept XML: its namespaces declared on it (those of this layer's
// own that every part written declares aside; `namespaces` the part's), one
// attribute of each name, and each attribute that names a relationship of
// its part (r:id, r:embed, o:relid …) left as a hole whose relationship
// `carry` gives. An id that names no part that can be carried is emptied.
// Without content: the element alone, empty (a wrapper). Given `notes`, the
// id of each footnote reference is left as a hole too, naming the note
// `notes` keeps (one note for one id, however often it is named). The ends
// of bookmarks whose other end it does not hold go into `lone`.
model::KeptXml KeepXml(pugi::xml_node node, model::KeptLevel level, PartNamespaces& namespaces, const CarryId& carry,
                       bool withContent = true, const KeepNote* notes = nullptr,
                       std::vector<LoneBookmarkEnd>* lone = nullptr);

// The name of an element kept as read ("w:sz"), from its XML.
std::string_view KeptName(std::string_view xml);
inline std::string_view KeptName(const model::KeptXml& kept) { return KeptName(kept.xml); }

// A wrapper's start and end tags, from its kept XML written as an empty element.
std::pair<std::string, std::string> WrapperTags(const std::string& emptyElement);

// The names the kept parts of a package being written take: their own (with
// '_' for a character a reader may take for something else), or, where two
// different parts would take one name (or a part of the writer's own has
// it), the name with a number added. Every part named here and every
// part its relationships name, however deep, is written by WriteParts.
class KeptPartNames {
 public:
  // Names the writer's own parts take.
  void Reserve(std::string_view name);
  bool Taken(std::string_view name) const;
  // The name of the part r names (r.part set).
  const std::string& NameOf(const model::KeptRelation& r);
  // The parts named, with their relationships parts and content types.
  void WriteParts(std::vector<std::pair<std::string, std::string>>& parts,
                  std::vector<std::pair<std::string, std::string>>& types);

 private:
  std::set<std::string> taken_;  // lower case
  std::map<const model::KeptPart*, std::string> names_;
  std::vector<model::KeptRelation> order_;
};

// The relationships of one part being written: the writer's own, and those
// its kept XML names, each given an id once.
class PartRelations {
 public:
  PartRelations(std::string part, KeptPartNames& names) : part_(std::move(part)), names_(&names) {}
  // Adds one of the writer's own (target relative to the part's folder).
  std::string Add(const std::string& type, const std::string& target, bool external = false);
  std::string IdOf(const model::KeptRelation& r);
  // Adds a relationship the file held that nothing read names: one of its
  // own, as the file held it, though another of its type names its part.
  void Keep(const model::KeptRelation& r);
  bool Empty() const { return rels_.empty(); }
  const std::vector<Relationship>& All() const { return rels_; }
  const std::string& Part() const { return part_; }

 private:
  std::string NextId();
  std::string part_;
  KeptPartNames* names_;
  std::vector<Relationship> rels_;
  std::map<std::pair<std::string, std::string>, std::string> byTarget_;  // (type, target) -> id
};

// What kept XML costs the model, as the reader charges it against its limits.
std::uint64_t KeptCharge(const model::KeptXml& kept);

// The ids a saved file holds once only, the writer's own and those in kept
// content alike, given in the order they are written.
struct FileIds {
  int nextDrawing = 1;
  int nextBookmark = 0;
  // The kept bookmarks one end of which was written, with the id it took.
  std::unordered_map<const model::KeptBookmark*, int> keptBookmarks;
};

// The kept XML with its holes filled: relationships by the ids `rels` gives,
// drawings and bookmarks by ids of their own from `ids` (a kept bookmark's
// start and end keep naming one id, here or in kept XML written after),
// footnote references by `noteIds` (the id each of kept.notes takes).
std::string WriteKeptXml(const model::KeptXml& kept, PartRelations& rels, FileIds& ids,
                         const std::vector<int>* noteIds = nullptr);

// `target` as a relationship of `source` names it: relative to the source's
// folder, as a reference no reader takes for a scheme or a drive.
std::string RelativeTarget(std::string_view source, std::string_view target);

}  // namespace word::ooxml
