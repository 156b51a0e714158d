#include "fuzz/text_count.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string_view>

#include "word/model/error.h"
#include "word/model/utf8.h"
#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/xml.h"

namespace fuzz {

namespace {

using word::ooxml::Is;

// What a story's walk meets, in order: field characters, characters of text,
// footnote references.
struct Item {
  enum Kind { Begin, Separate, End, Chars, Footnote } kind;
  std::int64_t chars = 0;
  std::string id;
};
using Scope = std::vector<Item>;

class Counter {
 public:
  explicit Counter(bool footnotes) : footnotes_(footnotes) {}

  std::int64_t total = 0;
  std::vector<std::string> referred;  // footnotes, each once, in order

  // The stories' text: cells apart, and the main text's sections apart.
  void Blocks(pugi::xml_node container, bool sections, Scope& scope) {
    for (pugi::xml_node n : container.children()) {
      if (Is(n, "w:p")) {
        Inline(n, scope);
        if (sections && n.child("w:pPr").child("w:sectPr")) Close(scope);
      } else if (Is(n, "w:tbl")) {
        word::ooxml::ForEachThroughWrappers(n, [&](pugi::xml_node tr) {
          if (!Is(tr, "w:tr")) return;
          word::ooxml::ForEachThroughWrappers(tr, [&](pugi::xml_node tc) {
            if (!Is(tc, "w:tc")) return;
            Scope cell;
            Blocks(tc, false, cell);
            Close(cell);
          });
        });
      } else if (pugi::xml_node inside = word::ooxml::BlockContent(n)) {
        Blocks(inside, sections, scope);
      }
    }
  }

  // Drops what stands in the code of a field closed within the scope (from its
  // begin to its separate, or its end), counts the rest.
  void Close(Scope& scope) {
    std::vector<int> depth(scope.size() + 1, 0);
    struct Open {
      std::size_t begin;
      std::size_t separate;
    };
    std::vector<Open> open;
    for (std::size_t i = 0; i < scope.size(); ++i) {
      switch (scope[i].kind) {
        case Item::Begin: open.push_back({i, SIZE_MAX}); break;
        case Item::Separate:
          if (!open.empty() && open.back().separate == SIZE_MAX) open.back().separate = i;
          break;
        case Item::End:
          if (!open.empty()) {
            ++depth[open.back().begin];
            --depth[std::min(open.back().separate, i)];
            open.pop_back();
          }
          break;
        default: break;
      }
    }
    int inCode = 0;
    for (std::size_t i = 0; i < scope.size(); ++i) {
      inCode += depth[i];
      if (inCode > 0) continue;
      if (scope[i].kind == Item::Chars) total += scope[i].chars;
      if (scope[i].kind == Item::Footnote && std::find(referred.begin(), referred.end(), scope[i].id) == referred.end())
        referred.push_back(scope[i].id);
    }
    scope.clear();
  }

 private:
  void Inline(pugi::xml_node parent, Scope& scope) {
    for (pugi::xml_node n : parent.children()) {
      if (Is(n, "w:r")) {
        Run(n, scope);
      } else if (pugi::xml_node inside = word::ooxml::InlineContent(n)) {
        Inline(inside, scope);
      }
    }
  }

