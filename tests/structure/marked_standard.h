#pragma once
// A standard whose foreword and body carry their section bookmarks, the body
// holding one line, with the services the page dialogs take from the host;
// the item states they set are recorded.
#include <vector>

#include "standard_fixture.h"
#include "structure/page_services.h"
#include "structure/parts.h"
#include "word/model/bookmarks.h"
#include "word/shell/forms/forms.h"
#include "word/model/sections.h"
#include "word/model/selection.h"

namespace structure::testing {

class MarkedStandardTest : public NewDocumentTest {
 protected:
  void BuildMarkedStandard() {
    BuildStandard(u"Q/KST 1-2026", false);
    Doc().Sections().Item(2).Range().Select();
    MarkPart(Doc(), SectionRole::Foreword);
    Doc().Sections().Item(3).Range().Select();
    MarkPart(Doc(), SectionRole::Body);
    PartText(Doc()).Select();
    Sel().Collapse(word::wd::kCollapseStart);
    Sel().TypeText(u"正文");
  }
  word::Range Bookmark(const word::Text& name) { return Doc().Bookmarks().Item(name).Range(); }

  template <class Dialog>
  Dialog& Open() {
    auto& f = app.Platform().Forms().Get<Dialog>();
    f.Attach({&m, [this](const word::Text& page, const word::Text& tag, bool enabled, const word::Text& caption) {
                if (failItemState) word::Raise(word::err::kObjectNotSet);
                itemStates.push_back(page + u"|" + tag + u"|" + (enabled ? u"on" : u"off") + u"|" + caption);
              }});
    return f;
  }

  std::vector<word::Text> itemStates;
  bool failItemState = false;
};

}  // namespace structure::testing
