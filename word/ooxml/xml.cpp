#include "word/ooxml/xml.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/ooxml/char_references.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/lookup_steps.h"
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

// The canonical prefix of a namespace the mapping never reads: its names keep
// the prefix their writer gave them (RenamedPrefix).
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
  return false;
}

// The prefix that names written with `prefix` take, where it is bound to a
// namespace of `canonical` prefix (kKeepPrefix for one the mapping never
// reads, null where it is bound to none). A namespace this layer reads takes
// its prefix; another keeps its writer's, so that what is carried as read
// can declare it again, unless that is one of this layer's (its names must
// never read as this layer's): then "_" goes in front ("_w"), which no prefix
// of this layer's has, so that two namespaces take one prefix only where
// their writer bound both "w" and "_w" (and a file this layer wrote reads
// back as it was). Unprefixed names of no namespace or another stay as they are.
std::string RenamedPrefix(std::string_view prefix, const char* canonical) {
  if (canonical && canonical != kKeepPrefix) return canonical;
  if (prefix.empty()) return {};
  return IsOwnPrefix(prefix) ? "_" + std::string(prefix) : std::string(prefix);
}

// Prefixes looked up by the views of names, without a copy.
struct PrefixHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using ByPrefix = std::unordered_map<std::string, T, PrefixHash, std::equal_to<>>;

class Normaliser {
 public:
  Normaliser() { bound_["xml"].push_back("xml"); }
  Normaliser(Normaliser&&) = default;
  Normaliser& operator=(Normaliser&&) = default;

  // The lookups and bindings made so far (lookup_steps.h).
  std::uint64_t Steps() const { return steps_; }

  // Returns false when the tree nests too deep.
  bool Run(pugi::xml_node root) { return Walk(root, 0); }

  // The same for a large tree: the root and its children here, the subtrees
  // under them shared among the cores, the renames those find made here once
  // all are done (the tree allocates the names). Were there many renames, the
  // subtrees are renamed here one after the other instead.
  bool RunShared(pugi::xml_node root) {
    Enter(root, 0);
    // The grandchildren in order, with what their parent declares.
    struct Group {
      Declarations parent;
      pugi::xml_node first;
      std::size_t count = 0;
    };
    std::vector<Group> groups;
    std::size_t total = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      Enter(child, 1);
      Group group{DeclaredAt(1), child.first_child(), 0};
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
    // Walks the `count` grandchildren from `start` on with `worker`, which
    // holds the root's bindings.
    auto walk = [&](Normaliser& worker, Start start, std::size_t count) {
      worker.EnterGroup(groups[start.group].parent);
      for (std::size_t k = 0; k < count; ++k) {
        if (!worker.Walk(start.node, 2) || worker.overflow_) return false;
        start.node = start.node.next_sibling();
        if (!start.node && ++start.group < groups.size()) {
          start.node = groups[start.group].first;
          worker.EnterGroup(groups[start.group].parent);
        }
      }
      return true;
    };
    std::vector<Normaliser> workers;
    for (std::size_t k = 0; k < shares; ++k) workers.push_back(RootOnly());
    std::vector<char> deep(shares, 0);
    RunShares(shares, [&](std::size_t k) {
      workers[k].defer_ = true;
      deep[k] = !walk(workers[k], starts[k], total * (k + 1) / shares - total * k / shares) && !workers[k].overflow_;
    });
    for (const Normaliser& worker : workers) steps_ += worker.steps_;
    if (std::find(deep.begin(), deep.end(), 1) != deep.end()) return false;
    const bool overflow = std::any_of(workers.begin(), workers.end(), [](const Normaliser& w) { return w.overflow_; });
    if (overflow) {
      workers.clear();
      Normaliser serial = RootOnly();
      const bool walked = walk(serial, starts[0], total);
      steps_ += serial.steps_;
      return walked;
    }
    for (Normaliser& worker : workers) {
      for (auto& [node, name] : worker.renamedNodes_) node.set_name(name.c_str());
      for (auto& [attribute, name] : worker.renamedAttributes_) attribute.set_name(name.c_str());
    }
    return true;
  }

 private:
  // Declarations of prefixes: each with the canonical prefix of its namespace.
  using Declarations = std::vector<std::pair<std::string, const char*>>;

  // A worker for the subtrees under the root's children: the bindings this
  // one holds at the root (between the root's children), which the worker's
  // walks never leave.
  Normaliser RootOnly() const {
    Normaliser out;
    out.bound_ = bound_;
    out.steps_ = bound_.size();
    return out;
  }

  // What was declared at `depth`, the deepest (the latest bindings, at the end).
  Declarations DeclaredAt(int depth) {
    Declarations out;
    for (auto d = declared_.rbegin(); d != declared_.rend() && d->depth == depth; ++d) {
      out.emplace_back(d->entry->first, d->entry->second.back());
      ++steps_;
    }
    std::reverse(out.begin(), out.end());
    return out;
  }

  // A worker's bindings for the subtrees of the next root child: that child's alone.
  void EnterGroup(const Declarations& parent) {
    Leave(1);
    for (const auto& [prefix, canonical] : parent) Bind(prefix, canonical, 1);
  }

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

