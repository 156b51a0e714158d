#pragma once
// Writing a part's XML straight into its bytes, element by element, with no
// tree in between: the parts of a large document are written in one pass.
// Text and attribute values are escaped as the tree writer escapes them, and
// carry only characters XML 1.0 allows (see xml_chars.h): a control character
// other than tab, line feed and carriage return is left out, U+FFFE and
// U+FFFF become U+FFFD.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace word::ooxml {

class XmlWriter {
 public:
  // Appends to out, which the caller keeps alive.
  explicit XmlWriter(std::string& out) : out_(out) {}

  // The declaration every part starts with.
  XmlWriter& Declaration();
  // Starts an element; its attributes follow, then its content, then Close().
  // The name is not copied: it must outlive the element (literals do).
  XmlWriter& Open(std::string_view name);
  XmlWriter& Attr(std::string_view name, std::string_view value);
  XmlWriter& Attr(std::string_view name, long long value);
  // Character data (UTF-8).
  XmlWriter& Text(std::string_view text);
  // Character data given as UTF-16: what Text(ToUtf8(text)) writes (a
  // surrogate that pairs with none is U+FFFD), in one pass.
  XmlWriter& Text(std::u16string_view text);
  // Content that is XML already, escaped and well-formed.
  XmlWriter& Raw(std::string_view xml);
  // Ends the innermost open element ("<a/>" when it got no content).
  XmlWriter& Close();
  // An element with one attribute and no content: the common w:val form.
  XmlWriter& Leaf(std::string_view name, std::string_view attr, std::string_view value) {
    return Open(name).Attr(attr, value).Close();
  }
  XmlWriter& Leaf(std::string_view name) { return Open(name).Close(); }

  // Hands what is written so far to `drain` whenever an element closes with
  // at least `bytes` written (so the bytes handed over end in '>'): a large
  // part goes on to be deflated while the rest of it is written. `drain`
  // takes the bytes out of the string it is given.
  void DrainEvery(std::size_t bytes, std::function<void(std::string&)> drain) {
    drainBytes_ = bytes;
    drain_ = std::move(drain);
  }

  std::size_t Depth() const { return open_.size(); }
  std::string& Out() { return out_; }

 private:
  void EndStartTag() {
    if (pending_) {
      out_ += '>';
      pending_ = false;
    }
  }

  std::string& out_;
  std::vector<std::string_view> open_;
  bool pending_ = false;  // the start tag of the innermost element is still open
  std::size_t drainBytes_ = 0;
  std::function<void(std::string&)> drain_;
};

// Appends text escaped for character data or for a quoted attribute value,
// with the characters XML 1.0 forbids dealt with as above.
void AppendEscaped(std::string& out, std::string_view text, bool attribute);
// The same for character data given as UTF-16.
void AppendEscapedText(std::string& out, std::u16string_view text);

}  // namespace word::ooxml
