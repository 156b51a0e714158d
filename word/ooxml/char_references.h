#pragma once
// Character references the XML parser would read otherwise than as one
// character, mended in a part's bytes before it parses them. The parser
// writes a reference's value out as UTF-8 whatever the value is: a reference
// to NUL ends the text or the attribute value where it stands and cuts what
// follows; one to a surrogate or past U+10FFFF gives bytes that decode as
// three or four U+FFFD; a value past 32 bits wraps round to another
// character. Each such reference is rewritten where it stands, at its own
// length: NUL as U+0001, a control character that reading leaves out as it
// leaves out every other (KeepSavableChars); the rest as U+FFFD, one
// character, as an invalid sequence of bytes reads.
#include <cstddef>
#include <string>

namespace word::ooxml {

// Mends the references of the `size` bytes of XML at `xml`; CDATA sections,
// comments and processing instructions, where '&' begins no reference, are
// left as they stand.
void MendCharacterReferences(char* xml, std::size_t size);
inline void MendCharacterReferences(std::string& xml) { MendCharacterReferences(xml.data(), xml.size()); }

}  // namespace word::ooxml
