// Page numbers: a PAGE field in a frame of a header or footer.
#include <algorithm>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/model_data.h"

namespace word {

namespace {

const float kAlignPositions[] = {-999998, -999995, -999996, -999994, -999993};  // left centre right inside outside

// The page-number frames of a story: frames holding a PAGE field.
std::vector<int> NumberFrames(word::Document* doc, model::Story& s) {
  std::vector<int> ids;
  for (auto& f : doc->Data().fields) {
    if (f->result->story != &s || model::FieldTypeOf(f->code) != 33) continue;
    int id = s.Para(model::Editor::ParaIndexAt(s, f->result->Start())).frameId;
    if (id && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

}  // namespace

PageNumber PageNumbers::Add(int alignment, bool firstPage) {
  if (alignment < 0 || alignment > 4) Raise(err::kValueOutOfRange);
  HeaderFooter hf(doc_, section_, slot_);
  model::Story& s = hf.StoryRef();
  word::Range at(doc_, &s, 0, 0);
  Frame frame = word::Frames(doc_).Add(at);
  frame.SetHorizontalPosition(kAlignPositions[alignment]);
  frame.SetRelativeHorizontalPosition(2);
  frame.SetVerticalPosition(0);
  frame.SetRelativeVerticalPosition(2);
  frame.SetTextWrap(1);
  word::Range para = frame.Range();
  word::Fields(doc_).Add(word::Range(doc_, &s, para.Start(), para.Start()), 33);
  SetShowFirstPageNumber(firstPage);
  return PageNumber(doc_, frame.Id());
}

int PageNumbers::Count() const {
  HeaderFooter hf(doc_, section_, slot_);
  return static_cast<int>(NumberFrames(doc_, hf.StoryRef()).size());
}

PageNumber PageNumbers::Item(int index) const {
  HeaderFooter hf(doc_, section_, slot_);
  auto ids = NumberFrames(doc_, hf.StoryRef());
  if (index < 1 || index > static_cast<int>(ids.size())) Raise(err::kMemberMissing);
  return PageNumber(doc_, ids[static_cast<std::size_t>(index) - 1]);
}

int PageNumber::Alignment() const {
  float h = Frame(doc_, frameId_).HorizontalPosition();
  for (int i = 0; i < 5; ++i)
    if (kAlignPositions[i] == h) return i;
  return 0;
}

void PageNumber::SetAlignment(int v) {
  if (v < 0 || v > 4) Raise(err::kValueOutOfRange);
  Frame(doc_, frameId_).SetHorizontalPosition(kAlignPositions[v]);
}

void PageNumber::Delete() { Frame(doc_, frameId_).Delete(); }

}  // namespace word
