#include "host/not_built.h"

#include "word/model/error.h"

namespace host {

void NotBuiltYet(word::TextView method) {
  word::Raise(word::err::kNotImplemented, word::Text(method) + u": this command is not built yet");
}

}  // namespace host
