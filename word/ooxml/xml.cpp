#include "word/ooxml/xml.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "word/ooxml/char_references.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/parallel_shares.h"
#include "word/ooxml/xml_chars.h"

namespace word::ooxml {
namespace {

struct Canonical {
  const char* uri;
  const char* prefix;
};

// Both the transitional and the strict names of each namespace.
constexpr Canonical kCanonical[] = {
    {ns::kW, "w"},
    {"http://purl.oclc.org/ooxml/wordprocessingml/main", "w"},
    {ns::kR, "r"},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships", "r"},
    {ns::kWp, "wp"},
    {"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", "wp"},
    {ns::kA, "a"},
    {"http://purl.oclc.org/ooxml/drawingml/main", "a"},
    {ns::kWps, "wps"},
    {ns::kMc, "mc"},
    {ns::kV, "v"},
    {ns::kO, "o"},
    {ns::kW10, "w10"},
    {ns::kM, "m"},
    {ns::kPic, "pic"},
    {ns::kWpg, "wpg"},
    {ns::kWpc, "wpc"},
    {ns::kW14, "w14"},
    {ns::kWp14, "wp14"},
    {ns::kOwn, "tsm"},
    {ns::kPkgRels, "pr"},
    {ns::kContentTypes, "ct"},
    {"http://www.w3.org/XML/1998/namespace", "xml"},
};

// A namespace the mapping never reads keeps the prefix its writer gave it,
// so that what is carried as it was read can declare it again; but a prefix
// of this layer's own, bound to another namespace, becomes "_" (its names
// must never read as this layer's).
constexpr char kKeepPrefix[] = "";

const char* CanonicalPrefix(std::string_view uri) {
  for (const Canonical& c : kCanonical) {
    if (uri == c.uri) return c.prefix;
  }
  return kKeepPrefix;
}

bool IsOwnPrefix(std::string_view prefix) {
  for (const Canonical& c : kCanonical) {
    if (prefix == c.prefix) return true;
  }
  return prefix == "_";
}

struct Binding {
  std::string prefix;  // "" for the default namespace
  const char* canonical;
  int depth;
};

class Normaliser {
 public:
  // Returns false when the tree nests too deep.
  bool Run(pugi::xml_node root) {
    bindings_.push_back({"xml", "xml", -1});
    return Walk(root, 0);
  }

  // The same for a large tree: the root and its children here, the subtrees
  // under them shared among the cores, the renames those find made here once
  // all are done (the tree allocates the names). Were there many renames, the
  // subtrees are renamed here one after the other instead.
  bool RunShared(pugi::xml_node root) {
    bindings_.push_back({"xml", "xml", -1});
    Enter(root, 0);
    // The grandchildren in order, by their parent's bindings.
    struct Group {
      std::vector<Binding> scope;
      pugi::xml_node first;
      std::size_t count = 0;
    };
    std::vector<Group> groups;
    std::size_t total = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      Enter(child, 1);
      Group group{bindings_, child.first_child(), 0};
      for (pugi::xml_node n = group.first; n; n = n.next_sibling()) ++group.count;
      total += group.count;
      if (group.count > 0) groups.push_back(std::move(group));
      Leave(1);
    }
    if (total == 0) return true;
    // Where each share starts: its group and node.
    const std::size_t shares = SharesFor(total, 256);
    struct Start {
      std::size_t group = 0;
      pugi::xml_node node;
    };
    std::vector<Start> starts(shares);
    std::size_t index = 0, share = 0;
    for (std::size_t g = 0; g < groups.size() && share < shares; ++g) {
      for (pugi::xml_node n = groups[g].first; n && share < shares; n = n.next_sibling(), ++index) {
        if (index == total * share / shares) starts[share++] = {g, n};
      }
    }
    // Walks the `count` grandchildren from `start` on with `worker`.
    auto walk = [&](Normaliser& worker, Start start, std::size_t count) {
      worker.bindings_ = groups[start.group].scope;
      worker.cached_ = false;
      for (std::size_t k = 0; k < count; ++k) {
        if (!worker.Walk(start.node, 2) || worker.overflow_) return false;
        start.node = start.node.next_sibling();
        if (!start.node && ++start.group < groups.size()) {
          start.node = groups[start.group].first;
          worker.bindings_ = groups[start.group].scope;
          worker.cached_ = false;
        }
      }
      return true;
    };
    std::vector<Normaliser> workers(shares);
    std::vector<char> deep(shares, 0);
    RunShares(shares, [&](std::size_t k) {
      workers[k].defer_ = true;
      deep[k] = !walk(workers[k], starts[k], total * (k + 1) / shares - total * k / shares) && !workers[k].overflow_;
    });
    if (std::find(deep.begin(), deep.end(), 1) != deep.end()) return false;
    const bool overflow = std::any_of(workers.begin(), workers.end(), [](const Normaliser& w) { return w.overflow_; });
    if (overflow) {
      workers.clear();
      Normaliser serial;
      return walk(serial, starts[0], total);
    }
    for (Normaliser& worker : workers) {
      for (auto& [node, name] : worker.renamedNodes_) node.set_name(name.c_str());
      for (auto& [attribute, name] : worker.renamedAttributes_) attribute.set_name(name.c_str());
    }
    return true;
  }

