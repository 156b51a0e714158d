// Every file opens and saves within the README's budgets of time and memory:
// the fuzz targets' corpora and kept findings, and packages that repeat each
// kind of element up to the reader's limits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/parts_package.h"
#include "tests/common/peak_memory.h"
#include "tests/common/raised.h"
#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/lists.h"
#include "word/model/range.h"
#include "word/model/utf8.h"
#include "word/model/sections.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/docx_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMemoryBudget = std::int64_t{1} << 30;
// The README's time budget; the sanitizers' checks slow every step about
// threefold, so a checked build gets three times as long.
constexpr double kSecondsBudget = 10 * (testing_support::kSanitized ? 3 : 1);

// What a user does with a file: opens it (a file refused is done with),
// updates its fields, and saves it under another name.
void OpenAndSave(const std::string& bytes) {
  const fs::path folder = fs::temp_directory_path() / ("tesmara-budget-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "budget.docx";
  std::ofstream(file, std::ios::binary) << bytes;
  word::Application app;
  try {
    word::Document& doc = app.Documents().Open(word::FromUtf8(file.string()));
    word::model::Story& main = doc.Data().main;
    for (int k = 0; k < main.ParaCount(); ++k) word::model::NumberOf(doc, main, k);
    doc.Content().Fields().Update();
    doc.SaveAs(word::FromUtf8((folder / "saved.docx").string()));
  } catch (const word::Error&) {
  }
  fs::remove_all(folder);
}

void ExpectWithinBudget(const std::string& name, const std::string& bytes) {
  // Work far past the budget is stopped rather than waited for.
  const testing_support::Cost cost =
      testing_support::CostOf([&] { OpenAndSave(bytes); }, static_cast<unsigned>(3 * kSecondsBudget));
  ASSERT_GE(cost.seconds, 0) << name << ": stopped past three times the budget, or failed";
  EXPECT_LT(cost.seconds, kSecondsBudget) << name;
  if (testing_support::kMemoryIsMeasured) {
    EXPECT_LT(cost.peakBytes, kMemoryBudget) << name;
  }
  testing::Test::RecordProperty(name, std::to_string(cost.seconds) + " s, " + std::to_string(cost.peakBytes >> 20) + " MiB");
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a fuzz target's folder, each as the package it stands for.
std::vector<std::pair<std::string, std::string>> PackagesIn(const fs::path& folder, bool joinedParts) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes = Bytes(entry.path());
    if (joinedParts) {
      try {
        bytes = fuzz::PartsPackage(bytes);
      } catch (const word::Error&) {
        continue;
      }
    }
    out.emplace_back(entry.path().string(), std::move(bytes));
  }
  return out;
}

TEST(OoxmlTimeBudget, EveryDensePackageOpensAndSavesWithinTheBudgets) {
  for (const testing_support::DensePackage& p : testing_support::DensePackages()) {
    SCOPED_TRACE(p.name);
    ExpectWithinBudget(p.name, p.bytes);
  }
}

TEST(OoxmlTimeBudget, EveryFileOfTheFuzzCorporaAndFindingsOpensAndSavesWithinTheBudgets) {
  // The kept findings always; the corpora where scripts/fuzz.sh left them.
  const fs::path source = TESMARA_SOURCE_DIR "/fuzz/regressions";
  const fs::path corpus = TESMARA_BINARY_DIR "/fuzz/corpus";
  int files = 0;
  for (const auto& [folder, joined] : {std::pair{source / "package_reader", false}, {source / "document_parts", true},
                                       {corpus / "package_reader", false}, {corpus / "document_parts", true}}) {
    for (const auto& [name, bytes] : PackagesIn(folder, joined)) {
      ExpectWithinBudget(name, bytes);
      ++files;
    }
  }
  EXPECT_GT(files, 0);
}

TEST(OoxmlTimeBudget, AFileOfMoreSectionsThanTheBoundIsRefusedWithItsReason) {
  const int bound = static_cast<int>(word::ooxml::kLimits.max_sections);
  auto at = word::ooxml::ReadDocx(testing_support::SectionBreaksPackage(bound - 1), u"at.docx");
  EXPECT_EQ(static_cast<int>(at->sections.size()), bound);
  try {
    word::ooxml::ReadDocx(testing_support::SectionBreaksPackage(bound), u"past.docx");
    ADD_FAILURE() << "a file past the bound was read";
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kFileError);
    EXPECT_NE(e.Description().find(u"past.docx"), word::Text::npos);
    EXPECT_NE(e.Description().find(u"分节超过 10000 个"), word::Text::npos);
  }
}

}  // namespace
