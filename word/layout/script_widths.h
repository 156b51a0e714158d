#pragma once
// The widths and classes of the characters of runs set in one pair of fonts
// (a Latin one, an East Asian one), by the script of the text in front of
// them and page of 256 characters: what the line breaker reads of each
// character in one step. A character of a script of its own is set in its
// script's font whatever stands in front of it, and both scripts' pages give
// it that font's width; a blank, punctuation or a symbol takes the font of
// the script in front of it. Widths are in ems: a run's size and spacing
// make points of them as it is measured.
//
// One table for each pair of fonts, shared by every layout on every thread of
// the process, made as the text needs its pages and never changed after: a
// page not made yet is NotMade(), all of whose characters stop the line
// breaker's plain loop, which then asks At() to make it.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "word/layout/font_faces.h"

namespace word::layout {

// A character's width in ems and its class (CharClasses; kStop where the
// line breaker's plain loop leaves it to its caller).
struct Measured {
  float em;
  std::uint32_t cls;
  static constexpr std::uint32_t kStop = 1u << 16;
};

class ScriptWidths {
 public:
  // The table of a pair of fonts, for the process's life.
  static const ScriptWidths& Of(const FaceWidths& latin, const FaceWidths& eastAsian);

  static const Measured* NotMade();
  // By script * 256 + page; NotMade() where the page is not made yet.
  const std::atomic<const Measured*>* Pages() const { return pages_.data(); }
  // Character c behind text of `script` (1 Latin, 2 East Asian).
  const Measured& At(unsigned script, char16_t c) const {
    const Measured* page = pages_[script << 8 | c >> 8].load(std::memory_order_acquire);
    return (page != NotMade() ? page : Make(script, c >> 8))[c & 0xFF];
  }

 private:
  ScriptWidths(const FaceWidths& latin, const FaceWidths& eastAsian);
  const Measured* Make(unsigned script, unsigned page) const;

  const FaceWidths* faces_[2];
  mutable std::array<std::atomic<const Measured*>, 3 * 256> pages_;
  mutable std::vector<std::unique_ptr<Measured[]>> made_;
};

}  // namespace word::layout
