/*
 * Answers the model's page-number queries from the page layout: each query lays out the whole
 * document afresh and reads each page's number text.
 */
#include "word/layout/layout_pagination.h"

#include "word/layout/page_layout.h"

namespace word::layout {

std::vector<Text> LayoutPagination::ParagraphPageNumbers(Document& doc, std::span<const int> paragraphs) const {
  const Pages pages = LayOut(doc);
  std::vector<Text> out;
  out.reserve(paragraphs.size());
  // The results come in the order of the paragraph indices asked for.
  for (int k : paragraphs) out.push_back(pages.NumberText(pages.PageOfParagraph(k)));
  return out;
}

std::unordered_map<const model::Story*, Text> LayoutPagination::HeaderFooterPageNumbers(Document& doc) const {
  const Pages pages = LayOut(doc);
  std::unordered_map<const model::Story*, Text> out;
  for (const auto& [story, page] : FirstPagesShowing(doc, pages)) out.emplace(story, pages.NumberText(page));
  return out;
}

}  // namespace word::layout
