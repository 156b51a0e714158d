#pragma once
// A section whose text opens with framed paragraphs and comes to a table
// before any paragraph outside a frame: the office suite gives such a table a
// stand-in paragraph of the section, anchors the frame to it and drops it
// again, and the frame's text goes with it (its page break too when the table
// stands inside the frame). A hidden empty paragraph in front of the frame
// is the section's own first paragraph for it; every other reader passes
// over it, and this layer's reader leaves it out.
#include <pugixml.hpp>

#include <string_view>

namespace word::ooxml {

inline constexpr std::string_view kFramedSectionStart =
    "<w:p><w:pPr><w:snapToGrid w:val=\"0\"/><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" "
    "w:lineRule=\"exact\"/><w:rPr><w:vanish/><w:sz w:val=\"2\"/><w:szCs w:val=\"2\"/></w:rPr></w:pPr></w:p>";

// True for the paragraph the writer puts in front of such a frame.
bool IsFramedSectionStart(pugi::xml_node paragraph);

}  // namespace word::ooxml
