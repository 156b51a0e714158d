// Any bytes as a sequence of a user's edits on a small standard: typing,
// Enter, deleting, selecting a paragraph, a cell or everything, cut, copy and
// paste, moving the cursor, a table as the table dialog makes it (its notes
// row merged), a caption, a clause footnote, a section break, a style. The
// model's invariants are checked after each edit; then the standard is saved,
// read back and must equal the model, character for character.
//
// Each edit is one byte naming it, followed by the bytes it takes (missing
// bytes read as 0). An edit the object model refuses with its error is part
// of the game; anything else is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "examples/bare_standard.h"
#include "fuzz/user_edits.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/selection.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // long enough for any session; longer ones only cost time
  // A new application each time: nothing (the clipboard, caption labels) is
  // left over from an earlier input.
  word::Application app;
  word::Document& doc = examples::MakeBareStandard(app);
  word::Selection& sel = app.Selection();
  sel.HomeKey(word::wd::kStory);
  fuzz::EditBytes in{data, size};
  while (!in.Done()) {
    const std::uint8_t edit = data[in.at] % fuzz::kBodyEdits;
    try {
      fuzz::ApplyEdit(doc, sel, in, fuzz::kBodyEdits);
    } catch (const word::Error&) {
      // An edit refused (as a user is told) must leave the model whole all the same.
    }
    fuzz::CheckAfterEdit(doc, edit);
  }
  std::string saved;
  try {
    saved = word::ooxml::WriteDocx(doc.Data(), u"fuzz.docx");
  } catch (const word::Error& e) {
    fuzz::Fail("the model could not be saved", word::ToUtf8(e.Description()));
  }
  auto read = word::ooxml::ReadDocx(saved, u"fuzz.docx");
  const std::string differences = ooxml_test::Differences(doc.Data(), *read);
  if (!differences.empty()) fuzz::Fail("the standard read back differs from the model", differences);
  return 0;
}
