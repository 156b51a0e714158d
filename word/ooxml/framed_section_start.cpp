#include "word/ooxml/framed_section_start.h"

#include <string>

#include "word/ooxml/xml.h"

namespace word::ooxml {

bool IsFramedSectionStart(pugi::xml_node paragraph) {
  // Compared as the reader's tree prints it, so that the prefixes the file
  // used and the way it closed empty elements do not count.
  static const std::string written = [] {
    pugi::xml_document doc;
    doc.load_buffer(kFramedSectionStart.data(), kFramedSectionStart.size(), pugi::parse_default,
                    pugi::encoding_utf8);
    return SaveXmlNode(doc.first_child());
  }();
  const pugi::xml_node props = paragraph.first_child();
  if (props.next_sibling() || !props.child("w:rPr").child("w:vanish")) return false;  // plainly another
  return SaveXmlNode(paragraph) == written;
}

}  // namespace word::ooxml
