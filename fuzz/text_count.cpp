#include "fuzz/text_count.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "word/model/error.h"
#include "word/model/utf8.h"
#include "word/ooxml/xml.h"

namespace fuzz {

namespace {

// The format's elements as this count takes them, written from the format
// and not from the reader's tables, so that what those miss shows. Each
// element is compared by name; the parse gives every namespace its usual
// prefix ("w:", "mc:").

// An element whose content stands in its place: the element's own children,
// or those of its child `content`.
struct Wrapper {
  const char* element;
  const char* content;  // nullptr: the element itself
};

// Around paragraphs and tables: custom XML, content controls, and the
// insertions of tracked changes (deletions, w:del and w:moveFrom, are not
// read). Around rows and cells: custom XML and content controls.
constexpr Wrapper kBlockWrappers[] = {
    {"w:customXml", nullptr}, {"w:sdt", "w:sdtContent"}, {"w:ins", nullptr}, {"w:moveTo", nullptr}};
constexpr Wrapper kRowAndCellWrappers[] = {{"w:customXml", nullptr}, {"w:sdt", "w:sdtContent"}};
// Around runs: hyperlinks, simple fields (their runs are the result), smart
// tags, custom XML, content controls, bidirectional embeddings and overrides,
// and insertions.
constexpr Wrapper kInlineWrappers[] = {{"w:hyperlink", nullptr}, {"w:fldSimple", nullptr}, {"w:smartTag", nullptr},
                                       {"w:customXml", nullptr}, {"w:sdt", "w:sdtContent"}, {"w:dir", nullptr},
                                       {"w:bdo", nullptr},       {"w:ins", nullptr},        {"w:moveTo", nullptr}};

// Run content of one character each: tabs (also an absolute position tab),
// breaks, carriage returns and the two hyphens.
constexpr const char* kOneCharacter[] = {"w:tab", "w:ptab", "w:br", "w:cr", "w:noBreakHyphen", "w:softHyphen"};

// The namespaces of the alternate content the document model reads (shapes,
// their groups, and the later drawing properties): a choice that requires
// only these is taken, else the fallback.
constexpr std::string_view kUnderstood[] = {"wps", "wpg", "wp14"};

// Counted besides the text: the characters of equations (m:t), of deleted
// text (w:delText, and what stands in a move away), the guide of ruby as well
// as its base, the text of text boxes, and each picture or embedded object
// (a drawing without text of its own) as one character.
// Not counted, as the reader passes them over by design: a field's code, and
// the character that marks a custom footnote mark in the next run.

// Drawings and objects of a run.
constexpr const char* kDrawings[] = {"w:drawing", "w:pict", "w:object"};
// Between runs: equations, and deletions of tracked changes.
constexpr const char* kBetweenRuns[] = {"m:oMath", "m:oMathPara", "w:del", "w:moveFrom"};

template <std::size_t N>
pugi::xml_node ContentOf(pugi::xml_node n, const Wrapper (&wrappers)[N]) {
  for (const Wrapper& w : wrappers) {
    if (std::string_view(n.name()) == w.element) return w.content ? n.child(w.content) : n;
  }
  return {};
}

template <std::size_t N>
bool Names(pugi::xml_node n, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return std::string_view(n.name()) == name; });
}

bool Is(pugi::xml_node n, std::string_view name) { return n.name() == name; }

// The branch of alternate content a reader of those namespaces takes: the
// first choice all of whose required namespaces it knows, else the fallback.
pugi::xml_node Chosen(pugi::xml_node alternate) {
  for (pugi::xml_node choice : alternate.children("mc:Choice")) {
    std::string_view requires_ = choice.attribute("Requires").value();
    bool known = !requires_.empty();
    while (known && !requires_.empty()) {
      const std::size_t space = requires_.find(' ');
      const std::string_view prefix = requires_.substr(0, space);
      known = prefix.empty() || std::find(std::begin(kUnderstood), std::end(kUnderstood), prefix) != std::end(kUnderstood);
      requires_.remove_prefix(space == std::string_view::npos ? requires_.size() : space + 1);
    }
    if (known) return choice;
  }
  return alternate.child("mc:Fallback");
}

