#pragma once
// A word processor with the component attached and one new document holding
// the given paragraphs; the element dialogs are opened with the module.
#include <gtest/gtest.h>

#include <initializer_list>

#include "host/host_services.h"
#include "host/module.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/list_galleries.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace elements::testing {

class ElementTest : public ::testing::Test {
 protected:
  ElementTest() : m(app) {
    m.AttachWordApp();
    host::AttachHostServices(m);
    app.Documents().Add();
    styles::DefineParaStyle(app);  // every standard has 段, which other styles follow
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  word::Selection& Sel() { return app.Selection(); }
  word::DialogHost& Host() { return app.Platform().Host(); }
  const std::vector<word::MessageBoxRecord>& Boxes() { return Host().MessageBoxes(); }

  // The document's text: these paragraphs, the cursor at the start.
  void Write(std::initializer_list<const char16_t*> paragraphs) {
    bool first = true;
    for (auto p : paragraphs) {
      if (!first) Sel().TypeParagraph();
      Sel().TypeText(p);
      first = false;
    }
    Doc().Range(0, 0).Select();
  }
  word::Paragraph Para(int i) { return Doc().Paragraphs().Item(i); }
  void SelectParagraphs(int from, int to) {
    Doc().Range(Para(from).Range().Start(), Para(to).Range().End()).Select();
  }
  word::Text ListStringOf(int i) { return Para(i).Range().ListFormat().ListString(); }
  word::Text StyleOf(int i) { return Para(i).Range().Style().NameLocal(); }

  // Level 1 of the list template that numbers paragraph i.
  word::ListLevel DocumentLevel(int i) {
    auto tmpl = Para(i).Range().ListFormat().ListTemplate();
    if (!tmpl) ADD_FAILURE() << "paragraph " << i << " is not numbered";
    return tmpl->ListLevels().Item(1);
  }
  // The number gallery is the user's: the elements leave it as they found it.
  bool GalleryModified(int index) { return app.ListGalleries().Item(2).Modified(index); }

  template <class Dialog>
  Dialog& Open() {
    auto& f = app.Platform().Forms().Get<Dialog>();
    f.Attach(m);
    return f;
  }

  word::Application app;
  host::Module m;
};

}  // namespace elements::testing
