#pragma once
// The class's commands for the elements at the cursor: the figure and table
// captions by writing mode, the figure font and the table dialog.
#include "host/module.h"

namespace host {

// Inside the busy bracket: the annex caption in the annex writing modes, else
// the body caption. A failure of the body figure caption, or a writing mode
// that cannot be read, reaches the caller; the busy state ends either way.
void ApplyFigureCaptionCommand(Module& m);
void ApplyTableCaptionCommand(Module& m);
// The figure font on the selection; a failure reaches the caller.
void ApplyFigureFontCommand(Module& m);
// The table dialog, refused with a warning while the selection is in a table.
void ApplyTableCommand(Module& m);

}  // namespace host
