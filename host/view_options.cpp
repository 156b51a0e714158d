#include "host/view_options.h"

#include "host/bar_access.h"
#include "host/module.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"
#include "word/shell/window.h"

namespace host {

void ApplyDocumentViewOptions(Module& m) {
  auto window = [&]() -> word::Window& {
    auto& app = m.gWordApp();
    return app.Platform().WindowOf(KeyOf(app.ActiveDocument()));
  };
  auto view = [&]() -> word::View& { return window().View(); };
  auto options = [&]() -> word::Options& { return m.gWordApp().Platform().Options(); };
  auto doc = [&]() -> word::Document& { return m.gWordApp().ActiveDocument(); };

  word::TryStep([&] {
    // A window split for a special pane (footnotes, say) switches as a whole;
    // when the split cannot be read, the active pane is switched.
    bool special = false;
    word::TryStep([&] { special = view().SplitSpecial != 0; });
    if (special)
      view().Type = word::view::kPage;
    else
      window().ActivePane().View().Type = word::view::kPage;
  });
  word::RunSteps({
      [&] { window().DisplayHorizontalScrollBar = true; },
      [&] { window().DisplayVerticalScrollBar = true; },
      [&] { window().DisplayVerticalRuler = true; },
      [&] { window().DisplayScreenTips = true; },
      [&] { view().ShowAnimation = true; },
      [&] { view().ShowPicturePlaceHolders = false; },
      [&] { view().ShowFieldCodes = false; },
      [&] { view().ShowBookmarks = false; },
      [&] { view().FieldShading = 1; },  // always shaded
      [&] { view().ShowTabs = false; },
      [&] { view().ShowSpaces = false; },
      [&] { view().ShowParagraphs = true; },
      [&] { view().ShowHyphens = false; },
      [&] { view().ShowHiddenText = false; },
      [&] { view().ShowAll = true; },
      [&] { view().ShowDrawings = true; },
      [&] { view().ShowObjectAnchors = false; },
      [&] { view().ShowTextBoundaries = false; },
      [&] { view().ShowHighlight = true; },
      [&] { view().ShowOptionalBreaks = false; },
      [&] { options().UpdateFieldsAtPrint = true; },
      [&] { options().UpdateLinksAtPrint = true; },
      [&] { options().DefaultTray = u"使用打印机设置"; },
      [&] { options().PrintBackground = true; },
      [&] { options().PrintProperties = false; },
      [&] { options().PrintFieldCodes = false; },
      [&] { options().PrintHiddenText = false; },
      [&] { options().PrintDrawingObjects = true; },
      [&] { options().PrintDraft = false; },
      [&] { options().PrintReverse = false; },
      [&] { options().MapPaperSize = true; },
      [&] { doc().SetPrintFormsData(false); },
      [&] { doc().SetSaveFormsData(false); },
      [&] { doc().SetPassword(m.gDocumentOpenPassword); },
      [&] { doc().SetWritePassword(m.gDocumentWritePassword); },
  });
}

}  // namespace host
