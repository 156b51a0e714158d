#include "styles/definers.h"
#include "styles/definition_sequence.h"
#include "styles/definition_steps.h"
#include "styles/park_selection.h"

namespace styles {
namespace {

void DefineParked(word::Application& app, Name name) {
  ParkSelection parked(app);
  word::RunInOrder(DefinitionSteps(app, Definition(name)));
}

// Notes mend any failure by defining 段 and trying again; their sequence ends
// after the tab stops, so an existing note keeps its borders and language.
void DefineZuStyle(word::Application& app, Name name) {
  RunDefinitionSteps(DefinitionSteps(app, Definition(name)),
                     Remedy{[&] { DefineParaStyle(app); }, IsAnyError}, OtherErrors::kPassOn);
}

}  // namespace

void DefineClauseFootnoteStyle(word::Application& app) { DefineParked(app, kClauseFootnote); }
void DefineOtherParaStyle(word::Application& app) { DefineParked(app, kOtherPara); }
void DefineZuLabelStyle(word::Application& app) { DefineZuStyle(app, kZuLabel); }
void DefineZuNumStyle(word::Application& app) { DefineZuStyle(app, kZuNum); }

void DefineFigureFootnoteStyle(word::Application& app) {
  word::RunInOrder(DefinitionSteps(app, Definition(kFigureFootnote)));
}

}  // namespace styles
