#pragma once
// XML of the package's parts, through pugixml. Reading refuses document type
// declarations (so no entity of any kind is defined or fetched) and renames
// every element and attribute to the prefix this layer uses for its namespace
// ("w:", "r:", "wp:", "a:", "v:" …), whatever prefix the writer chose, so the
// mapping compares plain names. Names of other namespaces keep their writer's
// prefix and its declaration, so that what is carried as read can be written
// with it (a prefix of this layer's bound elsewhere, or to nothing, takes "_"
// in front: "_w").
#include <pugixml.hpp>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/model/text.h"
#include "word/ooxml/bytes.h"

namespace word::ooxml {

namespace ns {
inline constexpr char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kR[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr char kWp[] = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr char kA[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr char kWps[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
inline constexpr char kMc[] = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr char kV[] = "urn:schemas-microsoft-com:vml";
inline constexpr char kO[] = "urn:schemas-microsoft-com:office:office";
inline constexpr char kW10[] = "urn:schemas-microsoft-com:office:word";
inline constexpr char kM[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr char kPic[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr char kWpg[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
inline constexpr char kWpc[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas";
inline constexpr char kW14[] = "http://schemas.microsoft.com/office/word/2010/wordml";
inline constexpr char kWp14[] = "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing";
// This layer's own marks, in a namespace the parts tell other readers to ignore.
inline constexpr char kOwn[] = "urn:tesmara:word";
inline constexpr char kPkgRels[] = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr char kContentTypes[] = "http://schemas.openxmlformats.org/package/2006/content-types";
}  // namespace ns

// The namespaces every part the writer makes declares on its root (the
// formulas' too: a converter finds a display formula only by a prefix the
// root declares).
inline constexpr std::pair<const char*, const char*> kPartNamespaces[] = {
    {"xmlns:w", ns::kW},     {"xmlns:r", ns::kR},   {"xmlns:wp", ns::kWp}, {"xmlns:a", ns::kA},
    {"xmlns:wps", ns::kWps}, {"xmlns:mc", ns::kMc}, {"xmlns:v", ns::kV},   {"xmlns:o", ns::kO},
    {"xmlns:m", ns::kM},     {"xmlns:tsm", ns::kOwn}};

// Deeper nesting than this is refused: no real document comes near it, and the
// mapping walks nested content recursively.
inline constexpr int kMaxXmlDepth = 256;

// Parses a part into doc. Raises err::kFileError (labelled with `file`) when
// the bytes are not well-formed XML, carry a document type declaration, or nest
// deeper than kMaxXmlDepth. A character reference is read as one character
// (MendCharacterReferences).
void ParseXml(pugi::xml_document& doc, std::string_view bytes, const Text& file, std::string_view part);

// A part's tree parsed where its bytes stand: the tree's names and values point
// into `bytes`, so the two live and die together. Large parts are read so,
// sparing a copy of the whole part.
struct XmlPart {
  Bytes bytes;
  pugi::xml_document doc;
  pugi::xml_node Root() const { return doc.document_element(); }
};

// As ParseXml, into `into`, which takes the bytes over (or a copy of them).
void ParseXmlInPlace(XmlPart& into, Bytes bytes, const Text& file, std::string_view part);
void ParseXmlInPlace(XmlPart& into, std::string_view bytes, const Text& file, std::string_view part);

// A tree's bytes as a part's: UTF-8 with the standalone declaration, no
// indentation (what XmlWriter writes for the same content).
std::string SaveXml(const pugi::xml_document& doc);

// The element's bytes as SaveXml writes them (no declaration).
std::string SaveXmlNode(pugi::xml_node node);

// Parses XML content written by XmlWriter (elements, text) and appends it to
// the element: for content of a tree built around it.
void AppendXmlFragment(pugi::xml_node parent, std::string_view xml);

// The namespace a prefix of this layer's stands for (after the renaming);
// null for any other prefix.
const char* NamespaceOfOwnPrefix(std::string_view prefix);

// The prefix names written with `prefix` take after the renaming where a
// declaration binds it to `uri`.
std::string PrefixRenamedFor(std::string_view prefix, std::string_view uri);

// The namespaces declared around the elements of one parsed part, for what
// is kept as read to declare them again (kept_xml.h): looked up by hash, each
// element's declarations read once, when first asked for, so that many
// declarations or deep nesting cost each lookup no more. Holds the part's
// nodes: it lives no longer than the part, and is asked of its elements alone.
class PartNamespaces {
 public:
  // The namespace `prefix`, as its writer wrote it ("" the default one), is
  // bound to at `element`; null where none is.
  const char* Binding(pugi::xml_node element, std::string_view prefix);
  // The prefix names written with `prefix` at `element` take after the renaming.
  std::string Renamed(pugi::xml_node element, std::string_view prefix);
  // The namespace names of the renamed prefix `renamed`, used at `element`,
  // stand for where this layer does not read it: the writer's, or one of
  // this layer's own for a prefix bound to none. Null where the prefix at
  // `element` gives names of another prefix (one bound again inside it).
  std::optional<std::string> NamespaceOfRenamed(pugi::xml_node element, std::string_view renamed);
  // The renamed prefixes the root of the part says a reader may ignore.
  const std::set<std::string>& IgnorableAtRoot(pugi::xml_node element);

 private:
  // What the elements from one that declares something down to the next
  // that does have in scope: its declarations, and what stands outside it.
  struct Scope {
    std::unordered_map<std::string_view, const char*> declared;
    const Scope* outer;
  };
  const Scope* ScopeOf(pugi::xml_node element);
  std::unordered_map<const void*, const Scope*> scopes_;  // by element
  std::deque<Scope> made_;
  std::optional<std::set<std::string>> ignorable_;
};

// A list of prefixes or names in an attribute (mc:Ignorable, Requires …), split at spaces.
std::vector<std::string_view> SpaceSeparated(std::string_view list);

// Small accessors the mapping uses everywhere.
inline bool Is(pugi::xml_node node, const char* name) {
  return std::string_view(node.name()) == name;
}
// An attribute's value as a saved part can carry it ("" when missing): a
// control character other than tab, line feed and carriage return left out,
// U+FFFE, U+FFFF and a surrogate outside a pair read as U+FFFD, as XmlWriter
// writes them.
Text AttrText(pugi::xml_node node, const char* name);
// An element's text as a saved part can carry it, by the same rule.
Text ElementText(pugi::xml_node node);
// Text read as a saved part can carry it, by the same rule.
void KeepSavableChars(Text& text);

}  // namespace word::ooxml
