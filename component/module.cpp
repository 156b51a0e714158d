#include "component/module.h"

#include "word/model/error.h"

namespace component {

Module::Module(word::Application& word) : word_(word) {}

word::Application& Module::gWordApp() {
  if (!wordApp_) word::Raise(word::err::kObjectNotSet);
  return *wordApp_;
}

HostServices& Module::Host() {
  if (!host_) word::Raise(word::err::kObjectNotSet);
  return *host_;
}

void Module::AttachWordApp() { wordApp_ = &word_; }
void Module::ReleaseWordApp() { wordApp_ = nullptr; }

}  // namespace component
