#include "word/ooxml/kept_props.h"

#include <algorithm>
#include <string>

#include "word/ooxml/xml.h"
#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

std::string_view KeptName(const model::KeptXml& kept) {
  const std::string_view xml = kept.xml;
  std::size_t end = 1;
  while (end < xml.size() && xml[end] != ' ' && xml[end] != '/' && xml[end] != '>') ++end;
  return xml.substr(1, end - 1);
}

namespace {

// The model's children, parsed: the elements under the root.
bool ParseModel(const PropsXml& model, pugi::xml_document& doc) {
  const std::string written = "<x>" + model.Sorted() + "</x>";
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

// Numbers the model writes without holding them: it holds that a section's
// lines are numbered, not how often, and writes every line numbered.
bool Held(std::string_view element, std::string_view attribute) {
  return !(element == "w:lnNumType" && attribute == "w:countBy");
}

bool Fit(pugi::xml_node kept, pugi::xml_node model) {
  bool changed = false;
  for (pugi::xml_attribute a : kept.attributes()) {
    pugi::xml_attribute m = model.attribute(a.name());
    if (m && Held(kept.name(), a.name()) && WholeNumber(a.value()) && WholeNumber(m.value()) &&
        std::string_view(a.value()) != m.value()) {
      a.set_value(m.value());
      changed = true;
    }
  }
  // Into the children each tree has one of (a border's sides; not a list of tab stops).
  for (pugi::xml_node c : kept.children()) {
    if (c.type() != pugi::node_element || !OnlyChild(kept, c.name())) continue;
    if (pugi::xml_node m = OnlyChild(model, c.name())) changed = Fit(c, m) || changed;
  }
  return changed;
}

// Whole numbers the model writes too take the model's value.
void FitNumbers(std::vector<model::KeptXml>& kept, const PropsXml& model) {
  pugi::xml_document written;
  if (!ParseModel(model, written)) return;
  for (model::KeptXml& k : kept) {
    if (!k.holes.empty()) continue;
    const std::string name(KeptName(k));
    pugi::xml_node m = OnlyChild(written.first_child(), name.c_str());
    if (!m) continue;
    pugi::xml_document doc;
    if (!doc.load_buffer(k.xml.data(), k.xml.size(), pugi::parse_default | pugi::parse_ws_pcdata)) continue;
    if (Fit(doc.first_child(), m)) k.xml = SaveXmlNode(doc.first_child());
  }
}

// Whether the children kept are what the model writes.
bool WrittenAlike(const std::vector<model::KeptXml>& kept, const PropsXml& model) {
  if (kept.size() != model.Count()) return false;
  // The model's children printed as kept ones are, in the format's order both.
  pugi::xml_document doc;
  if (!ParseModel(model, doc)) return false;
  std::string modelXml;
  for (pugi::xml_node child : doc.first_child().children()) modelXml += SaveXmlNode(child);
  PropsXml sorted(model.Kind());
  for (const model::KeptXml& k : kept) {
    if (!k.holes.empty()) return false;
    sorted.AddXml(k.xml);
  }
  return sorted.Sorted() == modelXml;
}

}  // namespace

bool WrittenAs(pugi::xml_node element, std::string_view& written, std::string& scratch) {
  auto take = [&](std::string_view piece) {
    if (!written.starts_with(piece)) return false;
    written.remove_prefix(piece.size());
    return true;
  };
  auto escaped = [&](const char* value, bool attribute) {
    const std::string_view v = value;
    if (std::none_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '&' || c == '<' || c == '>' || c == '"' || static_cast<unsigned char>(c) == 0xEF; }))
      return take(v);  // nothing the writer escapes
    scratch.clear();
    AppendEscaped(scratch, v, attribute);
    return take(scratch);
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

bool StillToKeep(std::vector<model::KeptXml>& kept, const PropsXml& model) {
  FitNumbers(kept, model);
  return !WrittenAlike(kept, model);
}

void MergeKept(PropsXml& out, const PropsXml& now, const PropsXml& asRead, const std::vector<model::KeptXml>& kept,
               PartRelations* rels) {
  std::vector<std::string_view> names;
  auto name = [&](std::string_view n) {
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  };
  for (const model::KeptXml& k : kept) name(KeptName(k));
  for (std::size_t i = 0; i < now.Count(); ++i) name(now.NameAt(i));
  for (std::size_t i = 0; i < asRead.Count(); ++i) name(asRead.NameAt(i));
  for (const std::string_view n : names) {
    if (now.BytesNamed(n) == asRead.BytesNamed(n)) {
      for (const model::KeptXml& k : kept) {
        if (KeptName(k) != n) continue;
        out.AddXml(rels && !k.holes.empty() ? WriteKeptXml(k, *rels) : k.xml);
      }
    } else {
      for (std::size_t i = 0; i < now.Count(); ++i)
        if (now.NameAt(i) == n) out.AddXml(now.Bytes(i));
    }
  }
}

}  // namespace word::ooxml
