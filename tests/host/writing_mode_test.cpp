/*
 * Tests the writing-mode drop-down on the standard command bar. Picking a mode through
 * DoBzListSelect enables or disables the chapter button and switches each clause button between
 * its titled and untitled tooltip. It also warns when the cursor lies outside the part the mode
 * edits. The fixture builds the bar once. Pick sets the list index and then runs the select
 * handler, the two steps a user's choice makes. The helpers that change page-insert and
 * other-style menu items are checked too, including the kObjectNotSet error raised when no visible
 * bar exists.
 */
#include "host/clause_tooltips.h"
#include "host/writing_mode.h"
#include "host_fixture.h"
#include "word/model/error.h"
#include "word/system/system.h"

namespace host::testing {
namespace {

using word::Text;

class WritingModeTest : public HostTest {
 protected:
  WritingModeTest() { BuildCommandBar(module, doc); }
  // Sets the index first, because the handler reads the mode from the list.
  void Pick(int mode) {
    WritingModeList().SetListIndex(mode);
    DoBzListSelect(module);
  }
};

TEST_F(WritingModeTest, UntitledModesDisableChapterAndRewriteTooltips) {
  // Places the cursor in the BzSecZW5 part, so mode 2 needs no warning while mode 3 does.
  Mark(u"BzSecZW5");
  Pick(2);
  EXPECT_FALSE(Bar().FindControl(kControlButton, kChapterTag)->Enabled);
  for (const auto& tip : kClauseTooltips)
    EXPECT_EQ(Bar().FindControl(kControlButton, tip.Tag)->TooltipText, Text(tip.Untitled));

  Host().AnswerMessageBox(word::mb::kOk);  // not in the annexes
  Pick(3);
  EXPECT_TRUE(Bar().FindControl(kControlButton, kChapterTag)->Enabled);
  for (const auto& tip : kClauseTooltips)
    EXPECT_EQ(Bar().FindControl(kControlButton, tip.Tag)->TooltipText, Text(tip.Titled));
  EXPECT_EQ(GetBzListIndex(module), 3);
}

// One row per check: where the cursor sits, which mode is picked and which prompt is expected.
struct WarningCase {
  const char16_t* bookmark;  // the part that holds the cursor; "" for none
  int mode;
  const char16_t* warning;   // "" for none
};

TEST_F(WritingModeTest, WarnsWhenTheCursorIsOutsideThePartOfTheMode) {
  const WarningCase cases[]{
      {u"BzSecZW5", 1, u""},
      {u"BzSecZW5", 4, kAnnexModeWarning},
      {u"BzSecFL6", 3, u""},
      {u"BzSecFL6", 2, kBodyModeWarning},
      {u"", 3, kAnnexModeWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Each case gets its own application, document and bar, so boxes, bookmarks and list state
    // from earlier cases cannot leak in.
    word::Application fresh;
    Module m(fresh);
    m.AttachWordApp();
    word::Document& d = fresh.Documents().Add();
    d.Selection().TypeText(u"正文");
    // An empty bookmark name leaves the text outside every part.
    if (*c.bookmark) d.Bookmarks().Add(c.bookmark, d.Content());
    BuildCommandBar(m, d);
    auto& host = fresh.Platform().Host();
    // An answer is queued only for the cases that expect a warning.
    if (*c.warning) host.AnswerMessageBox(word::mb::kOk);
    // The selection set here must be unchanged after the handler has run.
    d.Selection().SetRange(1, 2);
    AsComboBox(*StandardBarOf(fresh, d).FindControl(kControlDropDown, kBzListTag))
        .SetListIndex(c.mode);
    DoBzListSelect(m);
    if (*c.warning) {
      ASSERT_EQ(host.MessageBoxes().size(), 1u);
      EXPECT_EQ(host.MessageBoxes()[0].prompt, Text(c.warning));
      EXPECT_EQ(host.MessageBoxes()[0].icon, word::mb::kExclamation);
      EXPECT_EQ(host.MessageBoxes()[0].title, u"Tesmara");
    } else {
      EXPECT_TRUE(host.MessageBoxes().empty());
    }
    // The user's selection is given back, and the mode stays as picked.
    EXPECT_EQ(d.Selection().Start(), 1);
    EXPECT_EQ(d.Selection().End(), 2);
    EXPECT_EQ(GetBzListIndex(m), c.mode);
  }
}

TEST_F(WritingModeTest, HiddenBarFailsWith91AndLeavesTheScreenNormal) {
  // With the fixture's only bar hidden, every lookup finds no visible bar and raises
  // kObjectNotSet. After the failed select, the cursor must be normal again and screen updating
  // must be back on.
  Bar().Visible = false;
  EXPECT_EQ(Raised([&] { GetBzListIndex(module); }), word::err::kObjectNotSet);
  EXPECT_EQ(Raised([&] { DoBzListSelect(module); }), word::err::kObjectNotSet);
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
  EXPECT_EQ(Raised([&] { SetInsertItemState(module, u"引言", u"引言1", &doc, false, u""); }),
            word::err::kObjectNotSet);
  EXPECT_EQ(Raised([&] { SetOtherStyleItemEnabled(module, u"终结线", &doc, true); }),
            word::err::kObjectNotSet);
}

TEST_F(WritingModeTest, InsertItemStateSetsEnabledAndOnlyTheContentsCaption) {
  // Only the 目次 item takes the passed caption. The 引言 item below keeps its own caption even when
  // another one is passed.
  SetInsertItemState(module, u"目次", u"目次1", &doc, false, u"更新目次内容");
  EXPECT_FALSE(PageItem(u"目次", u"目次1").Enabled);
  EXPECT_EQ(PageItem(u"目次", u"目次1").Caption, u"更新目次内容");

  SetInsertItemState(module, u"引言", u"引言1", &doc, false, u"别的标题");
  EXPECT_FALSE(PageItem(u"引言", u"引言1").Enabled);
  EXPECT_EQ(PageItem(u"引言", u"引言1").Caption, u"插入引言页");

  // An absent tag, or a tag in another letter case, changes nothing.
  EXPECT_NO_THROW(SetInsertItemState(module, u"引言", u"引言9", &doc, false, u""));
  // A trailing blank in the tag is enough for no match, and the item stays enabled.
  EXPECT_NO_THROW(SetInsertItemState(module, u"附录", u"附录1 ", &doc, false, u""));
  EXPECT_TRUE(PageItem(u"附录", u"附录1").Enabled);
  // A page word with no sub-popup fails.
  EXPECT_NE(Raised([&] { SetInsertItemState(module, u"前言", u"前言1", &doc, true, u""); }), 0);
}

TEST_F(WritingModeTest, OtherStyleItemByExactCaption) {
  // Items are found by their exact caption. An unknown caption is passed over without an error.
  OtherStyleItem(u"终结线").Enabled = false;
  SetOtherStyleItemEnabled(module, u"终结线", &doc, true);
  EXPECT_TRUE(OtherStyleItem(u"终结线").Enabled);
  EXPECT_NO_THROW(SetOtherStyleItemEnabled(module, u"没有", &doc, false));
}

// With the first of three bars hidden, the index is read from the second bar, the first visible
// one. The third bar's index of 4 is ignored.
TEST_F(WritingModeTest, FirstVisibleBarIsUsedAndHiddenOnesSkipped) {
  module.gNotWord97 = false;  // lets a second bar be built
  Bar().Visible = false;
  BuildCommandBar(module, doc);
  BuildCommandBar(module, doc);
  auto bars = StandardBars();
  ASSERT_EQ(bars.size(), 3u);
  AsComboBox(*bars[1]->FindControl(kControlDropDown, kBzListTag)).SetListIndex(2);
  AsComboBox(*bars[2]->FindControl(kControlDropDown, kBzListTag)).SetListIndex(4);
  EXPECT_EQ(GetBzListIndex(module), 2);
}

}  // namespace
}  // namespace host::testing
