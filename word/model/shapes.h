/*
 * Declares lightweight handles for the drawing shapes of a document. Each handle holds raw
 * pointers to the document and to one shape's data, which the document's list owns. Shape reaches
 * its data through a membership check, while FillFormat, LineFormat and TextFrame are views over
 * the same data's fill, line and text-box fields. ShapeRange lists shapes, optionally limited to
 * those anchored in a span, and Shapes adds the creation calls.
 */
#pragma once
// Drawing shapes anchored to paragraphs: text boxes (with a story of their
// own) and lines.
#include <vector>

#include "word/model/range.h"

namespace word {

namespace model {
struct ShapeData;
}

// A view over the fill fields of one shape's data; it does not own them.
class FillFormat {
 public:
  explicit FillFormat(model::ShapeData* s) : s_(s) {}
  bool Visible() const;
  void SetVisible(bool v);
  void Solid();
  int ForeColor() const;          // RGB
  void SetForeColor(int rgb);
  float Transparency() const;
  void SetTransparency(float v);

 private:
  model::ShapeData* s_;
};

// A view over the line fields of the same data, with colors as RGB ints.
class LineFormat {
 public:
  explicit LineFormat(model::ShapeData* s) : s_(s) {}
  bool Visible() const;
  void SetVisible(bool v);
  float Weight() const;
  void SetWeight(float v);
  int DashStyle() const;
  void SetDashStyle(int v);
  int Style() const;
  void SetStyle(int v);
  int ForeColor() const;
  void SetForeColor(int rgb);
  int BackColor() const;
  void SetBackColor(int rgb);
  int BeginArrowheadStyle() const;
  void SetBeginArrowheadStyle(int v);
  int EndArrowheadStyle() const;
  void SetEndArrowheadStyle(int v);

 private:
  model::ShapeData* s_;
};

// The text-box side of a shape: its story, margins and text orientation.
class TextFrame {
 public:
  TextFrame(word::Document* doc, model::ShapeData* s) : doc_(doc), s_(s) {}
  word::Range TextRange() const;  // 91 for a shape without text (a line)
  float MarginLeft() const;
  void SetMarginLeft(float v);
  float MarginRight() const;
  void SetMarginRight(float v);
  float MarginTop() const;
  void SetMarginTop(float v);
  float MarginBottom() const;
  void SetMarginBottom(float v);
  int Orientation() const;
  void SetOrientation(int v);

 private:
  word::Document* doc_;
  model::ShapeData* s_;
};

class Shape {
 public:
  // Copyable; copies refer to the same shape's data.
  Shape(word::Document* doc, model::ShapeData* s) : doc_(doc), s_(s) {}
  int Type() const;  // 17 text box, 9 line
  word::Range Anchor() const;
  void Select() const;
  void Delete();
  FillFormat Fill() const { return FillFormat(S()); }
  LineFormat Line() const { return LineFormat(S()); }
  word::TextFrame TextFrame() const { return word::TextFrame(doc_, S()); }
  bool LockAspectRatio() const;
  void SetLockAspectRatio(bool v);
  bool LockAnchor() const;
  void SetLockAnchor(bool v);
  int RelativeHorizontalPosition() const;
  void SetRelativeHorizontalPosition(int v);
  int RelativeVerticalPosition() const;
  void SetRelativeVerticalPosition(int v);
  float Left() const;
  void SetLeft(float v);
  float Top() const;
  void SetTop(float v);
  float Width() const;
  void SetWidth(float v);
  float Height() const;
  void SetHeight(float v);
  float Rotation() const;
  void SetRotation(float v);
  // WrapFormat.Type
  int WrapType() const;
  void SetWrapType(int v);
  // Goes through S, so it raises once the shape is deleted.
  model::ShapeData* Data() const { return S(); }

 private:
  model::ShapeData* S() const;  // 5941 once deleted
  word::Document* doc_;
  model::ShapeData* s_;
};

// Shapes of a document (scope nullptr) or anchored in a span.
class ShapeRange {
 public:
  // The scope anchor is shared, so the range follows edits that move it. Members are worked out
  // again on every call.
  ShapeRange(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr) : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  Shape Item(int index) const;
  Shape operator()(int index) const { return Item(index); }
  void Select() const;
  void Delete();

 protected:
  // Raw pointers valid only until the next change to the document's shapes list.
  std::vector<model::ShapeData*> Members() const;
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

class Shapes : public ShapeRange {
 public:
  // No scope: every shape of the document.
  explicit Shapes(word::Document* doc) : ShapeRange(doc) {}
  // Anchored to the paragraph of the selection; shows the "Text Box" bar.
  Shape AddTextbox(int orientation, float left, float top, float width, float height);
  Shape AddLine(float x1, float y1, float x2, float y2);
};

}  // namespace word
