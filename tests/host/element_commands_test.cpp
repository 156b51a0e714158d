// The class's element commands: the caption by writing mode inside the busy
// bracket, which ends also on a failure, and the table dialog refused in a table.
#include "host/bz_bas_part20.h"
#include "host_fixture.h"
#include "styles/definers.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "word/model/tables.h"
#include "word/shell/forms/forms.h"
#include "word/system/system.h"

namespace host::testing {
namespace {

using word::Text;

class ElementCommandTest : public HostTest {
 protected:
  ElementCommandTest() { styles::DefineParaStyle(app); }
  bzBasPart20 component{module};
};

TEST_F(ElementCommandTest, CaptionsFollowTheWritingModeInsideTheBusyBracket) {
  struct Case {
    int mode;
    void (bzBasPart20::*command)();
    const char16_t* caption;
  };
  using C = bzBasPart20;
  // No annex heading stands before the cursor: the annex modes give the body
  // caption rather than a letter 0.
  const Case cases[] = {{1, &C::gApplyfigureT, u"图 1|标准图题"},
                        {2, &C::gApplyTableT, u"表 1|标准表题"},
                        {3, &C::gApplyfigureT, u"图 1|标准图题"},
                        {4, &C::gApplyTableT, u"表 1|标准表题"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    word::Application fresh;
    Module m(fresh);
    m.AttachWordApp();
    word::Document& d = fresh.Documents().Add();
    styles::DefineParaStyle(fresh);
    BuildCommandBar(m, d);
    AsComboBox(*StandardBarOf(fresh, d).FindControl(kControlDropDown, kBzListTag)).SetListIndex(c.mode);
    bzBasPart20 instance(m);
    (instance.*c.command)();
    Text t = d.Paragraphs().Item(1).Range().Text();
    EXPECT_EQ(t.substr(0, t.size() - 1) + u"|" + d.Paragraphs().Item(1).Style().NameLocal(), c.caption);
    EXPECT_TRUE(fresh.Platform().ScreenUpdating());
  }
}

TEST_F(ElementCommandTest, AWritingModeThatCannotBeReadEndsTheCommandAndTheBusyState) {
  // No command bar: the mode cannot be read.
  EXPECT_EQ(Raised([&] { component.gApplyfigureT(); }), word::err::kObjectNotSet);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
  EXPECT_EQ(Raised([&] { component.gApplyTableT(); }), word::err::kObjectNotSet);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
}

TEST_F(ElementCommandTest, TheTableDialogIsRefusedInsideATable) {
  doc.Tables().Add(doc.Selection().Range(), 2, 2);
  doc.Tables().Item(1).Cell(1, 1).Select();
  Host().AnswerMessageBox(word::mb::kOk);
  component.gApplyTable();
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  EXPECT_EQ(Host().MessageBoxes()[0].prompt, u"请不要在表中插入表");
  EXPECT_EQ(Host().MessageBoxes()[0].icon, word::mb::kExclamation);
  EXPECT_EQ(doc.Tables().Count(), 1);
}

}  // namespace
}  // namespace host::testing
