#pragma once
// The one place where a document's text changes. Every edit goes through
// Insert / Delete / InsertSectionBreak, which keep paragraphs, sections, live
// anchors (ranges, the selection, bookmarks, fields, footnote references) and
// the undo list in step.
//
// Costs (P = paragraphs, A = live anchors of the story edited, a = those
// between the edit and the story's previous edit, at its place or inside the
// span it deletes; C = a chunk of the story's storage, 16 KB):
//  - insert or delete at p: O(C + log P) in the story (see Story), whatever
//    the place; O(a + log A) to move anchors (see AnchorRegistry);
//  - finding the paragraph at a position: O(log P);
//  - list numbers: after an edit, the paragraphs from the first one changed
//    until the counters agree with those before the edit (at most O(P)), then
//    O(log P) per query.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "word/model/anchor_registry.h"
#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// The undo list keeps the latest edits only, so that a long session does not
// grow it without bound.
inline constexpr std::size_t kMaxUndoEntries = 1000;

class Editor {
 public:
  explicit Editor(Document& doc);
  DocData& Data();
  Document& Doc() { return doc_; }

  // --- anchors ---
  std::shared_ptr<Anchor> NewAnchor(Story* story, int start, int end, AnchorKind kind = AnchorKind::Normal);
  void Register(const std::shared_ptr<Anchor>& a) { anchors_.Add(a); }
  // Puts a live anchor into another story.
  void MoveAnchor(const std::shared_ptr<Anchor>& a, Story* story) { anchors_.Move(a, story); }

  // A story is going away: ranges still in it fall back to the start of the
  // main story (marked dead), so that later use cannot reach freed text.
  // Its fields, bookmarks and shapes (with their text) go with it, and its
  // frames and tables unless another story still uses them; the registry and
  // the caches forget it.
  void ForgetStory(const Story* story);
  // A section lets go of its header or footer in a slot: the story is
  // forgotten unless another section still holds it.
  void LetGoOfHeaderFooter(std::shared_ptr<Story>& slot);
  // A copy of a header or footer story that owns its frames, tables and
  // fields, so that editing one never reaches into the other.
  std::unique_ptr<Story> CopyStory(const Story& s);

  // --- paragraphs ---
  static int ParaIndexAt(const Story& s, int pos) { return s.ParaIndexAt(pos); }  // the last for pos >= size
  static int ParaStart(const Story& s, int index) { return s.ParaStart(index); }
  // Paragraph indexes touched by [start, end): a span ending right after a
  // mark does not reach the next paragraph; a collapsed span touches one.
  static std::pair<int, int> ParaSpan(const Story& s, int start, int end);

