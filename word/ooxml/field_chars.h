#pragma once
// Which field characters of a story make fields. Other writers leave a begin
// without its end, a separate or an end without a begin, and fields whose
// parts stand in different cells or sections; read as they come, such a begin
// would turn all the text after it into a field's code. The characters are
// matched ahead of reading, in the order the reader meets them: within one
// cell, one story, or (in the main text) one section, a begin takes the next
// end at its level and the first separate between. Only the characters of a
// field matched so count; the others are passed over and the text around
// them stays text. The characters inside a formula, a tracked deletion or a
// move away count too: the reader moves those that stand astride its edges
// out of it (lifted_marks.h).
#include <pugixml.hpp>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace word::ooxml {

class FieldChars {
 public:
  // Matches the field characters of a story's container: its paragraphs and
  // tables, each cell apart; `sections` splits it at section breaks too (the
  // main text). Text boxes are stories of their own, matched when read.
  void Match(pugi::xml_node container, bool sections);

  // True for a w:fldChar of a matched field.
  bool Counts(pugi::xml_node fldChar) const { return matched_.count(fldChar.internal_object()) != 0; }

  // The characters of the field a matched w:fldChar is one of (separate
  // empty where it has none); all empty for one of no field.
  struct Field {
    pugi::xml_node begin, separate, end;
  };
  Field FieldOf(pugi::xml_node fldChar) const;

 private:
  using Scope = std::vector<pugi::xml_node>;
  void Blocks(pugi::xml_node container, bool sections, Scope& scope);
  void Inline(pugi::xml_node parent, Scope& scope);
  void RunsWithin(pugi::xml_node parent, Scope& scope);
  void Run(pugi::xml_node r, Scope& scope);
  void Close(Scope& scope);

  std::unordered_map<const pugi::xml_node_struct*, std::size_t> matched_;  // into fields_
  std::vector<Field> fields_;
};

}  // namespace word::ooxml
