#pragma once
// Builds the document's command bar 企业标准2 from the item tables, with item
// states that mirror the document: page items from the section bookmarks, the
// end line from its bookmark, the drop-down at writing mode 1.
#include "host/module.h"
#include "host/command_bar_items.h"
#include "word/model/text.h"

namespace word {
class CommandBar;
class Document;
}  // namespace word

namespace host {

// Builds the bar on doc. Never reports a failure: what cannot be added is left
// out and the rest is built.
void BuildCommandBar(Module& m, word::Document& doc);

// The adders. Each first looks for the control (by caption, or by tag where
// said) and adds nothing when it is there.
void AddBarButton(const CmdBarItem& item, word::CommandBar& bar);
void AddBarPopup(const CmdBarItem& item, word::CommandBar& bar);
void AddSubPopup(const CmdBarItem& item, const word::Text& popupCaption, word::CommandBar& bar);
void AddPopupButton(const CmdBarItem& item, const word::Text& popupCaption,
                    word::CommandBar& bar);
// A page item in 插入 ▸ pageWord, found by tag; when there it only takes the
// item's enabled state and caption.
void AddOrUpdateInsertItem(const CmdBarItem& item, const word::Text& pageWord,
                           word::CommandBar& bar);
void AddListSelectCombo(word::CommandBar& bar);

}  // namespace host
