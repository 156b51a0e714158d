// What the model does not read, kept as the file held it: the parts carried,
// elements kept as read, properties kept beside the model's values.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "word/ooxml/number_ranges.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

using namespace model;

// The parts the writer makes of the model (the main document, its styles,
// lists, settings, footnotes, headers and footers): never carried.
bool DocxReader::Regenerated(const Relationship& r) {
  for (const char* kind : {"styles", "numbering", "footnotes", "settings", "header", "footer"}) {
    if (IsRelationshipType(r.type, kind)) return true;
  }
  return false;
}

// The relationships of the package and of the main document that nothing
// read or kept names, carried to the next save.
void DocxReader::KeepUnread(const std::vector<Relationship>& rootRels) {
  for (const Relationship& r : rootRels) {
    if (!IsRelationshipType(r.type, "officeDocument")) d_.keptPackageRels.push_back(Carry(r));
  }
  for (const Relationship& r : rels_) {
    if (!Regenerated(r) && !mainBeingRead_->named.count(r.id)) d_.keptDocumentRels.push_back(Carry(r));
  }
}

// Whether the part a relationship names can be carried: one the package
// holds that the writer does not make anew. The package's own parts (a
// relationships part, the content types), which the writer always makes,
// cannot: the relationship that names one is dropped, and the user told.
bool DocxReader::Carriable(const std::string& part) {
  if (!pkg_.Has(part) || regenerated_.count(LowerAscii(part))) return false;
  if (!IsPackageStructure(part)) return true;
  Note(u"指向关系部件或内容类型部件的关系");
  return false;
}

// A relationship as kept content names it: the part it names carried, with
// every part that part names in turn (read once each, however many name it).
KeptRelation DocxReader::Carry(const Relationship& rel) {
  KeptRelation kept{rel.type, nullptr, carried_, rel.target, rel.external};
  if (rel.external) return kept;
  // A part the package lacks is named by no relationship of the next save.
  if (!pkg_.Has(rel.target)) Note(u"指向文档包中缺少的部件的关系");
  if (!Carriable(rel.target)) return kept;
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
      if (!r.external && !carried_->parts.count(LowerAscii(r.target)) && Carriable(r.target)) pending.push_back(r.target);
    }
    Charge(sizeof(KeptPart) + kNodeBytes + part->rels.size() * (sizeof(KeptPart::Relation) + 64));
    carried_->parts.emplace(key, std::move(part));
  }
  kept.part = carried_->parts[LowerAscii(rel.target)];
  return kept;
}

// The relationship of the part being read an id in its kept content names,
// carried; none for an id of no relationship.
KeptRelation DocxReader::CarryNamed(std::string_view id) {
  const Relationship* r = part_->rels.Find(id);
  if (!r) return {};
  part_->named.insert(r->id);
  return Carry(*r);
}

// An element kept as it was read, in the part being read. The footnotes that
// references of the main text's kept content name are kept with it.
std::shared_ptr<KeptXml> DocxReader::Keep(pugi::xml_node node, KeptLevel level, bool withContent) {
  const KeepNote notes = [this](std::string_view id) { return KeptNoteOf(id); };
  const bool main = part_ == mainBeingRead_.get();
  std::vector<LoneBookmarkEnd> lone;
  auto kept = std::make_shared<KeptXml>(KeepXml(node, level, part_->namespaces,
                                                [this](std::string_view id) { return CarryNamed(id); }, withContent,
                                                main ? &notes : nullptr, &lone));
  for (const LoneBookmarkEnd& end : lone) PairKeptBookmark(*kept, end);
  Charge(KeptCharge(*kept));
  // Each reference writes its note again: a note named from many places is
  // counted at each, so that what a save writes stays within the limits.
  for (const auto& note : kept->notes)
    for (const KeptXml& block : note->content) Charge(KeptCharge(block));
  return kept;
}

// The footnote of an id as kept content names it: its content kept as read
// in the footnotes' part, once for all that name it; an empty paragraph, as a
// save writes it, where it holds nothing or none has that id. References
// inside it are kept as they are.
std::shared_ptr<const KeptNote> DocxReader::KeptNoteOf(std::string_view id) {
  auto [at, fresh] = keptNotes_.try_emplace(std::string(id));
  if (!fresh) return at->second;
  auto note = std::make_shared<KeptNote>();
  if (auto found = footnoteNodes_.find(id); found != footnoteNodes_.end() && footnotesBeingRead_) {
    InPart in(*this, *footnotesBeingRead_);
    for (pugi::xml_node c : found->second.children()) {
      if (c.type() != pugi::node_element) continue;
      note->content.push_back(*Keep(c, KeptLevel::Block));
    }
  }
  if (note->content.empty()) {
    note->content.emplace_back();
    note->content.back().xml = "<w:p/>";
    note->content.back().level = KeptLevel::Block;
  }
  Charge(sizeof(KeptNote) + kNodeBytes);
  at->second = note;
  return note;
}

