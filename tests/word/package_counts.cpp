#include "package_counts.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace testing_support {
namespace {

constexpr std::string_view kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kM = "http://schemas.openxmlformats.org/officeDocument/2006/math";
constexpr std::string_view kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr std::string_view kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr std::string_view kMc = "http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr std::string_view kXmlns = "xmlns";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Every entry of the archive, by its name in lower case.
std::map<std::string, std::string> Unzip(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!zip) {
    if (source) zip_source_free(source);
    zip_error_fini(&error);
    throw std::runtime_error("not an archive");
  }
  std::map<std::string, std::string> out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    zip_file_t* file = zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) == 0
                           ? zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)
                           : nullptr;
    if (!file) continue;
    std::string data(st.size, '\0');
    const zip_int64_t read = zip_fread(file, data.data(), data.size());
    zip_fclose(file);
    data.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    out[Lower(st.name)] = std::move(data);
  }
  zip_discard(zip);
  zip_error_fini(&error);
  return out;
}

struct Relationship {
  std::string type;    // the last segment of its type: "image", "header", "officeDocument"
  std::string target;  // a part's name in lower case, or the external target as written
  bool external = false;
};
using RelationshipsOf = std::map<std::string, Relationship>;  // by id

// The part a relationships part belongs to: "word/_rels/document.xml.rels"
// -> "word/document.xml", "_rels/.rels" -> "" (the package).
std::string Owner(const std::string& rels) {
  const std::size_t slash = rels.rfind("_rels/");
  std::string name = rels.substr(slash + 6);
  name.resize(name.size() - 5);  // ".rels"
  return rels.substr(0, slash) + name;
}

// A target relative to its owner's folder, as a part name.
std::string Resolve(const std::string& owner, std::string_view target) {
  std::string path;
  if (target.starts_with('/')) {
    path = std::string(target.substr(1));
  } else {
    const std::size_t slash = owner.rfind('/');
    path = (slash == std::string::npos ? "" : owner.substr(0, slash + 1)) + std::string(target);
  }
  std::vector<std::string> segments;
  std::size_t from = 0;
  while (from <= path.size()) {
    std::size_t end = path.find('/', from);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(from, end - from);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    from = end + 1;
  }
  std::string out;
  for (const std::string& s : segments) out += (out.empty() ? "" : "/") + s;
  return Lower(out);
}

std::map<std::string, RelationshipsOf> ReadRelationships(const std::map<std::string, std::string>& parts) {
  std::map<std::string, RelationshipsOf> out;
  for (const auto& [name, bytes] : parts) {
    if (!name.ends_with(".rels") || name.find("_rels/") == std::string::npos) continue;
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) continue;
    const std::string owner = Owner(name);
    for (pugi::xml_node r : doc.document_element().children()) {
      if (std::string_view(r.name()) != "Relationship") continue;
      const std::string_view type = r.attribute("Type").value();
      Relationship rel{std::string(type.substr(type.rfind('/') + 1)), r.attribute("Target").value(),
                       std::string_view(r.attribute("TargetMode").value()) == "External"};
      if (!rel.external) rel.target = Resolve(owner, rel.target);
      out[owner][r.attribute("Id").value()] = std::move(rel);
    }
  }
  return out;
}

// Each part's kind: the type of the first relationship that names it.
std::map<std::string, std::string> KindsOf(const std::map<std::string, RelationshipsOf>& relationships) {
  std::map<std::string, std::string> kinds;
  for (const auto& [owner, rels] : relationships)
    for (const auto& [id, rel] : rels)
      if (!rel.external) kinds.emplace(rel.target, rel.type == "officeDocument" ? "document" : rel.type);
  return kinds;
}

// The namespaces declared on the way down to an element.
class Namespaces {
 public:
  // Declares what the element declares; returns how many to take back.
  int Enter(pugi::xml_node element) {
    int n = 0;
    for (pugi::xml_attribute a : element.attributes()) {
      const std::string_view name = a.name();
      if (name == kXmlns) {
        declared_.emplace_back("", a.value());
        ++n;
      } else if (name.starts_with("xmlns:")) {
        declared_.emplace_back(std::string(name.substr(6)), a.value());
        ++n;
      }
    }
    return n;
  }
  void Leave(int n) { declared_.resize(declared_.size() - static_cast<std::size_t>(n)); }

