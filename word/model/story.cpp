#include <algorithm>

#include "word/model/model_data.h"

namespace word::model {

Text Story::Slice(int a, int b) const {
  a = std::clamp(a, 0, Size());
  b = std::clamp(b, a, Size());
  Text out(static_cast<std::size_t>(b - a), u'\0');
  text_.CopyOut(static_cast<std::size_t>(a), static_cast<std::size_t>(b), out.data());
  return out;
}

TextView Story::View() const {
  auto all = text_.Contiguous();
  return TextView(all.data(), all.size());
}

int Story::ParaEnd(int i) const {
  const auto k = static_cast<std::size_t>(i);
  const Slot& s = paras_[k];
  return k < paras_.Gap() ? s.end : s.end + Size();
}

int Story::ParaIndexAt(int pos) const {
  // Ends rise through the records on both sides of the gap: search the side
  // that holds pos.
  const int count = ParaCount();
  int lo = 0, hi = count;
  const int gap = static_cast<int>(paras_.Gap());
  if (gap > 0 && pos < ParaEnd(gap - 1)) {
    hi = gap - 1;
  } else {
    lo = gap;
  }
  while (lo < hi) {  // the first paragraph whose end lies past pos
    const int mid = lo + (hi - lo) / 2;
    if (ParaEnd(mid) <= pos) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return std::min(lo, count - 1);
}

void Story::MoveParaGap(int k) {
  const int size = Size();
  paras_.MoveGap(static_cast<std::size_t>(k), [size](Slot& s, bool toFront) { s.end += toFront ? size : -size; });
}

void Story::Append(TextView text, std::uint32_t fmt) {
  // Records behind the gap count from the end: bring them all to the front.
  MoveParaGap(ParaCount());
  text_.Insert(text_.size(), text.data(), text.size());
  fmt_.Insert(fmt_.size(), text.size(), fmt);
}

void Story::Reserve(std::size_t chars, std::size_t paras) {
  // A quarter more for the edits to come, so that neither typing nor a paste
  // soon after opening has to move the whole story to larger buffers. Room
  // not yet written costs no memory.
  MoveParaGap(ParaCount());
  text_.Reserve(chars + chars / 4);
  fmt_.Reserve(chars + chars / 4);
  paras_.Reserve(paras + paras / 4);
}

void Story::InsertText(int p, TextView text, std::uint32_t fmt) {
  // Paragraphs from the one holding p on lie behind the gap and move with the text's end.
  if (ParaCount() > 0) MoveParaGap(p >= Size() ? ParaCount() : ParaIndexAt(p));
  text_.Insert(static_cast<std::size_t>(p), text.data(), text.size());
  fmt_.Insert(static_cast<std::size_t>(p), text.size(), fmt);
}

void Story::EraseText(int a, int b) {
  if (ParaCount() > 0) MoveParaGap(a >= Size() ? ParaCount() : ParaIndexAt(a));
  text_.Erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
  fmt_.Erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

void Story::InsertPara(int k, const ParaData& p, int end) {
  MoveParaGap(k);
  paras_.Insert(static_cast<std::size_t>(k), 1, Slot{p, end});
  MarkChanged(k, k + 1, 1);
}

void Story::EraseParas(int k, int count) {
  MoveParaGap(k);
  paras_.Erase(static_cast<std::size_t>(k), static_cast<std::size_t>(count));
  MarkChanged(k, k, -count);
}

void Story::MarkSpan(int from, int to, int added) {
  // Edits at more places than this merge into the spans nearest each other.
  constexpr std::size_t kMaxSpans = 8;
  auto& spans = changes_.c.spans;
  const int oldTo = to - added;  // where the edit's span ended before it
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
  if (spans.size() <= kMaxSpans) return;
  std::size_t closest = 0;
  for (std::size_t i = 1; i + 1 < spans.size(); ++i)
    if (spans[i + 1].from - spans[i].to < spans[closest + 1].from - spans[closest].to) closest = i;
  spans[closest] = ParaSpan{spans[closest].from, spans[closest + 1].to, spans[closest].shift + spans[closest + 1].shift};
  spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
  changes_.last = closest;
}

}  // namespace word::model