// The characters a w:t holds once read: what a part can carry of the
// document's text, less the carriage returns, which end paragraphs: every
// character from U+0020, tabs and line feeds (a control character is no
// character of a saved part; U+FFFE and U+FFFF read as U+FFFD).
std::int64_t TextCharacters(const char* utf8) {
  word::Text text;
  word::DecodeUtf8(utf8, text);
  if (text == u"\u200B") return 0;  // a custom footnote mark follows in the next run
  return std::count_if(text.begin(), text.end(), [](char16_t c) { return c >= 0x20 || c == u'\t' || c == u'\n'; });
}

// A symbol is one character when its code is one a part can carry.
std::int64_t SymbolCharacters(pugi::xml_node sym) {
  const long code = std::strtol(sym.attribute("w:char").value(), nullptr, 16);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= 0x20 && code <= 0xFFFD && !surrogate ? 1 : 0;
}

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
        Rows(n);
      } else if (Is(n, "mc:AlternateContent")) {
        Blocks(Chosen(n), sections, scope);
      } else if (pugi::xml_node inside = ContentOf(n, kBlockWrappers)) {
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
  // A table's rows and their cells, through the wrappers around them; each
  // cell a scope of its own.
  void Rows(pugi::xml_node table) {
    for (pugi::xml_node tr : Children(table)) {
      if (!Is(tr, "w:tr")) continue;
      for (pugi::xml_node tc : Children(tr)) {
        if (!Is(tc, "w:tc")) continue;
        Scope cell;
        Blocks(tc, false, cell);
        Close(cell);
      }
    }
  }

  // The children of a table or row, those inside wrappers in their place.
  static std::vector<pugi::xml_node> Children(pugi::xml_node parent) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node n : parent.children()) {
      pugi::xml_node inside = Is(n, "mc:AlternateContent") ? Chosen(n) : ContentOf(n, kRowAndCellWrappers);
      if (!inside) {
        out.push_back(n);
        continue;
      }
      for (pugi::xml_node child : Children(inside)) out.push_back(child);
    }
    return out;
  }

  void Inline(pugi::xml_node parent, Scope& scope) {
    for (pugi::xml_node n : parent.children()) {
      if (Is(n, "w:r")) {
        Run(n, scope);
      } else if (Names(n, kBetweenRuns)) {
        scope.push_back({Item::Chars, Within(n), {}});
        // The footnotes deleted text refers to are kept with it.
        std::vector<pugi::xml_node> references;
        if (footnotes_) Find(n, "w:footnoteReference", references);
        for (pugi::xml_node ref : references) scope.push_back({Item::Footnote, 0, ref.attribute("w:id").value()});
      } else if (Is(n, "mc:AlternateContent")) {
        Inline(Chosen(n), scope);
      } else if (pugi::xml_node inside = ContentOf(n, kInlineWrappers)) {
        Inline(inside, scope);
      }
    }
  }

  void Run(pugi::xml_node r, Scope& scope) {
    for (pugi::xml_node c : r.children()) {
      const std::string_view name = c.name();
      if (name == "w:fldChar") {
        const std::string_view type = c.attribute("w:fldCharType").value();
        if (type == "begin") scope.push_back({Item::Begin, 0, {}});
        if (type == "separate") scope.push_back({Item::Separate, 0, {}});
        if (type == "end") scope.push_back({Item::End, 0, {}});
      } else if (name == "w:t") {
        scope.push_back({Item::Chars, TextCharacters(c.text().get()), {}});
      } else if (name == "w:sym") {
        scope.push_back({Item::Chars, SymbolCharacters(c), {}});
      } else if (Names(c, kOneCharacter)) {
        scope.push_back({Item::Chars, 1, {}});
      } else if (name == "w:delText") {
        scope.push_back({Item::Chars, TextCharacters(c.text().get()), {}});
      } else if (name == "w:ruby") {
        Inline(c.child("w:rt"), scope);        // the guide
        Inline(c.child("w:rubyBase"), scope);  // and the text it stands over
      } else if (Names(c, kDrawings)) {
        TextBoxes(c, scope);
      } else if (name == "w:footnoteReference" && footnotes_) {
        scope.push_back({Item::Footnote, 0, c.attribute("w:id").value()});
      } else if (name == "mc:AlternateContent") {
        Run(Chosen(c), scope);
      }
    }
  }

  // A drawing: the text of its text boxes (each a story of its own), or one
  // character for a picture or object, which holds none.
  void TextBoxes(pugi::xml_node drawing, Scope& scope) {
    bool boxes = false;
    std::vector<pugi::xml_node> found;
    Find(drawing, "w:txbxContent", found);
    for (pugi::xml_node box : found) {
      boxes = true;
      Scope story;
      Blocks(box, false, story);
      Close(story);
    }
    if (!boxes) scope.push_back({Item::Chars, 1, {}});
  }

  // The text of everything an element holds, whatever it is: deleted runs,
  // an equation.
  static std::int64_t Within(pugi::xml_node n) {
    std::int64_t chars = 0;
    std::vector<pugi::xml_node> found;
    for (const char* text : {"w:t", "w:delText", "m:t"}) Find(n, text, found);
    for (pugi::xml_node t : found) chars += TextCharacters(t.text().get());
    found.clear();
    for (const char* one : kOneCharacter) Find(n, one, found);
    for (const char* drawing : kDrawings) Find(n, drawing, found);
    return chars + static_cast<std::int64_t>(found.size());
  }

  // The elements named so under n, outermost only.
  static void Find(pugi::xml_node n, const char* name, std::vector<pugi::xml_node>& found) {
    for (pugi::xml_node c : n.children()) {
      if (Is(c, name)) {
        found.push_back(c);
      } else {
        Find(c, name, found);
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
    if (pugi::xml_node inside = Is(n, "mc:AlternateContent") ? Chosen(n) : ContentOf(n, kBlockWrappers))
      SectionsOf(inside, out);
  }
}

}  // namespace

