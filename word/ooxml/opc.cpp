/*
 * Handles the package conventions around parts: it resolves relationship targets, reads
 * relationships parts and the content-types part, and writes both again. Names are matched in
 * lower case and kept without a leading slash. ReadRelationships resolves each internal target
 * against its source part, and RelationshipsById indexes the result and counts its lookup steps.
 */
#include "word/ooxml/opc.h"

#include <utility>

#include "word/ooxml/errors.h"
#include "word/ooxml/lookup_steps.h"
#include "word/ooxml/xml.h"
#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

// The name is split at the last slash: "word/document.xml" gives folder "word/" and file
// "document.xml", hence "word/_rels/document.xml.rels". With no slash the folder is empty, so ""
// gives "_rels/.rels".
std::string RelationshipsPartOf(std::string_view source_part) {
  const std::size_t slash = source_part.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : source_part.substr(0, slash + 1);
  const std::string_view file =
      slash == std::string_view::npos ? source_part : source_part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

bool IsPackageStructure(std::string_view part) {
  const std::string name = LowerAscii(part);
  if (name == "[content_types].xml") return true;
  const std::size_t slash = name.rfind('/');
  const std::string_view folder = slash == std::string::npos ? std::string_view() : std::string_view(name).substr(0, slash);
  // Only a .rels file directly inside a folder named _rels counts: "word/_rels/x.rels" does, while
  // "word/x.rels" and "my_rels/x.rels" do not.
  return name.ends_with(".rels") && (folder == "_rels" || folder.ends_with("/_rels"));
}

bool ResolveTarget(std::string_view source_part, std::string_view target, std::string& out) {
  std::vector<std::string> segments;
  // An absolute target starts from the package root with no segments; a relative one starts from
  // the source part's folder segments, such as "word" for "word/document.xml".
  if (!target.empty() && target.front() == '/') {
    target.remove_prefix(1);
  } else {
    std::string_view folder = source_part;
    const std::size_t slash = folder.rfind('/');
    folder = slash == std::string_view::npos ? std::string_view() : folder.substr(0, slash);
    std::size_t start = 0;
    while (start < folder.size()) {
      std::size_t end = folder.find('/', start);
      if (end == std::string_view::npos) end = folder.size();
      segments.emplace_back(folder.substr(start, end - start));
      start = end + 1;
    }
  }
  std::size_t start = 0;
  // The <= lets the segment after the final slash be taken. From "word/document.xml",
  // "../media/a.png" gives "media/a.png", while "../../a.png" pops past the root and returns
  // false.
  while (start <= target.size()) {
    std::size_t end = target.find('/', start);
    if (end == std::string_view::npos) end = target.size();
    std::string_view segment = target.substr(start, end - start);
    if (segment == "..") {
      if (segments.empty()) return false;
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.emplace_back(segment);
    }
    start = end + 1;
  }
  out.clear();
  for (const std::string& s : segments) {
    if (!out.empty()) out += '/';
    out += s;
  }
  // A target that resolves to the root itself (an empty name), or to a name IsSafePartName
  // refuses, also returns false.
  return !out.empty() && IsSafePartName(out);
}

std::vector<Relationship> ReadRelationships(PackageReader& package, std::string_view source_part) {
  std::vector<Relationship> rels;
  const std::string rels_part = RelationshipsPartOf(source_part);
  if (!package.Has(rels_part)) return rels;
  pugi::xml_document doc;
  ParseXml(doc, package.Read(rels_part), package.Label(), rels_part);
  for (pugi::xml_node r : doc.document_element().children("pr:Relationship")) {
    Relationship rel;
    rel.id = r.attribute("Id").value();
    // As a save can write them again (a kept relationship goes back as read);
    // a part by the name the package holds, with the control characters its
    // target holds or, where the package holds none so, without them.
    rel.type = ToUtf8(AttrText(r, "Type"));
    rel.external = std::string_view(r.attribute("TargetMode").value()) == "External";
    const std::string savable = ToUtf8(AttrText(r, "Target"));
    // An internal target must resolve from the raw attribute. When that result is no part the
    // package holds, the target is resolved again from the converted text, which must then succeed
    // too but need not name a held part.
    if (rel.external) {
      rel.target = savable;
    } else if (!ResolveTarget(source_part, r.attribute("Target").value(), rel.target) ||
               (!package.Has(rel.target) && !ResolveTarget(source_part, savable, rel.target))) {
      RaiseUnreadable(package.Label(), u"文档包中的关系目标“" + FromUtf8(savable) + u"”指向包外。");
    }
    rels.push_back(std::move(rel));
  }
  return rels;
}

// Only the text after the last slash is compared, so ".../relationships/image" matches kind
// "image"; a type without a slash never matches.
bool IsRelationshipType(std::string_view type, std::string_view kind) {
  const std::size_t slash = type.rfind('/');
  return slash != std::string_view::npos && type.substr(slash + 1) == kind;
}

const Relationship* FindRelationship(const std::vector<Relationship>& rels, std::string_view kind) {
  for (const Relationship& r : rels) {
    if (!r.external && IsRelationshipType(r.type, kind)) return &r;
  }
  return nullptr;
}

RelationshipsById::RelationshipsById(std::vector<Relationship> rels) : rels_(std::move(rels)) {
  // try_emplace keeps the first relationship of a repeated id. The keys view the ids held in
  // rels_, which nothing changes after construction.
  for (const Relationship& r : rels_) byId_.try_emplace(r.id, &r);
  CountLookupSteps(rels_.size());
}

const Relationship* RelationshipsById::Find(std::string_view id) const {
  CountLookupSteps(1);
  auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

std::string ContentTypeOf(PackageReader& package, std::string_view part) {
  ContentTypes types;
  types.Read(package);
  return types.Of(part);
}

void ContentTypes::Read(PackageReader& package) {
  const char* kPart = "[Content_Types].xml";
  if (!package.Has(kPart)) return;
  pugi::xml_document doc;
  ParseXml(doc, package.Read(kPart), package.Label(), kPart);
  for (pugi::xml_node n : doc.document_element().children()) {
    // The first declaration of a name or an extension holds.
    if (Is(n, "ct:Override")) {
      std::string name = LowerAscii(n.attribute("PartName").value());
      if (!name.empty() && name.front() == '/') name.erase(0, 1);
      overrides_.try_emplace(std::move(name), ToUtf8(AttrText(n, "ContentType")));
    } else if (Is(n, "ct:Default")) {
      defaults_.try_emplace(LowerAscii(n.attribute("Extension").value()), ToUtf8(AttrText(n, "ContentType")));
    }
  }
}

std::string ContentTypes::Of(std::string_view part) const {
  if (auto found = overrides_.find(LowerAscii(part)); found != overrides_.end()) return found->second;
  // With no override, the extension after the last dot decides: "media/A.PNG" looks up "png", and
  // a name without a dot looks up "".
  const std::size_t dot = part.rfind('.');
  const std::string extension = dot == std::string_view::npos ? "" : LowerAscii(part.substr(dot + 1));
  if (auto found = defaults_.find(extension); found != defaults_.end()) return found->second;
  return "";
}

std::string RelationshipsXml(const std::vector<Relationship>& rels) {
  std::string bytes;
  XmlWriter out(bytes);
  out.Declaration().Open("Relationships").Attr("xmlns", ns::kPkgRels);
  for (const Relationship& r : rels) {
    out.Open("Relationship").Attr("Id", r.id).Attr("Type", r.type).Attr("Target", r.target);
    if (r.external) out.Attr("TargetMode", "External");
    out.Close();
  }
  out.Close();
  return bytes;
}

std::string ContentTypesXml(const std::vector<TypedPart>& parts) {
  std::string bytes;
  XmlWriter out(bytes);
  out.Declaration().Open("Types").Attr("xmlns", ns::kContentTypes);
  // The rels and xml defaults are always written, and each given part gets an override whose name
  // has a leading slash added.
  out.Open("Default")
      .Attr("Extension", "rels")
      .Attr("ContentType", "application/vnd.openxmlformats-package.relationships+xml")
      .Close();
  out.Open("Default").Attr("Extension", "xml").Attr("ContentType", "application/xml").Close();
  for (const TypedPart& p : parts) {
    out.Open("Override").Attr("PartName", "/" + p.name).Attr("ContentType", p.content_type).Close();
  }
  out.Close();
  return bytes;
}

}  // namespace word::ooxml