 private:
  // Renames `top` (standing at `depth`) and everything under it; false when
  // it nests too deep.
  bool Walk(pugi::xml_node top, int depth) {
    if (top.type() != pugi::node_element) return true;
    if (depth > kMaxXmlDepth) return false;
    const int topDepth = depth;
    Enter(top, depth);
    pugi::xml_node node = top.first_child();
    ++depth;
    while (node) {
      if (node.type() == pugi::node_element) {
        if (depth > kMaxXmlDepth) return false;
        Enter(node, depth);
        if (pugi::xml_node child = node.first_child()) {
          node = child;
          ++depth;
          continue;
        }
        Leave(depth);
      }
      pugi::xml_node next = node.next_sibling();
      while (!next) {
        node = node.parent();
        --depth;
        if (node == top) break;
        Leave(depth);
        next = node.next_sibling();
      }
      if (node == top) break;
      node = next;
    }
    Leave(topDepth);
    return true;
  }

  // "xmlns" or "xmlns:…": a declaration, not a name to rename.
  static bool Declares(const char* name) {
    return name[0] == 'x' && std::strncmp(name, "xmlns", 5) == 0 && (name[5] == '\0' || name[5] == ':');
  }

  void Enter(pugi::xml_node element, int depth) {
    bool declares = false;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      if (!Declares(name)) continue;
      declares = true;
      bindings_.push_back({name[5] == ':' ? std::string(name + 6) : std::string(), CanonicalPrefix(a.value()), depth});
      cached_ = false;
    }
    Rename(/*is_attribute=*/false, element.name(), [&](std::string n) {
      if (defer_) {
        Defer();
        if (!overflow_) renamedNodes_.emplace_back(element, std::move(n));
      } else {
        element.set_name(n.c_str());
      }
    });
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      if (declares && Declares(name)) continue;
      Rename(/*is_attribute=*/true, name, [&](std::string n) {
        if (defer_) {
          Defer();
          if (!overflow_) renamedAttributes_.emplace_back(a, std::move(n));
        } else {
          a.set_name(n.c_str());
        }
      });
    }
  }

  void Leave(int depth) {
    while (!bindings_.empty() && bindings_.back().depth >= depth) {
      bindings_.pop_back();
      cached_ = false;
    }
  }

  // Looks up the canonical prefix `prefix` is bound to here (null when it is
  // unbound) into cachedCanonical_, and whether it is `prefix` itself into
  // cachedSame_. Names mostly share a prefix: the last answer holds while the
  // bindings do.
  void Lookup(std::string_view prefix) {
    if (cached_ && cachedPrefix_ == prefix) return;
    cachedCanonical_ = nullptr;
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
      if (it->prefix == prefix) {
        cachedCanonical_ = it->canonical;
        break;
      }
    }
    cachedPrefix_.assign(prefix);
    cachedSame_ = cachedCanonical_ && (cachedCanonical_ == kKeepPrefix ? !IsOwnPrefix(prefix) : prefix == cachedCanonical_);
    cached_ = true;
  }

  template <typename Setter>
  void Rename(bool is_attribute, const char* name, Setter set) {
    const char* colon = name;
    while (*colon && *colon != ':') ++colon;
    // Unprefixed attributes are in no namespace; unprefixed elements take the default one.
    if (!*colon && is_attribute) return;
    const std::string_view prefix = *colon ? std::string_view(name, static_cast<std::size_t>(colon - name)) : std::string_view();
    Lookup(prefix);
    if (cachedSame_) return;
    const char* canonical = cachedCanonical_;
    if (!canonical || canonical == kKeepPrefix) {
      if (prefix.empty()) return;  // no default namespace, or one never read: leave the bare name
      canonical = "_";
    }
    if (prefix == canonical) return;
    std::string renamed(canonical);
    renamed += ':';
    renamed += *colon ? colon + 1 : name;
    set(std::move(renamed));
  }

  std::vector<Binding> bindings_;
  bool cached_ = false;
  std::string cachedPrefix_;
  const char* cachedCanonical_ = nullptr;
  bool cachedSame_ = false;
  // Counts a rename found on a share's thread, made once all shares are
  // done; past kMostDeferred it gives up (what they would take is bounded).
  void Defer() { overflow_ = overflow_ || renamedNodes_.size() + renamedAttributes_.size() >= kMostDeferred; }

  static constexpr std::size_t kMostDeferred = 1 << 16;
  bool defer_ = false;
  bool overflow_ = false;
  std::vector<std::pair<pugi::xml_node, std::string>> renamedNodes_;
  std::vector<std::pair<pugi::xml_attribute, std::string>> renamedAttributes_;
};

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

}  // namespace

