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
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace word::layout {

namespace {

constexpr off_t kMaxFontFile = off_t{256} << 20;
constexpr FT_UShort kMinUnitsPerEm = 16, kMaxUnitsPerEm = 16384;
constexpr float kMaxAdvance = 4.f;
// Each half of a surrogate pair: together as wide as a Chinese character.
constexpr float kSurrogateHalf = 0.5f;
// Names asked about together: past a few hundred, a substitution's cost
// grows faster than the names in it.
constexpr std::size_t kNamesAtOnce = 256;
// Fewer names than this a document's layout asks for one by one.
constexpr std::size_t kNamesWorthABatch = 16;
// Where fontconfig's configuration knows nothing of a family, it is found
// as this one, which no font has.
constexpr char kNoSuchFamily[] = "\x01";

// The Latin names of Chinese fonts; their Chinese names are told by their
// characters.
constexpr std::string_view kChineseLatinNames[] = {
    "simsun",   "nsimsun",   "simhei",  "fangsong", "fangsong_gb2312", "kaiti",     "kaiti_gb2312", "simkai",
    "simfang",  "microsoftyahei", "microsoftjhenghei", "dengxian", "stsong", "stheiti", "stkaiti", "stfangsong",
    "stzhongsong", "stxihei", "youyuan", "lisu", "mingliu", "pmingliu", "songti", "heiti"};

const FcChar8* Utf8(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// A family's name as fontconfig compares them: blanks and ASCII case left out.
std::string Folded(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != ' ') out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// The families a substituted pattern lists, in order.
std::vector<std::string> Families(FcPattern* pattern) {
  std::vector<std::string> out;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    out.emplace_back(reinterpret_cast<const char*>(family));
  return out;
}

}  // namespace

bool ChineseFamilyName(TextView family) {
  for (char16_t c : family)
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  const std::string folded = Folded(ToUtf8(family));
  return std::find(std::begin(kChineseLatinNames), std::end(kChineseLatinNames), folded) != std::end(kChineseLatinNames);
}

// The fonts a request resolves to, as fontconfig sorts them: the face the
// text is set in, then those a character it lacks is looked for in.
struct FaceWidths::Chain {
  std::vector<int> faces;  // into the process's faces, first the face asked for
};

class FontFaces::Impl {
 public:
  explicit Impl(std::string configFile = {}) : configFile_(std::move(configFile)) {}
  ~Impl() {
    for (Face& face : faces_)
      if (face.ft) FT_Done_Face(face.ft);
    if (covered_) FcCharSetDestroy(covered_);
    if (library_) FT_Done_FreeType(library_);
    if (config_) FcConfigDestroy(config_);
  }

  std::mutex lock;
  Work work;

  // FreeType and fontconfig, started at first use, with the families of the
  // fonts the configuration has; false where either cannot be.
  bool Ready() {
    if (!tried_) {
      tried_ = true;
      if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
      config_ = configFile_.empty() ? FcInitLoadConfigAndFonts() : OwnConfig();
      for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = config_ ? FcConfigGetFonts(config_, set) : nullptr;
        FcChar8* family = nullptr;
        for (int i = 0; fonts && i < fonts->nfont; ++i)
          for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            installed_.insert(Folded(reinterpret_cast<const char*>(family)));
      }
    }
    return library_ && config_;
  }

  // The widths a request resolves to (nullptr: no font), found once for
  // each name, weight, slant and language.
  const FaceWidths* Find(FontFaces& fonts, const std::string& name, bool bold, bool italic, bool eastAsian) {
    const auto asked = std::make_tuple(name, bold, italic, eastAsian);
    if (auto at = found_.find(asked); at != found_.end()) return at->second;
    const bool chinese = eastAsian || (!Installed(name) && ChineseFamilyName(FromUtf8(name)));
    // A name the configuration knows nothing of is found as any other such.
    const bool unknown = !name.empty() && Unknown(name, chinese) == true;
    const auto request = std::make_tuple(unknown ? std::string(kNoSuchFamily) : name, bold, italic, chinese);
    auto at = requests_.find(request);
    if (at == requests_.end()) at = requests_.emplace(request, Resolve(fonts, std::get<0>(request), bold, italic, chinese)).first;
    return found_[asked] = at->second;
  }

  // Which of `names` (asked for with or without the Chinese language) the
  // configuration knows nothing of, learnt for many at a time.
  void Learn(std::vector<std::string> names, bool chinese) {
    std::erase_if(names, [&](const std::string& name) {
      return name.empty() || Installed(name) || Unknown(name, chinese).has_value();
    });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() < kNamesWorthABatch) return;
    for (std::size_t from = 0; from < names.size(); from += kNamesAtOnce)
      LearnTogether(names, from, std::min(names.size(), from + kNamesAtOnce), chinese);
  }

  // The width of character c in the chain's first face, or in the first
  // face behind it that has it.
  float Advance(const FaceWidths::Chain& chain, char32_t c) {
    FT_Face first = faces_[static_cast<std::size_t>(chain.faces.front())].ft;
    if (const FT_UInt glyph = FT_Get_Char_Index(first, c)) return Em(first, glyph);
    // A character no font of the configuration has (a control, a code
    // point not yet given one) is not looked for.
    if (FcCharSetHasChar(Covered(), c))
      for (std::size_t i = 1; i < chain.faces.size(); ++i) {
        Face& face = faces_[static_cast<std::size_t>(chain.faces[i])];
        if (!face.charset || !FcCharSetHasChar(face.charset, c)) continue;
        if (FT_Face other = Open(face))
          if (const FT_UInt glyph = FT_Get_Char_Index(other, c)) return Em(other, glyph);
      }
    return Em(first, 0);  // shown as the font's missing glyph
  }

  const float* Keep(std::unique_ptr<float[]> page) {
    ++work.pagesFilled;
    return pages_.emplace_back(std::move(page)).get();
  }

 private:
  struct Face {
    std::string file;
    int index = 0;
    const FcCharSet* charset = nullptr;  // the configuration's, for its life
    FT_Face ft = nullptr;
    bool opened = false;
  };

  FcConfig* OwnConfig() const {
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoad(config, Utf8(configFile_.c_str()), FcTrue) && FcConfigBuildFonts(config))
      return config;
    if (config) FcConfigDestroy(config);
    return nullptr;
  }

  bool Installed(const std::string& name) const { return installed_.contains(Folded(name)); }

  // The characters some font of the configuration has, gathered at the
  // first character a face lacks.
  const FcCharSet* Covered() {
    if (!covered_) {
      covered_ = FcCharSetCreate();
      for (const Face& face : faces_)
        if (face.charset) FcCharSetMerge(covered_, face.charset, nullptr);
    }
    return covered_;
  }

  // Whether the configuration knows nothing of a name: true, false, or not
  // known yet (nullopt).
  std::optional<bool> Unknown(const std::string& name, bool chinese) const {
    const auto at = unknown_[chinese].find(name);
    return at == unknown_[chinese].end() ? std::nullopt : std::optional<bool>(at->second);
  }

  // A pattern for the families, weight, slant and language, substituted by
  // the configuration as fontconfig matches it (the caller destroys it).
  FcPattern* Substituted(const std::vector<std::string>& families, bool bold, bool italic, bool chinese) {
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& family : families) FcPatternAddString(pattern, FC_FAMILY, Utf8(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Chinese text is matched for its language, as the office suite asks: a
    // machine whose fonts know no Chinese name still finds a Chinese font.
    if (chinese) FcPatternAddString(pattern, FC_LANG, Utf8("zh-cn"));
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    ++work.substitutions;
    return pattern;
  }

  // What the configuration adds behind a family it knows nothing of.
  const std::vector<std::string>& AddedBehindUnknown(bool chinese) {
    std::optional<std::vector<std::string>>& added = addedBehindUnknown_[chinese];
    if (!added) {
      FcPattern* pattern = Substituted({kNoSuchFamily}, false, false, chinese);
      added = Families(pattern);
      if (!added->empty()) added->erase(added->begin());
      FcPatternDestroy(pattern);
    }
    return *added;
  }

  // Asks about names [from, to) together: where the configuration adds
  // nothing among them and the same behind them as behind a family it knows
  // nothing of, it knows none of them; otherwise each half is asked about
  // apart, down to the single names it knows.
  void LearnTogether(const std::vector<std::string>& names, std::size_t from, std::size_t to, bool chinese) {
    const std::vector<std::string> asked(names.begin() + static_cast<std::ptrdiff_t>(from),
                                         names.begin() + static_cast<std::ptrdiff_t>(to));
    FcPattern* pattern = Substituted(asked, false, false, chinese);
    std::vector<std::string> expected = asked;
    const std::vector<std::string>& behind = AddedBehindUnknown(chinese);
    expected.insert(expected.end(), behind.begin(), behind.end());
    const bool none = Families(pattern) == expected;
    FcPatternDestroy(pattern);
    if (none || to - from == 1) {
      for (std::size_t i = from; i < to; ++i) unknown_[chinese][names[i]] = none;
      return;
    }
    LearnTogether(names, from, from + (to - from) / 2, chinese);
    LearnTogether(names, from + (to - from) / 2, to, chinese);
  }

  // The fonts fontconfig sorts for a request, their widths shared with
  // every other request that resolves to the same.
  const FaceWidths* Resolve(FontFaces& fonts, const std::string& name, bool bold, bool italic, bool chinese) {
    std::vector<std::string> family;
    if (!name.empty()) family.push_back(name);
    FcPattern* pattern = Substituted(family, bold, italic, chinese);
    // Untrimmed: the first font that has a character is the same, and the
    // fonts' coverage is not merged for every request.
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
    ++work.sorts;
    FcPatternDestroy(pattern);
    auto chain = std::make_unique<FaceWidths::Chain>();
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      FcCharSet* charset = nullptr;
      if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
      FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
      FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset);
      chain->faces.push_back(FaceOf(reinterpret_cast<const char*>(file), index, charset));
    }
    if (sorted) FcFontSetDestroy(sorted);
    // The face asked for must be read; those behind it are opened as a
    // character needs them.
    if (chain->faces.empty() || !Open(faces_[static_cast<std::size_t>(chain->faces.front())])) return nullptr;
    std::unique_ptr<FaceWidths>& widths = byChain_[chain->faces];
    if (!widths) widths.reset(new FaceWidths(fonts, std::move(chain)));
    return widths.get();
  }

  int FaceOf(const std::string& file, int index, const FcCharSet* charset) {
    const auto [at, added] = faceIds_.try_emplace({file, index}, static_cast<int>(faces_.size()));
    if (added) faces_.push_back(Face{file, index, charset});
    return at->second;
  }

  // The face, read at first use; nullptr where the file breaks the limits.
  FT_Face Open(Face& face) {
    if (face.opened) return face.ft;
    face.opened = true;
    struct stat info {};
    if (::stat(face.file.c_str(), &info) != 0 || info.st_size > kMaxFontFile || face.index < 0) return nullptr;
    ++work.facesOpened;
    if (FT_New_Face(library_, face.file.c_str(), face.index, &face.ft) != 0) {
      face.ft = nullptr;
      return nullptr;
    }
    if (!FT_IS_SCALABLE(face.ft) || face.ft->units_per_EM < kMinUnitsPerEm || face.ft->units_per_EM > kMaxUnitsPerEm) {
      FT_Done_Face(face.ft);
      face.ft = nullptr;
      return nullptr;
    }
    FT_Select_Charmap(face.ft, FT_ENCODING_UNICODE);
    return face.ft;
  }

  // Widths in ems of glyph `glyph`.
  static float Em(FT_Face face, FT_UInt glyph) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0.f;
    return std::clamp(static_cast<float>(advance) / static_cast<float>(face->units_per_EM), 0.f, kMaxAdvance);
  }

  const std::string configFile_;  // empty: the process's configuration
  bool tried_ = false;
  FcConfig* config_ = nullptr;
  FcCharSet* covered_ = nullptr;
  FT_Library library_ = nullptr;
  std::unordered_set<std::string> installed_;  // every family of the configuration's fonts, folded
  // By name, whether the configuration knows nothing of it, without and
  // with the Chinese language.
  std::unordered_map<std::string, bool> unknown_[2];
  std::optional<std::vector<std::string>> addedBehindUnknown_[2];
  // By name asked for, and by the request it is found as (name, bold,
  // italic, Chinese language); nullptr: no font.
  std::map<std::tuple<std::string, bool, bool, bool>, const FaceWidths*> found_, requests_;
  std::map<std::vector<int>, std::unique_ptr<FaceWidths>> byChain_;
  std::vector<Face> faces_;
  std::map<std::pair<std::string, int>, int> faceIds_;  // by file and index
  std::deque<std::unique_ptr<float[]>> pages_;        // every page filled, for the process's life
};

