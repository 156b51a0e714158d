#pragma once
// The fixed view of a standard's window, the print options for printing
// standards, no form data, and the document passwords on the active document.

#include "host/module.h"

namespace host {

// Works on the active window and document. Every setting refused is passed
// over; nothing reaches the caller.
void ApplyDocumentViewOptions(Module& m);

}  // namespace host
