#pragma once
// The look of a footer's page number: the paragraph in the first frame of the
// footer, indented 5 mm each side, 宋体 / Times New Roman 9 pt.
namespace word {
class Range;
}

namespace structure {

// Raises when the footer holds no frame.
void FormatPageNumberFrame(const word::Range& footer, int alignment);

}  // namespace structure
