#pragma once
// A user's edits read from bytes, shared by the fuzz targets that edit: each
// edit is one byte naming it (byte % the number of edits the target uses),
// followed by the bytes it takes (missing bytes read as 0). An edit the object
// model refuses raises its error, which is part of the game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "word/model/document.h"
#include "word/model/selection.h"

namespace fuzz {

enum Edit : std::uint8_t {
  kType, kEnter, kBackspace, kDelete, kSelectParagraph, kSelectCell, kSelectAll, kCut, kCopy, kPaste,
  kGoto, kMove, kTable, kCaption, kFootnote, kSectionBreak, kStyle, kDeleteRow,
  kBodyEdits,  // the edits of the body of a standard; the edit_sequence target's inputs name these
  kHeaderFooter = kBodyEdits,  // into a header or footer of a section
  kLinkToPrevious,             // a header or footer linked to the previous section's, or given its own
  kAllEdits
};

struct EditBytes {
  const std::uint8_t* data;
  std::size_t size, at = 0;
  bool Done() const { return at >= size; }
  std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

// Applies the next edit of `in` (one of the first `edits`) through the
// selection; returns which it was.
Edit ApplyEdit(word::Document& doc, word::Selection& sel, EditBytes& in, std::uint8_t edits);
// Applies `edit`, its bytes taken from `in` (the byte naming it already read).
void ApplyEditOf(word::Document& doc, word::Selection& sel, Edit edit, EditBytes& in);

// Reports a finding and ends the program (libFuzzer keeps the input).
[[noreturn]] void Fail(const char* what, const std::string& detail);

// Every story of the document against the model's invariants, with its tables
// and bookmarks; every footnote's reference shows its mark.
void CheckAfterEdit(word::Document& doc, std::uint8_t edit);

}  // namespace fuzz