FaceWidths::FaceWidths(FontFaces& fonts, std::unique_ptr<Chain> chain) : fonts_(fonts), chain_(std::move(chain)) {}

FaceWidths::~FaceWidths() = default;

const float* FaceWidths::Fill(unsigned page) const {
  FontFaces::Impl& fonts = *fonts_.impl_;
  std::lock_guard lock(fonts.lock);
  if (const float* done = pages_[page].load(std::memory_order_acquire)) return done;
  auto widths = std::make_unique<float[]>(256);
  for (unsigned i = 0; i < 256; ++i) {
    const char32_t c = page << 8 | i;
    if (c < 0x20) widths[i] = 0.f;
    else if (c >= 0xD800 && c <= 0xDFFF) widths[i] = kSurrogateHalf;
    else widths[i] = fonts.Advance(*chain_, c);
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
FontFaces::FontFaces(const std::string& configFile) : impl_(std::make_unique<Impl>(configFile)) {}
FontFaces::~FontFaces() = default;

const FaceWidths* FontFaces::Find(TextView family, bool bold, bool italic, bool eastAsian) {
  std::lock_guard lock(impl_->lock);
  if (!impl_->Ready()) return nullptr;
  return impl_->Find(*this, ToUtf8(family), bold, italic, eastAsian);
}

void FontFaces::Prepare(const std::vector<std::pair<Text, bool>>& families) {
  std::lock_guard lock(impl_->lock);
  if (!impl_->Ready()) return;
  std::vector<std::string> names[2];  // asked for without and with the Chinese language
  for (const auto& [family, eastAsian] : families)
    names[eastAsian || ChineseFamilyName(family)].push_back(ToUtf8(family));
  for (bool chinese : {false, true}) impl_->Learn(std::move(names[chinese]), chinese);
}

FontFaces::Work FontFaces::Done() {
  std::lock_guard lock(impl_->lock);
  return impl_->work;
}

}  // namespace word::layout
