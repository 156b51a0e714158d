#pragma once
// The host works on the component's shared state under its own names.
#include "component/busy.h"
#include "component/module.h"

namespace host {

using component::BeginBusy;
using component::BusyBracket;
using component::EndBusy;
using component::HostServices;
using component::Module;

}  // namespace host
