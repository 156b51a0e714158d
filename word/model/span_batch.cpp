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

}  // namespace

void Editor::ReplaceSpans(std::vector<SpanText> spans) {
  // What an edit would drop if it stood inside an old span.
  DocData& d = Data();
  // Gathered only once an anchor stands inside a span.
  std::optional<std::unordered_set<const Anchor*>> droppable;
  auto isDroppable = [&](const Anchor& a) {
    if (!droppable) {
      droppable.emplace();
      for (const auto& b : d.bookmarks) droppable->insert(b.anchor.get());
      for (const auto& f : d.fields) droppable->insert(f->result.get());
      for (const auto& f : d.footnotes) droppable->insert(f->reference.get());
      for (const auto& t : d.tocs) droppable->insert(t->range.get());
    }
    return droppable->count(&a) > 0;
  };
  // Callers mostly give them in order already.
  auto inOrder = [](const SpanText& a, const SpanText& b) {
    return a.own->story != b.own->story ? std::less<>()(a.own->story, b.own->story) : a.own->Start() < b.own->Start();
  };
  if (!std::is_sorted(spans.begin(), spans.end(), inOrder)) std::stable_sort(spans.begin(), spans.end(), inOrder);
  // Spans left for one by one, with their places in document order.
  std::vector<std::pair<std::size_t, SpanText>> oneByOne;
  for (std::size_t from = 0; from < spans.size();) {
    Story& s = *spans[from].own->story;
    std::size_t to = from;
    while (to < spans.size() && spans[to].own->story == &s) ++to;
    // The spans of s that can go together: apart from the spans next to them,
    // no marks. Empty spans standing at one place (fields with empty results)
    // go as one edit: one by one, each new text goes in front of the texts
    // given before it, so the last span's text comes first, and a span given
    // no text stays in front of them all.
    std::vector<std::vector<SpanText>> batch;  // each edit's spans
    std::vector<std::vector<std::size_t>> places;
    std::vector<Edit> edits;
    int previousEnd = -1;
    bool overwritten = false;
    auto plain = [](const SpanText& span) {
      return span.own->kind == AnchorKind::Atomic && !span.markFormat &&
             std::none_of(span.text.begin(), span.text.end(), Structural);
    };
    for (std::size_t i = from; i < to; ++i) {
      const Anchor& a = *spans[i].own;
      bool fits = a.Start() <= a.End() && a.End() < s.Size() && a.Start() > previousEnd &&
                  std::none_of(spans[i].text.begin(), spans[i].text.end(), Structural);
      previousEnd = std::max(previousEnd, a.End());
      for (int q = a.Start(); fits && q < a.End(); ++q) fits = !Structural(s.CharAt(q));
      if (!fits) {
        oneByOne.emplace_back(i, std::move(spans[i]));
        continue;
      }
      const bool inFront = spans[i].markFormat.has_value();
      if (const Text& text = spans[i].text; !inFront && !text.empty() && a.End() - a.Start() == static_cast<int>(text.size())) {
        // Of the same width: written over the old text where it stands, as
        // ReplaceSpan does; nothing moves in the story.
        const std::uint32_t fmt = InsertionFormat(s, a.Start());
        for (std::size_t k = 0; k < text.size(); ++k) {
          s.SetChar(a.Start() + static_cast<int>(k), text[k]);
          s.SetFmt(a.Start() + static_cast<int>(k), fmt);
        }
        overwritten = true;
        continue;
      }
      edits.push_back({a.Start(), a.End(), static_cast<int>(spans[i].text.size()),
                       EndsParagraphText(s, inFront ? a.Start() : a.End()), inFront});
      places.push_back({i});
      batch.emplace_back();
      const bool collapsed = a.Start() == a.End() && plain(spans[i]);
      batch.back().push_back(std::move(spans[i]));
      while (collapsed && i + 1 < to && spans[i + 1].own->Start() == a.Start() && spans[i + 1].own->End() == a.Start() &&
             plain(spans[i + 1])) {
        ++i;
        edits.back().length += static_cast<int>(spans[i].text.size());
        places.back().push_back(i);
        batch.back().push_back(std::move(spans[i]));
      }
    }
    from = to;
    // A span whose old text holds what would go with it is replaced by itself.
    std::unordered_set<const Anchor*> own;
    for (const auto& group : batch)
      for (const SpanText& span : group) own.insert(span.own);
    std::vector<bool> drops(edits.size(), false);
    if (StoryAnchors* list = anchors_.Of(&s))
      for (std::size_t i = 0; i < edits.size(); ++i) {
        const Edit& e = edits[i];
        list->ForEachStartWithin(e.start, e.end, [&](const Anchor& a) {
          if (a.End() <= e.end && (a.Start() < a.End() || (a.Start() > e.start && a.Start() < e.end)) && !own.count(&a) &&
              isDroppable(a))
            drops[i] = true;
        });
      }
    if (std::find(drops.begin(), drops.end(), true) != drops.end()) {
      std::vector<std::vector<SpanText>> kept;
      std::vector<Edit> keptEdits;
      for (std::size_t i = 0; i < edits.size(); ++i) {
        if (drops[i]) {
          for (std::size_t k = 0; k < batch[i].size(); ++k) {
            own.erase(batch[i][k].own);
            oneByOne.emplace_back(places[i][k], std::move(batch[i][k]));
          }
        } else {
          kept.push_back(std::move(batch[i]));
          keptEdits.push_back(edits[i]);
        }
      }
      batch = std::move(kept);
      edits = std::move(keptEdits);
    }
    auto changed = [&] {
      Touch();
      Record(u"Typing");
      if constexpr (kCheckInvariants) {
        CheckInvariants(s);
        CheckAnchorOrder(s, anchors_.Of(&s), 0, s.Size());  // all of them: the rewrite refiled few
      }
    };
    if (batch.empty()) {
      if (overwritten) changed();
      continue;
    }

    // The text: each old span goes and its new text comes in its place, in
    // the format typed text there would take. From the last, so that each
    // goes where it stood (edits behind it move nothing in front).
    std::vector<int> before(edits.size() + 1, 0);  // the sum of the deltas of the edits in front of each
    for (std::size_t i = 0; i < edits.size(); ++i) before[i + 1] = before[i] + edits[i].Delta();
    for (std::size_t i = edits.size(); i-- > 0;) {
      const Edit& e = edits[i];
      const int at = e.start;
      const std::uint32_t fmt = batch[i].front().markFormat.value_or(InsertionFormat(s, at));
      if (e.end > e.start) s.EraseText(at, at + (e.end - e.start));
      Text text;
      for (auto span = batch[i].rbegin(); span != batch[i].rend(); ++span) text += span->text;
      if (!text.empty()) s.InsertText(at, text, fmt);
    }
    auto shiftOf = [&](int i) { return before[static_cast<std::size_t>(i)]; };
    if (&s == &d.main)
      for (auto& section : d.sections)
        if (section->breakPos >= 0) section->breakPos += shiftOf(LastAtOrBefore(edits, section->breakPos) + 1);

    // Each span's own anchor spans its new text; one given no text among
    // others at its place stands in front of them.
    std::unordered_map<Anchor*, std::pair<int, int>> placeOf;
    for (std::size_t i = 0; i < edits.size(); ++i) {
      int at = edits[i].start + before[i];
      for (auto span = batch[i].rbegin(); span != batch[i].rend(); ++span) {
        if (span->text.empty() && batch[i].size() > 1) {
          placeOf[span->own] = {edits[i].start + before[i], edits[i].start + before[i]};
          continue;
        }
        const int n = static_cast<int>(span->text.size());
        placeOf[span->own] = {at, at + n};
        at += n;
      }
    }
    // Each other anchor: the edits wholly in front of it move it; those
    // inside it move its end; an edit at either of its ends is made on it as
    // it is made.
    const bool moves = std::any_of(edits.begin(), edits.end(), [](const Edit& e) { return e.inFront || e.Delta() != 0; });
    StoryAnchors* list = anchors_.Of(&s);
    if (!list || !moves) {
      for (auto& [a, place] : placeOf) a->Set(place.first, place.second);
    } else list->Rewrite([&](Anchor& a) {
      if (auto place = placeOf.find(&a); place != placeOf.end()) {
        a.Set(place->second.first, place->second.second);
        return;
      }
      const int start = a.Start(), end = a.End();
      const int first = LastAtOrBefore(edits, start), last = LastAtOrBefore(edits, end);
      auto shifted = [&](int i) {
        Edit e = edits[static_cast<std::size_t>(i)];
        e.start += shiftOf(i);
        e.end += shiftOf(i);
        return e;
      };
      const bool atStart = first >= 0 && edits[static_cast<std::size_t>(first)].end >= start;
      const int middle = first + 1;  // the first edit behind the start's place
      a.Set(a.Start() + shiftOf(atStart ? first : first + 1), a.End() + shiftOf(atStart ? first : first + 1));
      if (atStart) Apply(shifted(first), a);
      if (last < middle) return;
      const bool atEnd = edits[static_cast<std::size_t>(last)].end >= end;
      const int through = atEnd ? last : last + 1;
      a.SetEnd(a.End() + shiftOf(through) - shiftOf(middle));
      if (atEnd) Apply(shifted(last), a);
    });
    changed();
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
