#include "styles/definers.h"
#include "styles/definition_sequence.h"

namespace styles {
namespace {

// The marked styles write their own level of the item-mark numbering and link
// to it; the numbered ones (列项a, 二列项1, 示例×) get their numbers from the
// element dialogs and carry no list step. No handler: failures reach the caller.
void DefineFromTable(word::Application& app, Name name) {
  word::RunInOrder(DefinitionSteps(app, Definition(name)));
}

}  // namespace

void DefineLxDashStyle(word::Application& app) { DefineFromTable(app, kLxDash); }
void DefineLxDotStyle(word::Application& app) { DefineFromTable(app, kLxDot); }
void DefineLxLetterStyle(word::Application& app) { DefineFromTable(app, kLxLetter); }
void DefineLx2DashStyle(word::Application& app) { DefineFromTable(app, kLx2Dash); }
void DefineLx2DotStyle(word::Application& app) { DefineFromTable(app, kLx2Dot); }
void DefineLx2NumStyle(word::Application& app) { DefineFromTable(app, kLx2Num); }
void DefineSLLabelStyle(word::Application& app) { DefineFromTable(app, kSLLabel); }
void DefineSLNumStyle(word::Application& app) { DefineFromTable(app, kSLNum); }

}  // namespace styles
