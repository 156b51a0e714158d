#pragma once
// The conversion's bridge into the wizard: the wizard is loaded without being
// shown, its fields are filled from an earlier-layout document's variables, and
// it lays the new document out as a standard.
#include <functional>

#include "host/module.h"

namespace word {
class Document;
}
namespace standardinfo {
class frmWizD;
}

namespace host {

// Lays newDoc out as a standard from the wizard's current fields and unloads
// the wizard (the wizard's bzNewforOld).
using NewforOldLayout = std::function<void(standardinfo::frmWizD& wizard, word::Document& newDoc)>;

// The wizard's own layout of a converted standard.
void bzNewforOld(standardinfo::frmWizD& wizard, word::Document& newDoc);

// Each failing step is shown in a plain message box and the next one runs;
// the busy state is off afterwards. Returns the number of failures shown.
int LoadOldStandardInfo(Module& m, word::Document& newDoc, word::Document& oldDoc,
                         const NewforOldLayout& layout = bzNewforOld);

}  // namespace host