  // The namespace and local name of an element's or attribute's name;
  // an attribute without a prefix is in no namespace.
  std::pair<std::string_view, std::string_view> Resolve(std::string_view qname, bool attribute) const {
    const std::size_t colon = qname.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? "" : qname.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? qname : qname.substr(colon + 1);
    if (attribute && prefix.empty()) return {"", local};
    for (auto it = declared_.rbegin(); it != declared_.rend(); ++it)
      if (it->first == prefix) return {it->second, local};
    return {"", local};
  }

  // The value of the attribute `local` of namespace `uri`, "" when absent.
  std::string_view Attribute(pugi::xml_node element, std::string_view uri, std::string_view local) const {
    for (pugi::xml_attribute a : element.attributes())
      if (Resolve(a.name(), true) == std::pair{uri, local}) return a.value();
    return "";
  }

 private:
  std::vector<std::pair<std::string, std::string>> declared_;
};

long long CodePoints(std::string_view utf8) {
  long long n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string TextOf(pugi::xml_node element) {
  std::string out;
  for (pugi::xml_node c : element.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool IsSeparatorNote(std::string_view type) {
  return type == "separator" || type == "continuationSeparator" || type == "continuationNotice";
}

bool SwitchedOn(std::string_view value) { return value == "1" || value == "true" || value == "on"; }

// The notes of the notes' parts by kind and id, and the marks that name them:
// a mark is counted by the text of the note it names, so that a save that
// gives a note another id must give its mark that id too.
struct NotesNamed {
  std::map<std::string, std::map<std::string, std::string>> text;  // "footnote" -> id -> its text
  struct Mark {
    std::string part, kind, id;
  };
  std::vector<Mark> marks;
};

// The ids a package must hold once only, over all its parts.
struct IdsSeen {
  std::set<std::string> drawings, bookmarks;
};

// One XML part's walk: what it holds, added to the package's counts under the
// part's kind. What a reader takes in place of alternate content (mc:Fallback)
// is not walked: a reader sees one of the two (the footnote marks in it are
// counted, since the notes they name stand in the notes' part).
class PartWalk {
 public:
  PartWalk(std::string kind, const RelationshipsOf& rels, const std::map<std::string, std::string>& parts,
           const CountedPackage* original, IdsSeen& ids, CountedPackage& out, NotesNamed& notes)
      : kind_(std::move(kind)), rels_(rels), parts_(parts), original_(original), ids_(ids), out_(out), notes_(notes) {}

  ~PartWalk() {
    Add("lists the paragraphs number in (w:numId)", static_cast<long long>(numIds_.size()));
    Add("fields never ended", static_cast<long long>(openFields_.size()));
    long long unended = 0, unstarted = 0;
    for (const std::string& id : bookmarkStarts_) unended += !bookmarkEnds_.contains(id);
    for (const std::string& id : bookmarkEnds_) unstarted += !bookmarkStarts_.contains(id);
    Add("bookmarks whose end is missing", unended);
    Add("bookmark ends whose start is missing", unstarted);
  }

  void Walk(pugi::xml_node element) {
    const int declared = names_.Enter(element);
    const auto [uri, local] = names_.Resolve(element.name(), false);
    if (uri == kMc && local == "Fallback") {
      // Not walked, but the notes it refers to are counted: a reader that
      // takes the fallback shows them.
      long long marks = 0;
      for (pugi::xml_node n = element.first_child(); n && n != element;) {
        const std::string_view name = n.name();
        marks += name == "footnoteReference" || name.ends_with(":footnoteReference");
        if (n.first_child()) {
          n = n.first_child();
          continue;
        }
        while (n != element && !n.next_sibling()) n = n.parent();
        if (n != element) n = n.next_sibling();
      }
      Add("footnote marks in alternate content fallbacks", marks);
      names_.Leave(declared);
      return;
    }
    CheckRelationships(element);
    bool inCell = false, inStyle = false, inDefaults = false;
    std::string* outerNote = note_;
    bool wrapper = false;
    if (uri == kW) {
      inCell = local == "tc";
      inStyle = local == "style";
      inDefaults = local == "rPrDefault";
      Word(element, local);
      Note(element, local);
      wrapper = IsRunWrapper(local);
      if (wrapper) wrappers_.push_back({local == "sdtContent" ? "sdt" : std::string(local), ++wrappersEntered_});
    } else if (uri == kM) {
      if (local == "oMath") Add("equations (m:oMath)");
      if (local == "t") Add("equation characters (m:t)", CodePoints(TextOf(element)));
    } else if (uri == kWp || uri == kA) {
      Drawing(element, uri, local);
    }
    cells_ += inCell;
    defaults_ += inDefaults;
    for (pugi::xml_node child : element.children())
      if (child.type() == pugi::node_element) Walk(child);
    cells_ -= inCell;
    defaults_ -= inDefaults;
    if (wrapper) wrappers_.pop_back();
    note_ = outerNote;
    if (inStyle) EndStyle();
    names_.Leave(declared);
  }

 private:
  void Add(const std::string& what, long long n = 1) {
    if (n) out_.counts[kind_ + ": " + what] += n;
  }
  std::string_view W(pugi::xml_node e, std::string_view local) const { return names_.Attribute(e, kW, local); }

  void Word(pugi::xml_node e, std::string_view local) {
    static const std::map<std::string_view, std::string> kCounted = {
        {"drawing", "drawings (w:drawing)"},
        {"pict", "VML pictures (w:pict)"},
        {"object", "objects (w:object)"},
        {"endnoteReference", "endnote marks (w:endnoteReference)"},
        {"footnoteReference", "footnote marks (w:footnoteReference)"},
        {"commentReference", "comment marks (w:commentReference)"},
        {"commentRangeStart", "comment range starts"},
        {"commentRangeEnd", "comment range ends"},
        {"ins", "insertions (w:ins)"},
        {"del", "deletions (w:del)"},
        {"ruby", "ruby (w:ruby)"},
        {"ptab", "positional tabs (w:ptab)"},
        {"comment", "comments (w:comment)"},
        {"altChunk", "imported chunks (w:altChunk)"},
    };
    if (auto it = kCounted.find(local); it != kCounted.end()) Add(it->second);
    if (local == "t") {
      Add("text characters (w:t)", CodePoints(TextOf(e)));
      if (note_) *note_ += TextOf(e);
    }
    Field(e, local);
    if (local == "ffData") Add("form field data " + Canonical(e));
    if (local == "lvlOverride" && kind_ == "numbering") Add("level override " + Canonical(e));
    if (local == "numId" && kind_ != "numbering" && kind_ != "styles" && W(e, "val") != "0")
      numIds_.insert(std::string(W(e, "val")));
    if (local == "bookmarkStart") {
      Add("bookmarks (w:bookmarkStart)");
      if (!ids_.bookmarks.insert(std::string(W(e, "id"))).second) Add("bookmark ids given more than once");
      bookmarkStarts_.insert(std::string(W(e, "id")));
    }
    if (local == "bookmarkEnd") bookmarkEnds_.insert(std::string(W(e, "id")));
    if (local == "delText") Add("deleted characters (w:delText)", CodePoints(TextOf(e)));
    if (local == "instrText") Add("field code characters (w:instrText, w:fldSimple)", CodePoints(TextOf(e)));
    if (local == "fldSimple") Add("field code characters (w:instrText, w:fldSimple)", CodePoints(W(e, "instr")));
    // The notes of the notes' parts (settings name the separators' notes too).
    if ((local == "endnote" || local == "footnote") && kind_ == std::string(local) + "s" &&
        !IsSeparatorNote(W(e, "type")))
      Add(std::string(local) + "s (w:" + std::string(local) + ")");
    if (local == "vMerge")
      Add(W(e, "val") == "restart" ? "merged cells, first (w:vMerge restart)" : "merged cells, continued (w:vMerge)");
    if (local == "tbl" && cells_ > 0) Add("nested tables (w:tbl in w:tc)");
    // Tables' own properties (table styles are the styles part's).
    if (kind_ != "styles" &&
        (local == "tblPr" || local == "trPr" || local == "tcPr" || local == "tblPrEx" || local == "tblGrid"))
      for (pugi::xml_node child : e.children())
        if (child.type() == pugi::node_element) Add("table property " + Canonical(child));
    if (local == "hyperlink") Add("hyperlink to " + HyperlinkTarget(e));
    if (local == "sym") Add("symbol " + std::string(W(e, "font")) + " " + Upper(W(e, "char")));
    if (local == "rFonts")
      for (const char* theme : {"asciiTheme", "hAnsiTheme", "eastAsiaTheme", "cstheme"})
        if (const std::string_view v = W(e, theme); !v.empty())
          Add("theme font " + std::string(theme) + "=" + std::string(v));
    if (local == "defaultTabStop") Add("default tab stop " + std::string(W(e, "val")));
    if (local == "name" && style_.open && style_.name.empty()) style_.name = W(e, "val");
    if (local == "lang") {
      std::string lang;
      for (const char* script : {"val", "eastAsia", "bidi"})
        if (const std::string_view v = W(e, script); !v.empty())
          lang += (lang.empty() ? "w:" : " w:") + std::string(script) + "=" + std::string(v);
      if (defaults_ > 0) Add("default language " + lang);
      if (style_.open) style_.lang = lang;
    }
    if (local == "style") style_ = {true, "", ""};
  }

  // Wrappers around runs, which a field stands whole inside or beside.
  static bool IsRunWrapper(std::string_view local) {
    for (const char* name : {"hyperlink", "sdtContent", "smartTag", "customXml", "ins", "moveTo", "dir", "bdo"})
      if (local == name) return true;
    return false;
  }
  std::string InnermostWrapper() const { return wrappers_.empty() ? "" : wrappers_.back().first; }
  long long InnermostWrapperEntered() const { return wrappers_.empty() ? 0 : wrappers_.back().second; }

  // Field characters: their locks and dirty marks, the fields that begin in
  // another field's code (IF { PAGE } = 1 …), the fields whole inside a
  // wrapper around runs, and those whose characters do not pair.
  void Field(pugi::xml_node e, std::string_view local) {
    if (local != "fldChar" && local != "fldSimple") return;
    if (SwitchedOn(W(e, "fldLock"))) Add("field locks (w:fldLock)");
    if (SwitchedOn(W(e, "dirty"))) Add("fields marked dirty (w:dirty)");
    if (local == "fldSimple") {
      if (!wrappers_.empty()) Add("fields whole inside w:" + InnermostWrapper());
      return;
    }
    const std::string_view type = W(e, "fldCharType");
    if (type == "begin") {
      if (std::find(openFields_.begin(), openFields_.end(), true) != openFields_.end())
        Add("fields in a field's code");
      openFields_.push_back(true);
      fieldWrappers_.push_back(InnermostWrapperEntered());
    } else if (type == "separate" && !openFields_.empty()) {
      openFields_.back() = false;
    } else if (type == "end" && openFields_.empty()) {
      Add("field ends without a begin");
    } else if (type == "end") {
      // Begun and ended among the same wrappers, or astride a wrapper's edge.
      if (fieldWrappers_.back() != InnermostWrapperEntered()) {
        Add("fields astride a wrapper's edge");
      } else if (!wrappers_.empty()) {
        Add("fields whole inside w:" + InnermostWrapper());
      }
      openFields_.pop_back();
      fieldWrappers_.pop_back();
    }
  }

  // The notes of the notes' parts, and the marks that name notes.
  void Note(pugi::xml_node e, std::string_view local) {
    for (const char* kind : {"footnote", "endnote", "comment"}) {
      if (local == std::string(kind) + "Reference") notes_.marks.push_back({kind_, kind, std::string(W(e, "id"))});
      if (local == kind && kind_ == std::string(kind) + "s" && !IsSeparatorNote(W(e, "type")))
        note_ = &notes_.text[kind][std::string(W(e, "id"))];
    }
  }

  // Shapes and pictures: how they stand (inline, anchored and wrapped), their
  // outlines, their names, their ids.
  void Drawing(pugi::xml_node e, std::string_view uri, std::string_view local) {
    if (uri == kA) {
      if (local == "prstGeom") Add("shape geometry " + std::string(e.attribute("prst").value()));
      if (local == "custGeom") Add("custom geometries (a:custGeom)");
      return;
    }
    if (local == "inline" || local == "anchor") Add(std::string(local == "inline" ? "inline" : "anchored") + " drawings (wp:" + std::string(local) + ")");
    if (local.starts_with("wrap") && local != "wrapPolygon") Add("wrapping (wp:" + std::string(local) + ")");
    if (local == "docPr") {
      const std::string name = e.attribute("name").value();
      if (!original_ || original_->drawingNames.contains(name)) Add("drawing named " + name);
      out_.drawingNames.insert(name);
      if (!ids_.drawings.insert(e.attribute("id").value()).second) Add("drawing ids given more than once (wp:docPr)");
    }
  }

  // A style's language and name, counted for the styles of the original alone
  // (the program's own may carry its own language).
  void EndStyle() {
    const bool original = !original_ || original_->styleNames.contains(style_.name);
    if (!style_.lang.empty() && original) Add("styles of language " + style_.lang);
    if (original) Add("style named " + style_.name);
    out_.styleNames.insert(style_.name);
    style_ = {};
  }

  // An element with its attributes (sorted) and what it holds, as a key, by
  // local names where they are the word-processing namespace's:
  // "shd(fill=D9D9D9 val=clear)", "tcMar(left(type=dxa w=57))".
  std::string Canonical(pugi::xml_node e) const {
    auto name = [&](const char* qname, bool attribute) {
      const auto [uri, local] = names_.Resolve(qname, attribute);
      return uri == kW || (attribute && uri.empty()) ? std::string(local) : "{" + std::string(uri) + "}" + std::string(local);
    };
    std::set<std::string> attributes;
    for (pugi::xml_attribute a : e.attributes())
      if (!std::string_view(a.name()).starts_with(kXmlns)) attributes.insert(name(a.name(), true) + "=" + a.value());
    std::string out = name(e.name(), false) + "(";
    for (const std::string& a : attributes) out += (out.back() == '(' ? "" : " ") + a;
    for (pugi::xml_node child : e.children())
      if (child.type() == pugi::node_element) out += (out.back() == '(' ? "" : " ") + Canonical(child);
    return out + ")";
  }

  std::string HyperlinkTarget(pugi::xml_node e) const {
    std::string target;
    if (const std::string_view id = names_.Attribute(e, kR, "id"); !id.empty()) {
      auto it = rels_.find(std::string(id));
      target = it == rels_.end() ? "(missing relationship)" : it->second.target;
    }
    if (const std::string_view anchor = W(e, "anchor"); !anchor.empty()) target += "#" + std::string(anchor);
    return target.empty() ? "(nothing)" : target;
  }

  // Every relationship an element names (r:id, r:embed, r:link …) must be
  // there, and the part it names too.
  void CheckRelationships(pugi::xml_node e) {
    for (pugi::xml_attribute a : e.attributes()) {
      if (names_.Resolve(a.name(), true).first != kR) continue;
      auto it = rels_.find(a.value());
      if (it == rels_.end()) {
        Add("relationships named but missing");
      } else if (!it->second.external && !parts_.contains(it->second.target)) {
        Add("related parts missing");
      }
    }
  }

  struct StyleSeen {
    bool open = false;
    std::string name, lang;
  };

  std::string kind_;
  const RelationshipsOf& rels_;
  const std::map<std::string, std::string>& parts_;
  const CountedPackage* original_;
  IdsSeen& ids_;
  CountedPackage& out_;
  NotesNamed& notes_;
  std::string* note_ = nullptr;  // the text of the note being walked
  std::vector<bool> openFields_;  // in their code
  std::vector<long long> fieldWrappers_;  // of each open field: the innermost wrapper at its begin
  // The wrappers around runs open, innermost last, each with its number
  // among those entered.
  std::vector<std::pair<std::string, long long>> wrappers_;
  long long wrappersEntered_ = 0;
  std::set<std::string> numIds_;
  std::set<std::string> bookmarkStarts_, bookmarkEnds_;  // by id
  Namespaces names_;
  int cells_ = 0, defaults_ = 0;
  StyleSeen style_;
};

// Parts nobody sees, or that a writer makes anew from what the document
// holds: their number may change; what they hold is counted (but for the
// first row, whose content no reader shows).
const std::set<std::string> kNotWalked = {"core-properties", "extended-properties", "custom-properties",
                                          "thumbnail", "stylesWithEffects", "fontTable", "webSettings"};
const std::set<std::string> kMadeAnew = {"document", "styles", "settings", "numbering",
                                         "header",   "footer", "footnotes"};

const RelationshipsOf kNoRelationships;

pugi::xml_document Parse(const std::string& bytes) {
  pugi::xml_document doc;
  doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  return doc;
}

}  // namespace

CountedPackage CountPackage(const std::string& bytes, const CountedPackage* original) {
  const std::map<std::string, std::string> parts = Unzip(bytes);
  const std::map<std::string, RelationshipsOf> relationships = ReadRelationships(parts);
  const std::map<std::string, std::string> kinds = KindsOf(relationships);
  CountedPackage out;
  NotesNamed notes;
  IdsSeen ids;
  for (const auto& [name, data] : parts) {
    auto kind = kinds.find(name);
    if (kind == kinds.end() || kNotWalked.contains(kind->second)) continue;  // related by nothing, or unseen
    if (!name.ends_with(".xml")) {
      out.counts["media: " + kind->second + " part of " + std::to_string(data.size()) + " bytes"]++;
      continue;
    }
    if (!kMadeAnew.contains(kind->second)) out.counts["parts: " + kind->second]++;
    const pugi::xml_document doc = Parse(data);
    auto rels = relationships.find(name);
    PartWalk(kind->second, rels == relationships.end() ? kNoRelationships : rels->second, parts, original, ids, out,
             notes)
        .Walk(doc.document_element());
  }
  for (const NotesNamed::Mark& mark : notes.marks) {
    const auto& ofKind = notes.text[mark.kind];
    const auto note = ofKind.find(mark.id);
    out.counts[mark.part + ": " + mark.kind + " mark naming " +
               (note == ofKind.end() ? "no note" : "\"" + note->second + "\"")]++;
  }
  // A package that sets no default tab stop has the format's half inch.
  const std::string tabStop = "settings: default tab stop ";
  if (auto at = out.counts.lower_bound(tabStop); at == out.counts.end() || !at->first.starts_with(tabStop))
    out.counts[tabStop + "720"] = 1;
  return out;
}

std::string CountDifferences(const PackageCounts& original, const PackageCounts& saved) {
  std::set<std::string> keys;
  for (const auto& [key, n] : original) keys.insert(key);
  for (const auto& [key, n] : saved) keys.insert(key);
  std::string out;
  for (const std::string& key : keys) {
    auto a = original.find(key), b = saved.find(key);
    const long long before = a == original.end() ? 0 : a->second, after = b == saved.end() ? 0 : b->second;
    if (before != after)
      out += "  " + key + ": " + std::to_string(before) + " in the original, " + std::to_string(after) + " saved\n";
  }
  return out;
}

std::vector<std::string> MainParagraphs(const std::string& bytes) {
  const std::map<std::string, std::string> parts = Unzip(bytes);
  const std::map<std::string, RelationshipsOf> relationships = ReadRelationships(parts);
  std::string main;
  if (auto root = relationships.find(""); root != relationships.end())
    for (const auto& [id, rel] : root->second)
      if (rel.type == "officeDocument") main = rel.target;
  auto part = parts.find(main);
  if (part == parts.end()) return {};
  const pugi::xml_document doc = Parse(part->second);
  static const std::map<std::string_view, std::string> kMarks = {
      {"drawing", "[drawing]"}, {"pict", "[picture]"}, {"object", "[object]"}};
  std::vector<std::string> out;
  Namespaces names;
  std::function<void(pugi::xml_node, std::size_t)> walk = [&](pugi::xml_node e, std::size_t paragraph) {
    const int declared = names.Enter(e);
    const auto [uri, local] = names.Resolve(e.name(), false);
    std::string* text = paragraph < out.size() ? &out[paragraph] : nullptr;
    bool inside = true;
    if (uri == kW && local == "p") {
      paragraph = out.size();
      out.emplace_back();
    } else if (uri == kW && local == "t" && text) {
      *text += TextOf(e);
    } else if (uri == kW && local == "tab" && text && names.Resolve(e.parent().name(), false).second == "r") {
      *text += "\t";
    } else if (auto mark = kMarks.find(local); uri == kW && mark != kMarks.end() && text) {
      *text += mark->second;
      inside = false;
    } else if (uri == kM && local == "oMath" && text) {
      *text += "[formula]";
      inside = false;
    }
    if (inside)
      for (pugi::xml_node child : e.children())
        if (child.type() == pugi::node_element) walk(child, paragraph);
    names.Leave(declared);
  };
  walk(doc.document_element(), static_cast<std::size_t>(-1));
  return out;
}

}  // namespace testing_support
