#pragma once
// Hashes of the rows' and cells' values the writer writes once, made as the
// formats' (model/props_hash.h): of every field their equality compares.
#include <cstddef>

#include "word/model/model_data.h"
#include "word/model/props_hash.h"

namespace word::ooxml {

struct RowHash {
  std::size_t operator()(const model::RowData& r) const noexcept {
    return model::props_hash::Of(r.heightRule, r.height, r.alignment, r.gridBefore, r.gridAfter, r.skipBefore,
                                 r.skipAfter, r.heading, r.cantSplit, r.kept, r.exceptions);
  }
};

struct CellHash {
  std::size_t operator()(const model::CellData& c) const noexcept {
    return model::props_hash::Of(c.width, c.borders, c.merged, c.vMerge, c.kept);
  }
};

}  // namespace word::ooxml
