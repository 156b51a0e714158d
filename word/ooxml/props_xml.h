#pragma once
// Character and paragraph formatting to and from their property elements.
// Style, numbering, frame and section references are the document mapping's.
#include <pugixml.hpp>

#include "word/model/font_props.h"
#include "word/model/para_props.h"

namespace word::ooxml {

// Appends the run properties of f to rPr (sorted into the format's order).
void WriteFontProps(pugi::xml_node rPr, const FontProps& f);
FontProps ReadFontProps(pugi::xml_node rPr);

// Appends the paragraph properties of p to pPr; sorting is the caller's, who
// may add more children first.
void WriteParaProps(pugi::xml_node pPr, const ParaProps& p);
ParaProps ReadParaProps(pugi::xml_node pPr);

// One border: w:val, w:sz, w:space, w:color.
void WriteBorder(pugi::xml_node parent, const char* name, const BorderData& b);
BorderData ReadBorder(pugi::xml_node border);

// The word processor's colour indexes as "RRGGBB" ("auto" for 0), and back.
const char* ColorIndexHex(int index);
int ColorIndexOf(const char* hex);

}  // namespace word::ooxml
