#pragma once
// Property elements as a file held them, carried beside the model's values
// (model::KeptProps, kept_content.h): the reader keeps each element's
// children with those the writer makes of what was read, and a save merges
// them with the writer's children of the values now.
#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "word/model/kept_content.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

// The children of the property elements of one file, kept; elements that
// hold the same children with the same model's children share one record.
// The children are kept as read in the part whose `namespaces` are given.
class KeptPropsReader {
 public:
  // Each keeps nothing (null) where the children are what the writer makes
  // of the values read (`made`), as it writes them (a file this layer wrote).
  // `props` (null: the file had none) with `made`, the writer's children of
  // the values read from it.
  std::shared_ptr<const model::KeptProps> Keep(pugi::xml_node props, const PropsXml& made, PartNamespaces& namespaces);
  // An element kept whole as the one child of a record (a table's grid).
  std::shared_ptr<const model::KeptProps> KeepWhole(pugi::xml_node element, const PropsXml& made,
                                                    PartNamespaces& namespaces);
  // The children of `props` that `keeps` takes, their whole numbers that the
  // writer holds in its ranges as the writer writes them (a number read out
  // of range is written back in range); null where they are then what the
  // writer makes (`made`), nothing to keep, unless `always` (a record then
  // says what the file left unsaid).
  std::shared_ptr<const model::KeptProps> KeepUnlessMade(pugi::xml_node props, const PropsXml& made,
                                                         const std::function<bool(pugi::xml_node)>& keeps,
                                                         PartNamespaces& namespaces, bool always = false);
  // The same where the caller found them not to be what the writer makes.
  std::shared_ptr<const model::KeptProps> KeepNotMade(pugi::xml_node props, const PropsXml& made,
                                                      const std::function<bool(pugi::xml_node)>& keeps,
                                                      PartNamespaces& namespaces, bool always = false);
  // What the records kept so far hold, for the reader's memory budget.
  std::size_t Bytes() const { return bytes_; }

 private:
  bool MadeAsRead(pugi::xml_node props, const PropsXml& made, const std::function<bool(pugi::xml_node)>& keeps);
  std::shared_ptr<const model::KeptProps> Shared(model::KeptProps&& kept);
  std::unordered_map<std::string, std::shared_ptr<const model::KeptProps>> seen_;     // by what is kept
  std::unordered_map<std::string, std::shared_ptr<const model::KeptProps>> printed_;  // by the element as read
  std::unordered_map<std::string, std::shared_ptr<const model::KeptProps>> others_;   // KeepUnlessMade's
  std::size_t bytes_ = 0;
  std::string written_, scratch_;  // MadeAsRead's
};

// Adds to `out` the children a save writes: for each name the writer has a
// child of now or had for the values read, the kept child (or none) while
// the writer's is the one it made of what was read, else the writer's; and
// every other kept child. Without a record, the writer's children alone.
void MergeKept(const PropsXml& made, const model::KeptProps* kept, PropsXml& out);

// Adds to `out` the children `own` writes of the model's values, merged with
// `kept` as MergeKept does; without a record, straight into `out`.
template <typename Own>
void WriteWithKept(PropsXml& out, const model::KeptProps* kept, Own own) {
  if (!kept) {
    own(out);
    return;
  }
  PropsXml made(out.Kind());
  own(made);
  MergeKept(made, kept, out);
}

// Whether `element` is what the writer wrote at the front of `written`
// (attribute for attribute, in order), which it then moves past: a quick way
// to find that a file's properties are the model's own writing (a file this
// layer wrote) and need no keeping. `scratch` is spare room.
bool WrittenAs(pugi::xml_node element, std::string_view& written, std::string& scratch);

}  // namespace word::ooxml
