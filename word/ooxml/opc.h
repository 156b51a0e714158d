#pragma once
// The package conventions around the parts: relationships and content types.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word/ooxml/package.h"
#include "word/model/text.h"

namespace word::ooxml {

struct Relationship {
  std::string id;
  std::string type;    // the full type URI
  std::string target;  // resolved part name, or the URI itself when external
  bool external = false;
};

// "word/_rels/document.xml.rels" for "word/document.xml"; "_rels/.rels" for "".
std::string RelationshipsPartOf(std::string_view source_part);

// Whether a part of that name is the package's own (a relationships part, the
// content types), in any letter case: made by whoever writes the package,
// never a part of the document's.
bool IsPackageStructure(std::string_view part);

// Resolves a relative or absolute target against the source part's folder.
// Returns false when it climbs above the package root.
bool ResolveTarget(std::string_view source_part, std::string_view target, std::string& out);

// The relationships of a part (none when it has no relationships part). An
// internal target that points outside the package is refused with err::kFileError.
std::vector<Relationship> ReadRelationships(PackageReader& package, std::string_view source_part);

// True when the type URI ends in "/<kind>" (the transitional and strict URIs
// differ only before the last segment).
bool IsRelationshipType(std::string_view type, std::string_view kind);

// The first relationship of a kind, or nullptr.
const Relationship* FindRelationship(const std::vector<Relationship>& rels, std::string_view kind);

// A part's relationships, looked up by id by hash (of an id given twice, the
// first), as kept content and references name them.
class RelationshipsById {
 public:
  explicit RelationshipsById(std::vector<Relationship> rels);
  RelationshipsById(const RelationshipsById&) = delete;
  RelationshipsById& operator=(const RelationshipsById&) = delete;
  const Relationship* Find(std::string_view id) const;

 private:
  std::vector<Relationship> rels_;
  std::unordered_map<std::string_view, const Relationship*> byId_;
};

// The content type the package declares for a part ("" when none).
std::string ContentTypeOf(PackageReader& package, std::string_view part);

// The package's content types, read once, for many parts.
class ContentTypes {
 public:
  void Read(PackageReader& package);
  std::string Of(std::string_view part) const;

 private:
  std::unordered_map<std::string, std::string> overrides_, defaults_;  // lower-case part name / extension
};

// Writing: a relationships part and the content-types part.
std::string RelationshipsXml(const std::vector<Relationship>& rels);
struct TypedPart {
  std::string name;
  std::string content_type;
};
std::string ContentTypesXml(const std::vector<TypedPart>& parts);

inline constexpr char kRelTypeBase[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace word::ooxml
