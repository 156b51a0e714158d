#pragma once
// The cover of a standard as a reader sees it: the first section's text and
// the texts of the boxes standing on it.
#include "word/model/document.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/shapes.h"

namespace testing_support {

inline word::Text CoverText(word::Document& d) {
  word::Range cover = d.Sections()(1).Range();
  word::Text t = cover.Text();
  word::ShapeRange shapes = cover.ShapeRange();
  constexpr int kTextBox = 17;  // the rules carry no text
  for (int i = 1; i <= shapes.Count(); ++i)
    if (shapes(i).Type() == kTextBox) t += u"|" + shapes(i).TextFrame().TextRange().Text();
  return t;
}

}  // namespace testing_support