std::int64_t CountText(const TextParts& parts) {
  word::ooxml::XmlPart document, footnotes, header;
  try {
    word::ooxml::ParseXmlInPlace(document, parts.document, u"count", "document");
    if (!parts.footnotes.empty()) word::ooxml::ParseXmlInPlace(footnotes, parts.footnotes, u"count", "footnotes");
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
  // The header is read only where a section names it, as the reader reads it.
  if (!parts.header.empty() &&
      std::any_of(sections.begin(), sections.end(), [&](pugi::xml_node s) { return NamesHeader(s, parts); })) {
    try {
      word::ooxml::ParseXmlInPlace(header, parts.header, u"count", "header");
    } catch (const word::Error&) {
      return -1;
    }
    others.Blocks(header.Root(), false, scope);
    others.Close(scope);
  }
  // Endnotes and comments are carried as they are: one that is no XML holds
  // nothing to count.
  for (const std::string* notes : {&parts.endnotes, &parts.comments}) total += std::max<std::int64_t>(0, CountNotes(*notes));
  return total + others.total;
}

std::int64_t CountNotes(const std::string& part) {
  if (part.empty()) return 0;
  word::ooxml::XmlPart notes;
  try {
    word::ooxml::ParseXmlInPlace(notes, part, u"count", "notes");
  } catch (const word::Error&) {
    return -1;
  }
  Counter counter(/*footnotes=*/false);
  for (pugi::xml_node note : notes.Root().children()) {
    Scope scope;
    counter.Blocks(note, false, scope);
    counter.Close(scope);
  }
  return counter.total;
}

std::int64_t CountKeptText(const std::string& xml, word::model::KeptLevel level) {
  std::string document = "<w:document";
  for (const auto& [attr, uri] : word::ooxml::kPartNamespaces) document += std::string(" ") + attr + "=\"" + uri + "\"";
  document += "><w:body>";
  switch (level) {
    case word::model::KeptLevel::Run: document += "<w:p><w:r>" + xml + "</w:r></w:p>"; break;
    case word::model::KeptLevel::Paragraph: document += "<w:p>" + xml + "</w:p>"; break;
    case word::model::KeptLevel::Block: document += xml; break;
  }
  document += "</w:body></w:document>";
  TextParts parts;
  parts.document = std::move(document);
  return CountText(parts);
}

}  // namespace fuzz
