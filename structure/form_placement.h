#pragma once
// Places a dialog control by the millimetres of its design.
#include "word/shell/forms/control.h"
#include "word/model/units.h"

namespace structure {

inline void PlaceMm(word::Control& c, double left, double top, double width, double height, int tab = 0) {
  auto pt = [](double mm) { return static_cast<double>(word::MillimetersToPoints(static_cast<float>(mm))); };
  c.Move(pt(left), pt(top), pt(width), pt(height));
  c.SetTabIndex(tab);
}

}  // namespace structure
