#include "styles/definers.h"
#include "styles/definition_sequence.h"

namespace styles {

void DefineParaStyle(word::Application& app) {
  // 段 is added first, so it never meets itself missing as its next style.
  word::RunInOrder(DefinitionSteps(app, Definition(kPara)));
}

}  // namespace styles
