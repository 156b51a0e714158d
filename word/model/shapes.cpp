/*
 * Gives handles onto the drawing shapes a document keeps in its shapes list. Shape and ShapeRange
 * hold only the document and raw data pointers. Shape::S checks on each use that the data is still
 * in the list, so a handle of a deleted shape raises. FillFormat, LineFormat and TextFrame read
 * and write fields of that same ShapeData directly. ShapeRange rebuilds its members from the list
 * on every call, and the Add methods build a ShapeData that AddShape anchors at the selection's
 * paragraph, then appends and records.
 */
#include "word/model/shapes.h"

#include <algorithm>
#include <cmath>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/model_data.h"

namespace word {

using model::Editor;

// These accessors use s_ as given, without the membership check of Shape::S.
bool FillFormat::Visible() const { return s_->fillVisible; }
void FillFormat::SetVisible(bool v) { s_->fillVisible = v; }
void FillFormat::Solid() { s_->fillSolid = true; }
int FillFormat::ForeColor() const { return s_->fillForeColor; }
void FillFormat::SetForeColor(int v) { s_->fillForeColor = v; }
float FillFormat::Transparency() const { return s_->fillTransparency; }
void FillFormat::SetTransparency(float v) { s_->fillTransparency = v; }

bool LineFormat::Visible() const { return s_->lineVisible; }
void LineFormat::SetVisible(bool v) { s_->lineVisible = v; }
float LineFormat::Weight() const { return s_->lineWeight; }
void LineFormat::SetWeight(float v) { s_->lineWeight = v; }
int LineFormat::DashStyle() const { return s_->lineDashStyle; }
void LineFormat::SetDashStyle(int v) { s_->lineDashStyle = v; }
int LineFormat::Style() const { return s_->lineStyle; }
void LineFormat::SetStyle(int v) { s_->lineStyle = v; }
int LineFormat::ForeColor() const { return s_->lineForeColor; }
void LineFormat::SetForeColor(int v) { s_->lineForeColor = v; }
int LineFormat::BackColor() const { return s_->lineBackColor; }
void LineFormat::SetBackColor(int v) { s_->lineBackColor = v; }
int LineFormat::BeginArrowheadStyle() const { return s_->beginArrowheadStyle; }
void LineFormat::SetBeginArrowheadStyle(int v) { s_->beginArrowheadStyle = v; }
int LineFormat::EndArrowheadStyle() const { return s_->endArrowheadStyle; }
void LineFormat::SetEndArrowheadStyle(int v) { s_->endArrowheadStyle = v; }

word::Range TextFrame::TextRange() const {
  // Lines have no text story, and asking for their text raises kObjectNotSet. The range covers the
  // whole story, up to and including its final mark.
  if (!s_->text) Raise(err::kObjectNotSet);
  return word::Range(doc_, s_->text.get(), 0, s_->text->Size());
}
float TextFrame::MarginLeft() const { return s_->marginLeft; }
void TextFrame::SetMarginLeft(float v) { s_->marginLeft = v; }
float TextFrame::MarginRight() const { return s_->marginRight; }
void TextFrame::SetMarginRight(float v) { s_->marginRight = v; }
float TextFrame::MarginTop() const { return s_->marginTop; }
void TextFrame::SetMarginTop(float v) { s_->marginTop = v; }
float TextFrame::MarginBottom() const { return s_->marginBottom; }
void TextFrame::SetMarginBottom(float v) { s_->marginBottom = v; }
int TextFrame::Orientation() const { return s_->textOrientation; }
void TextFrame::SetOrientation(int v) { s_->textOrientation = v; }

// A linear scan of the list on each property access, raising kMemberMissing once the shape has
// been removed.
model::ShapeData* Shape::S() const {
  auto& all = doc_->Data().shapes;
  if (std::none_of(all.begin(), all.end(), [&](auto& p) { return p.get() == s_; })) Raise(err::kMemberMissing);
  return s_;
}

int Shape::Type() const { return S()->type; }
word::Range Shape::Anchor() const {
  auto& a = *S()->anchor;
  // Collapsed at the anchor's start: the start of the paragraph the shape was anchored to.
  return word::Range(doc_, a.story, a.Start(), a.Start());
}

void Shape::Select() const {
  // The selection stands in the text box's story, or at the anchor of a line.
  if (S()->text)
    TextFrame().TextRange().Select();
  else
    Anchor().Select();
}

void Shape::Delete() {
  // Called for its check alone: a shape already deleted raises here, before anything changes.
  S();
  auto& all = doc_->Data().shapes;
  auto& sel = doc_->Selection();
  // The selection is moved out first when it stands in the story about to go, landing at the
  // shape's anchor.
  if (s_->text && &sel.StoryRef() == s_->text.get()) {
    auto a = s_->anchor;
    sel.SetTo(word::Range(doc_, a->story, a->Start(), a->Start()));
  }
  // The story is forgotten while it still exists; erase_if then destroys the ShapeData and its
  // story.
  doc_->Editor().ForgetStory(s_->text.get());
  std::erase_if(all, [&](auto& p) { return p.get() == s_; });
  doc_->Editor().Record(u"Delete shape");
}

// Each generated getter and setter goes through S, so they raise on a deleted shape.
#define WORD_SHAPE_PROP(Type, Name, field)          \
  Type Shape::Name() const { return S()->field; }  \
  void Shape::Set##Name(Type v) { S()->field = v; }

WORD_SHAPE_PROP(bool, LockAspectRatio, lockAspectRatio)
WORD_SHAPE_PROP(bool, LockAnchor, lockAnchor)
WORD_SHAPE_PROP(int, RelativeHorizontalPosition, relativeHorizontalPosition)
WORD_SHAPE_PROP(int, RelativeVerticalPosition, relativeVerticalPosition)
WORD_SHAPE_PROP(float, Left, left)
WORD_SHAPE_PROP(float, Top, top)
WORD_SHAPE_PROP(float, Width, width)
WORD_SHAPE_PROP(float, Height, height)
WORD_SHAPE_PROP(float, Rotation, rotation)
WORD_SHAPE_PROP(int, WrapType, wrapType)
#undef WORD_SHAPE_PROP

std::vector<model::ShapeData*> ShapeRange::Members() const {
  std::vector<model::ShapeData*> out;
  for (auto& s : doc_->Data().shapes) {
    const auto& a = *s->anchor;
    // With a scope, only shapes of the scope's story whose anchor paragraph lies in the span's
    // paragraph range count. Over paragraphs 3 to 5, a shape anchored in 4 counts and one in 6
    // does not.
    if (scope_) {
      if (a.story != scope_->story) continue;
      // Anchored in the span: its anchor paragraph is one the span touches.
      auto [pa, pb] = Editor::ParaSpan(*a.story, scope_->Start(), scope_->End());
      int k = Editor::ParaIndexAt(*a.story, a.Start());
      if (k < pa || k > pb) continue;
    }
    out.push_back(s.get());
  }
  return out;
}

int ShapeRange::Count() const { return static_cast<int>(Members().size()); }

// Indexes are 1-based, running 1 to Count, in the order of the document's list.
Shape ShapeRange::Item(int index) const {
  auto m = Members();
  if (index < 1 || index > static_cast<int>(m.size())) Raise(err::kMemberMissing);
  return Shape(doc_, m[static_cast<std::size_t>(index) - 1]);
}

void ShapeRange::Select() const {
  auto m = Members();
  // Only the first member is selected.
  if (m.empty()) Raise(err::kMemberMissing);
  Shape(doc_, m.front()).Select();
}

void ShapeRange::Delete() {
  // Members is taken once, so deletions during the loop leave the list being walked intact.
  for (auto* s : Members()) Shape(doc_, s).Delete();
}

static Shape AddShape(word::Document* doc, std::unique_ptr<model::ShapeData> s) {
  auto& sel = doc->Selection();
  auto* story = &sel.StoryRef();
  int pos = sel.Start();
  // Inside a text box the new shape anchors where the text box does.
  for (auto& other : doc->Data().shapes)
    if (other->text.get() == story) {
      story = other->anchor->story;
      pos = other->anchor->Start();
    }
  // Anchored, collapsed, at the start of the paragraph holding pos: pos 27 in a paragraph starting
  // at 20 gives 20.
  int at = Editor::ParaStart(*story, Editor::ParaIndexAt(*story, pos));
  s->anchor = doc->Editor().NewAnchor(story, at, at);
  doc->Data().shapes.push_back(std::move(s));
  doc->Editor().Record(u"Shape");
  return Shape(doc, doc->Data().shapes.back().get());
}

Shape Shapes::AddTextbox(int orientation, float left, float top, float width, float height) {
  auto s = std::make_unique<model::ShapeData>();
  s->type = 17;
  s->textOrientation = orientation;
  s->left = left;
  s->top = top;
  s->width = width;
  s->height = height;
  s->text = std::make_unique<model::Story>();
  s->text->type = 5;
  // The new story holds one paragraph mark with one ParaData in the Normal style: a single empty
  // paragraph.
  s->text->Append(model::kParagraphMark, 0);
  model::ParaData p;
  p.style = doc_->Editor().NormalStyle();
  s->text->AppendPara(p);
  Shape shape = AddShape(doc_, std::move(s));
  // The word processor shows its text-box bar with a new text box.
  doc_->App().Shell().TextBoxAdded();
  return shape;
}

Shape Shapes::AddLine(float x1, float y1, float x2, float y2) {
  auto s = std::make_unique<model::ShapeData>();
  s->type = 9;
  s->x1 = x1;
  s->y1 = y1;
  s->x2 = x2;
  s->y2 = y2;
  // The bounding box comes from the ends: (10,50) to (30,20) gives left 10, top 20, width 20,
  // height 30.
  s->left = std::min(x1, x2);
  s->top = std::min(y1, y2);
  s->width = std::abs(x2 - x1);
  s->height = std::abs(y2 - y1);
  s->fillVisible = false;
  return AddShape(doc_, std::move(s));
}

}  // namespace word
