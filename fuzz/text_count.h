#pragma once
// The characters of a package's text runs, counted from its XML parts apart
// from the reader: what an opened document must hold at least. The count has
// its own tables of the format's elements and its own rule of characters
// (text_count.cpp), so that an element or a character the reader misses
// shows; it shares with the reader only the parse of the XML (which gives
// each namespace its usual prefix) and the decoding of UTF-8. Counted are the
// run content the document model holds as characters (w:t, less control
// characters and carriage returns; tabs, breaks, hyphens, savable symbols,
// the base text of ruby) through every wrapper of the format and the chosen
// alternate content, in
//   - the body, its tables' cells included;
//   - the footnotes the body refers to (each once, the first of an id),
//     from deleted text as well;
//   - the header part, when a section of the body names it first for a slot.
// and besides them what a reader must keep though the model does not edit
// it: equations, deleted text, the guide of ruby, the text of text boxes,
// each picture or embedded object as one character, and the endnotes and
// comments.
// Passed over, as the reader passes them over by design: a field's code
// (w:instrText, and whatever stands between a field's begin and its
// separate, where it has its end in the same cell, story or section), the
// alternate content not chosen, and the character marking a custom footnote
// mark in the next run. The count is a floor: the reader adds footnote
// numbers and marks.
#include <cstdint>
#include <string>
#include <vector>

#include "word/model/kept_content.h"

namespace fuzz {

struct TextParts {
  std::string document;
  std::string footnotes;                 // "" when the package has none
  std::string header;                    // "" when the package has none
  std::string headerId;                  // the relationship that names the header part
  std::vector<std::string> partIds;      // every relationship that names a part present
  std::string endnotes;                  // "" when the package has none
  std::string comments;                  // "" when the package has none
};

// The characters the parts' text comes to; -1 when a part the reader reads
// is no XML it takes (the package is then refused). The endnotes and comments
// are carried as they are: one that is no XML counts nothing.
std::int64_t CountText(const TextParts& parts);

// The same of an endnotes or comments part, every note of it.
std::int64_t CountNotes(const std::string& part);

// The same of kept XML standing where `level` says (what one kept character
// of a story holds).
std::int64_t CountKeptText(const std::string& xml, word::model::KeptLevel level);

}  // namespace fuzz
