/*
 * Holds a story's characters in text_, one format id per character in fmt_, and paragraph records
 * in paras_ whose ends are stored relative to a base that paras_ reports. Text edits change text_
 * and fmt_ together, then pass the length change to paras_.Rebase from the paragraph holding the
 * edit point. Paragraph inserts and erases are recorded through MarkChanged, and MarkSpan keeps a
 * sorted, bounded list of changed paragraph spans.
 */
#include <algorithm>

#include "word/model/model_data.h"

namespace word::model {

Text Story::Slice(int a, int b) const {
  // Clamping puts a into [0, Size()] and b into [a, Size()], so on a 10-character story Slice(-3,
  // 2) gives [0, 2) and Slice(7, 4) gives an empty text.
  a = std::clamp(a, 0, Size());
  b = std::clamp(b, a, Size());
  Text out(static_cast<std::size_t>(b - a), u'\0');
  text_.CopyOut(static_cast<std::size_t>(a), static_cast<std::size_t>(b), out.data());
  return out;
}

std::vector<std::uint32_t> Story::FmtSlice(int a, int b) const {
  a = std::clamp(a, 0, Size());
  b = std::clamp(b, a, Size());
  std::vector<std::uint32_t> out(static_cast<std::size_t>(b - a));
  fmt_.CopyOut(static_cast<std::size_t>(a), static_cast<std::size_t>(b), out.data());
  return out;
}

int Story::ParaEnd(int i) const {
  std::ptrdiff_t base = 0;
  const Slot& s = paras_.At(static_cast<std::size_t>(i), base);
  // A stored end is relative; the real end adds the base paras_ returns for that slot.
  return s.end + static_cast<int>(base);
}

int Story::ParaIndexAt(int pos) const {
  // Finds the first paragraph whose end exceeds pos: with ends 5 and 10, pos 5 gives 1 and pos 12
  // gives 2, clamped to the last paragraph, 1. With no paragraphs the result is -1, so callers
  // check ParaCount().
  const std::size_t k =
      paras_.UpperBound(pos, [](const Slot& s, std::ptrdiff_t base) { return s.end + base; });
  return std::min(static_cast<int>(k), ParaCount() - 1);
}

void Story::ShiftEnds(int p, int delta) {
  // An edit at or past the end of the text moves no ends.
  if (p < Size() && ParaCount() > 0) paras_.Rebase(static_cast<std::size_t>(ParaIndexAt(p)), delta);
}

void Story::Append(TextView text, std::uint32_t fmt) {
  text_.Insert(text_.size(), text.data(), text.size());
  fmt_.Insert(fmt_.size(), text.size(), fmt);
}

void Story::Reserve(std::size_t chars, std::size_t paras) {
  text_.Reserve(chars);
  fmt_.Reserve(chars);
  paras_.Reserve(paras);
}

void Story::InsertText(int p, TextView text, std::uint32_t fmt) {
  // The text and its formats go in before the paragraphs' ends move: memory
  // running out on the way leaves the story as it was.
  const bool moveEnds = p < Size() && ParaCount() > 0;
  // The paragraph is found before the insert, against the old ends.
  const std::size_t from = moveEnds ? static_cast<std::size_t>(ParaIndexAt(p)) : 0;
  text_.Insert(static_cast<std::size_t>(p), text.data(), text.size());
  try {
    fmt_.Insert(static_cast<std::size_t>(p), text.size(), fmt);
  } catch (...) {
    text_.Erase(static_cast<std::size_t>(p), text.size());
    throw;
  }
  if (moveEnds) paras_.Rebase(from, static_cast<int>(text.size()));
}

void Story::EraseText(int a, int b) {
  // Ends shift first, while ParaIndexAt and Size() still see the story before the erase; a - b is
  // the negative removed length.
  ShiftEnds(a, a - b);
  text_.Erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
  fmt_.Erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

void Story::InsertPara(int k, const ParaData& p, int end) {
  const auto at = static_cast<std::size_t>(k);
  MakeChangeRoom();
  paras_.Insert(at, 1, Slot{p, 0});
  // The slot goes in with end 0, then its end is stored relative to the base at its index so that
  // ParaEnd(k) returns end.
  paras_[at].end = end - static_cast<int>(paras_.BaseAt(at));
  MarkChanged(k, k + 1, 1);
}

void Story::EraseParas(int k, int count) {
  MakeChangeRoom();
  paras_.Erase(static_cast<std::size_t>(k), static_cast<std::size_t>(count));
  MarkChanged(k, k, -count);
}

void Story::MarkSpan(int from, int to, int added) {
  MakeChangeRoom();
  auto& spans = changes_.c.spans;
  const int oldTo = to - added;  // where the edit's span ended before it
  // Trace: with spans {2,4,0}, MarkSpan(3,5,1) gives oldTo 4, the span meets it, and the merged
  // span is {2,5,1}.
  ParaSpan merged{from, to, added};
  std::size_t first = 0;
  while (first < spans.size() && spans[first].to < from) ++first;
  std::size_t last = first;
  // Spans that meet the edit's become one with it.
  for (; last < spans.size() && spans[last].from <= oldTo; ++last) {
    merged.from = std::min(merged.from, spans[last].from);
    merged.to = std::max(merged.to, spans[last].to + added);
    merged.shift += spans[last].shift;
  }
  // Those behind it move with the records added.
  for (std::size_t i = last; i < spans.size(); ++i) {
    spans[i].from += added;
    spans[i].to += added;
  }
  spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.begin() + static_cast<std::ptrdiff_t>(last));
  spans.insert(spans.begin() + static_cast<std::ptrdiff_t>(first), merged);
  changes_.last = first;
  // Past kMaxSpans, the two neighbouring spans with the smallest gap between them become one,
  // their shifts added.
  if (spans.size() <= kMaxSpans) return;
  std::size_t closest = 0;
  for (std::size_t i = 1; i + 1 < spans.size(); ++i)
    if (spans[i + 1].from - spans[i].to < spans[closest + 1].from - spans[closest].to) closest = i;
  spans[closest] = ParaSpan{spans[closest].from, spans[closest + 1].to, spans[closest].shift + spans[closest + 1].shift};
  spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
  changes_.last = closest;
}

}  // namespace word::model
