#pragma once
// Marks that stand inside an element the reader keeps whole among the runs:
// bookmarks and fields inside a formula (as other writers, and saves of this
// layer before marks were kept out of formulas, leave them), a bookmark or
// a field's end inside a tracked deletion or move away. Kept in the element
// they would be lost to the model (a bookmark that cannot be gone to, a
// field's begin without its end written back alone); the reader moves them
// out of it in the parsed tree, to the side where they still take in what
// they took in, and reads them there.
#include <pugixml.hpp>

#include <unordered_map>

#include "word/ooxml/field_chars.h"

namespace word::ooxml {

// Whether marks are moved out of `element` (a formula, a tracked deletion or
// a move away).
bool LiftsMarks(pugi::xml_node element);

// Moves the marks inside `element` beside it: a bookmark's start, a field's
// begin with its code, and a field's separate in front of it where anything
// of it follows them (they take it in), a bookmark's or a field's end behind
// it where anything of it stands before them, and each the other way round
// where not. From a formula every field goes, from a revision the fields
// whose characters stand on both sides of its edge: a field wholly deleted
// stays deleted. The run of a field's end moved out of a revision is added
// to `endRevisions` with the revision, for the end to be written inside it
// again; a field's begin or separate moved out of one is no longer deleted,
// and a mark that stood amid what the element shows moves to its edge.
using EndRevisions = std::unordered_map<const pugi::xml_node_struct*, pugi::xml_node>;
struct LiftedMarks {
  pugi::xml_node front;  // the first mark moved in front of the element, which the reader reads next
  bool undeleted = false;  // a field's begin or separate moved out of a revision
  bool fromAmid = false;   // a mark moved from amid the element's content
};
LiftedMarks LiftMarks(pugi::xml_node element, const FieldChars& fields, EndRevisions& endRevisions);

}  // namespace word::ooxml
