/*
 * Tests ApplyDocumentViewOptions. It sets the active document's window to page view with a fixed
 * set of display marks, sets several print options, and hands the module's stored open and write
 * passwords to the document. The tests expect a second call to leave exactly the same state. With
 * no document open, only the print options change, and neither an exception nor a message box
 * follows.
 */
#include "host/view_options.h"
#include "host_fixture.h"
#include "word/shell/options.h"
#include "word/shell/window.h"

namespace host::testing {
namespace {

class ViewOptionsTest : public HostTest {
 protected:
  word::Window& Window() { return app.Platform().WindowOf(KeyOf(doc)); }
  word::Options& Options() { return app.Platform().Options(); }
};

TEST_F(ViewOptionsTest, StandardViewAndPrintOptionsAndTwiceIsOnce) {
  Options().UpdateFieldsAtPrint = false;
  Options().PrintReverse = true;
  // Two rounds show that the call does not toggle anything. Each round must reach the same view
  // and print state.
  for (int round = 0; round < 2; ++round) {
    ApplyDocumentViewOptions(module);
    auto& v = Window().View();
    EXPECT_EQ(v.Type, word::view::kPage);
    EXPECT_TRUE(Window().DisplayVerticalRuler);
    EXPECT_EQ(v.FieldShading, 1);
    EXPECT_TRUE(v.ShowAll && v.ShowParagraphs);
    EXPECT_FALSE(v.ShowBookmarks || v.ShowFieldCodes || v.ShowTextBoundaries);
    EXPECT_TRUE(Options().UpdateFieldsAtPrint);
    EXPECT_FALSE(Options().PrintReverse);
  }
}

TEST_F(ViewOptionsTest, DocumentTakesThePasswordsForItsNextSave) {
  module.gDocumentOpenPassword = u"open-pw";
  module.gDocumentWritePassword = u"write-pw";
  doc.SetSaveFormsData(true);
  ApplyDocumentViewOptions(module);
  EXPECT_EQ(doc.Password(), u"open-pw");
  EXPECT_EQ(doc.WritePassword(), u"write-pw");
  // The document is also set to save and print no forms data, even when saving forms data was
  // switched on before.
  EXPECT_FALSE(doc.SaveFormsData() || doc.PrintFormsData());
}

TEST_F(ViewOptionsTest, SplitWindowSwitchesTheWindowsViewNotThePane) {
  // With a split pane, the window's view type is still set to page view.
  Window().View().SplitSpecial = 1;
  ApplyDocumentViewOptions(module);
  EXPECT_EQ(Window().View().Type, word::view::kPage);
}

TEST_F(ViewOptionsTest, WithoutDocumentOnlyPrintOptionsTakeEffect) {
  doc.Close();
  Options().MapPaperSize = false;
  EXPECT_NO_THROW(ApplyDocumentViewOptions(module));
  EXPECT_TRUE(Options().MapPaperSize);
  EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
}

}  // namespace
}  // namespace host::testing
