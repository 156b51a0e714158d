#pragma once
// The model's page numbers as the page layout gives them.
#include "word/model/pagination.h"

namespace word::layout {

class LayoutPagination final : public Pagination {
 public:
  std::vector<Text> ParagraphPageNumbers(Document& doc, std::span<const int> paragraphs) const override;
  std::unordered_map<const model::Story*, Text> HeaderFooterPageNumbers(Document& doc) const override;
};

}  // namespace word::layout