  // --- edits ---
  // Inserts text at p (clamped in front of the story's final mark; behind a
  // row's end mark or a footnote's reference mark p stands in). 13 ends a
  // paragraph (the new one copies the paragraph it splits), 11 and 12 are
  // inline. Every character gets font fmt.
  // Returns where the text went.
  // inFront: the text goes in front of everything at p (positions equal to p
  // move too), as a new paragraph put in front of an existing one does.
  // A field with an empty result at p stays in front of the text when p is
  // the end of a paragraph's text or the field is one of `behind` (the
  // insertion point stands behind it); otherwise the text goes in front of it.
  int Insert(Story& s, int p, TextView text, std::uint32_t fmt, bool inFront = false,
             std::span<const Anchor* const> behind = {});
  // Whether p is a paragraph's mark with text in front of it: what stands at
  // p belongs to that text, and text typed there goes behind it.
  static bool EndsParagraphText(const Story& s, int p);
  // The format of a paragraph mark put in at p, which ends the paragraph in
  // front: at the end of a paragraph's text, or behind a footnote's reference,
  // that paragraph's own mark's format, so that the paragraph keeps its mark
  // and a reference's raised format never becomes a mark's (Enter there later
  // would carry it on to the new line); elsewhere the insertion format.
  std::uint32_t MarkFormat(const Story& s, int p);
  // Formatting for the next typed text at p (set on a collapsed span; kept until the next edit).
  void SetPendingFormat(const Story& s, int p, std::uint32_t fmt);
  // The cursor moves: typing in a formula (model/formulas.h) has ended.
  void LeaveFormula();
  // Widens [start, end) to the whole of every footnote reference mark it
  // touches: a mark stands as one character.
  void WholeReferences(const Story& s, int& start, int& end);
  // Deletes [start, end) (never the final paragraph mark), with the whole of
  // each footnote reference mark it touches. Table rows wholly inside go; of
  // the other rows only the text of the cells goes, their cells stay.
  void Delete(Story& s, int start, int end);
  // Replaces the text of `own` (a field result, a table of contents) so that
  // `own` itself survives and spans the new text afterwards.
  void ReplaceSpan(Anchor& own, TextView text);
  // ReplaceSpan for many anchors at once (an update of all the fields),
  // giving what replacing them one after another gives, in one pass over the
  // anchors of each story edited: O(A log E + n) for E spans instead of
  // O(E · A). A text of the same width as its span (not a mark) is written
  // over the old one where it stands, moving neither anchors nor anything in
  // the story's storage. Spans that cannot go in one pass (one that touches the one
  // before it, or whose old or new text holds a paragraph, section or cell
  // mark, or that holds a bookmark, field, footnote or table of contents)
  // are replaced one by one afterwards.
  // How an insert of n units at p, or a delete of [start, end), moves one anchor.
  // endsText: p ends its paragraph's text; behind: empty fields at p that the
  // insertion point stands behind.
  static void ShiftOnInsert(Anchor& a, int p, int n, bool inFront, bool endsText = false,
                            std::span<const Anchor* const> behind = {});
  static std::pair<int, int> EndsAfterInsert(const Anchor& a, int p, int n, bool inFront, bool endsText,
                                             std::span<const Anchor* const> behind);
  static void ShiftOnDelete(Anchor& a, int start, int end);
  struct SpanText {
    SpanText(Anchor* own_, Text text_, std::optional<std::uint32_t> markFormat_ = std::nullopt)
        : own(own_), text(std::move(text_)), markFormat(markFormat_) {}
    Anchor* own;
    Text text;
    // Set for a mark replaced in place (a footnote's reference): the new text
    // goes in front of the old one in this format, as ReplaceInFront puts it.
    std::optional<std::uint32_t> markFormat;
  };
  void ReplaceSpans(std::vector<SpanText> spans);
  // Where text for p goes: behind a row's end mark or a footnote's reference
  // mark p stands in; at the end of the merge's first cell where p stands in
  // a cell that a merge down takes in, which no reader shows.
  int OutsideMarks(const Story& s, int p);
  // Puts text in place of [start, end) of s in format fmt, in front of the
  // old text, so that what stands at either end of it stays on its side;
  // own, when given, spans the new text afterwards.
  void ReplaceInFront(Story& s, int start, int end, TextView text, std::uint32_t fmt, Anchor* own = nullptr);
  // Puts text over [start, start + text.size()) in font fmt, character for
  // character, when neither holds a paragraph, cell or section mark: nothing
  // moves, so every anchor keeps its place (a number changing to one of the
  // same width). Returns false, changing nothing, otherwise.
  bool Overwrite(Story& s, int start, TextView text, std::uint32_t fmt);
  // A section break at p in the main story (behind a footnote's reference
  // mark, in front of the table p stands in); splits the section holding p.
  // breakType 2 next page, 3 continuous, 4 even, 5 odd page.
  void InsertSectionBreak(int p, int breakType);
  // Which formatting typed text at p takes: its neighbour's, but never the
  // kept object a neighbour stands for, nor a formula p stands at the edge of
  // (model/formulas.h) unless typing in it left the insertion point there.
  std::uint32_t InsertionFormat(const Story& s, int p);
  // The format without the kept object it names (the same id when none).
  std::uint32_t WithoutObject(std::uint32_t fmt);
  // The format without the kept wrappers around it (the same id when none):
  // a paragraph's or cell's mark stands in none in a file.
  std::uint32_t WithoutWrapper(std::uint32_t fmt);
  // The format without the kept XML `kept` names.
  std::uint32_t WithoutKept(std::uint32_t fmt, std::shared_ptr<const KeptXml> FontProps::*kept);
  // The format without the formula around it where p stands at that
  // formula's edge and no typing in it left the insertion point there.
  std::uint32_t BesideFormulaAtItsEdge(const Story& s, int p, std::uint32_t fmt);
  // The format beside the formula it is in (the same id when none).
  std::uint32_t BesideFormula(std::uint32_t fmt);

