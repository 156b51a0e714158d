#pragma once
// Bytes that are written whole right after their room is taken (a part
// inflated into it, a piece deflated into it): the room is not zero-filled
// first, as a std::string's would be, since on a large document that filling
// costs more than the copy it precedes.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace word::ooxml {

class Bytes {
 public:
  Bytes() = default;
  // Room for `size` bytes, for the caller to write before reading them.
  explicit Bytes(std::size_t size) : data_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  operator std::string_view() const { return {data_.get(), size_}; }
  // A copy, for a caller that keeps the bytes as text.
  operator std::string() const { return std::string(std::string_view(*this)); }
  friend bool operator==(const Bytes& a, std::string_view b) { return std::string_view(a) == b; }

  // Room for `size` bytes, of which the first `keep` (no more than there
  // are) stay as they were.
  void Resize(std::size_t size, std::size_t keep) {
    Bytes grown(size);
    keep = std::min({keep, size_, size});
    if (keep > 0) std::memcpy(grown.data(), data(), keep);
    *this = std::move(grown);
  }
  // Keeps the first `size` bytes, all of them written.
  void Shrink(std::size_t size) { size_ = std::min(size, size_); }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

}  // namespace word::ooxml
