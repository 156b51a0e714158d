#include "word/ooxml/kept_props.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word/ooxml/kept_xml.h"
#include "word/ooxml/xml.h"
#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

namespace {

// A child as read; the relationships it names are not carried.
model::KeptProps::Child Kept(pugi::xml_node child, PartNamespaces& namespaces) {
  return {child.name(),
          KeepXml(child, model::KeptLevel::Paragraph, namespaces, [](std::string_view) { return model::KeptRelation{}; })
              .xml};
}

void AddMade(const PropsXml& made, model::KeptProps& kept) {
  for (std::size_t i = 0; i < made.Count(); ++i) kept.madeOfRead.push_back({std::string(made.NameAt(i)), std::string(made.BytesAt(i))});
}

// The children of one name, joined.
std::string Named(const std::vector<model::KeptProps::Child>& children, std::string_view name) {
  std::string out;
  for (const model::KeptProps::Child& c : children)
    if (c.name == name) out += c.xml;
  return out;
}

// The writer's children parsed: the elements under the root.
bool ParseMade(const PropsXml& made, pugi::xml_document& doc) {
  const std::string written = "<x>" + made.Sorted() + "</x>";
  return static_cast<bool>(doc.load_buffer(written.data(), written.size(), pugi::parse_default | pugi::parse_ws_pcdata));
}

bool WholeNumber(std::string_view v) {
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) v.remove_prefix(1);
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The child of `parent` named `name` when it has only one of that name.
pugi::xml_node OnlyChild(pugi::xml_node parent, const char* name) {
  pugi::xml_node found = parent.child(name);
  return found && !found.next_sibling(name) ? found : pugi::xml_node();
}

// Numbers the writer writes without holding them: the model holds that a
// section's lines are numbered, not how often, and writes every line numbered;
// it holds that a paragraph clears its style's tab stops, not where they are.
bool Held(pugi::xml_node element, std::string_view attribute) {
  const std::string_view name = element.name();
  if (name == "w:lnNumType") return attribute != "w:countBy";
  if (name == "w:tab") return std::string_view(element.attribute("w:val").value()) != "clear";
  return true;
}

bool Fit(pugi::xml_node kept, pugi::xml_node made) {
  bool changed = false;
  for (pugi::xml_attribute a : kept.attributes()) {
    pugi::xml_attribute m = made.attribute(a.name());
    if (m && Held(kept, a.name()) && WholeNumber(a.value()) && WholeNumber(m.value()) &&
        std::string_view(a.value()) != m.value()) {
      a.set_value(m.value());
      changed = true;
    }
  }
  // Into the children each tree has one of (a border's sides; not a list of
  // tab stops), the kept one's counted once (however many it holds).
  std::unordered_map<std::string_view, int> named;
  for (pugi::xml_node c : kept.children())
    if (c.type() == pugi::node_element) ++named[c.name()];
  for (pugi::xml_node c : kept.children()) {
    if (c.type() != pugi::node_element || named[c.name()] != 1) continue;
    if (pugi::xml_node m = OnlyChild(made, c.name())) changed = Fit(c, m) || changed;
  }
  return changed;
}

// Whole numbers the writer writes too take the writer's value.
void FitNumbers(std::vector<model::KeptProps::Child>& kept, const pugi::xml_document& written) {
  for (model::KeptProps::Child& k : kept) {
    pugi::xml_node m = OnlyChild(written.first_child(), k.name.c_str());
    if (!m) continue;
    pugi::xml_document doc;
    if (!doc.load_buffer(k.xml.data(), k.xml.size(), pugi::parse_default | pugi::parse_ws_pcdata)) continue;
    if (Fit(doc.first_child(), m)) k.xml = SaveXmlNode(doc.first_child());
  }
}

// Whether the children kept are what the writer writes.
bool WrittenAlike(const std::vector<model::KeptProps::Child>& kept, const PropsXml& made,
                  const pugi::xml_document& written) {
  if (kept.size() != made.Count()) return false;
  std::string madeXml;
  for (pugi::xml_node child : written.first_child().children()) madeXml += SaveXmlNode(child);
  PropsXml sorted(made.Kind());
  for (const model::KeptProps::Child& k : kept) sorted.AddXml(k.xml);
  return sorted.Sorted() == madeXml;
}

}  // namespace

std::shared_ptr<const model::KeptProps> KeptPropsReader::Shared(model::KeptProps&& kept) {
  std::string key;
  for (const auto& c : kept.read) key += c.xml + '\0';
  key += '\1';
  for (const auto& c : kept.madeOfRead) key += c.xml + '\0';
  auto [it, added] = seen_.try_emplace(std::move(key));
  if (added) {
    for (const auto* list : {&kept.read, &kept.madeOfRead})
      for (const auto& c : *list) bytes_ += sizeof(c) + c.name.size() + c.xml.size();
    bytes_ += sizeof(model::KeptProps) + it->first.size() + 64;
    it->second = std::make_shared<const model::KeptProps>(std::move(kept));
  }
  return it->second;
}

