#pragma once
// A word processor with the component attached and one new, empty document:
// the state the new-standard builder starts from.
#include <gtest/gtest.h>

#include "host/module.h"
#include "word/application.h"
#include "word/dialog_host.h"
#include "word/document.h"
#include "word/platform.h"

namespace structure::testing {

class NewDocumentTest : public ::testing::Test {
 protected:
  NewDocumentTest() : m(app) {
    m.AttachWordApp();
    app.Documents().Add();
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  word::Selection& Sel() { return app.Selection(); }
  word::DialogHost& Host() { return app.Platform().Host(); }
  const std::vector<word::MessageBoxRecord>& Boxes() { return Host().MessageBoxes(); }

  word::Application app;
  host::Module m;
};

}  // namespace structure::testing
