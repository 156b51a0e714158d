#include "structure/page_services.h"

#include "word/model/error.h"

namespace structure {

component::Module& ModuleOf(const PageServices& services) {
  if (!services.module) word::Raise(word::err::kObjectNotSet);
  return *services.module;
}

}  // namespace structure
