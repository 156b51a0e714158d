#pragma once
// The contents page's title as the contents dialog writes it again when the
// page has lost everything but its last paragraph.
#include <vector>

#include "word/model/steps.h"

namespace word {
class Application;
}

namespace structure {

// From the start of the page's only paragraph, the one that carries its
// section break: the title paragraph, then an empty paragraph, both in front
// of it; the cursor ends at the start of the empty paragraph. Each step stands
// on its own: one that fails (a missing title style) leaves the others to do.
std::vector<word::Step> ContentsPageTitleSteps(word::Application& app);

}  // namespace structure
