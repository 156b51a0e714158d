#include "word/layout/page_layout.h"

#include <algorithm>

#include "word/layout/blocks.h"
#include "word/layout/page_filler.h"
#include "word/model/document.h"
#include "word/model/lists.h"

namespace word::layout {

Text Pages::NumberText(int page) const {
  const Page& p = pages[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(pages.size()) - 1))];
  return model::FormatNumber(p.number, p.numberStyle);
}

int Pages::PageOfParagraph(int k) const {
  if (k < 0 || k >= static_cast<int>(paraPage.size())) return static_cast<int>(pages.size()) - 1;
  return paraPage[static_cast<std::size_t>(k)];
}

Pages LayOut(Document& doc) { return FillPages(BuildFlow(doc), doc.Data()); }

namespace {

// The story a section shows in a slot: its own, or the nearest section's before it.
const model::Story* Shown(const model::DocData& d, int section, std::size_t slot) {
  for (int j = section; j >= 0; --j)
    if (auto& hf = d.sections[static_cast<std::size_t>(j)]->headersFooters[slot]) return hf.get();
  return nullptr;
}

}  // namespace

int FirstPageShowing(const Document& doc, const Pages& pages, const model::Story& story) {
  const model::DocData& d = doc.Data();
  int blank = -1;
  for (std::size_t i = 0; i < pages.pages.size(); ++i) {
    const Page& p = pages.pages[i];
    const auto& ps = d.sections[static_cast<std::size_t>(p.section)]->pageSetup;
    // 0 primary, 1 first page, 2 even pages; footers three further on.
    std::size_t slot = 0;
    if (p.firstOfSection && ps.differentFirstPageHeaderFooter) slot = 1;
    else if (d.oddAndEvenPagesHeaderFooter && p.number % 2 == 0) slot = 2;
    if (Shown(d, p.section, slot) != &story && Shown(d, p.section, slot + 3) != &story) continue;
    if (!p.blank) return static_cast<int>(i);
    if (blank < 0) blank = static_cast<int>(i);
  }
  return blank;
}

}  // namespace word::layout
