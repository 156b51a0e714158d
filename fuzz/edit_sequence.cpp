// Any bytes as a sequence of a user's edits and the workbench's element
// commands on a small standard: typing, Enter, deleting, selecting a
// paragraph, a cell or everything, cut, copy and paste, moving the cursor, a
// table as the table dialog makes it (its notes row merged), a caption, a
// clause footnote, a section break, a style, examples, list items, notes and
// table footnotes that start anew or continue. The model's invariants are
// checked after each edit; then the standard is saved, read back and must
// equal the model, character for character.
//
// The same sequence is run a second time with a save, a close and an open of
// the file at a point the input chooses, as a user goes on another day: the
// two documents must look the same (text, formats, styles, list numbers,
// fields, bookmarks, footnotes).
//
// Each edit is one byte naming it, followed by the bytes it takes (missing
// bytes read as 0). An edit the object model refuses with its error is part
// of the game; anything else is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "examples/bare_standard.h"
#include "fuzz/reopen.h"
#include "fuzz/user_commands.h"
#include "fuzz/user_edits.h"
#include "fuzz/visible_document.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/selection.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

namespace {

// The workbench with the small standard open.
struct Session : fuzz::Workbench {
  word::Document* doc;
  Session() : doc(&examples::MakeBareStandard(app)) { app.Selection().HomeKey(word::wd::kStory); }
};

// Runs the steps of `in` until `stop` of them have run or the input ends;
// returns how many ran.
std::size_t Run(Session& s, fuzz::EditBytes& in, std::size_t stop) {
  std::size_t count = 0;
  for (; count < stop && !in.Done(); ++count) fuzz::ApplyStep(s, *s.doc, in, fuzz::kBodyEdits);
  return count;
}

// The file of this process's reopened standards.
const std::filesystem::path& ReopenFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz-edit-sequence-" + std::to_string(::getpid()) + ".docx");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // long enough for any session; longer ones only cost time
  // A new application each time: nothing (the clipboard, caption labels) is
  // left over from an earlier input.
  Session straight;
  fuzz::EditBytes in{data, size};
  const std::size_t steps = Run(straight, in, SIZE_MAX);
  word::Document& doc = *straight.doc;
  std::string saved;
  try {
    saved = word::ooxml::WriteDocx(doc.Data(), u"fuzz.docx");
  } catch (const word::Error& e) {
    fuzz::Fail("the model could not be saved", word::ToUtf8(e.Description()));
  }
  auto read = word::ooxml::ReadDocx(saved, u"fuzz.docx");
  const std::string differences = ooxml_test::Differences(doc.Data(), *read);
  if (!differences.empty()) fuzz::Fail("the standard read back differs from the model", differences);

  Session split;
  fuzz::EditBytes again{data, size};
  const std::size_t before = fuzz::SplitPoint(data, size, steps);
  Run(split, again, before);
  try {
    split.doc = &fuzz::SaveAndReopen(*split.doc, ReopenFile());
  } catch (const word::Error& e) {
    fuzz::Fail("the standard could not be saved and opened again", word::ToUtf8(e.Description()));
  }
  Run(split, again, SIZE_MAX);
  std::filesystem::remove(ReopenFile());
  const std::string seen = fuzz::VisibleDifferences(doc, *split.doc);
  if (!seen.empty())
    fuzz::Fail("the standard saved and opened again half way differs from the one kept in memory",
               "opened again after step " + std::to_string(before) + ":\n" + seen);
  return 0;
}
