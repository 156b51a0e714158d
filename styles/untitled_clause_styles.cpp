#include <array>

#include "styles/definers.h"
#include "styles/definition_sequence.h"
#include "styles/definition_steps.h"
#include "styles/park_selection.h"
#include "styles/style_kit.h"

namespace styles {
namespace {

// One untitled style on its base. A missing base or 段 has the heading family
// defined and the step retried; any other failure ends this style only.
void DefineOne(word::Application& app, Name name, const word::Step& defineFamily) {
  RunDefinitionSteps(SequenceSteps(app, Definition(name)),
                     Remedy{[&] {
                              DefineParaStyle(app);
                              defineFamily();
                            },
                            IsNameMissing},
                     OtherErrors::kEndQuietly);
}

void DefineUntitledClauseStyle(word::Application& app, Name name) {
  DefineOne(app, name, [&] { DefineChapterStyles(app); });
}

void DefineAnnexUntitledClauseStyle(word::Application& app, Name name) {
  DefineOne(app, name, [&] { DefineAnnexStyles(app); });
}

void DefineFamily(word::Application& app, const std::array<Name, 5>& names,
                  void (*defineStyle)(word::Application&, Name)) {
  ParkSelection parked(app);
  for (Name name : names) EnsureStyle(app, name);
  for (Name name : names) defineStyle(app, name);
}

}  // namespace

void DefineUntitledClauseStyles(word::Application& app) {
  DefineFamily(app, kUntitledClauses, DefineUntitledClauseStyle);
}

void DefineAnnexUntitledClauseStyles(word::Application& app) {
  DefineFamily(app, kAnnexUntitledClauses, DefineAnnexUntitledClauseStyle);
}

}  // namespace styles
