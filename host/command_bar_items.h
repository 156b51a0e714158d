#pragma once
// What the document command bar holds, as data: the builder walks these tables
// and the adders write each item onto a control.
#include <span>

#include "structure/optional_page.h"
#include "word/model/text.h"

namespace host {

// The name of the document's own command bar.
inline constexpr char16_t kStandardBarName[] = u"企业标准2";
// The tag of the writing-mode drop-down.
inline constexpr char16_t kBzListTag[] = u"BzListTag";
// Captions of the bar's popups, by which the adders find them.
inline constexpr char16_t kInsertPopup[] = u"插入";
inline constexpr char16_t kOtherStylePopup[] = u"其它样式";
inline constexpr char16_t kHelpPopup[] = u"帮助";
// The end-line item of 其它样式, enabled again when the end line goes.
inline constexpr char16_t kLastLineCaption[] = u"终结线";
// The contents page's insert item, the only page item whose caption changes.
inline constexpr char16_t kContentsInsertTag[] = u"目次1";
using structure::kAddContentsCaption;
using structure::kUpdateContentsCaption;

// Command-bar control types and button styles the bar uses.
inline constexpr int kControlButton = 1;
inline constexpr int kControlDropDown = 3;
inline constexpr int kControlPopup = 10;
inline constexpr int kStyleIcon = 1;
inline constexpr int kStyleCaption = 2;

// One control as the adders write it. A field an adder does not name is left
// at the platform's default.
struct CmdBarItem {
  bool BeginGroup = false;
  word::Text Caption;
  int Style = 0;
  int Before = 0;  // position among the top-level controls; 0 appends
  int Id = 0;      // built-in control id; 0 for a control of our own
  word::Text ShortcutText;
  int State = 0;  // up
  word::Text TooltipText;
  word::Text OnAction;
  bool Visible = true;
  word::Text Tag;
  bool Enabled = true;
};

// The buttons on the bar itself, left to right as added.
std::span<const CmdBarItem> BarButtonItems();
// The three popups: 插入 (before position 2), 其它样式 and 帮助.
std::span<const CmdBarItem> TopPopupItems();
// The first seven items of 其它样式; the end line is added apart.
std::span<const CmdBarItem> OtherStyleItems();
// The end-line item of 其它样式; its enabled state follows the document.
CmdBarItem LastLineItem(bool hasLastLine);
// The two items of 帮助.
std::span<const CmdBarItem> HelpItems();
// The five page sub-popups of 插入; their captions are the page words.
std::span<const CmdBarItem> InsertSubPopupItems();

// The writing-mode drop-down.
struct ListSelectCombo {
  int Before;
  const char16_t* Caption;
  const char16_t* Tag;
  int Width;
  int Style;
  const char16_t* TooltipText;
  const char16_t* OnAction;
  std::span<const char16_t* const> Items;
  int DropDownLines;
  int DropDownWidth;
  int ListIndex;
};
const ListSelectCombo& WritingModeCombo();

// The optional pages whose insert and delete items are built alike, with the
// macros their items run; the page word, tags and section bookmark come from
// the page's own description. The contents page has items of its own.
struct PageItems {
  structure::OptionalPage Page;
  const char16_t* InsertMacro;
  const char16_t* DeleteMacro;
};
std::span<const PageItems> PlainPageItems();
word::Text PageWordOf(const PageItems& page);

// The insert and delete item of one optional page, by whether it is present.
CmdBarItem PageInsertItem(const PageItems& page, bool present);
CmdBarItem PageDeleteItem(const PageItems& page, bool present);
// The two items of 插入 ▸ 目次, by whether the contents page is present.
CmdBarItem ContentsInsertItem(bool present);
CmdBarItem ContentsDeleteItem(bool present);

}  // namespace host
