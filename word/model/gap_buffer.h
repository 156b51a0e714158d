#pragma once
// A sequence kept with a gap at the place of the last edit: an insertion or
// deletion costs the distance from the previous edit plus its own length, so
// typing along at one place costs the same in a short story and a long one.
// A contiguous view closes the gap at the end (once, until the next edit
// elsewhere than at the end).
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace word::model {

template <class T>
class GapBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  GapBuffer() = default;
  GapBuffer(const GapBuffer& o) { *this = o; }
  GapBuffer(GapBuffer&& o) noexcept { *this = std::move(o); }
  GapBuffer& operator=(const GapBuffer& o) {
    if (this == &o) return *this;
    // The copy's gap stands where the original's does (owners may keep items
    // behind the gap in a form of their own).
    auto next = std::make_unique_for_overwrite<T[]>(o.cap_);
    std::copy(o.buf_.get(), o.buf_.get() + o.gap_, next.get());
    std::copy(o.buf_.get() + o.gap_ + o.gapLen_, o.buf_.get() + o.cap_, next.get() + o.gap_ + o.gapLen_);
    buf_ = std::move(next);
    cap_ = o.cap_;
    gap_ = o.gap_;
    gapLen_ = o.gapLen_;
    return *this;
  }
  GapBuffer& operator=(GapBuffer&& o) noexcept {
    buf_ = std::move(o.buf_);
    cap_ = std::exchange(o.cap_, 0);
    gap_ = std::exchange(o.gap_, 0);
    gapLen_ = std::exchange(o.gapLen_, 0);
    return *this;
  }

  std::size_t size() const { return cap_ - gapLen_; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return buf_[i < gap_ ? i : i + gapLen_]; }
  T& operator[](std::size_t i) { return buf_[i < gap_ ? i : i + gapLen_]; }

  // Makes room for n items at i (their values are unset) and returns them.
  std::span<T> Open(std::size_t i, std::size_t n) {
    if (gapLen_ < n) {
      Grow(i, n);
    } else {
      MoveGap(i);
    }
    gap_ += n;
    gapLen_ -= n;
    return std::span<T>(buf_.get() + i, n);
  }
  void Insert(std::size_t i, const T* items, std::size_t n) { std::copy(items, items + n, Open(i, n).begin()); }
  void Insert(std::size_t i, std::size_t n, const T& value) { std::ranges::fill(Open(i, n), value); }
  void Erase(std::size_t i, std::size_t n) {
    MoveGap(i);
    gapLen_ += n;
  }
  // Room for n items in all, behind the last one, so that appending up to n
  // grows the buffer no more. The room is only reserved: nothing is written
  // into it until items go there.
  void Reserve(std::size_t n) {
    if (n <= size()) return;
    if (gapLen_ < n - size()) {
      Grow(size(), n - size(), false);
    } else {
      MoveGap(size());
    }
  }
  void Clear() {
    buf_.reset();
    cap_ = gap_ = gapLen_ = 0;
  }
  // Copies [a, b) out.
  void CopyOut(std::size_t a, std::size_t b, T* out) const {
    if (a < gap_) {
      const std::size_t front = std::min(b, gap_);
      out = std::copy(buf_.get() + a, buf_.get() + front, out);
      a = front;
    }
    if (a < b) std::copy(buf_.get() + a + gapLen_, buf_.get() + b + gapLen_, out);
  }
  // The whole sequence in one piece: moves the gap to the end. Not safe while
  // another thread reads the same buffer.
  std::span<const T> Contiguous() const {
    const_cast<GapBuffer*>(this)->MoveGap(size());
    return std::span<const T>(buf_.get(), size());
  }
  // Items [a, b) in one piece without moving the gap: where they stand when
  // the gap is not among them, else copied into `scratch`. Valid until the
  // next edit (or use of `scratch`).
  const T* Piece(std::size_t a, std::size_t b, std::vector<T>& scratch) const {
    if (b <= gap_) return buf_.get() + a;
    if (a >= gap_) return buf_.get() + a + gapLen_;
    scratch.resize(b - a);
    CopyOut(a, b, scratch.data());
    return scratch.data();
  }
  // Where the gap stands (the place of the last edit; for tests and for
  // readers that convert what lies behind it).
  std::size_t Gap() const { return gap_; }
  // Items the buffer holds room for without growing.
  std::size_t Capacity() const { return cap_; }

  // Moves the gap to i; `crossed` hears of each item as it crosses, with true
  // when it goes from behind the gap to in front of it.
  template <class Crossed>
  void MoveGap(std::size_t i, Crossed crossed) {
    T* b = buf_.get();
    if (i < gap_) {
      for (std::size_t k = i; k < gap_; ++k) crossed(b[k], false);
      std::copy_backward(b + i, b + gap_, b + gap_ + gapLen_);
    } else if (i > gap_) {
      for (std::size_t k = gap_ + gapLen_; k < i + gapLen_; ++k) crossed(b[k], true);
      std::copy(b + gap_ + gapLen_, b + i + gapLen_, b + gap_);
    }
    gap_ = i;
  }
  void MoveGap(std::size_t i) {
    MoveGap(i, [](T&, bool) {});
  }

 private:
  // A small buffer grows by a quarter kilobyte at least: a story of one short
  // paragraph (a footnote, a header) keeps a few records' room, not dozens.
  static constexpr std::size_t kLeastGrowth = std::max<std::size_t>(4, 256 / sizeof(T));

  // A new buffer with a gap of at least `need` at i: the items go over once,
  // each straight to its new place. Growing by a factor (unless only reserving
  // an exact size) keeps the cost of growth in proportion to what was added.
  void Grow(std::size_t i, std::size_t need, bool geometric = true) {
    const std::size_t n = size();
    std::size_t cap = n + need;
    if (geometric) cap = std::max(cap, cap_ + cap_ / 2 + kLeastGrowth);
    // Not value-initialised: the gap is never read before it is written.
    auto next = std::make_unique_for_overwrite<T[]>(cap);
    const std::size_t tail = cap_ - gap_ - gapLen_;
    const T* b = buf_.get();
    if (i <= gap_) {
      // [0, i) stays in front; [i, gap) and the tail go behind the new gap.
      std::copy(b, b + i, next.get());
      T* back = std::copy(b + i, b + gap_, next.get() + cap - tail - (gap_ - i));
      std::copy(b + gap_ + gapLen_, b + cap_, back);
    } else {
      // [0, gap) and the first (i - gap) items behind it in front; the rest behind.
      T* front = std::copy(b, b + gap_, next.get());
      std::copy(b + gap_ + gapLen_, b + i + gapLen_, front);
      std::copy(b + i + gapLen_, b + cap_, next.get() + cap - (n - i));
    }
    buf_ = std::move(next);
    cap_ = cap;
    gap_ = i;
    gapLen_ = cap - n;
  }

  std::unique_ptr<T[]> buf_;
  std::size_t cap_ = 0;
  std::size_t gap_ = 0;
  std::size_t gapLen_ = 0;
};

}  // namespace word::model
