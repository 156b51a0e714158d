#pragma once
// A word processor with the component attached and one new, empty document:
// the state the new-standard builder starts from.
#include <gtest/gtest.h>

#include "host/host_services.h"
#include "host/module.h"
#include "structure/headers_footers.h"
#include "structure/page_skeleton.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/shell/platform.h"

namespace structure::testing {

class NewDocumentTest : public ::testing::Test {
 protected:
  NewDocumentTest() : m(app) {
    m.AttachWordApp();
    host::AttachHostServices(m);
    app.Documents().Add();
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  word::Selection& Sel() { return app.Selection(); }
  word::DialogHost& Host() { return app.Platform().Host(); }
  const std::vector<word::MessageBoxRecord>& Boxes() { return Host().MessageBoxes(); }

  // The builder's first steps: the standard page, the four sections, the
  // cover's and back cover's pages.
  void BuildSkeleton(bool doubleSided) {
    SetupDocumentPage(m, doubleSided);
    CreateStandardSections(m);
    SetupCoverSection(m);
    SetupBackCoverSection(m);
  }
  // The builder's order: skeleton, back cover cut loose, front matter, body.
  void BuildStandard(const word::Text& number, bool doubleSided) {
    BuildSkeleton(doubleSided);
    UnlinkBackCoverHeadersFooters(m);
    SetupFrontMatterHeadersFooters(m, number, doubleSided);
    Doc().Sections().Item(3).Range().Select();
    SetSectionPageNumbers(m, false, doubleSided, false);
  }

  word::Application app;
  host::Module m;
};

}  // namespace structure::testing
