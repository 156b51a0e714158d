#pragma once
// The pages a document's main text is laid out on, as far as the model needs
// them: the page numbers its tables of contents give and those of the PAGE
// fields of headers and footers. The model lays out no pages itself: the
// layout (word/layout), a layer above it, answers through this interface,
// which the application is given when it is made.
#include <span>
#include <unordered_map>
#include <vector>

#include "word/model/text.h"

namespace word {

class Document;
namespace model {
class Story;
}

class Pagination {
 public:
  virtual ~Pagination() = default;
  // Lays the document out once: the number, as its footer shows it, of the
  // page each of the given paragraphs of the main story begins on.
  virtual std::vector<Text> ParagraphPageNumbers(Document& doc, std::span<const int> paragraphs) const = 0;
  // Lays the document out once: the number of the first page each header or
  // footer story shows on; a story that no page shows is not in the map.
  virtual std::unordered_map<const model::Story*, Text> HeaderFooterPageNumbers(Document& doc) const = 0;

 protected:
  Pagination() = default;
  Pagination(const Pagination&) = default;
  Pagination& operator=(const Pagination&) = default;
};

}  // namespace word
