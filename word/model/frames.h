#pragma once
// Frames: paragraphs positioned on the page. A frame is a run of paragraphs of
// one story that carry the same frame.
#include <vector>

#include "word/model/paragraph_format.h"
#include "word/model/range.h"

namespace word {

namespace model {
struct FrameData;
}

class Frame {
 public:
  Frame(word::Document* doc, int id) : doc_(doc), id_(id) {}
  int Id() const { return id_; }
  word::Range Range() const;  // its paragraphs; 5941 once deleted
  void Select() const;
  // The frame, its text and the bookmarks inside go.
  void Delete();
  word::Borders Borders() const;
  int TextWrap() const;
  void SetTextWrap(int v);
  int WidthRule() const;
  void SetWidthRule(int v);
  float Width() const;
  void SetWidth(float v);
  int HeightRule() const;
  void SetHeightRule(int v);
  float Height() const;
  void SetHeight(float v);
  // Lengths, or -999998 left, -999996 right, -999995 centre, -999999 top.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float v);
  float VerticalPosition() const;
  void SetVerticalPosition(float v);
  int RelativeHorizontalPosition() const;  // 0 margin, 1 page
  void SetRelativeHorizontalPosition(int v);
  int RelativeVerticalPosition() const;
  void SetRelativeVerticalPosition(int v);
  float HorizontalDistanceFromText() const;
  void SetHorizontalDistanceFromText(float v);
  float VerticalDistanceFromText() const;
  void SetVerticalDistanceFromText(float v);
  bool LockAnchor() const;
  void SetLockAnchor(bool v);
  model::FrameData& Data() const;

 private:
  word::Document* doc_;
  int id_;
};

class Frames {
 public:
  // Frames of the whole main story (scope nullptr) or those a span touches.
  Frames(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr) : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  Frame Item(int index) const;  // 1-based in document order; 5941 otherwise
  Frame operator()(int index) const { return Item(index); }
  // On a collapsed range: a new empty paragraph in front of the range's
  // paragraph carries the frame. Otherwise the range's paragraphs are framed.
  Frame Add(const word::Range& range);

 private:
  std::vector<int> Ids() const;
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

}  // namespace word
