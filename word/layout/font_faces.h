#pragma once
// The fonts text is set in, found on the machine as the office suite finds
// them (fontconfig: the family a run names, its weight and slant, and for
// East Asian text the language), with their own advance widths (FreeType).
// A character a font lacks takes the width of the font fontconfig offers for
// it, as the office suite falls back to one.
//
// Widths are kept by font in ems, a page of 256 code units at a time, filled
// at first use and never changed after: any number of measurers on any
// number of threads read them without a lock; filling a page takes the one
// lock of the process's fonts (FreeType faces and fontconfig are used under
// it only).
//
// Limits of what is read: font files of at most 256 MB, scalable ones with
// 16 to 16,384 units to the em; an advance counts at most 4 ems. A font that
// breaks one of them, or cannot be read, is no font: the caller measures by
// class (text_measure.h).
#include <array>
#include <atomic>
#include <memory>

#include "word/model/text.h"

namespace word::layout {

class FontFaces;

// The advance widths of one font as a run asks for it (family, weight,
// slant, script), in ems, by UTF-16 code unit.
class FaceWidths {
 public:
  float Em(char16_t c) const { return Page(c >> 8)[c & 0xFF]; }
  // The widths of the 256 characters from page * 256 on.
  const float* Page(unsigned page) const {
    const float* widths = pages_[page].load(std::memory_order_acquire);
    return widths ? widths : Fill(page);
  }

  struct Request;
  ~FaceWidths();

 private:
  friend class FontFaces;
  FaceWidths(FontFaces& fonts, std::unique_ptr<Request> request);
  const float* Fill(unsigned page) const;

  FontFaces& fonts_;
  std::unique_ptr<Request> request_;
  mutable std::array<std::atomic<const float*>, 256> pages_{};
};

// The process's fonts: one set, shared by every layout on every thread.
class FontFaces {
 public:
  static FontFaces& Process();

  // The widths of the font that a run naming `family` (empty: the default)
  // is set in; nullptr where no font is found. The same object for the same
  // request, for the process's life.
  const FaceWidths* Find(TextView family, bool bold, bool italic, bool eastAsian);

  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

 private:
  friend class FaceWidths;
  class Impl;
  FontFaces();
  ~FontFaces();
  std::unique_ptr<Impl> impl_;
};

}  // namespace word::layout
