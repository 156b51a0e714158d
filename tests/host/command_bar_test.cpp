#include <vector>

#include "host/writing_mode.h"
#include "host_fixture.h"
#include "word/model/footnotes.h"

namespace host::testing {
namespace {

using word::Text;

class CommandBarTest : public HostTest {};

std::vector<Text> Captions(const word::CommandBarControls& controls) {
  std::vector<Text> out;
  for (const auto& c : controls) out.push_back(c->Caption);
  return out;
}

TEST_F(CommandBarTest, NewBarHoldsEighteenControlsInOrderWithModeOne) {
  BuildCommandBar(module, doc);
  ASSERT_EQ(StandardBars().size(), 1u);
  word::CommandBar& bar = Bar();
  EXPECT_TRUE(bar.Visible);
  EXPECT_TRUE(bar.Temporary());
  EXPECT_EQ(bar.Position(), 1);
  const std::vector<Text> expected{u"信息", u"插入", u"选择", u"章", u"条1", u"条2",
                                   u"条3", u"条4", u"条5", u"段", u"图题", u"表题",
                                   u"表格", u"公式编辑", u"上标", u"下标", u"其它样式", u"帮助"};
  EXPECT_EQ(Captions(bar.Controls()), expected);
  std::vector<Text> groupStarts;
  for (const auto& c : bar.Controls()) {
    if (c->BeginGroup) groupStarts.push_back(c->Caption);
    EXPECT_TRUE(c->Enabled) << word::ToUtf8(c->Caption);
  }
  EXPECT_EQ(groupStarts, (std::vector<Text>{u"选择", u"公式编辑", u"其它样式"}));
  EXPECT_EQ(GetBzListIndex(module), 1);
  EXPECT_EQ(WritingModeList().ListCount(), 4);
  EXPECT_EQ(WritingModeList().List(4), u"附录无标题");
  EXPECT_EQ(WritingModeList().OnAction, u"BzListSelect");

  EXPECT_EQ(Captions(ControlsOf(Popup(kInsertPopup))),
            (std::vector<Text>{u"目次", u"引言", u"附录", u"参考文献", u"索引"}));
  EXPECT_EQ(Captions(ControlsOf(Popup(kOtherStylePopup))),
            (std::vector<Text>{u"列项", u"注", u"示例", u"条文脚注", u"图表脚注", u"术语标题",
                               u"图中字体", u"终结线"}));
  EXPECT_EQ(Captions(ControlsOf(Popup(kHelpPopup))), (std::vector<Text>{u"显示帮助", u"关于模板"}));
}

TEST_F(CommandBarTest, ButtonsRunTheirMacrosAndBuiltInsCarryNoneOfOurs) {
  BuildCommandBar(module, doc);
  auto& chapter = Bar().Controls().Item(u"章");
  EXPECT_EQ(chapter.OnAction, u"ApplyBzT1");
  EXPECT_EQ(chapter.Tag, u"bzChap");
  EXPECT_EQ(chapter.TooltipText, u"将所选段设为标准\u2018章\u2019格式 '1'");
  EXPECT_EQ(dynamic_cast<word::CommandBarButton&>(chapter).ShortcutText, u"ATL+1");
  EXPECT_EQ(dynamic_cast<word::CommandBarButton&>(chapter).Style, kStyleCaption);
  const std::pair<const char16_t*, int> builtIns[]{{u"公式编辑", 26}, {u"上标", 57}, {u"下标", 58}};
  for (auto [caption, id] : builtIns) {
    auto& c = Bar().Controls().Item(caption);
    EXPECT_EQ(c.Id(), id);
    EXPECT_EQ(dynamic_cast<word::CommandBarButton&>(c).Style, kStyleIcon);
    EXPECT_TRUE(c.OnAction.empty() && c.Tag.empty() && c.TooltipText.empty());
  }
  EXPECT_EQ(OtherStyleItem(u"术语标题").TooltipText, u"仅用于\u201c术语和定义\u201d章中术语");
  EXPECT_TRUE(Popup(kHelpPopup).TooltipText.empty());
}

struct PageCase {
  const char16_t* bookmark;  // "" for none
  const char16_t* pageWord;
  bool insertEnabled;
  bool deleteEnabled;
};

TEST_F(CommandBarTest, PageItemsMirrorTheSectionBookmarks) {
  Mark(u"BzSecYY4");
  Mark(u"BzSecFL6");
  BuildCommandBar(module, doc);
  const PageCase cases[]{
      {u"BzSecYY4", u"引言", false, true},
      {u"BzSecFL6", u"附录", true, true},  // annexes can always be added
      {u"", u"参考文献", true, false},
      {u"", u"索引", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(word::ToUtf8(c.pageWord));
    Text word = c.pageWord;
    auto& insert = PageItem(word, word + u"1");
    auto& remove = PageItem(word, word + u"2");
    EXPECT_EQ(insert.Caption, u"插入" + word + u"页");
    EXPECT_EQ(remove.Caption, u"删除" + word + u"页");
    EXPECT_EQ(insert.Enabled, c.insertEnabled);
    EXPECT_EQ(remove.Enabled, c.deleteEnabled);
  }
  EXPECT_EQ(PageItem(u"附录", u"附录1").OnAction, u"InsertFLPage");
  EXPECT_EQ(PageItem(u"索引", u"索引2").OnAction, u"DeleteSYPage");
}

// A part's bookmark that stands outside the main text marks no part: its
// delete item stays off, as the delete command would find nothing to delete.
TEST_F(CommandBarTest, PartBookmarksOutsideTheMainTextMarkNoPart) {
  word::Range note = doc.Footnotes().Add(doc.Range(0, 0), u"1）", u"脚注").Range();
  doc.Bookmarks().Add(u"BzSecSY8", note);
  doc.Bookmarks().Add(u"BzSecMC2", note);
  BuildCommandBar(module, doc);
  EXPECT_TRUE(PageItem(u"索引", u"索引1").Enabled);
  EXPECT_FALSE(PageItem(u"索引", u"索引2").Enabled);
  EXPECT_EQ(PageItem(u"目次", u"目次1").Caption, u"增加目次页及内容");
  EXPECT_FALSE(PageItem(u"目次", u"目次2").Enabled);
}

TEST_F(CommandBarTest, ContentsItemsFollowTheContentsBookmark) {
  BuildCommandBar(module, doc);
  EXPECT_EQ(PageItem(u"目次", u"目次1").Caption, u"增加目次页及内容");
  EXPECT_TRUE(PageItem(u"目次", u"目次1").Enabled);
  EXPECT_FALSE(PageItem(u"目次", u"目次2").Enabled);
  EXPECT_TRUE(OtherStyleItem(u"终结线").Enabled);

  word::Document& other = app.Documents().Add();
  other.Bookmarks().Add(u"BzSecMC2", other.Content());
  other.Bookmarks().Add(u"XBzLastLine", other.Content());
  BuildCommandBar(module, other);
  word::CommandBar* bar = nullptr;
  for (auto* b : Bars().Of(KeyOf(other)))
    if (b->Name == kStandardBarName && b->Context() == KeyOf(other)) bar = b;
  ASSERT_NE(bar, nullptr);
  auto& contents = ControlsOf(ControlsOf(bar->Controls().Item(kInsertPopup)).Item(u"目次"));
  EXPECT_EQ(FindByTag(contents, u"目次1")->Caption, u"更新目次内容");
  EXPECT_TRUE(FindByTag(contents, u"目次1")->Enabled);
  EXPECT_TRUE(FindByTag(contents, u"目次2")->Enabled);
  EXPECT_FALSE(ControlsOf(bar->Controls().Item(kOtherStylePopup)).Item(u"终结线").Enabled);
}

TEST_F(CommandBarTest, SecondBuildAddsNoSecondBarExceptOnTheOldVersion) {
  module.gNotWord97 = true;
  BuildCommandBar(module, doc);
  Bar().Visible = false;  // hidden bars count too
  BuildCommandBar(module, doc);
  EXPECT_EQ(StandardBars().size(), 1u);

  module.gNotWord97 = false;  // the old version makes no test
  BuildCommandBar(module, doc);
  EXPECT_EQ(StandardBars().size(), 2u);
}

TEST_F(CommandBarTest, AddersLeaveExistingControlsAlone) {
  BuildCommandBar(module, doc);
  AddBarButton(BarButtonItems()[1], Bar());
  AddListSelectCombo(Bar());
  AddPopupButton(OtherStyleItems()[0], kOtherStylePopup, Bar());
  EXPECT_EQ(Bar().Controls().Count(), 18);
  EXPECT_EQ(ControlsOf(Popup(kOtherStylePopup)).Count(), 8);

  // A page item that is there only takes the new state and caption.
  auto item = ContentsInsertItem(true);
  item.Enabled = false;
  AddOrUpdateInsertItem(item, u"目次", Bar());
  EXPECT_EQ(ControlsOf(ControlsOf(Popup(kInsertPopup)).Item(u"目次")).Count(), 2);
  EXPECT_EQ(PageItem(u"目次", u"目次1").Caption, u"更新目次内容");
  EXPECT_FALSE(PageItem(u"目次", u"目次1").Enabled);
}

TEST_F(CommandBarTest, BuildWithoutBarsToAddToEndsQuietly) {
  // A popup missing under the bar costs only what goes in it.
  word::CommandBar& bar = Bars().Add(u"bare", 1, true);
  EXPECT_NO_THROW(AddPopupButton(OtherStyleItems()[0], kOtherStylePopup, bar));
  EXPECT_NO_THROW(AddOrUpdateInsertItem(ContentsInsertItem(false), u"目次", bar));
  EXPECT_EQ(bar.Controls().Count(), 0);
}

}  // namespace
}  // namespace host::testing
