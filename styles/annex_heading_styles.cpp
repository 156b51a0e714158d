#include "styles/definers.h"
#include "styles/definition_sequence.h"
#include "styles/definition_steps.h"
#include "styles/style_kit.h"

namespace styles {
namespace {

// 附录条N: its rows and its link; DefineAnnexStyles has written the levels.
void DefineAnnexClauseStyle(word::Application& app, Name name) {
  const StyleDefinition& def = Definition(name);
  std::vector<word::Step> steps = SequenceSteps(app, def);
  Append(steps, ListStepOf(app, def));
  word::RunInOrder(steps);
}

}  // namespace

void DefineAnnexStyles(word::Application& app) {
  std::vector<word::Step> steps;
  // All seven exist before any level names one as its linked style.
  for (Name name : {kAnnexTitle, kAnnexChapter})
    steps.push_back([&app, name] { EnsureStyle(app, name); });
  for (Name clause : kAnnexClauses) steps.push_back([&app, clause] { EnsureStyle(app, clause); });

  const StyleDefinition& title = Definition(kAnnexTitle);
  Append(steps, SequenceSteps(app, title));
  for (int level = 1; level <= 7; ++level)
    Append(steps, LevelSteps(app, kAnnexHeadingTemplate, level));
  steps.push_back([&] { OutlineTemplate(app, kAnnexHeadingTemplate).SetName(u""); });
  Append(steps, ListStepOf(app, title));

  const StyleDefinition& chapter = Definition(kAnnexChapter);
  Append(steps, SequenceSteps(app, chapter));
  Append(steps, ListStepOf(app, chapter));
  for (Name clause : kAnnexClauses)
    steps.push_back([&app, clause] { DefineAnnexClauseStyle(app, clause); });

  RunDefinitionSteps(steps, Remedy{[&] { DefineParaStyle(app); }, IsNameMissing},
                     OtherErrors::kPassOn);
}

}  // namespace styles
