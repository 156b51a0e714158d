#pragma once
// Fills pages with the blocks of a flow: lines go on the page while they fit
// above the footnotes of the page; keep with next, keep lines together, widow
// and orphan control and page breaks before move them on; sections start on a
// new, an odd or an even page (with the blank page that needs) or run on.
#include "word/layout/blocks.h"
#include "word/layout/page_layout.h"
#include "word/model/model_data.h"

namespace word::layout {

Pages FillPages(const Flow& flow, const model::DocData& data);

}  // namespace word::layout
