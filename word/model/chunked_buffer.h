#pragma once
// A sequence kept in chunks of bounded size: an insertion or deletion moves
// only items of the chunk it falls in (a chunk split or two small ones joined
// move at most a chunk's worth), so an edit costs the same at any place of a
// short or a long story, the first edit after building it included.
//
// Each chunk knows the index of its first item and a number of the owner's
// (its base: Story keeps each paragraph's end relative to it). Chunks in front
// of the place of the last edit keep both as they are; those behind it keep
// them relative to the size and to a running shift, so that an edit changes
// none of the chunks behind it. Moving that place crosses chunks, not items.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace word::model {

template <class T>
class ChunkedBuffer {
  static_assert(std::is_trivially_copyable_v<T>);
  // Items that take a base: moved to a chunk of another base, they are told
  // the difference.
  static constexpr bool kBased = requires(T& t) { t.Rebase(std::ptrdiff_t{}); };

 public:
  // Items a chunk holds at most (16 KB of them).
  static constexpr std::size_t kChunk = std::max<std::size_t>(64, (16 * 1024) / sizeof(T));

  ChunkedBuffer() = default;
  ChunkedBuffer(const ChunkedBuffer& o) { *this = o; }
  ChunkedBuffer(ChunkedBuffer&& o) noexcept = default;
  ChunkedBuffer& operator=(ChunkedBuffer&& o) noexcept = default;
  ChunkedBuffer& operator=(const ChunkedBuffer& o) {
    if (this == &o) return *this;
    chunks_.clear();
    chunks_.reserve(o.chunks_.size());
    for (const Chunk& c : o.chunks_) {
      Chunk copy{std::make_unique_for_overwrite<T[]>(c.cap), c.n, c.cap, c.first, c.base};
      std::copy(c.items.get(), c.items.get() + c.n, copy.items.get());
      chunks_.push_back(std::move(copy));
    }
    size_ = o.size_;
    gap_ = o.gap_;
    behindBase_ = o.behindBase_;
    moved_ = 0;
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const {
    const std::size_t c = ChunkOf(i);
    return chunks_[c].items[i - First(c)];
  }
  T& operator[](std::size_t i) {
    const std::size_t c = ChunkOf(i);
    return chunks_[c].items[i - First(c)];
  }

  // The owner's base of the chunk that holds item i (i < size()), and the
  // item with it.
  std::ptrdiff_t BaseAt(std::size_t i) const { return Base(ChunkOf(i)); }
  const T& At(std::size_t i, std::ptrdiff_t& base) const {
    const std::size_t c = ChunkOf(i);
    base = Base(c);
    return chunks_[c].items[i - First(c)];
  }
  // The first item whose key(item, base) exceeds v, for keys that rise
  // through the buffer; size() when none does.
  template <class Key>
  std::size_t UpperBound(std::ptrdiff_t v, Key key) const {
    std::size_t lo = 0, hi = chunks_.size();
    while (lo < hi) {  // the first chunk whose last item's key exceeds v
      const std::size_t mid = lo + (hi - lo) / 2;
      if (key(chunks_[mid].items[chunks_[mid].n - 1], Base(mid)) <= v) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    if (lo == chunks_.size()) return size_;
    const Chunk& ch = chunks_[lo];
    const std::ptrdiff_t base = Base(lo);
    const T* found = std::partition_point(ch.items.get(), ch.items.get() + ch.n,
                                          [&](const T& t) { return key(t, base) <= v; });
    return First(lo) + static_cast<std::size_t>(found - ch.items.get());
  }

  void Insert(std::size_t i, const T* items, std::size_t n) {
    InsertWith(i, n, [items](T* out, std::size_t from, std::size_t count) {
      std::copy(items + from, items + from + count, out);
    });
  }
  void Insert(std::size_t i, std::size_t n, const T& value) {
    InsertWith(i, n, [&value](T* out, std::size_t, std::size_t count) { std::fill(out, out + count, value); });
  }
  // Inserts leave the buffer as it was when memory runs out; erasing never fails.
  void Erase(std::size_t i, std::size_t n);

  // Items [i, size()) take `delta` more of the owner's number: those in i's
  // chunk one by one, the chunks behind it through the running shift.
  void Rebase(std::size_t i, std::ptrdiff_t delta)
    requires kBased
  {
    if (i >= size_) return;
    const std::size_t c = ChunkOf(i);
    MoveGap(c + 1);
    Chunk& ch = chunks_[c];
    for (std::size_t k = i - First(c); k < ch.n; ++k) ch.items[k].Rebase(delta);
    behindBase_ += delta;
  }

  // Room in the table of chunks for n items in all.
  void Reserve(std::size_t n) { chunks_.reserve(n / kChunk + 1); }
  void Clear() { *this = ChunkedBuffer(); }

  // Copies [a, b) out.
  void CopyOut(std::size_t a, std::size_t b, T* out) const {
    while (a < b) {
      const std::size_t c = ChunkOf(a);
      const std::size_t from = a - First(c), count = std::min(b - a, chunks_[c].n - from);
      out = std::copy(chunks_[c].items.get() + from, chunks_[c].items.get() + from + count, out);
      a += count;
    }
  }
  // Items [a, b) in one piece: where they stand when one chunk holds them all,
  // else copied into `scratch`. Valid until the next edit (or use of `scratch`).
  const T* Piece(std::size_t a, std::size_t b, std::vector<T>& scratch) const {
    if (a >= b) return scratch.data();
    const std::size_t c = ChunkOf(a);
    if (b - First(c) <= chunks_[c].n) return chunks_[c].items.get() + (a - First(c));
    scratch.resize(b - a);
    CopyOut(a, b, scratch.data());
    return scratch.data();
  }

  // Items moved from one place of the buffer to another since it was built
  // or copied (not those written in or copied out): what edits cost.
  std::size_t Moved() const { return moved_; }
  std::size_t ChunkCount() const { return chunks_.size(); }

 private:
  struct Chunk {
    std::unique_ptr<T[]> items;
    std::size_t n = 0, cap = 0;
    std::ptrdiff_t first = 0;  // index of its first item (behind the gap: less size_)
    std::ptrdiff_t base = 0;   // the owner's (behind the gap: less behindBase_)
  };
  // A chunk's room grows by a factor up to a whole chunk, so that the stories
  // of a footnote or a header take little.
  static constexpr std::size_t kLeastRoom = std::max<std::size_t>(4, 256 / sizeof(T));

  std::size_t First(std::size_t c) const {
    return static_cast<std::size_t>(c < gap_ ? chunks_[c].first : chunks_[c].first + static_cast<std::ptrdiff_t>(size_));
  }
  std::ptrdiff_t Base(std::size_t c) const { return c < gap_ ? chunks_[c].base : chunks_[c].base + behindBase_; }
  // The chunk holding item i; the last for i >= size().
  std::size_t ChunkOf(std::size_t i) const {
    std::size_t lo = 0, hi = chunks_.size();
    while (hi - lo > 1) {  // the last chunk whose first item is at or in front of i
      const std::size_t mid = lo + (hi - lo) / 2;
      if (First(mid) <= i) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
  // Chunks [0, g) keep their numbers as they are, the rest relative.
  void MoveGap(std::size_t g) {
    const auto size = static_cast<std::ptrdiff_t>(size_);
    for (; gap_ < g; ++gap_) {
      chunks_[gap_].first += size;
      chunks_[gap_].base += behindBase_;
    }
    for (; gap_ > g; --gap_) {
      chunks_[gap_ - 1].first -= size;
      chunks_[gap_ - 1].base -= behindBase_;
    }
  }
  void Reserve(Chunk& c, std::size_t need) {
    if (need <= c.cap) return;
    const std::size_t cap = std::min(kChunk, std::max({need, c.cap * 2, kLeastRoom}));
    auto next = std::make_unique_for_overwrite<T[]>(cap);
    std::copy(c.items.get(), c.items.get() + c.n, next.get());
    moved_ += c.n;
    c.items = std::move(next);
    c.cap = cap;
  }
  // A new chunk at index `at`, in front of the gap, taking the items of chunk
  // `src` (in front of the gap too) from `from` on.
  void SplitOff(std::size_t src, std::size_t from, std::size_t at);
  template <class Fill>
  void InsertWith(std::size_t i, std::size_t n, Fill fill);
  // Joins chunk c with the one behind it when both are small.
  void JoinSmall(std::size_t c);

  std::vector<Chunk> chunks_;  // none empty
  std::size_t size_ = 0;
  std::size_t gap_ = 0;        // chunks [gap_, …) are behind the last edit
  std::ptrdiff_t behindBase_ = 0;
  std::size_t moved_ = 0;
};

template <class T>
void ChunkedBuffer<T>::SplitOff(std::size_t src, std::size_t from, std::size_t at) {
  Chunk& s = chunks_[src];
  const std::size_t count = s.n - from;
  Chunk piece{nullptr, 0, 0, static_cast<std::ptrdiff_t>(First(src) + from), s.base};
  Reserve(piece, count);
  std::copy(s.items.get() + from, s.items.get() + s.n, piece.items.get());
  moved_ += count;
  piece.n = count;
  s.n = from;
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(at), std::move(piece));
  ++gap_;
}

template <class T>
template <class Fill>
void ChunkedBuffer<T>::InsertWith(std::size_t i, std::size_t n, Fill fill) {
  if (n == 0) return;
  // Whatever the items take is allocated before any of them moves, so that
  // memory running out leaves the items as they were (a chunk split in two
  // holds the same items): first the room in the table for the chunks this
  // insert may add (a split and the new chunks), then each chunk's room.
  const std::size_t most = chunks_.size() + n / kChunk + 3;
  if (chunks_.capacity() < most) chunks_.reserve(std::max(most, 2 * chunks_.capacity()));
  if (chunks_.empty()) {
    Chunk first;
    Reserve(first, std::min(n, kChunk));
    chunks_.push_back(std::move(first));
    gap_ = 1;
  }
  // The chunk to take the items: the one holding i, or the one in front of it
  // when i is its first place and that one has room.
  std::size_t c = ChunkOf(i);
  if (i == First(c) && c > 0 && chunks_[c - 1].n < kChunk) --c;
  MoveGap(c + 1);
  std::size_t at = i - First(c);
  if (chunks_[c].n + n > kChunk && n <= kChunk / 2 && at < chunks_[c].n) {
    // A full chunk splits in two halves, and the items go into the one
    // holding their place. (Items behind its last go into a chunk of their
    // own below, so that a story built from its start fills its chunks.)
    const std::size_t half = chunks_[c].n / 2;
    SplitOff(c, half, c + 1);
    if (at > half) {
      ++c;
      at -= half;
    } else {
      MoveGap(c + 1);  // the upper half moves with the items to come
    }
  }
  const std::size_t before = First(c);
  if (chunks_[c].n + n <= kChunk) {
    Chunk& ch = chunks_[c];
    Reserve(ch, ch.n + n);
    std::copy_backward(ch.items.get() + at, ch.items.get() + ch.n, ch.items.get() + ch.n + n);
    moved_ += ch.n - at;
    fill(ch.items.get() + at, 0, n);
    ch.n += n;
  } else {
    // Many items: those behind the place go to a chunk of their own, the new
    // ones fill the chunk and new chunks between, each made ready first.
    const std::size_t into = std::min(n, kChunk - at);
    std::vector<Chunk> added;
    added.reserve((n - into) / kChunk + 1);
    for (std::size_t done = into; done < n; done += kChunk) {
      Chunk piece{nullptr, 0, 0, static_cast<std::ptrdiff_t>(before + at + done), 0};
      Reserve(piece, std::min(n - done, kChunk));
      added.push_back(std::move(piece));
    }
    if (at < chunks_[c].n) SplitOff(c, at, c + 1);
    Reserve(chunks_[c], at + into);
    // Nothing from here on allocates.
    fill(chunks_[c].items.get() + at, 0, into);
    chunks_[c].n += into;
    std::size_t done = into;
    for (Chunk& piece : added) {
      piece.n = std::min(n - done, kChunk);
      piece.base = chunks_[c].base;
      fill(piece.items.get(), done, piece.n);
      done += piece.n;
    }
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(c + 1), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    gap_ += added.size();
    // The chunk split off (in front of the gap) starts behind the new items.
    const std::size_t next = c + 1 + added.size();
    if (next < gap_) chunks_[next].first = static_cast<std::ptrdiff_t>(before + at + n);
  }
  size_ += n;
}

template <class T>
void ChunkedBuffer<T>::Erase(std::size_t i, std::size_t n) {
  if (n == 0) return;
  const std::size_t c = ChunkOf(i), last = ChunkOf(i + n - 1);
  MoveGap(last + 1);
  const std::size_t at = i - First(c);
  if (c == last) {
    Chunk& ch = chunks_[c];
    std::copy(ch.items.get() + at + n, ch.items.get() + ch.n, ch.items.get() + at);
    moved_ += ch.n - at - n;
    ch.n -= n;
  } else {
    // c keeps its head, `last` its tail, the chunks between go.
    Chunk& tail = chunks_[last];
    const std::size_t cut = i + n - First(last);
    std::copy(tail.items.get() + cut, tail.items.get() + tail.n, tail.items.get());
    moved_ += tail.n - cut;
    tail.n -= cut;
    tail.first = static_cast<std::ptrdiff_t>(i);
    chunks_[c].n = at;
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c + 1), chunks_.begin() + static_cast<std::ptrdiff_t>(last));
    gap_ -= last - c - 1;
  }
  size_ -= n;
  // None stays empty: the one emptied goes (the next one starts at i anyway).
  for (const std::size_t k : {c + 1, c}) {
    if (k >= chunks_.size() || chunks_[k].n != 0) continue;
    if (k < gap_) --gap_;
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (c < chunks_.size()) JoinSmall(c);
  if (c > 0) JoinSmall(c - 1);
}

template <class T>
void ChunkedBuffer<T>::JoinSmall(std::size_t c) {
  if (c + 1 >= chunks_.size() || chunks_[c].n + chunks_[c + 1].n > kChunk / 4) return;
  MoveGap(std::max(gap_, c + 2));
  Chunk &a = chunks_[c], &b = chunks_[c + 1];
  // Joining saves room and nothing else: without the memory for it the two
  // stay apart, so that an erase never fails.
  try {
    Reserve(a, a.n + b.n);
  } catch (const std::bad_alloc&) {
    return;
  }
  std::copy(b.items.get(), b.items.get() + b.n, a.items.get() + a.n);
  if constexpr (kBased) {
    const std::ptrdiff_t delta = b.base - a.base;  // both in front of the gap
    for (std::size_t k = a.n; k < a.n + b.n; ++k) a.items[k].Rebase(delta);
  }
  moved_ += b.n;
  a.n += b.n;
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c + 1));
  --gap_;
}

}  // namespace word::model
