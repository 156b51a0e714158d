/*
 * Forwards the application's accessors to the shared model state; the active-document and
 * selection accessors raise err::kNoDocument when the document list has no active document.
 */
#include "word/model/application.h"

#include "word/model/error.h"
#include "word/model/model_state.h"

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
