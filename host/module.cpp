#include "host/module.h"

#include "word/model/error.h"

namespace host {

Module::Module(word::Application& word) : word_(word) {}

word::Application& Module::gWordApp() {
  if (!wordApp_) word::Raise(word::err::kObjectNotSet);
  return *wordApp_;
}

void Module::AttachWordApp() { wordApp_ = &word_; }
void Module::ReleaseWordApp() { wordApp_ = nullptr; }

}  // namespace host
