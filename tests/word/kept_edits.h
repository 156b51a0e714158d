#pragma once
// The frame of tests that edit a package from the kept corpus (or one made
// for the test) through the object model, save it, open the saved file and
// save that again, and read the second save: what comes back after a reopen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "package_counts.h"
#include "tests/common/file_bytes.h"
#include "tests/word/kept_corpus.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/utf8.h"

namespace testing_support {

class KeptEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("kept-edits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Opens a copy of the corpus's file.
  word::Document& Open(const char* file) {
    const std::filesystem::path copy = folder / file;
    std::filesystem::copy_file(KeptFolder() / file, copy, std::filesystem::copy_options::overwrite_existing);
    original = FileBytes(copy);
    return app.Documents().Open(word::FromUtf8(copy.string()));
  }
  // Saves the document, opens the saved file and saves it again: the
  // paragraphs of that second save.
  std::vector<std::string> SavedTwice(word::Document& doc) {
    const std::filesystem::path first = folder / "first.docx", second = folder / "second.docx";
    doc.SaveAs(word::FromUtf8(first.string()));
    doc.Close();
    word::Document& again = app.Documents().Open(word::FromUtf8(first.string()));
    again.SaveAs(word::FromUtf8(second.string()));
    again.Close();
    saved = FileBytes(second);
    return MainParagraphs(saved);
  }
  // A count (package_counts.h) of the second save, and of the file opened.
  long long Count(const std::string& key) const { return CountIn(saved, key); }
  long long Original(const std::string& key) const { return CountIn(original, key); }

  std::filesystem::path folder;
  word::Application app;
  std::string original, saved;

 private:
  static long long CountIn(const std::string& package, const std::string& key) {
    const PackageCounts counts = CountPackage(package).counts;
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  }
};

}  // namespace testing_support
