#pragma once
// A sequence kept with a gap at the place of the last edit: an insertion or
// deletion costs the distance from the previous edit plus its own length, so
// typing along at one place costs the same in a short story and a long one.
// A contiguous view closes the gap at the end (once, until the next edit
// elsewhere than at the end).
#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace word::model {

template <class T>
class GapBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  std::size_t size() const { return buf_.size() - gapLen_; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return buf_[i < gap_ ? i : i + gapLen_]; }
  T& operator[](std::size_t i) { return buf_[i < gap_ ? i : i + gapLen_]; }

  // Makes room for n items at i (their values are unset) and returns them.
  std::span<T> Open(std::size_t i, std::size_t n) {
    MoveGap(i);
    if (gapLen_ < n) Grow(n);
    gap_ += n;
    gapLen_ -= n;
    return std::span<T>(buf_.data() + i, n);
  }
  void Insert(std::size_t i, const T* items, std::size_t n) { std::copy(items, items + n, Open(i, n).begin()); }
  void Insert(std::size_t i, std::size_t n, const T& value) { std::ranges::fill(Open(i, n), value); }
  void Erase(std::size_t i, std::size_t n) {
    MoveGap(i);
    gapLen_ += n;
  }
  // Room for n items in all, behind the last one, so that appending up to n
  // grows the buffer no more.
  void Reserve(std::size_t n) {
    if (n <= size()) return;
    MoveGap(size());
    if (gapLen_ < n - size()) Grow(n - size());
  }
  void Clear() {
    buf_.clear();
    gap_ = gapLen_ = 0;
  }
  // Copies [a, b) out.
  void CopyOut(std::size_t a, std::size_t b, T* out) const {
    if (a < gap_) {
      const std::size_t front = std::min(b, gap_);
      out = std::copy(buf_.data() + a, buf_.data() + front, out);
      a = front;
    }
    if (a < b) std::copy(buf_.data() + a + gapLen_, buf_.data() + b + gapLen_, out);
  }
  // The whole sequence in one piece: moves the gap to the end. Not safe while
  // another thread reads the same buffer.
  std::span<const T> Contiguous() const {
    const_cast<GapBuffer*>(this)->MoveGap(size());
    return std::span<const T>(buf_.data(), size());
  }
  // Where the gap stands (the place of the last edit; for tests and for
  // readers that convert what lies behind it).
  std::size_t Gap() const { return gap_; }

  // Moves the gap to i; `crossed` hears of each item as it crosses, with true
  // when it goes from behind the gap to in front of it.
  template <class Crossed>
  void MoveGap(std::size_t i, Crossed crossed) {
    if (i < gap_) {
      for (std::size_t k = i; k < gap_; ++k) crossed(buf_[k], false);
      std::copy_backward(buf_.data() + i, buf_.data() + gap_, buf_.data() + gap_ + gapLen_);
    } else if (i > gap_) {
      for (std::size_t k = gap_ + gapLen_; k < i + gapLen_; ++k) crossed(buf_[k], true);
      std::copy(buf_.data() + gap_ + gapLen_, buf_.data() + i + gapLen_, buf_.data() + gap_);
    }
    gap_ = i;
  }
  void MoveGap(std::size_t i) {
    MoveGap(i, [](T&, bool) {});
  }

 private:
  void Grow(std::size_t need) {
    // Grow by half the size at least, so that appending stays cheap.
    const std::size_t more = std::max(need - gapLen_, size() / 2 + 16);
    const std::size_t tail = buf_.size() - gap_ - gapLen_;
    buf_.resize(buf_.size() + more);
    std::copy_backward(buf_.end() - static_cast<std::ptrdiff_t>(more + tail), buf_.end() - static_cast<std::ptrdiff_t>(more),
                       buf_.end());
    gapLen_ += more;
  }

  std::vector<T> buf_;
  std::size_t gap_ = 0;
  std::size_t gapLen_ = 0;
};

}  // namespace word::model
