#pragma once
// Turns catalogue entries into the steps that write them. Each step is one
// unit that a definer's handler retries or skips: a style row, a whole font or
// paragraph group, one border group, one language write, a list level, a link.
#include <vector>

#include "styles/numbering_table.h"
#include "styles/style_table.h"
#include "word/model/list_galleries.h"
#include "word/model/steps.h"

namespace word {
class Application;
}

namespace styles {

// The style's rows of the common sequence, from AutomaticallyUpdate through the
// language writes (leaving out the groups its entry does not write).
std::vector<word::Step> SequenceSteps(word::Application& app, const StyleDefinition& def);

// The entry's list step: detach it from any list, or link it to its level.
// Empty for an entry without a list step.
std::vector<word::Step> ListStepOf(word::Application& app, const StyleDefinition& def);

// Writes one level of a gallery template from the numbering table.
std::vector<word::Step> LevelSteps(word::Application& app, int templateIndex, int level);

// Template `index` of the application's outline-numbered gallery.
word::ListTemplate OutlineTemplate(word::Application& app, int index);

// EnsureStyle, the sequence, the entry's level (for a linked entry) and its
// list step: the whole definition of an entry that stands on its own.
std::vector<word::Step> DefinitionSteps(word::Application& app, const StyleDefinition& def);

// Appends `more` to `steps`.
void Append(std::vector<word::Step>& steps, std::vector<word::Step> more);

}  // namespace styles
