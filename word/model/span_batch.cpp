// Replacing many spans in one pass per story (word/model/editor.h).
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "word/model/editor.h"
#include "word/model/invariants.h"

namespace word::model {

namespace {

bool Structural(char16_t c) { return c == kParagraphMark || c == kBreakChar || c == kCellMark; }

struct Edit {
  int start, end, length;  // the old span [start, end) and the new text's length
  bool endsText;           // the place of the insertion ends its paragraph's text
  bool inFront;            // the new text goes in front of the old (a mark replaced in place)
  int Delta() const { return length - (end - start); }
};

// One span's replacement as ReplaceSpan makes it, on an anchor that is not the
// span's own and not dropped: the new text goes in at the old end, then the
// old text goes (texts of the same width never come here: they are written
// over the old ones, moving nothing). A mark replaced in place goes in front
// of the old text, as ReplaceInFront puts it.
void Apply(const Edit& e, Anchor& a) {
  if (e.inFront) {
    if (e.length > 0) Editor::ShiftOnInsert(a, e.start, e.length, false, e.endsText);
    if (e.end > e.start) Editor::ShiftOnDelete(a, e.start + e.length, e.end + e.length);
    return;
  }
  if (e.Delta() == 0) return;
  // Empty fields where an empty span stood stay in front of its new text, as
  // ReplaceSpan keeps them.
  if (e.length > 0) Editor::ShiftOnInsert(a, e.end, e.length, false, e.endsText || e.start == e.end);
  if (e.end > e.start) Editor::ShiftOnDelete(a, e.start, e.end);
}

// The last edit whose old span starts at or before q, or -1.
int LastAtOrBefore(const std::vector<Edit>& edits, int q) {
  return static_cast<int>(std::upper_bound(edits.begin(), edits.end(), q,
                                           [](int v, const Edit& e) { return v < e.start; }) -
                          edits.begin()) -
         1;
}

using SpanText = Editor::SpanText;
// A span left for one by one, with its place in the caller's list.
using Placed = std::pair<std::size_t, SpanText>;

// One story's spans that go in one pass: its edits in order, each with its
// spans (several for empty spans at one place) and their places in the
// caller's list.
struct StoryBatch {
  std::vector<Edit> edits;
  std::vector<std::vector<SpanText>> spans;
  std::vector<std::vector<std::size_t>> places;
  bool overwritten = false;  // some span was written over where it stood
};

// What an edit would drop if it stood inside an old span; gathered only once
// an anchor stands inside a span.
class Droppable {
 public:
  explicit Droppable(const DocData& d) : d_(d) {}
  bool operator()(const Anchor& a) {
    if (!set_) {
      set_.emplace();
      for (const auto& b : d_.bookmarks) set_->insert(b.anchor.get());
      for (const auto& f : d_.fields) set_->insert(f->result.get());
      for (const auto& f : d_.footnotes) set_->insert(f->reference.get());
      for (const auto& t : d_.tocs) set_->insert(t->range.get());
    }
    return set_->count(&a) > 0;
  }

