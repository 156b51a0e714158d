#pragma once
// The host's services for the subsystems' dialogs, attached to the module the
// component is loaded with.
#include "host/module.h"

namespace host {

// Attaches the host's command bar and view options to m.
void AttachHostServices(Module& m);

}  // namespace host
