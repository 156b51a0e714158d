#include "styles/style_kit.h"

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"

namespace styles {

bool StyleMissing(word::Application& app, word::TextView name) {
  return !app.ActiveDocument().Styles().Exists(word::Text(name));
}

void EnsureStyle(word::Application& app, word::TextView name) {
  if (StyleMissing(app, name))
    app.ActiveDocument().Styles().Add(word::Text(name), word::wd::kStyleTypeParagraph);
}

}  // namespace styles
