/*
 * Lays out a document's pages and answers questions about them. LayOut hands BuildFlow's partial
 * flows to a PageFiller as they come, then takes the pages from Finish on the whole flow. Pages
 * maps a paragraph to its page and a page to its number text, and FirstPagesShowing makes one pass
 * to find where each header or footer story first shows.
 */
#include "word/layout/page_layout.h"

#include <algorithm>
#include <array>

#include "word/layout/blocks.h"
#include "word/layout/page_filler.h"
#include "word/model/document.h"
#include "word/model/lists.h"

namespace word::layout {

Text Pages::NumberText(int page) const {
  // An out-of-range page is clamped to the first or last page, so the call needs at least one
  // page.
  const Page& p = pages[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(pages.size()) - 1))];
  return model::FormatNumber(p.number, p.numberStyle);
}

int Pages::PageOfParagraph(int k) const {
  if (k < 0 || k >= static_cast<int>(paraPage.size())) return static_cast<int>(pages.size()) - 1;
  return paraPage[static_cast<std::size_t>(k)];
}

// The pages fill while the helper threads still break lines further on.
Pages LayOut(Document& doc, int threads) {
  PageFiller filler(doc.Data());
  const Flow flow = BuildFlow(doc, threads, [&filler](const Flow& soFar) { filler.Feed(soFar); });
  return filler.Finish(flow);
}

std::unordered_map<const model::Story*, int> FirstPagesShowing(const Document& doc, const Pages& pages) {
  const model::DocData& d = doc.Data();
  // What each section shows in each slot: its own, or the nearest section's before it.
  std::vector<std::array<const model::Story*, kSlots>> shown(d.sections.size());
  for (std::size_t j = 0; j < d.sections.size(); ++j)
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      const auto& own = d.sections[j]->headersFooters[slot];
      // A slot the section leaves empty shows the nearest earlier section's story. Section 0 with
      // none shows nothing.
      shown[j][slot] = own ? own.get() : j > 0 ? shown[j - 1][slot] : nullptr;
    }
  std::unordered_map<const model::Story*, int> withText, blank;
  for (std::size_t i = 0; i < pages.pages.size(); ++i) {
    const Page& p = pages.pages[i];
    const auto section = static_cast<std::size_t>(p.section);
    const auto& ps = d.sections[section]->pageSetup;
    // Slot 0 by default, 1 for a section's differing first page, 2 for even numbers. Page number 4
    // with odd and even pages on, not first, takes slots 2 and 5.
    std::size_t slot = 0;
    if (p.firstOfSection && ps.differentFirstPageHeaderFooter) slot = 1;
    else if (d.oddAndEvenPagesHeaderFooter && p.number % 2 == 0) slot = 2;
    for (const model::Story* story : {shown[section][slot], shown[section][slot + 3]})
      if (story) (p.blank ? blank : withText).emplace(story, static_cast<int>(i));
  }
  // emplace leaves a page with text in place, so a blank page only counts for stories no text page
  // shows.
  for (const auto& [story, page] : blank) withText.emplace(story, page);
  return withText;
}

}  // namespace word::layout
