#pragma once
// Breaking a paragraph into lines at a width: the characters' widths by
// class, its fonts' sizes, indents, list number and tab stops; and the
// paragraph properties it lays out with, resolved once per style and direct
// formatting.
#include <map>
#include <utility>
#include <vector>

#include "word/layout/page_geometry.h"
#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::layout {

struct ParaLines {
  std::vector<int> ends;        // story position where each line ends (one past it)
  std::vector<int> pageBreaks;  // lines (index) behind which a page break stands
  float fontSize = 10.5f;       // the largest on the paragraph
};

class ParagraphMeasurer {
 public:
  explicit ParagraphMeasurer(Document& doc) : doc_(doc) {}
  const ParaProps& Props(const model::ParaData& p);
  // Paragraph k of story s at the given width.
  ParaLines Lines(const model::Story& s, int k, float width);
  // The height of the paragraph's lines on a page of geometry g.
  float LineHeight(const Geometry& g, const model::ParaData& p, float fontSize);

 private:
  struct CharFormat {
    float size = 10.5f;
    float spacing = 0;
    float scale = 1;
    bool hidden = false;
    float widths[3] = {};  // of a character of each class (zero, half, full width)
  };
  const CharFormat& Format(const model::StyleData* style, std::uint32_t fmt);
  float TabTo(const ParaProps& props, float x, float afterWidth) const;
  Document& doc_;
  std::map<std::pair<const model::StyleData*, std::uint32_t>, ParaProps> props_;
  std::map<std::pair<const model::StyleData*, std::uint32_t>, CharFormat> formats_;
  std::vector<char16_t> textPiece_;  // a paragraph the story's gap divides, copied whole
  std::vector<std::uint32_t> fmtPiece_;
};

}  // namespace word::layout
