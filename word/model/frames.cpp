#include "word/model/frames.h"

#include <algorithm>
#include <unordered_set>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/format_targets.h"
#include "word/model/model_data.h"

namespace word {

using model::Editor;

namespace {

// The story holding a frame and the span of its paragraphs.
struct Where {
  model::Story* story = nullptr;
  int a = -1, b = -1;
};

Where Locate(word::Document* doc, int id) {
  for (model::Story* s : doc->Editor().AllStories()) {
    Where w{s, -1, -1};
    for (int k = 0; k < s->ParaCount(); ++k)
      if (s->Para(k).frameId == id) {
        if (w.a < 0) w.a = k;
        w.b = k;
      }
    if (w.a >= 0) return w;
  }
  Raise(err::kMemberMissing);
}

}  // namespace

model::FrameData& Frame::Data() const {
  auto& frames = doc_->Data().frames;
  auto it = frames.find(id_);
  if (it == frames.end()) Raise(err::kMemberMissing);
  return it->second;
}

word::Range Frame::Range() const {
  Data();
  Where w = Locate(doc_, id_);
  return word::Range(doc_, w.story, Editor::ParaStart(*w.story, w.a), w.story->ParaEnd(w.b));
}

void Frame::Select() const { Range().Select(); }

void Frame::Delete() {
  word::Range r = Range();
  auto& s = r.StoryRef();
  int end = r.End();
  if (end >= s.Size()) {
    // The story's last paragraph keeps its mark: empty it and unframe it.
    doc_->Editor().Delete(s, r.Start(), end - 1);
    s.LastPara().frameId = 0;
  } else {
    doc_->Editor().Delete(s, r.Start(), end);
  }
  for (int k = 0; k < s.ParaCount(); ++k)
    if (auto& p = s.Para(k); p.frameId == id_) p.frameId = 0;
  doc_->Data().frames.erase(id_);
  doc_->Editor().Touch();
}

word::Borders Frame::Borders() const {
  Data();
  auto* doc = doc_;
  int id = id_;
  return word::Borders(model::SideBorders([doc, id]() -> std::array<BorderData, 4>& { return Frame(doc, id).Data().borders; }));
}

#define WORD_FRAME_PROP(Type, Name, field)               \
  Type Frame::Name() const { return Data().field; }     \
  void Frame::Set##Name(Type v) {                       \
    Data().field = v;                                   \
    doc_->Editor().Record(u"Frame");                    \
  }

WORD_FRAME_PROP(int, TextWrap, textWrap)
WORD_FRAME_PROP(int, WidthRule, widthRule)
WORD_FRAME_PROP(float, Width, width)
WORD_FRAME_PROP(int, HeightRule, heightRule)
WORD_FRAME_PROP(float, Height, height)
WORD_FRAME_PROP(float, HorizontalPosition, horizontalPosition)
WORD_FRAME_PROP(float, VerticalPosition, verticalPosition)
WORD_FRAME_PROP(int, RelativeHorizontalPosition, relativeHorizontalPosition)
WORD_FRAME_PROP(int, RelativeVerticalPosition, relativeVerticalPosition)
WORD_FRAME_PROP(float, HorizontalDistanceFromText, horizontalDistanceFromText)
WORD_FRAME_PROP(float, VerticalDistanceFromText, verticalDistanceFromText)
WORD_FRAME_PROP(bool, LockAnchor, lockAnchor)
#undef WORD_FRAME_PROP

std::vector<int> Frames::Ids() const {
  std::vector<int> ids;
  model::Story& s = scope_ ? *scope_->story : doc_->Data().main;
  int a = 0, b = s.ParaCount() - 1;
  if (scope_) std::tie(a, b) = Editor::ParaSpan(s, scope_->Start(), scope_->End());
  std::unordered_set<int> seen;
  for (int k = a; k <= b; ++k) {
    int id = s.Para(k).frameId;
    if (id && seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

int Frames::Count() const { return static_cast<int>(Ids().size()); }

Frame Frames::Item(int index) const {
  auto ids = Ids();
  if (index < 1 || index > static_cast<int>(ids.size())) Raise(err::kMemberMissing);
  return Frame(doc_, ids[static_cast<std::size_t>(index) - 1]);
}

Frame Frames::Add(const word::Range& range) {
  if (&range.Parent() != doc_) Raise(err::kInvalidArgument);
  auto& ed = doc_->Editor();
  auto& data = doc_->Data();
  auto& s = range.StoryRef();
  int id = data.nextId++;
  model::FrameData f;
  f.id = id;
  data.frames[id] = f;
  if (range.Start() == range.End()) {
    // A new empty paragraph in front of the range's paragraph carries the
    // frame; the original paragraph, with what marks it, stays after it.
    int k = Editor::ParaIndexAt(s, range.Start());
    int at = Editor::ParaStart(s, k);
    ed.Insert(s, at, word::Text(1, model::kParagraphMark), ed.InsertionFormat(s, at), true);
    s.Para(k).frameId = id;
    s.Para(k).tableId = 0;
  } else {
    auto [a, b] = Editor::ParaSpan(s, range.Start(), range.End());
    for (int k = a; k <= b; ++k) s.Para(k).frameId = id;
  }
  ed.Touch();
  ed.Record(u"Frame");
  return Frame(doc_, id);
}

}  // namespace word
