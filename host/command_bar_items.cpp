#include "host/command_bar_items.h"

#include <array>

namespace host {
namespace {

using word::Text;

CmdBarItem Button(const char16_t* caption, const char16_t* tag, const char16_t* shortcut,
                  const char16_t* tooltip, const char16_t* macro) {
  CmdBarItem item;
  item.Caption = caption;
  item.Style = kStyleCaption;
  item.Tag = tag;
  item.ShortcutText = shortcut;
  item.TooltipText = tooltip;
  item.OnAction = macro;
  return item;
}

CmdBarItem BuiltIn(const char16_t* caption, int id, bool beginGroup) {
  CmdBarItem item;
  item.Caption = caption;
  item.Style = kStyleIcon;
  item.Id = id;
  item.BeginGroup = beginGroup;
  return item;
}

CmdBarItem Popup(const char16_t* caption, int before, bool beginGroup, const char16_t* tooltip) {
  CmdBarItem item;
  item.Caption = caption;
  item.Before = before;
  item.BeginGroup = beginGroup;
  item.TooltipText = tooltip;
  return item;
}

CmdBarItem MenuItem(const char16_t* caption, bool beginGroup, const char16_t* tooltip,
                    const char16_t* macro) {
  CmdBarItem item;
  item.Caption = caption;
  item.Style = kStyleCaption;
  item.BeginGroup = beginGroup;
  item.TooltipText = tooltip;
  item.OnAction = macro;
  return item;
}

// The shortcut texts are only shown; no key is bound to them.
const std::array<CmdBarItem, 14> kBarButtons{
    Button(u"信息", u"", u"", u"修改标准信息", u"LookSingle"),
    Button(u"章", u"bzChap", u"ATL+1", u"将所选段设为标准\u2018章\u2019格式 '1'", u"ApplyBzT1"),
    Button(u"条1", u"bzT1", u"ATL+2", u"将所选段设为有第1层次的有标题条 1.1", u"ApplyBzT2"),
    Button(u"条2", u"bzT2", u"ATL+3", u"将所选段设为第2层次的有标题条 1.1.1", u"ApplyBzT3"),
    Button(u"条3", u"bzT3", u"ATL+4", u"将所选段设为第3层次的有标题条 1.1.1.1", u"ApplyBzT4"),
    Button(u"条4", u"bzT4", u"ATL+5", u"将所选段设为第4层次的有标题条 1.1.1.1.1", u"ApplyBzT5"),
    Button(u"条5", u"bzT5", u"ATL+6", u"将所选段设为第5层次的有标题条 1.1.1.1.1.1", u"ApplyBzT6"),
    Button(u"段", u"", u"ATL+0", u"将所选段设为标准的不编号条文格式", u"ApplyBzT0"),
    Button(u"图题", u"", u"", u"插入标准的图形及图注下的图题", u"ApplyfigureT"),
    Button(u"表题", u"", u"", u"插入标准的表格上编号", u"ApplyTableT"),
    Button(u"表格", u"", u"", u"生成标准的表格", u"ApplyTable"),
    BuiltIn(u"公式编辑", 26, true),
    BuiltIn(u"上标", 57, false),
    BuiltIn(u"下标", 58, false),
};

const std::array<CmdBarItem, 3> kTopPopups{
    Popup(kInsertPopup, 2, false, u"各可选要素节的添加"),
    Popup(kOtherStylePopup, 0, true, u"产生标准列项、注、示例"),
    Popup(kHelpPopup, 0, false, u""),
};

const std::array<CmdBarItem, 7> kOtherStyleButtons{
    MenuItem(u"列项", false, u"产生各种列项", u"ApplyLx"),
    MenuItem(u"注", false, u"产生各种注", u"ApplyZu"),
    MenuItem(u"示例", false, u"产生各种示例", u"ApplySL"),
    MenuItem(u"条文脚注", true, u"自动插入连续编号的条文脚注", u"ApplyFootnotes"),
    MenuItem(u"图表脚注", false, u"产生图表脚注", u"ApplyFigureFootnotes"),
    MenuItem(u"术语标题", true, u"仅用于\u201c术语和定义\u201d章中术语", u"ApplyShuNuFt"),
    MenuItem(u"图中字体", false, u"图中字的字体", u"ApplyFigureFont"),
};

const std::array<CmdBarItem, 2> kHelpButtons{
    MenuItem(u"显示帮助", false, u"", u"LookHelp"),
    MenuItem(u"关于模板", false, u"", u"LookAbout"),
};

const std::array<CmdBarItem, 5> kInsertSubPopups{
    Popup(u"目次", 0, false, u"目次页的添加、更新、删除"),
    Popup(u"引言", 0, false, u"引言页的添加、删除"),
    Popup(u"附录", 0, false, u"附录页的添加、删除"),
    Popup(u"参考文献", 0, false, u"参考文献页的添加、删除"),
    Popup(u"索引", 0, false, u"索引页的添加、删除"),
};

constexpr std::array<const char16_t*, 4> kWritingModeItems{u"正文标题", u"正文无标题",
                                                          u"附录标题", u"附录无标题"};

const ListSelectCombo kWritingModeCombo{
    3,         u"选择", kBzListTag, 110, 0, u"决定章、条等的使用范围", u"BzListSelect",
    kWritingModeItems, 5, 110, 1};

constexpr std::array<PageItems, 4> kPlainPages{{
    {structure::OptionalPage::Introduction, u"InsertYYPage", u"DeleteYYPage"},
    {structure::OptionalPage::Annexes, u"InsertFLPage", u"DeleteFLPage"},
    {structure::OptionalPage::Bibliography, u"InsertWXPage", u"DeleteWXPage"},
    {structure::OptionalPage::Index, u"InsertSYPage", u"DeleteSYPage"},
}};

CmdBarItem PageItem(const Text& tag, const Text& caption, const Text& tooltip,
                    const char16_t* macro, bool enabled) {
  CmdBarItem item;
  item.Tag = tag;
  item.Caption = caption;
  item.Style = kStyleCaption;
  item.TooltipText = tooltip;
  item.OnAction = macro;
  item.Enabled = enabled;
  return item;
}

}  // namespace

std::span<const CmdBarItem> BarButtonItems() { return kBarButtons; }
std::span<const CmdBarItem> TopPopupItems() { return kTopPopups; }
std::span<const CmdBarItem> OtherStyleItems() { return kOtherStyleButtons; }
std::span<const CmdBarItem> HelpItems() { return kHelpButtons; }
std::span<const CmdBarItem> InsertSubPopupItems() { return kInsertSubPopups; }
const ListSelectCombo& WritingModeCombo() { return kWritingModeCombo; }
std::span<const PageItems> PlainPageItems() { return kPlainPages; }

Text PageWordOf(const PageItems& page) { return structure::InfoOf(page.Page).pageWord; }

CmdBarItem LastLineItem(bool hasLastLine) {
  CmdBarItem item = MenuItem(kLastLineCaption, false, u"在标准结束，画终结线", u"ApplyLastLine");
  item.Enabled = !hasLastLine;
  return item;
}

CmdBarItem PageInsertItem(const PageItems& page, bool present) {
  const auto& info = structure::InfoOf(page.Page);
  Text word = info.pageWord;
  // Annexes can always be added; every other page only once.
  bool enabled = !present || page.Page == structure::OptionalPage::Annexes;
  return PageItem(info.insertTag, u"插入" + word + u"页", word + u"页的添加", page.InsertMacro,
                  enabled);
}

CmdBarItem PageDeleteItem(const PageItems& page, bool present) {
  const auto& info = structure::InfoOf(page.Page);
  Text word = info.pageWord;
  return PageItem(info.deleteTag, u"删除" + word + u"页", word + u"页的删除", page.DeleteMacro,
                  present);
}

CmdBarItem ContentsInsertItem(bool present) {
  return PageItem(structure::InfoOf(structure::OptionalPage::Contents).insertTag, present ? kUpdateContentsCaption : kAddContentsCaption,
                  u"目次页的添加、更新", u"InsertMcPage", true);
}

CmdBarItem ContentsDeleteItem(bool present) {
  return PageItem(structure::InfoOf(structure::OptionalPage::Contents).deleteTag, u"删除目次页", u"目次页的删除", u"DeleteMcPage", present);
}

}  // namespace host