// The children `keeps` takes of properties the model read, kept unless
// they are what the writer makes of the values read (`made`); `always`
// keeps a record even then (kept_props.h).
std::shared_ptr<const KeptProps> DocxReader::KeepUnlessMade(pugi::xml_node props, const PropsXml& made,
                                                              const std::function<bool(pugi::xml_node)>& keeps,
                                                              bool always) {
  return ChargedProps([&] { return keptProps_.KeepUnlessMade(props, made, keeps, part_->namespaces, always); });
}

// The same where OwnWriting found them not to be what the writer makes.
std::shared_ptr<const KeptProps> DocxReader::KeepNotMade(pugi::xml_node props, const PropsXml& made,
                                                           const std::function<bool(pugi::xml_node)>& keeps) {
  return ChargedProps([&] { return keptProps_.KeepNotMade(props, made, keeps, part_->namespaces); });
}

// A kept object as one character, in the format given.
void DocxReader::AppendObject(Story& s, std::uint32_t fmt, std::shared_ptr<const KeptXml> kept) {
  FontProps f = fmt != 0 && fmt < d_.fonts.size() ? d_.fonts[fmt] : FontProps{};
  f.object = std::move(kept);
  if (!f.wrapper) f.wrapper = wrapper_;
  AppendChar(s, kObjectChar, Intern(f));
}

// An element that stands in place of a paragraph (a nested table, an
// imported chunk) as a paragraph of its own holding one kept object.
void DocxReader::BlockObject(Story& s, pugi::xml_node n, int tableId, int row, int col) {
  AppendObject(s, 0, Keep(n, KeptLevel::Block));
  // The paragraph the writer put behind it where the format needs one is its own.
  pugi::xml_node next = n.next_sibling();
  while (next && next.type() != pugi::node_element) next = next.next_sibling();
  if (Is(next, "w:p") && next.attribute(kBlockMark)) return;
  EmptyParagraph(s, tableId, row, col);
}

// A mark between characters the model does not read (a comment's range,
// a permission): kept where it stands.
bool DocxReader::IsKeptMark(std::string_view name) {
  return name.starts_with("w:") &&
         (name.ends_with("RangeStart") || name.ends_with("RangeEnd") || name == "w:permStart" || name == "w:permEnd");
}

void DocxReader::KeepMark(Story& s, pugi::xml_node n) {
  Charge(sizeof(KeptMarkData) + sizeof(Anchor));
  d_.keptMarks.push_back({std::make_shared<Anchor>(&s, s.Size(), s.Size(), AnchorKind::Normal), Keep(n, KeptLevel::Paragraph)});
}

// Property children kept beside the model's (kept_props.h).
std::shared_ptr<const KeptProps> DocxReader::KeepProps(pugi::xml_node props, const PropsXml& made, bool whole) {
  return ChargedProps([&] {
    return whole ? keptProps_.KeepWhole(props, made, part_->namespaces) : keptProps_.Keep(props, made, part_->namespaces);
  });
}

// A run's child kept as one character: an inline drawing takes its extent in
// the line. Alternate content is measured by the drawing it shows (`drawn`).
void DocxReader::KeepDrawing(Story& s, pugi::xml_node c, std::uint32_t fmt, pugi::xml_node drawn) {
  std::shared_ptr<KeptXml> kept = Keep(c, KeptLevel::Run);
  if (!drawn) drawn = c;
  kept->anchored = drawn.child("wp:anchor") || std::string_view(drawn.first_child().attribute("style").value()).find("position:absolute") != std::string_view::npos;
  if (pugi::xml_node extent = drawn.child("wp:inline").child("wp:extent")) {
    kept->width = FromEmu(ParseLongIn(extent.attribute("cx").value(), 0, range::kEmuExtent));
    kept->height = FromEmu(ParseLongIn(extent.attribute("cy").value(), 0, range::kEmuExtent));
  }
  AppendObject(s, fmt, std::move(kept));
}

}  // namespace word::ooxml
