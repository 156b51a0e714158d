// The catalogue's definers behind the style commands' families.
#include "host/not_built.h"
#include "host/style_commands.h"

namespace host {

// The catalogue's definers are not linked in yet: a missing style is reported
// as such instead of being defined.
void RunCatalogueDefiner(Module&, StyleDefiner) { NotBuiltYet(u"style definers"); }

}  // namespace host
