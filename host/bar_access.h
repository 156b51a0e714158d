#pragma once
// Access to command-bar controls as the bar's code needs it: the document's
// bars, and the members only some kinds of control have (buttons' style, state
// and shortcut text, popups' controls, drop-downs' list), reached by name the
// way a late-bound call does: a control without the member raises 438.
#include "host/module.h"
#include "word/shell/commandbars.h"
#include "word/model/text.h"

namespace word {
class Document;
}

namespace host {

// The word processor's bars, application and document ones.
word::CommandBars& AllBars(Module& m);
word::DocumentKey KeyOf(const word::Document& doc);

void SetStyle(word::CommandBarControl& control, int style);
void SetState(word::CommandBarControl& control, int state);
void SetShortcutText(word::CommandBarControl& control, const word::Text& text);
word::CommandBarControls& ControlsOf(word::CommandBarControl& control);
word::CommandBarComboBox& AsComboBox(word::CommandBarControl& control);

// The first control with that tag (exact) among controls; nullptr when none.
word::CommandBarControl* FindByTag(const word::CommandBarControls& controls, word::TextView tag);

}  // namespace host
