#include "styles/definers.h"
#include "styles/definition_sequence.h"

namespace styles {

// No handler: callers define 段 first, the next style of all three.
void DefineRefTitleStyle(word::Application& app) {
  word::RunInOrder(DefinitionSteps(app, Definition(kRefTitle)));
}

void DefineMcTitleStyle(word::Application& app) {
  word::RunInOrder(DefinitionSteps(app, Definition(kMcTitle)));
}

void DefineQYTitleStyle(word::Application& app) {
  word::RunInOrder(DefinitionSteps(app, Definition(kQYTitle)));
}

}  // namespace styles
