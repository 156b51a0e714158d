#include "word/ooxml/content_wrappers.h"

#include <string_view>

#include "word/ooxml/xml.h"

namespace word::ooxml {

namespace {

// Revisions: insertions are taken, deletions (w:del, w:moveFrom) are not.
constexpr const char* kBlockWrappers[] = {"w:customXml", "w:ins", "w:moveTo"};
constexpr const char* kInlineWrappers[] = {"w:hyperlink", "w:smartTag", "w:ins",  "w:moveTo",
                                           "w:customXml", "w:fldSimple", "w:dir", "w:bdo"};

template <std::size_t N>
pugi::xml_node ContentIn(pugi::xml_node n, const char* const (&wrappers)[N]) {
  if (Is(n, "w:sdt")) return n.child("w:sdtContent");
  for (const char* name : wrappers) {
    if (Is(n, name)) return n;
  }
  return {};
}

}  // namespace

pugi::xml_node BlockContent(pugi::xml_node n) { return ContentIn(n, kBlockWrappers); }

pugi::xml_node InlineContent(pugi::xml_node n) { return ContentIn(n, kInlineWrappers); }

pugi::xml_node ChosenContent(pugi::xml_node ac) {
  for (pugi::xml_node choice : ac.children("mc:Choice")) {
    const std::string_view requires_ = choice.attribute("Requires").value();
    if (requires_ == "wps" || requires_ == "wpg" || requires_ == "wp14") return choice;
  }
  return ac.child("mc:Fallback");
}

}  // namespace word::ooxml
