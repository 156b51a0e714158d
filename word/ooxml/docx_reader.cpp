#include "word/ooxml/docx_reader.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "word/model/utf8.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

using namespace model;

const DocxReader::PartKind& DocxReader::KindNamed(std::string_view relationship) {
  static constexpr PartKind kPartKinds[] = {
      {"styles", "w:styles", u"样式"},       {"numbering", "w:numbering", u"编号"}, {"footnotes", "w:footnotes", u"脚注"},
      {"settings", "w:settings", u"设置"}, {"header", "w:hdr", u"页眉"},             {"footer", "w:ftr", u"页脚"}};
  return *std::find_if(std::begin(kPartKinds), std::end(kPartKinds),
                       [&](const PartKind& k) { return relationship == k.relationship; });
}

void DocxReader::Read() {
  // What the model holds before the file (its built-in styles) counts as a
  // save counts it, so that no unedited save is refused over what opened.
  Charge(CountModel(d_).bytes);
  const auto rootRels = ReadRelationships(pkg_, "");
  const Relationship* main = FindRelationship(rootRels, "officeDocument");
  if (!main || !pkg_.Has(main->target)) RaiseUnreadable(pkg_.Label(), reason::kNotWordDocument);
  const std::string type = ContentTypeOf(pkg_, main->target);
  if (type.find("wordprocessingml") == std::string::npos && type.find("ms-word") == std::string::npos) {
    RaiseUnreadable(pkg_.Label(), reason::kNotWordDocument);
  }
  mainPart_ = main->target;
  rels_ = ReadRelationships(pkg_, mainPart_);
  mainBeingRead_ = std::make_unique<PartBeingRead>(rels_);
  part_ = mainBeingRead_.get();
  types_.Read(pkg_);
  regenerated_.insert(LowerAscii(mainPart_));
  for (const Relationship& r : rels_) {
    if (!r.external && Regenerated(r)) regenerated_.insert(LowerAscii(r.target));
  }

  // A file that sets no default tab stops has the format's, half an inch.
  d_.defaultTabStop = kFormatDefaultTabStop;
  if (const Relationship* r = FindRelationship(rels_, "numbering")) {
    WithItsRelationships(*r, [&] { Numbering(Parse(*r, KindNamed("numbering"))); });
  }
  if (const Relationship* r = FindRelationship(rels_, "styles")) {
    WithItsRelationships(*r, [&] { Styles(Parse(*r, KindNamed("styles"))); });
  } else {
    // A package without styles reads as one whose styles say nothing.
    auto none = std::make_unique<XmlPart>();
    ParseXmlInPlace(*none, std::string_view("<w:styles/>"), pkg_.Label(), kStylesPart);
    Styles(none);
  }
  // A template no style names keeps its first list as its own, as the
  // document that made it did: its lists are numbered in the order made.
  // So too where the package has no styles.
  for (const auto& [id, list] : d_.lists) {
    if (list.tmpl && list.tmpl->styleListId == 0) list.tmpl->styleListId = id;
  }
  if (const Relationship* r = FindRelationship(rels_, "footnotes")) {
    footnotesDoc_ = Parse(*r, KindNamed("footnotes"));
    footnotesBeingRead_ = std::make_unique<PartBeingRead>(ReadRelationships(pkg_, r->target));
    // The separators by their kind, whatever ids the file gave them (the
    // first of each kind); no reference makes one a note.
    bool separator = false, continuation = false, notice = false;
    for (pugi::xml_node fn : footnotesDoc_->Root().children("w:footnote")) {
      const std::string_view kind = fn.attribute("w:type").value();
      if (kind == "separator") {
        if (!std::exchange(separator, true)) Separator(fn);
      } else if (kind == "continuationSeparator") {
        if (!std::exchange(continuation, true)) KeepSeparator(fn, d_.keptProps.continuationSeparator);
      } else if (kind == "continuationNotice") {
        if (!std::exchange(notice, true)) KeepSeparator(fn, d_.keptProps.continuationNotice);
      } else {
        footnoteNodes_.try_emplace(fn.attribute("w:id").value(), fn);
      }
    }
  }
  if (const Relationship* r = FindRelationship(rels_, "settings")) {
    WithItsRelationships(*r, [&] { Settings(Parse(*r, KindNamed("settings"))); });
  } else {
    d_.keptProps.noSettings = true;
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
  if (!bookmarksKept_.empty()) {
    const std::set<const Anchor*> kept(bookmarksKept_.begin(), bookmarksKept_.end());
    d_.bookmarks.EraseIf([&](const BookmarkData& b) { return kept.contains(b.anchor.get()); });
  }
  KeepUnread(rootRels);
  for (auto& t : d_.tocs) {
    TocLeader(*t);
    // A table whose end stands in front of its last paragraph's mark spans
    // that paragraph whole.
    Anchor& a = *t->range;
    if (a.End() > a.Start() && a.End() < d_.main.Size() && d_.main.CharAt(a.End()) == model::kParagraphMark) a.SetEnd(a.End() + 1);
  }
}

// The part a relationship of `kind` names, which must be a part of that
// kind: one of another (the main document, a footer named as a header, the
// relationships themselves) is refused, since read as missing its content
// would be lost without a word and the document's styles, lists,
// variables, footnotes or headers with it. An empty element of another
// name holds nothing to lose and is read as an empty part.
std::unique_ptr<XmlPart> DocxReader::Parse(const Relationship& r, const PartKind& kind) {
  auto doc = std::make_unique<XmlPart>();
  ParseInto(*doc, r, kind);
  return doc;
}

void DocxReader::ParseInto(XmlPart& doc, const Relationship& r, const PartKind& kind) {
  if (r.target != mainPart_) ParseInto(doc, r.target);
  if (r.target == mainPart_ || (!Is(doc.Root(), kind.root) && doc.Root().first_child())) {
    RaiseNotOfItsKind(r.target, kind.name);
  }
}

void DocxReader::RaiseNotOfItsKind(const std::string& part, const char16_t* kind) {
  RaiseUnreadable(pkg_.Label(), u"文档包中的关系把“" + FromUtf8(part) + u"”当作" + kind + u"部件，但它不是。");
}

void DocxReader::ParseInto(XmlPart& doc, const std::string& part) {
  ParseXmlInPlace(doc, pkg_.Read(part), pkg_.Label(), part);
}

// Counts what a new object of the model costs; a file that would need more
// than the reader allows is refused before it is held.
void DocxReader::Charge(std::size_t bytes) {
  modelBytes_ += bytes;
  if (modelBytes_ > limits_.max_model_bytes) RaiseUnreadable(pkg_.Label(), TooManyObjects());
}

void DocxReader::Count(std::uint64_t& count, std::uint64_t most, Text (*reason)()) {
  if (++count > most) RaiseUnreadable(pkg_.Label(), reason());
}

void DocxReader::CountParagraph() {
  Count(paragraphs_, limits_.max_paragraphs, TooManyParagraphs);
  Charge(sizeof(ParaData));
}

std::unique_ptr<DocData> ReadDocx(std::string bytes, const Text& label, const PackageLimits& limits) {
  PackageReader pkg(std::move(bytes), label, limits);
  std::unique_ptr<DocData> data = NewBlankData();
  data->readFromFile = true;
  DocxReader(pkg, *data).Read();
  // Fields whose end never came hold no result: their places go.
  std::erase_if(data->fields, [](const std::unique_ptr<model::FieldData>& f) { return !f; });
  return data;
}

}  // namespace word::ooxml
