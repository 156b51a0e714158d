#include "styles/definers.h"
#include "styles/definition_sequence.h"
#include "styles/definition_steps.h"
#include "styles/style_kit.h"

namespace styles {
namespace {

// 条N: its rows, its level of the body numbering, its link. No handler of its
// own: a failure is one failed step of the family's definition.
void DefineClauseStyle(word::Application& app, Name name) {
  const StyleDefinition& def = Definition(name);
  std::vector<word::Step> steps = SequenceSteps(app, def);
  Append(steps, LevelSteps(app, kBodyHeadingTemplate, def.level));
  Append(steps, ListStepOf(app, def));
  word::RunInOrder(steps);
}

}  // namespace

void DefineChapterStyles(word::Application& app) {
  std::vector<word::Step> steps;
  // All six exist before any level names one as its linked style.
  steps.push_back([&] { EnsureStyle(app, kChapter); });
  for (Name clause : kClauses) steps.push_back([&app, clause] { EnsureStyle(app, clause); });
  const StyleDefinition& chapter = Definition(kChapter);
  Append(steps, SequenceSteps(app, chapter));
  Append(steps, LevelSteps(app, kBodyHeadingTemplate, 1));
  steps.push_back([&] { OutlineTemplate(app, kBodyHeadingTemplate).SetName(u""); });
  Append(steps, ListStepOf(app, chapter));
  for (Name clause : kClauses) steps.push_back([&app, clause] { DefineClauseStyle(app, clause); });

  RunDefinitionSteps(steps, Remedy{[&] { DefineParaStyle(app); }, IsNameMissing},
                     OtherErrors::kPassOn);
}

}  // namespace styles
