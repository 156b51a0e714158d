#pragma once
// A large standard for the benchmarks, written through the word layer in the
// catalogue's styles: a contents page, chapters with clauses one to five deep,
// varied body text, tables with their captions, figure captions, clause
// footnotes and annexes, and the wizard's headers and footers with their
// page numbers. The same size always gives the same document.
#include <string>

#include "word/model/text.h"

namespace word {
class Application;
class Document;
}  // namespace word

namespace bench {

struct LargeStandardCounts {
  int paragraphs = 0;  // of the main text, roughly the size asked for
  int tables = 0;
  int captions = 0;
  int footnotes = 0;
  int annexes = 0;
  int contents = 0;  // tables of contents
};

// Adds the standard to `app` as a new, active document of about `paragraphs`
// paragraphs (at least 200).
word::Document& MakeLargeStandard(word::Application& app, int paragraphs, LargeStandardCounts* counts = nullptr);

// What `doc` holds, counted in the document itself: its paragraphs (the
// cells' included), tables, SEQ-numbered figure and table captions,
// footnotes, annex titles and tables of contents.
LargeStandardCounts CountStandard(word::Document& doc);

// The file of the standard of that size in `folder`; its name changes with
// the generator's output, so that a changed generator never meets an old file.
word::Text LargeStandardFile(const std::string& folder, int paragraphs);

// Writes the standard of that size to `path` once; later calls with the same
// path and size reuse the file.
void WriteLargeStandard(const word::Text& path, int paragraphs);

}  // namespace bench
