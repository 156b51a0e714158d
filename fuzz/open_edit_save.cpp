// What a user does with any file: opens an arbitrary package, makes a few
// edits, updates the fields, lays the document out, saves it under a new name
// and opens what was saved. The model's invariants hold after every edit; the
// save succeeds and reads back equal to the model.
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

#include "fuzz/user_edits.h"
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

void Edit(word::Document& doc, std::string_view edits) {
  word::Selection& sel = doc.App().Selection();
  sel.HomeKey(word::wd::kStory);
  fuzz::EditBytes in{reinterpret_cast<const std::uint8_t*>(edits.data()), edits.size()};
  while (!in.Done()) {
    const std::uint8_t edit = in.data[in.at] % fuzz::kAllEdits;
    try {
      fuzz::ApplyEdit(doc, sel, in, fuzz::kAllEdits);
    } catch (const word::Error&) {
      // An edit refused (as a user is told) must leave the model whole all the same.
    }
    fuzz::CheckAfterEdit(doc, edit);
  }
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
  word::Application app;
  word::Document* doc = nullptr;
  try {
    doc = &app.Documents().Open(files.opened);
  } catch (const word::Error&) {
    return 0;  // refused: as it should be for what the reader cannot take
  }
  Edit(*doc, in.edits);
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
    back = &app.Documents().Open(files.saved);
  } catch (const word::Error& e) {
    fuzz::Fail("what was saved cannot be opened", word::ToUtf8(e.Description()));
  }
  const std::string differences = ooxml_test::Differences(doc->Data(), back->Data());
  if (!differences.empty()) fuzz::Fail("the document opened again differs from the one saved", differences);
  return 0;
}
