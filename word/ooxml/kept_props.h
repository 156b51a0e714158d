#pragma once
// Property elements as a file held them, beside the model's values
// (model/kept_content.h): read, the children the model may not say all of
// are kept as read; written, name by name, a child goes out as read while the
// model writes for its name what it wrote for the value read, and as the
// model writes it where the value changed.
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "word/model/kept_content.h"
#include "word/ooxml/kept_xml.h"
#include "word/ooxml/schema_order.h"

namespace word::ooxml {

// Readies children kept beside what the model writes of the value it read
// (`model`): a whole number the model writes too, where it differs (the model
// keeps it in its range), becomes the model's, so that a number read out of
// range is written back in range. False when the children are then what the
// model writes: there is nothing to keep.
bool StillToKeep(std::vector<model::KeptXml>& kept, const PropsXml& model);

// Whether `element` is what the writer wrote at the front of `written`
// (attribute for attribute, in order), which it then moves past: a quick way
// to find that a file's properties are the model's own writing (a file this
// layer wrote) and need no keeping. `scratch` is spare room.
bool WrittenAs(pugi::xml_node element, std::string_view& written, std::string& scratch);

// Adds to `out`, for each name, the children kept where what the model writes
// now (`now`) is what it writes of the value read (`asRead`), and what it
// writes now where not. Kept children that name relationships are given the
// ids of `rels`, the part being written.
void MergeKept(PropsXml& out, const PropsXml& now, const PropsXml& asRead, const std::vector<model::KeptXml>& kept,
               PartRelations* rels = nullptr);

// MergeKept of what `write` (a function of a PropsXml and a value) writes of
// `value` and of `asRead`.
template <typename Value, typename Write>
void WriteWithKept(PropsXml& out, const Value& value, const Value& asRead, const std::vector<model::KeptXml>& kept,
                   Write write, PartRelations* rels = nullptr) {
  PropsXml now(out.Kind()), read(out.Kind());
  write(now, value);
  write(read, asRead);
  MergeKept(out, now, read, kept, rels);
}

// The name of a kept element ("w:sz").
std::string_view KeptName(const model::KeptXml& kept);

}  // namespace word::ooxml
