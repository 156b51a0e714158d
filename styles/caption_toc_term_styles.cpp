#include <algorithm>
#include <array>

#include "styles/definers.h"
#include "styles/definition_sequence.h"
#include "styles/park_selection.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/error.h"

namespace styles {

void DefineCaptionStyle(word::Application& app, word::TextView name) {
  constexpr std::array kCaptions{kFigureCaption, kTableCaption, kAnnexFigureCaption,
                                 kAnnexTableCaption};
  if (std::find(kCaptions.begin(), kCaptions.end(), name) == kCaptions.end())
    word::Raise(word::err::kInvalidArgument);
  // Made once: a caption style the document has keeps its formatting.
  app.ActiveDocument().Styles().Add(word::Text(name), word::wd::kStyleTypeParagraph);
  word::RunInOrder(SequenceSteps(app, Definition(name)));
}

void DefineToc1Style(word::Application& app) {
  ParkSelection parked(app);
  word::RunInOrder(DefinitionSteps(app, Definition(kToc1)));
}

void DefineTermTitleStyle(word::Application& app) {
  word::RunInOrder(DefinitionSteps(app, Definition(kTermTitle)));
}

}  // namespace styles
