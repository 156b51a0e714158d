#pragma once
// Fills pages with the blocks of a flow: lines go on the page while they fit
// above the footnotes of the page; keep with next, keep lines together, widow
// and orphan control and page breaks before move them on; sections start on a
// new, an odd or an even page (with the blank page that needs) or run on.
#include "word/layout/blocks.h"
#include "word/layout/page_layout.h"
#include "word/model/model_data.h"

#include <memory>

namespace word::layout {

Pages FillPages(const Flow& flow, const model::DocData& data);

// Fills pages as the blocks of a flow come: each Feed places the blocks added
// since the one before, but for those kept with blocks not there yet; Finish
// places the rest. The pages are those FillPages gives the whole flow.
class PageFiller {
 public:
  explicit PageFiller(const model::DocData& data);
  ~PageFiller();
  void Feed(const Flow& flow);
  Pages Finish(const Flow& flow);
  // The steps its searches took (through a block's page breaks, through the
  // run of blocks kept with the next), so far: tests bound its growth.
  std::size_t SearchSteps() const;

 private:
  class Filler;
  std::unique_ptr<Filler> filler_;
};

}  // namespace word::layout
