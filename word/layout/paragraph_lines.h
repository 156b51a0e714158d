#pragma once
// Breaking a paragraph into lines at a width: the characters' widths in the
// fonts they are set in (by class where none is found), its fonts' sizes, indents, list number and tab stops; and the
// paragraph properties it lays out with, resolved once per style and direct
// formatting.
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "word/layout/font_faces.h"
#include "word/layout/formula_width.h"
#include "word/layout/script_widths.h"
#include "word/layout/page_geometry.h"
#include "word/layout/text_measure.h"
#include "word/model/lists.h"
#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::layout {

// A paragraph's list number as its first line shows it.
struct ListMark {
  bool shown = false;
  int trailing = 0;  // 0 a tab, 1 a blank, 2 nothing
  // The number's text as counted, which stays as it is while nothing is
  // edited (a layout edits nothing).
  const Text* text = nullptr;
};

struct ParaLines {
  int start = 0;                // story position of the paragraph's first character
  std::vector<int> ends;        // story position where each line ends (one past it)
  std::vector<int> pageBreaks;  // lines (index) behind which a page break stands
  float fontSize = 10.5f;       // the largest on the paragraph
  // The height of the highest kept object in each line (a picture in the
  // text); empty where the paragraph holds none of a known height.
  std::vector<float> objects;
};

// Keeps what it resolved (paragraph properties, character formats) for the
// paragraphs to come. Measurers on several threads each keep their own and
// share a lock, held around every call into the document.
class ParagraphMeasurer {
 public:
  explicit ParagraphMeasurer(Document& doc, std::mutex* docLock = nullptr) : doc_(doc), docLock_(docLock) {}
  // Hands the process's fonts the families a document's formats and styles
  // name, to be looked at together before measurers ask for them one by one.
  static void PrepareFonts(const model::DocData& d);
  // From now on shares the document with measurers on other threads (or,
  // given none, no longer).
  void ShareDocument(std::mutex* docLock) { docLock_ = docLock; }
  const ParaProps& Props(const model::ParaData& p);
  // The borders of a paragraph as its file gives them (its styles' and its
  // own, without the defaults the model reads for what is not given).
  struct GivenBorders {
    std::optional<BorderData> top, left, bottom, right;
    std::optional<float> spaceTop, spaceLeft, spaceBottom, spaceRight;
    bool operator==(const GivenBorders&) const = default;
  };
  const GivenBorders& Borders(const model::ParaData& p);
  // Paragraph k of story s at the given width.
  ParaLines Lines(const model::Story& s, int k, float width);
  // The same, kept in the measurer until it is asked again: no allocation
  // for each paragraph; `p` is the story's paragraph k.
  const ParaLines& Reused(const model::Story& s, int k, const model::ParaData& p, float width) {
    LinesInto(s, k, p, width, reused_);
    return reused_;
  }
  // Lines takes the list numbers from `numbers`, counted before, rather than
  // from the document, so that measurers on several threads read them at
  // once; a story not among them shows none.
  void UseNumbers(const model::NumbersByStory& numbers) { numbers_ = &numbers; }
  // The height of the paragraph's lines on a page of geometry g (at least
  // `content`, an object's in the line).
  float LineHeight(const Geometry& g, const model::ParaData& p, float fontSize, float content = 0);
  // The height of all the lines of a paragraph broken into `lines`.
  float LinesHeight(const Geometry& g, const model::ParaData& p, const ParaLines& lines);

 private:
  struct CharFormat {
    float size = 10.5f;
    float spacing = 0;
    float scale = 1;
    bool hidden = false;
    float widths[3] = {};  // of a character of each class (zero, half, full width), where no font is found
    float objectHeight = 0;  // a kept object's in the line (0: none, anchored, or not known)
    // The formula typed text of this format stands in (its wrapper), whose
    // characters are measured together as it is drawn; nullptr: none.
    const void* formula = nullptr;
    bool raised = false;  // a superscript or subscript
    // The widths of the fonts that set its Latin and East Asian text, in
    // ems, and what makes points of them (em * emScale + emSpacing: its size
    // and spacing); nullptr: no font found, its characters take their
    // classes' widths.
    const ScriptWidths* points = nullptr;
    float emScale = 1, emSpacing = 0;
    // The width of c set behind text of `script`, which becomes c's.
    float Width(char16_t c, unsigned& script) const {
      if (!points) {
        const std::uint16_t cls = CharClasses()[c];
        script = ScriptAfter(script, cls);
        return widths[cls & 3];
      }
      const Measured& m = points->At(script, c);
      script = ScriptAfter(script, static_cast<std::uint16_t>(m.cls));
      return m.em * emScale + emSpacing;
    }
  };
  const CharFormat& Format(const model::StyleData* style, std::uint32_t fmt);
  // The width of the typed formula whose characters are [from, to) of a
  // paragraph's `text`, in their formats `fmts`.
  float TypedFormulaWidth(const model::StyleData* style, const char16_t* text, const std::uint32_t* fmts, int from,
                          int to);
  const FormulaFonts& MathFonts();
  void LinesInto(const model::Story& s, int k, const model::ParaData& p, float width, ParaLines& out);
  void ObjectHeights(const model::ParaData& p, const char16_t* text, const std::uint32_t* fmts, int start,
                     ParaLines& out);
  float TabTo(const ParaProps& props, float x, float afterWidth) const;
  const ListMark& MarkOf(const model::Story& s, int k);
  // Where the first line's text starts behind a list number.
  float BehindNumber(const ListMark& mark, const ParaProps& props, float x, float left, const CharFormat& format) const;
  std::unique_lock<std::mutex> DocLock() const {
    return docLock_ ? std::unique_lock<std::mutex>(*docLock_) : std::unique_lock<std::mutex>();
  }
  Document& doc_;
  std::mutex* docLock_;
  std::map<std::pair<const model::StyleData*, std::uint32_t>, ParaProps> props_;
  std::map<std::pair<const model::StyleData*, std::uint32_t>, CharFormat> formats_;
  std::map<std::pair<const model::StyleData*, std::uint32_t>, GivenBorders> borders_;
  // The last ones asked for (the maps' entries stay where they are).
  const std::pair<const std::pair<const model::StyleData*, std::uint32_t>, ParaProps>* lastProps_ = nullptr;
  const std::pair<const std::pair<const model::StyleData*, std::uint32_t>, CharFormat>* lastFormat_ = nullptr;
  const std::pair<const std::pair<const model::StyleData*, std::uint32_t>, GivenBorders>* lastBorders_ = nullptr;
  std::vector<char16_t> textPiece_;  // a paragraph two chunks of the story share, copied whole
  std::vector<std::uint32_t> fmtPiece_;
  const model::NumbersByStory* numbers_ = nullptr;
  ListMark mark_;
  ParaLines reused_;
  std::optional<FormulaFonts> formulaFonts_;
};

}  // namespace word::layout
