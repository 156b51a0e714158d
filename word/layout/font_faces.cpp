#include "word/layout/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

namespace word::layout {

namespace {

constexpr off_t kMaxFontFile = off_t{256} << 20;
constexpr FT_UShort kMinUnitsPerEm = 16, kMaxUnitsPerEm = 16384;
constexpr float kMaxAdvance = 4.f;
// Fonts asked for one page's characters its own font lacks: past them the
// rest of the page shows the font's missing glyph, so that a page of an
// unknown script costs a bounded number of searches.
constexpr int kFallbacksPerPage = 32;
// Each half of a surrogate pair: together as wide as a Chinese character.
constexpr float kSurrogateHalf = 0.5f;

const FcChar8* Utf8(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

}  // namespace

// What a run asked for, and the face fontconfig found for it. The pattern
// is made anew for each search rather than kept: fontconfig keeps a
// pattern's values behind offsets, which the leak checker cannot follow.
struct FaceWidths::Request {
  std::string family;
  bool bold = false, italic = false, eastAsian = false;
  FT_Face face = nullptr;
};

class FontFaces::Impl {
 public:
  ~Impl() {
    for (auto& [file, face] : faces_)
      if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
    if (covered_) FcCharSetDestroy(covered_);
    if (config_) FcConfigDestroy(config_);
  }

  std::mutex lock;

  // FreeType and fontconfig, started at first use; false where either
  // cannot be.
  bool Ready() {
    if (!tried_) {
      tried_ = true;
      if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
      config_ = FcInitLoadConfigAndFonts();
    }
    return library_ && config_;
  }

  // The face fontconfig matches a request with (and, given `chars`, with
  // those characters); nullptr where it finds none or the file breaks the
  // limits.
  FT_Face Match(const FaceWidths::Request& request, FcCharSet* chars = nullptr) {
    FcPattern* pattern = FcPatternCreate();
    if (!request.family.empty()) FcPatternAddString(pattern, FC_FAMILY, Utf8(request.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // East Asian text is matched for its language, as the office suite asks:
    // a machine whose fonts know no Chinese name still finds a Chinese font.
    if (request.eastAsian) FcPatternAddString(pattern, FC_LANG, Utf8("zh-cn"));
    if (chars) FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      face = Face(reinterpret_cast<const char*>(file), index);
    }
    FcPatternDestroy(match);
    return face;
  }

  // Widths in ems of glyph `glyph`.
  static float Em(FT_Face face, FT_UInt glyph) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0.f;
    return std::clamp(static_cast<float>(advance) / static_cast<float>(face->units_per_EM), 0.f, kMaxAdvance);
  }

  // The width of character c in the font asked for, or in the one
  // fontconfig offers in its place (`fallback`: the last one offered, tried
  // first; `searches`: how many the page may still make).
  float Advance(const FaceWidths::Request& request, char32_t c, FT_Face& fallback, int& searches) {
    if (const FT_UInt glyph = FT_Get_Char_Index(request.face, c)) return Em(request.face, glyph);
    if (fallback)
      if (const FT_UInt glyph = FT_Get_Char_Index(fallback, c)) return Em(fallback, glyph);
    if (searches > 0) {
      --searches;
      // A character no font has (a control, a code point not yet given one)
      // is not looked for: fontconfig would offer a font that lacks it too.
      if (!FcCharSetHasChar(Covered(), c)) return Em(request.face, 0);
      FcCharSet* chars = FcCharSetCreate();
      FcCharSetAddChar(chars, c);
      FT_Face other = Match(request, chars);
      FcCharSetDestroy(chars);
      if (other)
        if (const FT_UInt glyph = FT_Get_Char_Index(other, c)) {
          fallback = other;
          return Em(other, glyph);
        }
    }
    return Em(request.face, 0);  // shown as the font's missing glyph
  }

  const float* Keep(std::unique_ptr<float[]> page) { return pages_.emplace_back(std::move(page)).get(); }

  // The characters some font of the configuration has, gathered at the
  // first search for a character a font lacks.
  const FcCharSet* Covered() {
    if (!covered_) {
      covered_ = FcCharSetCreate();
      for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config_, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
          FcCharSet* chars = nullptr;
          if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch)
            FcCharSetMerge(covered_, chars, nullptr);
        }
      }
    }
    return covered_;
  }

  std::map<std::tuple<std::string, bool, bool, bool>, std::unique_ptr<FaceWidths>> found;
  FcConfig* config_ = nullptr;

 private:
  FT_Face Face(const std::string& file, int index) {
    const auto key = std::make_pair(file, index);
    if (auto at = faces_.find(key); at != faces_.end()) return at->second;
    FT_Face& face = faces_[key];
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || info.st_size > kMaxFontFile || index < 0) return face;
    if (FT_New_Face(library_, file.c_str(), index, &face) != 0) {
      face = nullptr;
      return face;
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM < kMinUnitsPerEm || face->units_per_EM > kMaxUnitsPerEm) {
      FT_Done_Face(face);
      face = nullptr;
      return face;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return face;
  }

  bool tried_ = false;
  FcCharSet* covered_ = nullptr;
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;  // by file and index; nullptr: not to be read
  std::deque<std::unique_ptr<float[]>> pages_;           // every page filled, for the process's life
};

FaceWidths::FaceWidths(FontFaces& fonts, std::unique_ptr<Request> request)
    : fonts_(fonts), request_(std::move(request)) {}

FaceWidths::~FaceWidths() = default;

const float* FaceWidths::Fill(unsigned page) const {
  FontFaces::Impl& fonts = *fonts_.impl_;
  std::lock_guard lock(fonts.lock);
  if (const float* done = pages_[page].load(std::memory_order_acquire)) return done;
  auto widths = std::make_unique<float[]>(256);
  FT_Face fallback = nullptr;
  int searches = kFallbacksPerPage;
  for (unsigned i = 0; i < 256; ++i) {
    const char32_t c = page << 8 | i;
    if (c < 0x20) widths[i] = 0.f;
    else if (c >= 0xD800 && c <= 0xDFFF) widths[i] = kSurrogateHalf;
    else widths[i] = fonts.Advance(*request_, c, fallback, searches);
  }
  const float* filled = fonts.Keep(std::move(widths));
  pages_[page].store(filled, std::memory_order_release);
  return filled;
}

FontFaces& FontFaces::Process() {
  // Never destroyed: threads of the pool may measure text while the process ends.
  static FontFaces* const fonts = new FontFaces;
  return *fonts;
}

FontFaces::FontFaces() : impl_(std::make_unique<Impl>()) {}
FontFaces::~FontFaces() = default;

const FaceWidths* FontFaces::Find(TextView family, bool bold, bool italic, bool eastAsian) {
  std::lock_guard lock(impl_->lock);
  if (!impl_->Ready()) return nullptr;
  const std::string name = ToUtf8(family);
  auto key = std::make_tuple(name, bold, italic, eastAsian);
  if (auto at = impl_->found.find(key); at != impl_->found.end()) return at->second.get();
  std::unique_ptr<FaceWidths>& widths = impl_->found[key];
  auto request = std::make_unique<FaceWidths::Request>(FaceWidths::Request{name, bold, italic, eastAsian, nullptr});
  request->face = impl_->Match(*request);
  if (request->face) widths.reset(new FaceWidths(*this, std::move(request)));
  return widths.get();
}

}  // namespace word::layout
