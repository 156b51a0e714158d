#include "component/busy.h"

#include "component/module.h"
#include "word/model/application.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace component {
void BeginBusy(Module& m) {
  m.gWordGlobal().Platform().System().SetCursor(word::cursor::kWait);
  m.gWordApp().Platform().SetScreenUpdating(false);
}

void EndBusy(Module& m) {
  m.gWordGlobal().Platform().System().SetCursor(word::cursor::kNormal);
  m.gWordApp().Platform().SetScreenUpdating(true);
}

// The guard is armed first, so a BeginBusy that fails half-way is closed too.
BusyBracket::BusyBracket(Module& m) : close_([&m] { EndBusy(m); }) { BeginBusy(m); }

}  // namespace component
