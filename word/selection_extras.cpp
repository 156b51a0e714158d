// Selection members whose objects come with frames, text boxes and captions.
#include "word/error.h"
#include "word/selection.h"

namespace word {

int Selection::Orientation() const { Raise(err::kNotImplemented); }
void Selection::SetOrientation(int) { Raise(err::kNotImplemented); }
void Selection::InsertCaption(const word::Text&, const word::Text&, int) { Raise(err::kNotImplemented); }

}  // namespace word
