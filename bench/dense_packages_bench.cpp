// The time a user waits on the costliest files for their size: each package
// of the tests that repeats one kind of element up to the reader's limits,
// opened, its fields updated and saved under another name (the tests bound
// how this grows and what memory it takes; the times are measured here).
#include "bench/dense_packages_bench.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/range.h"
#include "word/model/utf8.h"

namespace fs = std::filesystem;

namespace {

// Made by the first benchmark that needs them (some 170 MB at their peak).
const std::vector<testing_support::DensePackage>& Packages() {
  static const std::vector<testing_support::DensePackage> packages = testing_support::DensePackages();
  return packages;
}

void OpenUpdateSave(benchmark::State& state, std::size_t index, const std::string& name) {
  if (index >= Packages().size() || Packages()[index].name != name) {
    state.SkipWithError("no dense package of that name");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("tesmara-dense-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "dense.docx";
  std::ofstream(file, std::ios::binary) << Packages()[index].bytes;
  for (auto _ : state) {
    word::Application app;
    try {
      word::Document& doc = app.Documents().Open(word::FromUtf8(file.string()));
      doc.Content().Fields().Update();
      doc.SaveAs(word::FromUtf8((folder / "saved.docx").string()));
    } catch (const word::Error&) {  // a package past the bounds is refused: that is its cost
    }
  }
  fs::remove_all(folder);
}

}  // namespace

namespace bench {

void RegisterDensePackageBenchmarks() {
  // The names from packages of no size, made in a moment.
  const std::vector<testing_support::DensePackage> named = testing_support::DensePackages(0);
  for (std::size_t i = 0; i < named.size(); ++i) {
    benchmark::RegisterBenchmark(("dense package of " + named[i].name).c_str(), OpenUpdateSave, i, named[i].name)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

}  // namespace bench
