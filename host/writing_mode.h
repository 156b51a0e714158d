#pragma once
// The state the command bar carries after its build: the writing mode of the
// drop-down, and the enabled states of the page items and of the end line.
#include "host/module.h"
#include "word/model/text.h"

namespace word {
class CommandBar;
class Document;
}  // namespace word

namespace host {

// The document's first visible bar named 企业标准2 (exactly); nullptr when none.
word::CommandBar* VisibleStandardBar(Module& m, const word::Document& doc);
// The same on the active document. Raises 91 when there is none.
word::CommandBar& FindStandardBar(Module& m);

// The writing mode: 1 body with titles, 2 body without, 3 annex with titles,
// 4 annex without. Raises 91 when the bar or its drop-down is missing.
int GetBzListIndex(Module& m);

// After a new pick in the drop-down: 章 and the clause tooltips follow the
// mode, and a warning is shown when the cursor is not in the part the mode is
// meant for. The busy state ends on every path.
void DoBzListSelect(Module& m);

// Sets the enabled state of the page item tagged `tag` in 插入 ▸ pageWord, and
// for 目次1 its caption. The bar is the active document's (`document` is not
// consulted). A missing bar, 插入 or page popup raises; a missing tag does not.
void SetInsertItemState(Module& m, const word::Text& pageWord, const word::Text& tag,
                        word::Document* document, bool enabled, const word::Text& caption);

// Sets the enabled state of the item of 其它样式 captioned `caption`.
void SetOtherStyleItemEnabled(Module& m, const word::Text& caption, word::Document* document,
                              bool enabled);

// The warnings shown when the cursor lies outside the part of the new mode.
inline constexpr char16_t kBodyModeWarning[] = u"注意！命令栏中章、条现设置为适用于正文";
inline constexpr char16_t kAnnexModeWarning[] = u"注意！命令栏中章、条现设置为适用于附录";

}  // namespace host