  void Bind(std::string_view prefix, const char* canonical, int depth) {
    auto found = bound_.find(prefix);
    if (found == bound_.end()) found = bound_.emplace(std::string(prefix), std::vector<const char*>()).first;
    found->second.push_back(canonical);
    declared_.push_back({&*found, depth});
    cached_ = false;
    ++steps_;
  }

  void Enter(pugi::xml_node element, int depth) {
    bool declares = false;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      if (!Declares(name)) continue;
      declares = true;
      Bind(name[5] == ':' ? std::string_view(name + 6) : std::string_view(), CanonicalPrefix(a.value()), depth);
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
    while (!declared_.empty() && declared_.back().depth >= depth) {
      declared_.back().entry->second.pop_back();
      declared_.pop_back();
      cached_ = false;
    }
  }

  // Looks up the prefix names written with `prefix` take here into
  // cachedRenamed_, and whether it is `prefix` itself into cachedSame_. Names
  // mostly share a prefix: the last answer holds while the bindings do.
  void Lookup(std::string_view prefix) {
    if (cached_ && cachedPrefix_ == prefix) return;
    ++steps_;
    const auto found = bound_.find(prefix);
    const char* canonical = found != bound_.end() && !found->second.empty() ? found->second.back() : nullptr;
    cachedRenamed_ = RenamedPrefix(prefix, canonical);
    cachedPrefix_.assign(prefix);
    cachedSame_ = cachedRenamed_ == prefix;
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
    std::string renamed = cachedRenamed_;
    renamed += ':';
    renamed += *colon ? colon + 1 : name;
    set(std::move(renamed));
  }

  // Every prefix bound, by hash, with its bindings innermost last; and the
  // bindings made, in order, with the depth of the element that made them.
  struct Declared {
    std::pair<const std::string, std::vector<const char*>>* entry;
    int depth;
  };
  ByPrefix<std::vector<const char*>> bound_;
  std::vector<Declared> declared_;
  bool cached_ = false;
  std::string cachedPrefix_;
  std::string cachedRenamed_;
  bool cachedSame_ = false;
  std::uint64_t steps_ = 0;  // lookups and bindings made (lookup_steps.h)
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
  const bool renamed = large ? normaliser.RunShared(doc.document_element()) : normaliser.Run(doc.document_element());
  CountLookupSteps(normaliser.Steps());
  if (!renamed) RaiseUnreadable(file, where + u"嵌套过深。");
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

const PartNamespaces::Scope* PartNamespaces::ScopeOf(pugi::xml_node element) {
  // The elements up to the first whose scope is known, then their scopes
  // from the outermost in.
  std::vector<pugi::xml_node> path;
  const Scope* scope = nullptr;
  std::uint64_t steps = 0;
  for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
    ++steps;
    if (auto known = scopes_.find(n.internal_object()); known != scopes_.end()) {
      scope = known->second;
      break;
    }
    path.push_back(n);
  }
  for (auto n = path.rbegin(); n != path.rend(); ++n) {
    std::unordered_map<std::string_view, const char*> declared;
    for (pugi::xml_attribute a : n->attributes()) {
      ++steps;
      const std::string_view name = a.name();
      if (name == "xmlns") declared.try_emplace(std::string_view(), a.value());
      if (name.starts_with("xmlns:")) declared.try_emplace(name.substr(6), a.value());
    }
    if (!declared.empty()) scope = &made_.emplace_back(Scope{std::move(declared), scope});
    scopes_.emplace(n->internal_object(), scope);
  }
  CountLookupSteps(steps);
  return scope;
}

const char* PartNamespaces::Binding(pugi::xml_node element, std::string_view prefix) {
  std::uint64_t steps = 0;
  const char* uri = nullptr;
  for (const Scope* s = ScopeOf(element); s && !uri; s = s->outer) {
    ++steps;
    if (auto found = s->declared.find(prefix); found != s->declared.end()) uri = found->second;
  }
  CountLookupSteps(steps);
  return uri;
}

std::string PrefixRenamedFor(std::string_view prefix, std::string_view uri) {
  return RenamedPrefix(prefix, CanonicalPrefix(uri));
}

std::string PartNamespaces::Renamed(pugi::xml_node element, std::string_view prefix) {
  if (prefix == "xml") return "xml";
  const char* uri = Binding(element, prefix);
  return RenamedPrefix(prefix, uri ? CanonicalPrefix(uri) : nullptr);
}

std::optional<std::string> PartNamespaces::NamespaceOfRenamed(pugi::xml_node element, std::string_view renamed) {
  // Renaming puts "_" in front of a prefix of this layer's or leaves it.
  const bool ownWritten = renamed.starts_with('_') && IsOwnPrefix(renamed.substr(1));
  const std::string_view written = ownWritten ? renamed.substr(1) : renamed;
  if (written.empty() || Renamed(element, written) != renamed) return std::nullopt;
  if (const char* uri = Binding(element, written)) return std::string(uri);
  return "urn:tesmara:word:unbound:" + std::string(written);
}

const std::set<std::string>& PartNamespaces::IgnorableAtRoot(pugi::xml_node element) {
  if (!ignorable_) {
    ignorable_.emplace();
    pugi::xml_node root = element.root().first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    for (std::string_view prefix : SpaceSeparated(root.attribute("mc:Ignorable").value()))
      ignorable_->insert(Renamed(root, prefix));
  }
  return *ignorable_;
}

std::vector<std::string_view> SpaceSeparated(std::string_view list) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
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