 private:
  const DocData& d_;
  std::optional<std::unordered_set<const Anchor*>> set_;
};

// A span that empty spans at its place may join: plain text in no mark.
bool Plain(const SpanText& span) {
  return span.own->kind == AnchorKind::Atomic && !span.markFormat &&
         std::none_of(span.text.begin(), span.text.end(), Structural);
}

// Whether span can go in one pass with the others: it stands behind the
// spans in front of it, and neither its old text nor its new one holds a
// paragraph, break or cell mark.
bool FitsBatch(const Story& s, const SpanText& span, int previousEnd) {
  const Anchor& a = *span.own;
  bool fits = a.Start() <= a.End() && a.End() < s.Size() && a.Start() > previousEnd &&
              std::none_of(span.text.begin(), span.text.end(), Structural);
  for (int q = a.Start(); fits && q < a.End(); ++q) fits = !Structural(s.CharAt(q));
  return fits;
}

// The spans [from, to) of story s that can go together: apart from the spans
// next to them, no marks. A text of the old one's width is written over it
// at once, moving nothing. Empty spans standing at one place (fields with
// empty results) go as one edit: one by one, each new text goes in front of
// the texts given before it, so the last span's text comes first, and a span
// given no text stays in front of them all. The rest go to oneByOne.
StoryBatch GroupSpans(Editor& ed, Story& s, std::vector<SpanText>& spans, std::size_t from, std::size_t to,
                      std::vector<Placed>& oneByOne) {
  StoryBatch b;
  int previousEnd = -1;
  for (std::size_t i = from; i < to; ++i) {
    const Anchor& a = *spans[i].own;
    const bool fits = FitsBatch(s, spans[i], previousEnd);
    previousEnd = std::max(previousEnd, a.End());
    if (!fits) {
      oneByOne.emplace_back(i, std::move(spans[i]));
      continue;
    }
    const bool inFront = spans[i].markFormat.has_value();
    if (const Text& text = spans[i].text; !inFront && !text.empty() && a.End() - a.Start() == static_cast<int>(text.size())) {
      // Of the same width: written over the old text where it stands, as
      // ReplaceSpan does; nothing moves in the story.
      const std::uint32_t fmt = ed.InsertionFormat(s, a.Start());
      for (std::size_t k = 0; k < text.size(); ++k) {
        s.SetChar(a.Start() + static_cast<int>(k), text[k]);
        s.SetFmt(a.Start() + static_cast<int>(k), fmt);
      }
      b.overwritten = true;
      continue;
    }
    b.edits.push_back({a.Start(), a.End(), static_cast<int>(spans[i].text.size()),
                       Editor::EndsParagraphText(s, inFront ? a.Start() : a.End()), inFront});
    b.places.push_back({i});
    b.spans.emplace_back();
    const bool collapsed = a.Start() == a.End() && Plain(spans[i]);
    b.spans.back().push_back(std::move(spans[i]));
    while (collapsed && i + 1 < to && spans[i + 1].own->Start() == a.Start() && spans[i + 1].own->End() == a.Start() &&
           Plain(spans[i + 1])) {
      ++i;
      b.edits.back().length += static_cast<int>(spans[i].text.size());
      b.places.back().push_back(i);
      b.spans.back().push_back(std::move(spans[i]));
    }
  }
  return b;
}

// An edit whose old text holds what would go with it (a bookmark, a field's
// result, a footnote's reference, a contents) other than the spans' own
// anchors is left to oneByOne, which replaces it as ReplaceSpan would.
void LeaveEditsOverMarks(StoryBatch& b, StoryAnchors* list, Droppable& droppable, std::vector<Placed>& oneByOne) {
  if (!list) return;
  std::unordered_set<const Anchor*> own;
  for (const auto& group : b.spans)
    for (const SpanText& span : group) own.insert(span.own);
  std::vector<bool> drops(b.edits.size(), false);
  for (std::size_t i = 0; i < b.edits.size(); ++i) {
    const Edit& e = b.edits[i];
    list->ForEachStartWithin(e.start, e.end, [&](const Anchor& a) {
      if (a.End() <= e.end && (a.Start() < a.End() || (a.Start() > e.start && a.Start() < e.end)) && !own.count(&a) &&
          droppable(a))
        drops[i] = true;
    });
  }
  if (std::find(drops.begin(), drops.end(), true) == drops.end()) return;
  StoryBatch kept;
  kept.overwritten = b.overwritten;
  for (std::size_t i = 0; i < b.edits.size(); ++i) {
    if (drops[i]) {
      for (std::size_t k = 0; k < b.spans[i].size(); ++k) oneByOne.emplace_back(b.places[i][k], std::move(b.spans[i][k]));
    } else {
      kept.edits.push_back(b.edits[i]);
      kept.spans.push_back(std::move(b.spans[i]));
      kept.places.push_back(std::move(b.places[i]));
    }
  }
  b = std::move(kept);
}

// The text: each old span goes and its new text comes in its place, in the
// format typed text there would take. From the last, so that each goes where
// it stood (edits behind it move nothing in front); the main story's section
// breaks follow. Returns the sum of the deltas of the edits in front of each
// edit (and of all at the end).
std::vector<int> WriteTexts(Editor& ed, Story& s, const StoryBatch& b, DocData& d) {
  const std::vector<Edit>& edits = b.edits;
  std::vector<int> before(edits.size() + 1, 0);
  for (std::size_t i = 0; i < edits.size(); ++i) before[i + 1] = before[i] + edits[i].Delta();
  for (std::size_t i = edits.size(); i-- > 0;) {
    const Edit& e = edits[i];
    const int at = e.start;
    const std::uint32_t fmt = b.spans[i].front().markFormat.value_or(ed.InsertionFormat(s, at));
    if (e.end > e.start) s.EraseText(at, at + (e.end - e.start));
    Text text;
    for (auto span = b.spans[i].rbegin(); span != b.spans[i].rend(); ++span) text += span->text;
    if (!text.empty()) s.InsertText(at, text, fmt);
  }
  if (&s == &d.main)
    for (auto& section : d.sections)
      if (section->breakPos >= 0)
        section->breakPos += before[static_cast<std::size_t>(LastAtOrBefore(edits, section->breakPos) + 1)];
  return before;
}

// Where each span's own anchor stands after the edits: spanning its new text;
// one given no text among others at its place stands in front of them.
std::unordered_map<Anchor*, std::pair<int, int>> OwnPlaces(const StoryBatch& b, const std::vector<int>& before) {
  std::unordered_map<Anchor*, std::pair<int, int>> placeOf;
  for (std::size_t i = 0; i < b.edits.size(); ++i) {
    const int start = b.edits[i].start + before[i];
    int at = start;
    for (auto span = b.spans[i].rbegin(); span != b.spans[i].rend(); ++span) {
      if (span->text.empty() && b.spans[i].size() > 1) {
        placeOf[span->own] = {start, start};
        continue;
      }
      const int n = static_cast<int>(span->text.size());
      placeOf[span->own] = {at, at + n};
      at += n;
    }
  }
  return placeOf;
}

// Moves an anchor other than the spans' own: the edits wholly in front of it
// move it; those inside it move its end; an edit at either of its ends is made
// on it as it is made.
void MoveOtherAnchor(Anchor& a, const std::vector<Edit>& edits, const std::vector<int>& before) {
  auto shiftOf = [&](int i) { return before[static_cast<std::size_t>(i)]; };
  auto shifted = [&](int i) {
    Edit e = edits[static_cast<std::size_t>(i)];
    e.start += shiftOf(i);
    e.end += shiftOf(i);
    return e;
  };
  const int start = a.Start(), end = a.End();
  const int first = LastAtOrBefore(edits, start), last = LastAtOrBefore(edits, end);
  const bool atStart = first >= 0 && edits[static_cast<std::size_t>(first)].end >= start;
  const int middle = first + 1;  // the first edit behind the start's place
  a.Set(a.Start() + shiftOf(atStart ? first : first + 1), a.End() + shiftOf(atStart ? first : first + 1));
  if (atStart) Apply(shifted(first), a);
  if (last < middle) return;
  const bool atEnd = edits[static_cast<std::size_t>(last)].end >= end;
  const int through = atEnd ? last : last + 1;
  a.SetEnd(a.End() + shiftOf(through) - shiftOf(middle));
  if (atEnd) Apply(shifted(last), a);
}

// The anchors: the spans' own take their places, the others move with the
// edits (left alone when no edit moves text).
void MoveAnchors(const StoryBatch& b, const std::vector<int>& before, StoryAnchors* list) {
  const auto placeOf = OwnPlaces(b, before);
  const bool moves = std::any_of(b.edits.begin(), b.edits.end(), [](const Edit& e) { return e.inFront || e.Delta() != 0; });
  if (!list || !moves) {
    for (const auto& [a, place] : placeOf) a->Set(place.first, place.second);
    return;
  }
  list->Rewrite([&](Anchor& a) {
    if (auto place = placeOf.find(&a); place != placeOf.end())
      a.Set(place->second.first, place->second.second);
    else
      MoveOtherAnchor(a, b.edits, before);
  });
}

}  // namespace

void Editor::ReplaceSpans(std::vector<SpanText> spans) {
  DocData& d = Data();
  Droppable droppable(d);
  // Callers mostly give them in order already.
  auto inOrder = [](const SpanText& a, const SpanText& b) {
    return a.own->story != b.own->story ? std::less<>()(a.own->story, b.own->story) : a.own->Start() < b.own->Start();
  };
  if (!std::is_sorted(spans.begin(), spans.end(), inOrder)) std::stable_sort(spans.begin(), spans.end(), inOrder);
  // Spans left for one by one, with their places in document order.
  std::vector<Placed> oneByOne;
  for (std::size_t from = 0; from < spans.size();) {
    Story& s = *spans[from].own->story;
    std::size_t to = from;
    while (to < spans.size() && spans[to].own->story == &s) ++to;
    StoryBatch batch = GroupSpans(*this, s, spans, from, to, oneByOne);
    from = to;
    LeaveEditsOverMarks(batch, anchors_.Of(&s), droppable, oneByOne);
    if (batch.edits.empty() && !batch.overwritten) continue;
    if (!batch.edits.empty()) MoveAnchors(batch, WriteTexts(*this, s, batch, d), anchors_.Of(&s));
    Touch();
    Record(u"Typing");
    if constexpr (kCheckInvariants) {
      CheckInvariants(s);
      CheckAnchorOrder(s, anchors_.Of(&s), 0, s.Size());  // all of them: the rewrite refiled few
    }
  }
  std::stable_sort(oneByOne.begin(), oneByOne.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A span an earlier replacement took along (a field inside another's old
  // result) is gone with it.
  for (auto& [place, span] : oneByOne) {
    if (span.own->dead) continue;
    if (span.markFormat)
      ReplaceInFront(*span.own->story, span.own->Start(), span.own->End(), span.text, *span.markFormat, span.own);
    else
      ReplaceSpan(*span.own, span.text);
  }
}

void Editor::ReplaceInFront(Story& s, int start, int end, TextView text, std::uint32_t fmt, Anchor* own) {
  const int n = static_cast<int>(text.size());
  Insert(s, start, text, fmt);
  // Not deleted with the old text, nor widened to it: own ends where the old text begins.
  if (own) own->Set(start, start + n);
  if (end > start) Delete(s, start + n, end + n);
}

}  // namespace word::model
