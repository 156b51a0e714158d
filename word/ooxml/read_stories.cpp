// The stories other than the main text: headers and footers, footnotes and
// their separator, each read with the state of the story it interrupts set
// aside.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "word/ooxml/read_context.h"

namespace word::ooxml {

using namespace model;

// The separator above the footnotes: a story of the model where it holds
// more than the separator's line; else, as the model has no story of it,
// its paragraphs kept as read, properties and all (one without the line
// hides it).
void DocxReader::Separator(pugi::xml_node sep) {
  bool plain = true;
  for (pugi::xml_node p : sep.children()) {
    for (pugi::xml_node r : p.children("w:r")) {
      for (pugi::xml_node c : r.children()) {
        if (!Is(c, "w:separator") && !Is(c, "w:rPr")) plain = false;
      }
    }
  }
  InPart in(*this, *footnotesBeingRead_);
  if (plain) {
    d_.keptProps.footnoteSeparator = KeepChildren(sep, [](pugi::xml_node) { return true; }, KeptLevel::Block);
    return;
  }
  d_.footnoteSeparator = std::make_unique<Story>();
  d_.footnoteSeparator->type = 12;
  ReadStory(*d_.footnoteSeparator, sep);
}

// The model does not edit the continuation separator nor the continuation
// notice: kept as read.
void DocxReader::KeepSeparator(pugi::xml_node sep, std::optional<std::vector<KeptXml>>& kept) {
  InPart in(*this, *footnotesBeingRead_);
  kept = KeepChildren(sep, [](pugi::xml_node) { return true; }, KeptLevel::Block);
}

// The story of a header or footer part named in `slot`: null when the
// previous section named the same (linked to it, as the model keeps it);
// the story read before when an earlier section named the part, so that
// sections sharing a part share one story, read once.
// A footer reference may name a header part and the other way round (the
// two hold the same content); the part must be what its relationship says.
std::shared_ptr<Story> DocxReader::HeaderFooter(int slot, const Relationship& rel) {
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
  PartBeingRead headerFooter(ReadRelationships(pkg_, rel.target));
  InPart in(*this, headerFooter);
  ReadStory(*story, part.Root());
  pageSide_ = 0;
  read->second = story;
  return story;
}

// Returns true when the custom mark follows as text in the run.
bool DocxReader::FootnoteReference(Story& s, pugi::xml_node ref, std::uint32_t fmt) {
  auto found = footnoteNodes_.find(ref.attribute("w:id").value());
  if (found == footnoteNodes_.end()) return false;
  if (&s != &d_.main) {
    // The model's footnotes are referred to from the main text: one in a text
    // box is kept with a copy of the note it names (KeptNote).
    if (part_ == mainBeingRead_.get()) KeepDrawing(s, ref, fmt);
    return false;
  }
  if (!footnotesUsed_.insert(found->first).second) {  // one footnote, one reference
    Note(u"对同一脚注的再次引用");
    return false;
  }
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

void DocxReader::FinishFootnoteMark(Story& s) {
  if (!pendingFootnote_) return;
  FootnoteData& fn = *d_.footnotes.back();
  fn.reference->SetEnd(s.Size());
  fn.mark = s.Slice(fn.reference->Start(), fn.reference->End());
  pugi::xml_node node = pendingFootnote_;
  pendingFootnote_ = pugi::xml_node();
  fn.text = std::make_unique<Story>();
  fn.text->type = 2;
  currentMark_ = fn.mark;
  InPart in(*this, *footnotesBeingRead_);
  ReadStory(*fn.text, node);
  currentMark_.clear();
}

// Reads a story other than the main text (a header, a footnote, a text box,
// the separator), which may be met in the middle of another story's
// paragraph: the state of the paragraph being read is set aside meanwhile,
// so no open field, frame or position of one story reaches another.
void DocxReader::ReadStory(Story& story, pugi::xml_node container) {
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

}  // namespace word::ooxml
