// What a user does with any file: opens an arbitrary package, makes a few
// edits, updates the fields, lays the document out, saves it under a new name
// and opens what was saved. The model's invariants hold after every edit; the
// save succeeds and reads back equal to the model. The same edits are made a
// second time with a save and an open half way (where the input chooses), and
// the two documents must look the same.
//
// The input is the edits (as fuzz/user_edits.h reads them, at most
// kMostEdits), then the package's parts, each after a line "--part NAME",
// packed as they stand: the fuzzer mutates the XML, not the compressed bytes
// (the package_reader target takes those). scripts/fuzz.sh makes the seeds
// from the documents the project writes and the package reader's findings.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/reopen.h"
#include "fuzz/user_commands.h"
#include "fuzz/user_edits.h"
#include "fuzz/visible_document.h"
#include "tests/word/ooxml_document_model.h"
#include "word/layout/page_layout.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/range.h"
#include "word/model/utf8.h"
#include "word/ooxml/package.h"

namespace {

constexpr std::string_view kPartLine = "\n--part ";
constexpr std::size_t kMostEdits = 32;

struct Input {
  std::string_view edits;
  std::vector<word::ooxml::PackagePart> parts;
};

Input Split(std::string_view bytes) {
  Input in;
  std::size_t at = bytes.find(kPartLine);
  in.edits = bytes.substr(0, std::min(at, kMostEdits));
  while (at != std::string_view::npos) {
    const std::size_t name = at + kPartLine.size();
    const std::size_t content = std::min(bytes.find('\n', name), bytes.size());
    at = bytes.find(kPartLine, content);
    const std::size_t from = std::min(content + 1, bytes.size());
    in.parts.push_back({std::string(bytes.substr(name, content - name)),
                        std::string(bytes.substr(from, (at == std::string_view::npos ? bytes.size() : at) - from))});
  }
  return in;
}

// The files of this process: the package opened and the one saved.
struct Files {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("fuzz-open-edit-save-" + std::to_string(::getpid()));
  std::filesystem::path openedFile = folder / "opened.docx";
  word::Text opened = word::FromUtf8(openedFile.string());
  word::Text saved = word::FromUtf8((folder / "saved.docx").string());
  Files() { std::filesystem::create_directories(folder); }
  ~Files() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// Runs the edits of `in` on the document until `stop` of them have run or the
// input ends; returns how many ran.
std::size_t Edit(fuzz::Workbench& w, word::Document& doc, fuzz::EditBytes& in, std::size_t stop) {
  std::size_t count = 0;
  for (; count < stop && !in.Done(); ++count) fuzz::ApplyStep(w, doc, in, fuzz::kAllEdits);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Files files;
  const Input in = Split({reinterpret_cast<const char*>(data), size});
  try {
    const std::string package = word::ooxml::BuildPackage(in.parts, u"fuzz.docx");
    std::ofstream(files.openedFile, std::ios::binary | std::ios::trunc) << package;
  } catch (const word::Error&) {
    return 0;  // no package: names an archive cannot hold
  }
  // A new application each time: nothing is left over from an earlier input.
  fuzz::Workbench straight;
  word::Application& app = straight.app;
  word::Document* doc = nullptr;
  try {
    doc = &fuzz::OpenFile(app, files.opened);
  } catch (const word::Error&) {
    return 0;  // refused: as it should be for what the reader cannot take
  }
  const auto* editBytes = reinterpret_cast<const std::uint8_t*>(in.edits.data());
  app.Selection().HomeKey(word::wd::kStory);
  fuzz::EditBytes edits{editBytes, in.edits.size()};
  const std::size_t steps = Edit(straight, *doc, edits, SIZE_MAX);

  // The same edits with a save, a close and an open between them, where the
  // input chooses: the document must look the same as the one kept in memory.
  {
    fuzz::Workbench split;
    word::Document* other = &fuzz::OpenFile(split.app, files.opened);
    split.app.Selection().HomeKey(word::wd::kStory);
    fuzz::EditBytes again{editBytes, in.edits.size()};
    const std::size_t before = fuzz::SplitPoint(data, size, steps);
    Edit(split, *other, again, before);
    try {
      other = &fuzz::SaveAndReopen(*other, files.folder / "reopened.docx");
    } catch (const word::Error& e) {
      fuzz::Fail("a document opened and edited could not be saved and opened again", word::ToUtf8(e.Description()));
    }
    Edit(split, *other, again, SIZE_MAX);
    const std::string seen = fuzz::VisibleDifferences(*doc, *other);
    if (!seen.empty())
      fuzz::Fail("the document saved and opened again half way differs from the one kept in memory",
                 "opened again after step " + std::to_string(before) + ":\n" + seen);
  }
  try {
    doc->Content().Fields().Update();
  } catch (const word::Error&) {
    // A field the update refuses is left as it stood; the save must still hold.
  }
  word::layout::LayOut(*doc, 1);
  try {
    doc->SaveAs(files.saved);
  } catch (const word::Error& e) {
    fuzz::Fail("a document opened and edited could not be saved", word::ToUtf8(e.Description()));
  }
  word::Document* back = nullptr;
  try {
    back = &fuzz::OpenFile(app, files.saved);
  } catch (const word::Error& e) {
    fuzz::Fail("what was saved cannot be opened", word::ToUtf8(e.Description()));
  }
  const std::string differences = ooxml_test::Differences(doc->Data(), back->Data());
  if (!differences.empty()) fuzz::Fail("the document opened again differs from the one saved", differences);
  return 0;
}