// Whether the children `keeps` takes are the writer's children (`made`) as
// the writer writes them, child for child: a file this layer wrote, checked
// without printing what it holds.
bool KeptPropsReader::MadeAsRead(pugi::xml_node props, const PropsXml& made,
                                 const std::function<bool(pugi::xml_node)>& keeps) {
  written_ = made.Sorted();
  std::string_view rest = written_;
  for (pugi::xml_node c = props.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && (!keeps || keeps(c)) && !WrittenAs(c, rest, scratch_)) return false;
  }
  return rest.empty();
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::Keep(pugi::xml_node props, const PropsXml& made,
                                                              PartNamespaces& namespaces) {
  if (MadeAsRead(props, made, nullptr)) return nullptr;
  // An element as printed with the model's children finds one seen before
  // without its children being kept again.
  std::string printed = props ? SaveXmlNode(props) : std::string();
  printed += '\1';
  for (std::size_t i = 0; i < made.Count(); ++i) printed += made.BytesAt(i);
  if (auto seen = printed_.find(printed); seen != printed_.end()) return seen->second;
  model::KeptProps kept;
  for (pugi::xml_node child : props.children())
    if (child.type() == pugi::node_element) kept.read.push_back(Kept(child, namespaces));
  AddMade(made, kept);
  std::shared_ptr<const model::KeptProps> shared = Shared(std::move(kept));
  bytes_ += printed.size() + 64;
  printed_.emplace(std::move(printed), shared);
  return shared;
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::KeepWhole(pugi::xml_node element, const PropsXml& made,
                                                                   PartNamespaces& namespaces) {
  written_ = made.Sorted();
  std::string_view rest = written_;
  if (element && WrittenAs(element, rest, scratch_) && rest.empty()) return nullptr;
  model::KeptProps kept;
  if (element) kept.read.push_back(Kept(element, namespaces));
  AddMade(made, kept);
  return Shared(std::move(kept));
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::KeepUnlessMade(
    pugi::xml_node props, const PropsXml& made, const std::function<bool(pugi::xml_node)>& keeps,
    PartNamespaces& namespaces, bool always) {
  if (MadeAsRead(props, made, keeps)) return nullptr;
  return KeepNotMade(props, made, keeps, namespaces, always);
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::KeepNotMade(
    pugi::xml_node props, const PropsXml& made, const std::function<bool(pugi::xml_node)>& keeps,
    PartNamespaces& namespaces, bool always) {
  std::string key;
  for (pugi::xml_node child : props.children())
    if (child.type() == pugi::node_element && keeps(child)) key += SaveXmlNode(child);
  if (key.empty() && !always) return nullptr;
  key += always ? '\2' : '\1';
  for (std::size_t i = 0; i < made.Count(); ++i) key += made.BytesAt(i);
  auto [at, fresh] = others_.try_emplace(std::move(key));
  if (!fresh) return at->second;
  bytes_ += at->first.size() + 64;
  model::KeptProps kept;
  for (pugi::xml_node child : props.children())
    if (child.type() == pugi::node_element && keeps(child)) kept.read.push_back(Kept(child, namespaces));
  pugi::xml_document written;
  if (ParseMade(made, written)) {
    FitNumbers(kept.read, written);
    if (!always && WrittenAlike(kept.read, made, written)) return nullptr;
  }
  AddMade(made, kept);
  at->second = Shared(std::move(kept));
  return at->second;
}

bool WrittenAs(pugi::xml_node element, std::string_view& written, std::string& scratch) {
  // Byte by byte as the names and values are read (no length taken first):
  // most of them are short.
  auto take = [&](const char* piece) {
    std::size_t i = 0;
    for (; piece[i]; ++i)
      if (i == written.size() || written[i] != piece[i]) return false;
    written.remove_prefix(i);
    return true;
  };
  auto escaped = [&](const char* value, bool attribute) {
    auto plain = [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 0x20 && u != 0xEF && c != '&' && c != '<' && c != '>' && c != '"';
    };
    std::size_t i = 0;
    for (; value[i] && plain(value[i]); ++i)
      if (i == written.size() || written[i] != value[i]) return false;
    if (!value[i]) {  // nothing the writer escapes
      written.remove_prefix(i);
      return true;
    }
    scratch.clear();
    AppendEscaped(scratch, value, attribute);
    return take(scratch.c_str());
  };
  if (element.type() == pugi::node_pcdata) return escaped(element.value(), false);
  if (element.type() != pugi::node_element || !take("<") || !take(element.name())) return false;
  for (pugi::xml_attribute a : element.attributes()) {
    if (!take(" ") || !take(a.name()) || !take("=\"") || !escaped(a.value(), true) || !take("\"")) return false;
  }
  if (!element.first_child()) return take("/>");
  if (!take(">")) return false;
  for (pugi::xml_node c : element.children())
    if (!WrittenAs(c, written, scratch)) return false;
  return take("</") && take(element.name()) && take(">");
}

void MergeKept(const PropsXml& made, const model::KeptProps* kept, PropsXml& out) {
  if (!kept) {
    for (std::size_t i = 0; i < made.Count(); ++i) out.AddXml(made.BytesAt(i));
    return;
  }
  // The names the writer has a child of, now or for the values read, and
  // whether what it says of them changed.
  std::vector<std::pair<std::string_view, bool>> owned;
  auto own = [&](std::string_view name) {
    if (std::any_of(owned.begin(), owned.end(), [&](const auto& o) { return o.first == name; })) return;
    owned.emplace_back(name, made.BytesNamed(name) != Named(kept->madeOfRead, name));
  };
  for (std::size_t i = 0; i < made.Count(); ++i) own(made.NameAt(i));
  for (const model::KeptProps::Child& c : kept->madeOfRead) own(c.name);
  auto changed = [&](std::string_view name) -> const bool* {
    for (const auto& o : owned)
      if (o.first == name) return &o.second;
    return nullptr;
  };
  for (const model::KeptProps::Child& c : kept->read) {
    const bool* change = changed(c.name);
    if (!change || !*change) out.AddXml(c.xml);
  }
  for (std::size_t i = 0; i < made.Count(); ++i) {
    const bool* change = changed(made.NameAt(i));
    if (change && *change) out.AddXml(made.BytesAt(i));
  }
}

}  // namespace word::ooxml
