/*
 * Builds the platform services and the document model, each holding a reference back to this
 * application, and routes the model accessors into the model state. ActiveDocument raises
 * kNoDocument when no document is active, and Selection goes through it, so it raises too.
 */
#include "word/application.h"

#include "word/error.h"
#include "word/model_state.h"
#include "word/platform.h"

namespace word {

Application::Application()
    : platform_(std::make_unique<class Platform>(*this)), model_(std::make_unique<model::ModelState>(*this)) {}
Application::~Application() = default;

}  // namespace word

namespace word {

class Documents& Application::Documents() { return model_->documents; }

Document& Application::ActiveDocument() {
  Document* d = model_->documents.Active();
  if (!d) Raise(err::kNoDocument);
  return *d;
}

class Selection& Application::Selection() { return ActiveDocument().Selection(); }

class ListGalleries& Application::ListGalleries() { return model_->galleries; }

class CaptionLabels& Application::CaptionLabels() { return model_->captionLabels; }

}  // namespace word