  // --- formats ---
  std::uint32_t Intern(const FontProps& f) { return InternFont(Data(), f); }
  const FontProps& FontAt(std::uint32_t id) const;
  FontProps StyleFont(const StyleData* st) const;   // resolved through the base chain, over the defaults
  ParaProps StylePara(const StyleData* st) const;
  FontProps EffectiveFont(const Story& s, int pos) const;
  ParaProps EffectivePara(const ParaData& p) const;
  std::uint32_t InternPara(const ParaProps& p) { return InternParaFormat(Data(), p); }
  StyleData* NormalStyle();

  // --- sections (main story) ---
  int SectionCount() const;
  int SectionIndexAt(int pos) const;                // 0-based
  int SectionStart(int index) const;
  int SectionEnd(int index) const;                  // one past its break (story end for the last)

  // --- bookkeeping ---
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }
  // Adds an entry to the undo list; past kMaxUndoEntries the oldest goes.
  void Record(const char16_t* what);
  std::deque<Text>& UndoList() { return undo_; }
  const std::deque<Text>& UndoList() const { return undo_; }
  // Every story of the document (main, headers and footers, footnotes, text
  // boxes), each once however many sections show it.
  std::vector<Story*> AllStories();
  // Space for derived data of story s (its list numbers) that the owner
  // rebuilds when Version changes; it goes with the story (ForgetStory).
  std::shared_ptr<void>& CacheOf(const Story* s) { return caches_[s]; }
  // Whether the anchors or the caches still keep anything for s (for checks).
  bool KeepsStateOf(const Story* s) const { return anchors_.Holds(s) || caches_.count(s) != 0; }

 private:
  // The undo entry just added is kept: the oldest goes past the limit.
  void Recorded();
  std::uint32_t NeighbourFormat(const Story& s, int p) const;
  // The characters of [from, to) that stand for drawings anchored to their
  // paragraph, added to `kept` unless the paragraph goes whole.
  void KeepAnchoredObjects(const Story& s, int from, int to, bool wholeParagraph, std::vector<int>& kept) const;
  // Delete without widening to whole reference marks (a result written over).
  void DeleteKeepingCells(Story& s, int start, int end);
  // Each footnote reference mark of s that overlaps [start, end).
  template <class Visit>
  void ForEachReferenceOver(const Story& s, int start, int end, Visit visit);
  // The reference mark of s that holds [start, end] strictly inside, if any.
  const Anchor* ReferenceAround(const Story& s, int start, int end);
  // Deletes [start, end) whatever it holds.
  void DeleteSpan(Story& s, int start, int end);
  void ShiftAnchorsInsert(Story& s, int p, int n, bool inFront = false, bool endsText = false,
                          std::span<const Anchor* const> behind = {});
  void ShiftAnchorsDelete(Story& s, int start, int end);
  void DropContentInside(Story& s, int start, int end, const std::vector<int>& kept = {});
  // Frames and tables that paragraphs [from, to) of s hold and no other
  // paragraph of the document holds go with those paragraphs.
  void DropFramesAndTablesOf(const Story& s, int from, int to);
  Document& doc_;
  std::unordered_map<const Story*, std::shared_ptr<void>> caches_;
  AnchorRegistry anchors_;
  std::uint64_t version_ = 1;
  std::deque<Text> undo_;
  const Story* pendingStory_ = nullptr;
  int pendingPos_ = -1;
  std::uint32_t pendingFmt_ = 0;
  std::uint64_t pendingVersion_ = 0;
};

// Defaults at the root of every style chain: every field filled.
const FontProps& DefaultFont();
const ParaProps& DefaultPara();

}  // namespace word::model
