#pragma once
// Frames' and shapes' positions, and shapes (text boxes, lines) as drawings.
#include <pugixml.hpp>

#include <functional>
#include <string_view>

#include "word/model/model_data.h"

namespace word::ooxml {

struct WriteContext;

// The special positions (-999998 left …) by the format's alignment names;
// nullptr / false when the position is a length.
const char* FrameAlignName(float position);
bool FrameAlignValue(std::string_view name, float& position);

// Inside and outside on pages of one side are left and right, which every
// reader places alike (pageSide 1 odd pages, 2 even pages, 0 either: kept).
float SidedPosition(float position, int pageSide);
// And back: left and right on pages of one side are read as inside and outside.
float UnsidedPosition(float position, int pageSide);

// Appends the shape's drawing to a run; a text box's story is written inside.
void WriteShape(WriteContext& ctx, const model::ShapeData& shape, pugi::xml_node run);

// The vertical text box that carries a frame's upward text inside the frame:
// placed where the frame is, sized for `length` by `thickness` points (readers
// that fit boxes to their text may resize it). fill writes the frame's
// paragraph into the box's content.
void WriteFrameTextBox(WriteContext& ctx, const model::FrameData& frame, float length, float thickness,
                       pugi::xml_node run, const std::function<void(pugi::xml_node content)>& fill);

// The content of such a box when the drawing is one (a text box of upward
// text); an empty node otherwise.
pugi::xml_node FrameTextBoxContent(pugi::xml_node drawing);

// The frame's position, size and distances from the text as that box gives
// them in EMUs, finer than the frame's own twips: taken where they round to
// the frame's values, so that the box is written again with the values it
// was read with.
void RefineFrameFromTextBox(pugi::xml_node drawing, model::FrameData& frame);

// The placement and look of a shape from a drawing anchor (wp:anchor or
// wp:inline); the text box content, when any, is returned for the caller to
// read into the shape's story. False when the drawing is no text box or line
// (a picture, a chart): the model holds none of those.
bool ReadShape(pugi::xml_node anchor, model::ShapeData& shape, pugi::xml_node& textContent);

// The same from a VML shape (v:shape, v:rect, v:line …) of older documents.
bool ReadVmlShape(pugi::xml_node shape, model::ShapeData& out, pugi::xml_node& textContent);

}  // namespace word::ooxml
