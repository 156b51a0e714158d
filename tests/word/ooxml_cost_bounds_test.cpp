// Every file opens and saves within the memory budget of docs/file-format.md, at a cost
// that grows no faster than its size: packages that repeat each kind of
// element up to the reader's limits, against the same at an eighth of the
// size, and the fuzz targets' corpora and kept findings, against a package at
// the limits. Costs are processor times (and the dense packages' peak memory)
// compared within one run, never with a bound of their own: the times
// themselves are the benchmarks' (bench/).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/parts_package.h"
#include "tests/common/file_bytes.h"
#include "tests/common/peak_memory.h"
#include "tests/common/raised.h"
#include "tests/common/sanitized.h"
#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/lists.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/limits.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kMemoryBudget = std::int64_t{1} << 30;
// Each dense package against the same at an eighth of its size: linear
// growth costs eight times as much, a square 64 times.
constexpr double kSmallShare = 1.0 / 8;
constexpr double kLargestGrowth = 24;
// The same of the peak memory, against no less than what opening and saving
// a small file takes with the program's tables and threads.
constexpr std::int64_t kLeastPeak = std::int64_t{24} << 20;
// The sanitized build, which measures no memory, compares a quarter of each
// package with a thirty-second: the growth says the same at a fraction of the
// checks' cost.
constexpr double kFullShare = testing_support::kSanitized ? 1.0 / 4 : 1;
// A file of the corpora against the dense package of empty paragraphs, 16 MiB
// of XML at the limits: the costliest kinds cost about 3.5 times as much.
constexpr double kLargestCostAgainstTheLimits = 8;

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
    // A file refused, or a save refused past a limit, is done with: only its cost counts.
  }
  fs::remove_all(folder);
}

// What opening and saving `bytes` costs, its memory checked against the budget.
testing_support::Cost CostWithinTheMemoryBudget(const std::string& name, const std::string& bytes) {
  const testing_support::Cost cost = testing_support::CostOf([&] { OpenAndSave(bytes); });
  EXPECT_GE(cost.processorSeconds, 0) << name << ": failed";
  if (testing_support::kMemoryIsMeasured) {
    EXPECT_LT(cost.peakBytes, kMemoryBudget) << name;
  }
  return cost;
}

// The files of a fuzz target's folder, each as the package it stands for.
std::vector<std::pair<std::string, std::string>> PackagesIn(const fs::path& folder, bool joinedParts) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes = testing_support::FileBytes(entry.path());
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

TEST(OoxmlCostBounds, EveryDensePackageCostsInProportionToItsSizeWithinTheMemoryBudget) {
  const std::vector<testing_support::DensePackage> small = testing_support::DensePackages(kFullShare * kSmallShare);
  const std::vector<testing_support::DensePackage> full = testing_support::DensePackages(kFullShare);
  ASSERT_EQ(small.size(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    SCOPED_TRACE(full[i].name);
    const testing_support::Cost smallCost = CostWithinTheMemoryBudget(full[i].name, small[i].bytes);
    const testing_support::Cost cost = CostWithinTheMemoryBudget(full[i].name, full[i].bytes);
    EXPECT_LT(cost.processorSeconds, kLargestGrowth * smallCost.processorSeconds)
        << cost.processorSeconds << " s of processor time against " << smallCost.processorSeconds << " s at an eighth";
    if (testing_support::kMemoryIsMeasured) {
      EXPECT_LT(cost.peakBytes, kLargestGrowth * std::max(smallCost.peakBytes, kLeastPeak))
          << (cost.peakBytes >> 20) << " MiB against " << (smallCost.peakBytes >> 20) << " MiB at an eighth";
    }
    testing::Test::RecordProperty(full[i].name, std::to_string(cost.processorSeconds) + " s, " +
                                                    std::to_string(cost.peakBytes >> 20) + " MiB");
  }
}

// Formatting text of many distinct formats finds each new format among the
// document's once, not by comparing it with every one of them.
TEST(OoxmlCostBounds, FormattingAFileOfDistinctRunFormatsCostsInProportionToThem) {
  const auto packageOf = [](double share) {
    for (testing_support::DensePackage& p : testing_support::DensePackages(share)) {
      if (p.name == "runs differing in spacing and scale") return std::move(p.bytes);
    }
    ADD_FAILURE() << "no package of runs of distinct formats";
    return std::string();
  };
  const auto boldCost = [](const std::string& bytes) {
    const fs::path file = fs::temp_directory_path() / ("tesmara-formats-" + std::to_string(::getpid()) + ".docx");
    std::ofstream(file, std::ios::binary) << bytes;
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8(file.string()));
    fs::remove(file);
    return testing_support::CostOf([&] { doc.Content().Font().SetBold(1); }).processorSeconds;
  };
  // At the limits the file is refused as past the model's memory: an eighth is opened.
  const double small = boldCost(packageOf(kFullShare * kSmallShare * kSmallShare));
  const double full = boldCost(packageOf(kFullShare * kSmallShare));
  EXPECT_LT(full, kLargestGrowth * small) << full << " s of processor time against " << small << " s at an eighth";
}

TEST(OoxmlCostBounds, EveryFileOfTheFuzzCorporaAndFindingsCostsNoMoreThanAPackageAtTheLimits) {
  const testing_support::DensePackage limits = testing_support::DensePackages().front();
  const double reference = CostWithinTheMemoryBudget(limits.name, limits.bytes).processorSeconds;
  // The kept findings always; the corpora where scripts/fuzz.sh left them.
  const fs::path source = TESMARA_SOURCE_DIR "/fuzz/regressions";
  const fs::path corpus = TESMARA_BINARY_DIR "/fuzz/corpus";
  int files = 0;
  for (const auto& [folder, joined] : {std::pair{source / "package_reader", false}, {source / "document_parts", true},
                                       {corpus / "package_reader", false}, {corpus / "document_parts", true}}) {
    for (const auto& [name, bytes] : PackagesIn(folder, joined)) {
      const double cost = CostWithinTheMemoryBudget(name, bytes).processorSeconds;
      EXPECT_LT(cost, kLargestCostAgainstTheLimits * reference)
          << name << ": " << cost << " s of processor time against " << reference << " s for " << limits.name;
      ++files;
    }
  }
  EXPECT_GT(files, 0);
}

TEST(OoxmlCostBounds, AFileOfMoreSectionsThanTheBoundIsRefusedWithItsReason) {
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
