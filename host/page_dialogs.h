#pragma once
// The dialogs of the optional pages, shown modally with the component's
// services attached.
#include "host/module.h"

namespace host {


// The contents dialog; whatever fails in it is cleared here.
void ShowContentsDialog(Module& m);
// The annex dialog; a failure reaches the caller.
void ShowAnnexDialog(Module& m);

}  // namespace host
