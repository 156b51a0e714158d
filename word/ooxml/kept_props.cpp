#include "word/ooxml/kept_props.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "word/ooxml/kept_xml.h"

namespace word::ooxml {

namespace {

struct PrintedElement : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

model::KeptProps::Child Kept(pugi::xml_node child) {
  const std::vector<Relationship> none;
  return {child.name(), KeepXml(child, model::KeptLevel::Paragraph, none, [](const Relationship&) { return model::KeptRelation{}; }).xml};
}

void AddMade(const PropsXml& made, model::KeptProps& kept) {
  for (std::size_t i = 0; i < made.Count(); ++i) kept.model.push_back({std::string(made.NameAt(i)), std::string(made.BytesAt(i))});
}

// The children of one name, joined.
std::string Named(const PropsXml& made, std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < made.Count(); ++i)
    if (made.NameAt(i) == name) out += made.BytesAt(i);
  return out;
}
std::string Named(const std::vector<model::KeptProps::Child>& children, std::string_view name) {
  std::string out;
  for (const model::KeptProps::Child& c : children)
    if (c.name == name) out += c.xml;
  return out;
}

}  // namespace

std::shared_ptr<const model::KeptProps> KeptPropsReader::Shared(model::KeptProps&& kept) {
  std::string key;
  for (const auto& c : kept.read) key += c.xml + '\0';
  key += '\1';
  for (const auto& c : kept.model) key += c.xml + '\0';
  auto [it, added] = seen_.try_emplace(std::move(key));
  if (added) {
    for (const auto* list : {&kept.read, &kept.model})
      for (const auto& c : *list) bytes_ += sizeof(c) + c.name.size() + c.xml.size();
    bytes_ += sizeof(model::KeptProps) + it->first.size() + 64;
    it->second = std::make_shared<const model::KeptProps>(std::move(kept));
  }
  return it->second;
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::Keep(pugi::xml_node props, const PropsXml& made) {
  // An element as printed with the model's children finds one seen before
  // without its children being kept again.
  PrintedElement printed;
  if (props) props.print(printed, "", pugi::format_raw, pugi::encoding_utf8);
  printed.out += '\1';
  for (std::size_t i = 0; i < made.Count(); ++i) printed.out += made.BytesAt(i);
  if (auto seen = printed_.find(printed.out); seen != printed_.end()) return seen->second;
  model::KeptProps kept;
  for (pugi::xml_node child : props.children())
    if (child.type() == pugi::node_element) kept.read.push_back(Kept(child));
  AddMade(made, kept);
  std::shared_ptr<const model::KeptProps> shared = Shared(std::move(kept));
  bytes_ += printed.out.size() + 64;
  printed_.emplace(std::move(printed.out), shared);
  return shared;
}

std::shared_ptr<const model::KeptProps> KeptPropsReader::KeepWhole(pugi::xml_node element, const PropsXml& made) {
  model::KeptProps kept;
  if (element) kept.read.push_back(Kept(element));
  AddMade(made, kept);
  return Shared(std::move(kept));
}

void MergeKept(const PropsXml& made, const model::KeptProps* kept, PropsXml& out) {
  if (!kept) {
    for (std::size_t i = 0; i < made.Count(); ++i) out.AddRaw(made.NameAt(i), made.BytesAt(i));
    return;
  }
  // The names the writer has a child of, now or for the values read, and
  // whether what it says of them changed.
  std::vector<std::pair<std::string_view, bool>> owned;
  auto own = [&](std::string_view name) {
    if (std::any_of(owned.begin(), owned.end(), [&](const auto& o) { return o.first == name; })) return;
    owned.emplace_back(name, Named(made, name) != Named(kept->model, name));
  };
  for (std::size_t i = 0; i < made.Count(); ++i) own(made.NameAt(i));
  for (const model::KeptProps::Child& c : kept->model) own(c.name);
  auto changed = [&](std::string_view name) -> const bool* {
    for (const auto& o : owned)
      if (o.first == name) return &o.second;
    return nullptr;
  };
  for (const model::KeptProps::Child& c : kept->read) {
    const bool* change = changed(c.name);
    if (!change || !*change) out.AddRaw(c.name, c.xml);
  }
  for (std::size_t i = 0; i < made.Count(); ++i) {
    const bool* change = changed(made.NameAt(i));
    if (change && *change) out.AddRaw(made.NameAt(i), made.BytesAt(i));
  }
}

}  // namespace word::ooxml
