#pragma once
// The fonts text is set in, found on the machine as the office suite finds
// them: fontconfig sorts the fonts for the family a run names, its weight and
// slant, and for East Asian text the language (zh-cn), the face it sets the
// text in first; a character that face lacks takes the width of the first
// font behind it that has it, as the office suite falls back to one. A family
// the machine lacks whose name is Chinese (宋体, SimSun …) is asked for with
// the language for a Latin run too: the office suite sets its Latin text in
// the machine's Chinese font, not in the Latin font fontconfig gives the bare
// name. Advance widths are read with FreeType.
//
// Widths are kept by the fonts a request resolves to, not by the name asked
// for: a file naming thousands of families the machine lacks fills the
// widths of the few faces they come to. Each is kept in ems, a page of 256
// code units at a time, filled at first use and never changed after: any
// number of measurers on any number of threads read them without a lock;
// filling a page takes the one lock of the process's fonts (FreeType faces
// and fontconfig are used under it only).
//
// Limits of what is read: font files of at most 256 MB, scalable ones with
// 16 to 16,384 units to the em; an advance counts at most 4 ems. A font that
// breaks one of them, or cannot be read, is no font: the caller measures by
// class (text_measure.h).
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "word/model/text.h"

namespace word::layout {

class FontFaces;

// The advance widths, in ems by UTF-16 code unit, of the fonts one or more
// requests resolve to.
class FaceWidths {
 public:
  float Em(char16_t c) const { return Page(c >> 8)[c & 0xFF]; }
  // The widths of the 256 characters from page * 256 on.
  const float* Page(unsigned page) const {
    const float* widths = pages_[page].load(std::memory_order_acquire);
    return widths ? widths : Fill(page);
  }

  struct Chain;
  ~FaceWidths();

 private:
  friend class FontFaces;
  FaceWidths(FontFaces& fonts, std::unique_ptr<Chain> chain);
  const float* Fill(unsigned page) const;

  FontFaces& fonts_;
  std::unique_ptr<Chain> chain_;
  mutable std::array<std::atomic<const float*>, 256> pages_{};
};

// The process's fonts: one set, shared by every layout on every thread.
class FontFaces {
 public:
  static FontFaces& Process();

  // The widths of the fonts that a run naming `family` (empty: the default)
  // is set in; nullptr where no font is found. The same object for requests
  // that resolve to the same fonts, for the process's life.
  const FaceWidths* Find(TextView family, bool bold, bool italic, bool eastAsian);

  // Looks at the families a document names (each with whether a run names
  // it as its East Asian font) all at once, before a layout asks for them
  // one by one: fontconfig's configuration is asked about many names
  // together, so that the names it knows nothing of cost a fraction of a
  // search each and are then found as one.
  void Prepare(const std::vector<std::pair<Text, bool>>& families);

  // What the fonts have cost the process so far, for the tests: fontconfig's
  // substitutions (each a pass over its configuration's rules) and sorts
  // (each a pass over the fonts), the fonts opened and the pages of widths
  // filled.
  struct Work {
    std::size_t substitutions = 0, sorts = 0, facesOpened = 0, pagesFilled = 0;
  };
  Work Done();

  // A set of fonts of its own, found with the fontconfig configuration of
  // `configFile` alone (the tests' machines of other fonts). Its widths are
  // read directly: the line breaker's tables (script_widths.h) are made of
  // the process's fonts only.
  explicit FontFaces(const std::string& configFile);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

 private:
  friend class FaceWidths;
  class Impl;
  FontFaces();
  std::unique_ptr<Impl> impl_;
};

// Whether a family's name is Chinese: written in CJK characters, or the
// Latin name of a Chinese font (SimSun, SimHei, FangSong, KaiTi …).
bool ChineseFamilyName(TextView family);

}  // namespace word::layout
