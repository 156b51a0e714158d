#pragma once
// Character and paragraph formatting to and from their property elements.
// Style, numbering, frame and section references are the document mapping's.
#include <pugixml.hpp>

#include "word/model/font_props.h"
#include "word/model/para_props.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

// Adds the run properties of f to rPr: what a file held of them as read
// where f still says the same (see kept_props.h).
void WriteFontProps(PropsXml& rPr, const FontProps& f);
// The run properties the model's own fields give, without what a file held.
void WriteOwnFontProps(PropsXml& rPr, const FontProps& f);
FontProps ReadFontProps(pugi::xml_node rPr);

// A style's language: the language given, East Asian text in the standard's.
void WriteLanguage(PropsXml& rPr, int lcid);

// The page break that opens a paragraph is written as the page break before
// it, which every reader lays out alike (a break behind the paragraph's
// hidden fields one office suite moves to the next paragraph). This attribute
// of w:pageBreakBefore tells such a break from the paragraph's property.
inline constexpr char kBreakCharacterMark[] = "tsm:breakCharacter";

// Adds the paragraph properties of p to pPr, as WriteFontProps does.
void WriteParaProps(PropsXml& pPr, const ParaProps& p);
void WriteOwnParaProps(PropsXml& pPr, const ParaProps& p);
ParaProps ReadParaProps(pugi::xml_node pPr);

// One border: w:val, w:sz, w:color; OpenBorder leaves the element open for more.
XmlWriter& OpenBorder(XmlWriter& out, const char* name, const BorderData& b);
void WriteBorder(XmlWriter& out, const char* name, const BorderData& b);
BorderData ReadBorder(pugi::xml_node border);

// An on/off switch (the format's ST_OnOff): an element that is there and not
// turned off ("0", "false", "off"); an attribute that says "1", "true" or "on".
bool SwitchedOn(pugi::xml_node element);
bool SwitchedOn(pugi::xml_attribute attribute);

// The word processor's colour indexes as "RRGGBB" ("auto" for 0), and back.
const char* ColorIndexHex(int index);
int ColorIndexOf(const char* hex);

}  // namespace word::ooxml
