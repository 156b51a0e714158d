#include "word/application.h"

#include "word/platform.h"

namespace word {

Application::Application() : platform_(std::make_unique<class Platform>(*this)) {}
Application::~Application() = default;

}  // namespace word