  void Run(pugi::xml_node r, Scope& scope) {
    static constexpr std::array<const char*, 5> kOneChar = {"w:tab", "w:br", "w:cr", "w:noBreakHyphen", "w:softHyphen"};
    for (pugi::xml_node c : r.children()) {
      const std::string_view name = c.name();
      if (name == "w:fldChar") {
        const std::string_view type = c.attribute("w:fldCharType").value();
        if (type == "begin") scope.push_back({Item::Begin, 0, {}});
        if (type == "separate") scope.push_back({Item::Separate, 0, {}});
        if (type == "end") scope.push_back({Item::End, 0, {}});
      } else if (name == "w:t") {
        word::Text text;
        word::DecodeUtf8(c.text().get(), text);
        word::ooxml::KeepSavableChars(text);  // what a part can carry, as the reader keeps it
        if (text == u"\u200B") continue;  // a custom footnote mark follows in the next run
        const auto kept = std::count_if(text.begin(), text.end(), [](char16_t ch) { return ch != 13 && ch != 7 && ch != 12; });
        scope.push_back({Item::Chars, kept, {}});
      } else if (name == "w:sym") {
        const long code = std::strtol(c.attribute("w:char").value(), nullptr, 16);
        if (code >= 0x20 && code <= 0xFFFF) scope.push_back({Item::Chars, 1, {}});
      } else if (std::find_if(kOneChar.begin(), kOneChar.end(), [&](const char* n) { return name == n; }) != kOneChar.end()) {
        scope.push_back({Item::Chars, 1, {}});
      } else if (name == "w:footnoteReference" && footnotes_) {
        scope.push_back({Item::Footnote, 0, c.attribute("w:id").value()});
      } else if (name == "mc:AlternateContent") {
        Run(word::ooxml::ChosenContent(c), scope);
      }
    }
  }

  bool footnotes_;
};

// True when a section names the header part first for one of its slots (a
// reference naming no part present does not count).
bool NamesHeader(pugi::xml_node sectPr, const TextParts& parts) {
  std::set<int> named;
  for (pugi::xml_node ref : sectPr.children()) {
    const bool header = Is(ref, "w:headerReference");
    if (!header && !Is(ref, "w:footerReference")) continue;
    const std::string id = ref.attribute("r:id").value();
    if (std::find(parts.partIds.begin(), parts.partIds.end(), id) == parts.partIds.end()) continue;
    const std::string_view type = ref.attribute("w:type").value();
    const int slot = (type == "first" ? 1 : type == "even" ? 2 : 0) + (header ? 0 : 3);
    if (named.insert(slot).second && id == parts.headerId) return true;
  }
  return false;
}

// The sections' properties of the body: its paragraphs' (outside tables) and its own.
void SectionsOf(pugi::xml_node container, std::vector<pugi::xml_node>& out) {
  for (pugi::xml_node n : container.children()) {
    if (Is(n, "w:p") && n.child("w:pPr").child("w:sectPr")) out.push_back(n.child("w:pPr").child("w:sectPr"));
    if (pugi::xml_node inside = word::ooxml::BlockContent(n)) SectionsOf(inside, out);
  }
}

}  // namespace

std::int64_t CountText(const TextParts& parts) {
  word::ooxml::XmlPart document, footnotes, header;
  try {
    word::ooxml::ParseXmlInPlace(document, parts.document, u"count", "document");
    if (!parts.footnotes.empty()) word::ooxml::ParseXmlInPlace(footnotes, parts.footnotes, u"count", "footnotes");
    if (!parts.header.empty()) word::ooxml::ParseXmlInPlace(header, parts.header, u"count", "header");
  } catch (const word::Error&) {
    return -1;
  }
  const pugi::xml_node body = document.Root().child("w:body");
  Counter main(/*footnotes=*/true);
  Scope scope;
  main.Blocks(body, /*sections=*/true, scope);
  main.Close(scope);
  std::int64_t total = main.total;

  Counter others(/*footnotes=*/false);
  for (const std::string& id : main.referred) {
    for (pugi::xml_node fn : footnotes.Root().children("w:footnote")) {
      if (id != fn.attribute("w:id").value()) continue;
      others.Blocks(fn, false, scope);
      others.Close(scope);
      break;
    }
  }
  std::vector<pugi::xml_node> sections;
  SectionsOf(body, sections);
  sections.push_back(body.child("w:sectPr"));
  if (header.Root() && std::any_of(sections.begin(), sections.end(), [&](pugi::xml_node s) { return NamesHeader(s, parts); })) {
    others.Blocks(header.Root(), false, scope);
    others.Close(scope);
  }
  return total + others.total;
}

}  // namespace fuzz
