#pragma once
// What the parts of a package being written share: the ids given to styles,
// lists, footnotes, bookmarks and drawings, and the marks (bookmarks, fields,
// footnote references, shapes) that stand in each story.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "word/model/model_data.h"
#include "word/ooxml/kept_xml.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

struct Mark {
  enum Kind : std::uint8_t {
    FieldEnd, BookmarkEnd, BookmarkStart, BookmarkPoint, FieldBegin, FieldPoint, Shape, FootnoteRef,
    FootnoteNumber,  // a numbered footnote's own number at the start of its text
    Kept             // a kept mark (model::KeptMarkData)
  };
  int pos;
  Kind kind;
  int tiebreak;   // orders nested marks at one position
  int index;      // into the list its kind names (fields: FieldCodes)
};

struct WriteContext {
  explicit WriteContext(const model::DocData& d);

  const model::DocData& data;
  std::unordered_map<const model::StyleData*, std::string> styleIds;
  std::unordered_map<Text, std::string> styleIdsByName;
  std::unordered_map<const model::StyleData*, std::string> styleNames;  // as written (StyleNames)
  std::unordered_map<const model::Story*, std::vector<Mark>> marks;  // sorted
  std::unordered_map<const model::ListTemplateData*, int> styleNumIds;
  // data.bookmarks in their order: the list a bookmark mark's index names.
  std::vector<const model::BookmarkData*> bookmarks;
  // Per bookmark: ids given in the order the bookmarks are written, so that a
  // file read and written again numbers them alike.
  std::vector<int> bookmarkIds;
  // The footnotes written, by id less firstNoteId: a footnote of the model, or a note
  // a reference of kept content names. Ids are given in the order the
  // references are written (the office suite pairs notes with references by
  // that order), each reference of kept content a note of its own.
  struct WrittenNote {
    std::size_t footnote = SIZE_MAX;  // into data.footnotes
    const model::KeptNote* kept = nullptr;
  };
  std::vector<WrittenNote> notes;
  int firstNoteId = 1;  // behind the separators, and the continuation notice where there is one
  std::vector<int> footnoteIds;  // per data.footnotes: its id in the file (0: none yet)
  std::vector<std::size_t> footnoteOrder;  // data.footnotes indexes in the order of their references
  // The id of data.footnotes[i], given when first asked.
  int FootnoteId(std::size_t i);
  // The ids of the notes one occurrence of kept XML names, given afresh.
  std::vector<int> KeptNoteIds(const model::KeptXml& kept);
  // The codes of the fields, then of the tables of contents (written as TOC
  // fields), and what their begins say beside.
  std::vector<Text> fieldCodes;
  std::vector<const model::FieldMarks*> fieldMarks;
  // Bookmarks' and drawings' ids, the writer's own and kept content's alike.
  FileIds ids;
  // The pages the story being written stands on: 0 any, 1 odd, 2 even (the
  // primary and even-page headers and footers of a document with both).
  int pageSide = 0;
  // The relationships of the part being written: what its kept content names.
  PartRelations* rels = nullptr;

  const std::string& StyleId(const model::StyleData* s) const;
  const std::string& StyleName(const model::StyleData* s) const;
  // The id of the style of that name; "" for none.
  const std::string& StyleIdByName(const Text& name) const;
};

// Adds a section's properties to the properties of the paragraph that closes it.
using SectionPropsWriter = std::function<void(PropsXml& pPr, int section)>;

// Text of a story that the format has no place for (text in a row's end mark,
// a cell mark inside a paragraph): the story writer throws it rather than
// leave the text out, and the package is not written.
struct UnwritableText {
  const char16_t* reason;
};

// Writes the paragraphs and tables of a story as the content of the element
// open in `out` (body, header, footer, footnote). sectPr is called for each
// paragraph that closes a section of the main story, with the section's index.
// Throws UnwritableText.
void WriteStory(WriteContext& ctx, const model::Story& story, XmlWriter& out,
                const SectionPropsWriter& sectPr = {});
// The same into an element of a tree: the text box of a drawing.
void WriteStory(WriteContext& ctx, const model::Story& story, pugi::xml_node container);

}  // namespace word::ooxml