namespace {

// Parts from this size on have their names renamed on all cores.
constexpr std::size_t kSharedBytes = 1 << 20;

constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_wconv_attribute | pugi::parse_ws_pcdata_single |
                                   pugi::parse_doctype;

// Refuses what the parser took but this layer will not read, and renames
// every name to this layer's prefixes.
void CheckParsed(pugi::xml_document& doc, const pugi::xml_parse_result& result, const Text& file,
                 std::string_view part, bool large) {
  const Text where = u"文档包中的部件“" + FromUtf8(part) + u"”";
  if (result.status == pugi::status_out_of_memory) RaiseUnreadable(file, reason::kOutOfMemory);
  if (!result) RaiseUnreadable(file, where + u"不是格式正确的 XML。");
  for (pugi::xml_node child : doc.children()) {
    if (child.type() == pugi::node_doctype) {
      RaiseUnreadable(file, where + u"含有文档类型声明（可定义外部实体），已拒绝。");
    }
  }
  if (!doc.document_element()) RaiseUnreadable(file, where + u"不是格式正确的 XML。");
  Normaliser normaliser;
  if (!(large ? normaliser.RunShared(doc.document_element()) : normaliser.Run(doc.document_element()))) {
    RaiseUnreadable(file, where + u"嵌套过深。");
  }
}

}  // namespace

void ParseXml(pugi::xml_document& doc, std::string_view bytes, const Text& file, std::string_view part) {
  // The references are mended in a copy, made only where one may need it.
  std::string mended;
  if (bytes.find("&#") != std::string_view::npos) {
    mended.assign(bytes);
    MendCharacterReferences(mended);
    bytes = mended;
  }
  CheckParsed(doc, doc.load_buffer(bytes.data(), bytes.size(), kParseOptions), file, part, /*large=*/false);
}

void ParseXmlInPlace(XmlPart& into, std::string_view bytes, const Text& file, std::string_view part) {
  Bytes copy(bytes.size());
  if (!bytes.empty()) std::memcpy(copy.data(), bytes.data(), bytes.size());
  ParseXmlInPlace(into, std::move(copy), file, part);
}

void ParseXmlInPlace(XmlPart& into, Bytes bytes, const Text& file, std::string_view part) {
  into.doc.reset();
  into.bytes = std::move(bytes);
  MendCharacterReferences(into.bytes.data(), into.bytes.size());
  const bool large = into.bytes.size() >= kSharedBytes;
  CheckParsed(into.doc, into.doc.load_buffer_inplace(into.bytes.data(), into.bytes.size(), kParseOptions),
              file, part, large);
}

std::string SaveXml(const pugi::xml_document& doc) {
  StringWriter writer;
  writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return KeepXmlChars(std::move(writer.out));
}

std::string SaveXmlNode(pugi::xml_node node) {
  StringWriter writer;
  node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return KeepXmlChars(std::move(writer.out));
}

void AppendXmlFragment(pugi::xml_node parent, std::string_view xml) {
  // Whitespace and line ends stay as written: the text of runs keeps them.
  const pugi::xml_parse_result result = parent.append_buffer(
      xml.data(), xml.size(), pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_fragment,
      pugi::encoding_utf8);
  assert(result);  // the writer's own output: well-formed
  (void)result;
}

const char* NamespaceOfOwnPrefix(std::string_view prefix) {
  for (const Canonical& c : kCanonical) {
    if (prefix == c.prefix) return c.uri;
  }
  return nullptr;
}

std::string PrefixAfterRenaming(std::string_view prefix, pugi::xml_node scope) {
  const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  for (pugi::xml_node n = scope; n && n.type() == pugi::node_element; n = n.parent()) {
    if (pugi::xml_attribute a = n.attribute(attribute.c_str())) {
      const char* canonical = CanonicalPrefix(a.value());
      if (canonical != kKeepPrefix) return canonical;
      return IsOwnPrefix(prefix) ? "_" : std::string(prefix);
    }
  }
  return prefix == "xml" ? "xml" : "_";
}

void KeepSavableChars(Text& text) {
  // XmlWriter's rule: otherwise what is read would not be what is written back.
  std::erase_if(text, [](char16_t c) { return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t& c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      ++i;  // a pair: one character
    } else if ((c >= 0xD800 && c < 0xE000) || c >= 0xFFFE) {
      c = 0xFFFD;
    }
  }
}

namespace {

Text SavableText(const char* utf8) {
  Text text = FromUtf8(utf8);
  KeepSavableChars(text);
  return text;
}

}  // namespace

Text AttrText(pugi::xml_node node, const char* name) { return SavableText(node.attribute(name).value()); }

Text ElementText(pugi::xml_node node) { return SavableText(node.text().get()); }

}  // namespace word::ooxml
