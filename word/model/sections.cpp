/*
 * Works on the document's list of sections, addressed by 1-based index, for page setup, headers
 * and footers, page numbers and section ranges. Sec maps an index to its section data and raises
 * kMemberMissing outside 1..count. PageSetup reads from its first section and writes to each of
 * first..last, calling Record after each write. Each section has six header and footer slots; a
 * section with no story in a slot shows the nearest earlier section's, and the first section's
 * story is made when it is first needed. Page-number settings are read and written straight on the
 * section data.
 */
#include "word/model/sections.h"

#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/units.h"

namespace word {

namespace {

model::SectionData& Sec(word::Document* doc, int index) {
  auto& secs = doc->Data().sections;
  if (index < 1 || index > static_cast<int>(secs.size())) Raise(err::kMemberMissing);
  return *secs[static_cast<std::size_t>(index) - 1];
}

}  // namespace

// Only the first section is read, so a PageSetup over several sections reports the first one's
// value even when the others differ.
template <class F>
auto PageSetup::Read(F f) const {
  return f(Sec(doc_, first_).pageSetup);
}

// Sections are changed one by one, so if a later index raises, earlier sections keep the new value
// and Record is not reached.
template <class F>
void PageSetup::Write(F f) {
  for (int i = first_; i <= last_; ++i) f(Sec(doc_, i).pageSetup);
  doc_->Editor().Record(u"Page setup");
}

// Generates a getter that reads one field and a setter that writes it unchanged to every section.
#define WORD_PAGE_PROP(Type, Name, field)                                               \
  Type PageSetup::Name() const { return Read([](auto& p) { return p.field; }); }         \
  void PageSetup::Set##Name(Type v) {                                                    \
    Write([v](auto& p) { p.field = v; });                                                \
  }

// Lengths go on the grid of whole twips the word processor keeps them on: a
// width made from them (the text width's tab stops, a new table's cells) is
// the same for the page setup in memory and for the one read from its file.
#define WORD_PAGE_LENGTH(Name, field)                                                   \
  float PageSetup::Name() const { return Read([](auto& p) { return p.field; }); }         \
  void PageSetup::Set##Name(float v) {                                                   \
    Write([v](auto& p) { p.field = WholeTwips(v); });                                    \
  }

// The setters round through WholeTwips, so a value read back is the rounded one, not the one
// passed in.
WORD_PAGE_LENGTH(TopMargin, topMargin)
WORD_PAGE_LENGTH(BottomMargin, bottomMargin)
WORD_PAGE_LENGTH(LeftMargin, leftMargin)
WORD_PAGE_LENGTH(RightMargin, rightMargin)
WORD_PAGE_LENGTH(Gutter, gutter)
WORD_PAGE_LENGTH(HeaderDistance, headerDistance)
WORD_PAGE_LENGTH(FooterDistance, footerDistance)
WORD_PAGE_LENGTH(PageWidth, pageWidth)
WORD_PAGE_LENGTH(PageHeight, pageHeight)
#undef WORD_PAGE_LENGTH
WORD_PAGE_PROP(int, Orientation, orientation)
WORD_PAGE_PROP(int, FirstPageTray, firstPageTray)
WORD_PAGE_PROP(int, OtherPagesTray, otherPagesTray)
WORD_PAGE_PROP(int, SectionStart, sectionStart)
WORD_PAGE_PROP(int, DifferentFirstPageHeaderFooter, differentFirstPageHeaderFooter)
WORD_PAGE_PROP(int, VerticalAlignment, verticalAlignment)
WORD_PAGE_PROP(int, SuppressEndnotes, suppressEndnotes)
WORD_PAGE_PROP(int, TwoOnOne, twoOnOne)
WORD_PAGE_PROP(int, GutterOnTop, gutterOnTop)
WORD_PAGE_PROP(int, GutterPos, gutterPos)
WORD_PAGE_PROP(float, CharsLine, charsLine)
WORD_PAGE_PROP(float, LinesPage, linesPage)
WORD_PAGE_PROP(int, LayoutMode, layoutMode)
WORD_PAGE_PROP(int, LineNumberingActive, lineNumberingActive)
#undef WORD_PAGE_PROP

// Document-wide settings.
int PageSetup::OddAndEvenPagesHeaderFooter() const { return doc_->Data().oddAndEvenPagesHeaderFooter; }
// Any nonzero value is stored as 1; these write the document data directly, with no Record call.
void PageSetup::SetOddAndEvenPagesHeaderFooter(int v) { doc_->Data().oddAndEvenPagesHeaderFooter = v ? 1 : 0; }
int PageSetup::MirrorMargins() const { return doc_->Data().mirrorMargins; }
void PageSetup::SetMirrorMargins(int v) { doc_->Data().mirrorMargins = v ? 1 : 0; }

// --- headers and footers ---

model::Story& HeaderFooter::StoryRef() const {
  auto& secs = doc_->Data().sections;
  if (section_ < 1 || section_ > static_cast<int>(secs.size())) Raise(err::kMemberMissing);
  // The walk goes from this section back to section 1 and takes the first slot that holds a story.
  for (int i = section_; i >= 1; --i) {
    auto& hf = secs[static_cast<std::size_t>(i) - 1]->headersFooters[static_cast<std::size_t>(slot_)];
    if (hf) return *hf;
  }
  // The first section always owns its own; make it on first use.
  auto& first = secs[0]->headersFooters[static_cast<std::size_t>(slot_)];
  first = std::make_unique<model::Story>();
  // The story type comes from a fixed triple chosen by slot: one for header slots 0-2, one for
  // footer slots 3-5, indexed by slot % 3 (slot 4 takes the footer triple's second entry).
  first->type = (slot_ < 3 ? std::array<int, 3>{7, 10, 6} : std::array<int, 3>{9, 11, 8})[static_cast<std::size_t>(slot_ % 3)];
  first->Append(model::kParagraphMark, 0);
  model::ParaData p;
  // The new story holds one paragraph mark with format 0 and one paragraph in the header or footer
  // style found by name, or in Normal when that style is missing.
  p.style = model::FindStyle(doc_->Data(), slot_ < 3 ? u"页眉" : u"页脚");
  if (!p.style) p.style = doc_->Editor().NormalStyle();
  first->AppendPara(p);
  return *first;
}

