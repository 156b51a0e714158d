#pragma once
// Characters XML 1.0 allows. What is written through pugixml (the drawings)
// would carry a control character as a character reference that XML 1.0
// forbids ("&#01;"); other readers then refuse the whole file. Whatever the
// model holds, a saved part carries only characters XML allows: a control
// character other than tab, line feed and carriage return is left out, and
// U+FFFE and U+FFFF become U+FFFD (XmlWriter does the same as it writes).
#include <string>

namespace word::ooxml {

// The serialised part with every character XML 1.0 forbids dealt with as above.
// Takes pugixml's output, whose only character references are those of
// control characters ('&' itself is always written "&amp;").
std::string KeepXmlChars(std::string xml);

}  // namespace word::ooxml
