#include "standardinfo/new_standard_builder.h"

#include "word/error.h"

namespace standardinfo {

// Not built yet: Finish reports it and the wizard stays open with what was typed.
void BuildNewStandard(frmWizD&) { word::Raise(word::err::kNotImplemented); }

}  // namespace standardinfo