word::Range HeaderFooter::Range() const {
  auto& s = StoryRef();
  return word::Range(doc_, &s, 0, s.Size());
}

bool HeaderFooter::LinkToPrevious() const {
  if (section_ == 1) return false;
  auto& secs = doc_->Data().sections;
  if (section_ > static_cast<int>(secs.size())) Raise(err::kMemberMissing);
  // A section other than the first is linked exactly when it has no story of its own in this slot.
  return !secs[static_cast<std::size_t>(section_) - 1]->headersFooters[static_cast<std::size_t>(slot_)];
}

void HeaderFooter::SetLinkToPrevious(bool v) {
  if (section_ == 1) return;  // the first section has nothing to link to
  // at() throws for an index past the end, instead of raising kMemberMissing as Sec does.
  auto& own = doc_->Data().sections.at(static_cast<std::size_t>(section_) - 1)->headersFooters[static_cast<std::size_t>(slot_)];
  if (v) {
    doc_->Editor().LetGoOfHeaderFooter(own);
  } else if (!own) {
    // StoryRef runs while own is still empty, so it resolves to the earlier section's story, and
    // that story is what gets copied.
    own = doc_->Editor().CopyStory(StoryRef());
  }
  // Touch and Record run even when the call leaves the link as it was.
  doc_->Editor().Touch();
  doc_->Editor().Record(u"Link to previous");
}

// Index 1 (slot % 3 == 0) and index 2 always exist; index 3 exists only while the document-wide
// odd-and-even setting is on.
bool HeaderFooter::Exists() const { return slot_ % 3 == 0 || doc_->Data().oddAndEvenPagesHeaderFooter || slot_ % 3 == 1; }

word::PageNumbers HeaderFooter::PageNumbers() const { return word::PageNumbers(doc_, section_, slot_); }

HeaderFooter HeadersFooters::Item(int index) const {
  if (index < 1 || index > 3) Raise(err::kMemberMissing);
  Sec(doc_, section_);
  // Headers map indexes 1..3 to slots 0..2 and footers to slots 3..5, so Footers().Item(2) gives
  // slot 4; the call to Sec raises first if the section is gone.
  return HeaderFooter(doc_, section_, (headers_ ? 0 : 3) + index - 1);
}

// --- page numbers: settings of the section ---

int PageNumbers::NumberStyle() const { return Sec(doc_, section_).pageNumbers.numberStyle; }
// Unlike PageSetup, these setters call neither Touch nor Record.
void PageNumbers::SetNumberStyle(int v) { Sec(doc_, section_).pageNumbers.numberStyle = v; }
bool PageNumbers::RestartNumberingAtSection() const { return Sec(doc_, section_).pageNumbers.restartNumberingAtSection; }
void PageNumbers::SetRestartNumberingAtSection(bool v) { Sec(doc_, section_).pageNumbers.restartNumberingAtSection = v; }
int PageNumbers::StartingNumber() const { return Sec(doc_, section_).pageNumbers.startingNumber; }
void PageNumbers::SetStartingNumber(int v) { Sec(doc_, section_).pageNumbers.startingNumber = v; }
bool PageNumbers::IncludeChapterNumber() const { return Sec(doc_, section_).pageNumbers.includeChapterNumber; }
void PageNumbers::SetIncludeChapterNumber(bool v) { Sec(doc_, section_).pageNumbers.includeChapterNumber = v; }
int PageNumbers::ChapterPageSeparator() const { return Sec(doc_, section_).pageNumbers.chapterPageSeparator; }
void PageNumbers::SetChapterPageSeparator(int v) { Sec(doc_, section_).pageNumbers.chapterPageSeparator = v; }
int PageNumbers::HeadingLevelForChapter() const { return Sec(doc_, section_).pageNumbers.headingLevelForChapter; }
void PageNumbers::SetHeadingLevelForChapter(int v) { Sec(doc_, section_).pageNumbers.headingLevelForChapter = v; }
bool PageNumbers::ShowFirstPageNumber() const { return Sec(doc_, section_).pageNumbers.showFirstPageNumber; }
void PageNumbers::SetShowFirstPageNumber(bool v) { Sec(doc_, section_).pageNumbers.showFirstPageNumber = v; }

// --- sections ---

word::Range Section::Range() const {
  auto& ed = doc_->Editor();
  // The bound comes from the editor's section count, and SectionStart and SectionEnd take 0-based
  // indexes into the main story.
  if (index_ < 1 || index_ > ed.SectionCount()) Raise(err::kMemberMissing);
  return word::Range(doc_, &doc_->Data().main, ed.SectionStart(index_ - 1), ed.SectionEnd(index_ - 1));
}

Section Sections::Item(int index) const {
  // The index is relative to first_, so Sections(doc, 3, 5).Item(2) gives section 4; only the
  // bound within 1..Count is checked here.
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return Section(doc_, first_ + index - 1);
}

}  // namespace word
