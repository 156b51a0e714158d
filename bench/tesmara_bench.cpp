// The benchmarks: opening and saving the large standard, writing a new one,
// and the commands of a writer at the start, the middle and the end of its
// body. The standards are written on first use into TESMARA_BENCH_DIR (the
// working folder by default) and reused afterwards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/large_standard.h"
#include "host/host_services.h"
#include "host/module.h"
#include "host/style_commands.h"
#include "structure/annex_heading.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/styles.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/toc.h"

namespace {

using word::Text;

constexpr int kSizes[] = {1000, 10000, 30000};

std::string Folder() {
  const char* dir = std::getenv("TESMARA_BENCH_DIR");
  return dir && *dir ? dir : ".";
}

Text StandardFile(int paragraphs) {
  const Text path = bench::LargeStandardFile(Folder(), paragraphs);
  bench::WriteLargeStandard(path, paragraphs);
  return path;
}

Text ScratchFile() { return word::FromUtf8(Folder() + "/bench-saved.docx"); }

void Open(benchmark::State& state, int size) {
  const Text path = StandardFile(size);
  word::Application app;
  for (auto _ : state) app.Documents().Open(path).Close();
}

void Save(benchmark::State& state, int size) {
  word::Application app;
  word::Document& doc = app.Documents().Open(StandardFile(size));
  for (auto _ : state) doc.SaveAs(ScratchFile());
}

void OpenSave(benchmark::State& state, int size) {
  const Text path = StandardFile(size);
  word::Application app;
  for (auto _ : state) {
    word::Document& doc = app.Documents().Open(path);
    doc.SaveAs(ScratchFile());
    doc.Close();
  }
}

void NewStandard(benchmark::State& state, int size) {
  for (auto _ : state) {
    word::Application app;
    bench::MakeLargeStandard(app, size).SaveAs(ScratchFile());
  }
}

// One application with the component attached and the standard open, kept
// across the command benchmarks of one size (the commands edit it as they go).
struct Workbench {
  word::Application app;
  host::Module module{app};
  word::Document* doc = nullptr;
};

Workbench& WorkbenchOf(int size) {
  static std::map<int, std::unique_ptr<Workbench>> benches;
  auto& w = benches[size];
  if (!w) {
    w = std::make_unique<Workbench>();
    w->module.AttachWordApp();
    host::AttachHostServices(w->module);
    w->doc = &w->app.Documents().Open(StandardFile(size));
  }
  return *w;
}

enum class Where { Start, Middle, End };
constexpr const char* kWhereNames[] = {"start", "middle", "end"};

// A place inside a body paragraph: a little into the body, half way, or
// just in front of the annexes.
void PlaceCursor(word::Document& doc, Where where) {
  const int bodyStart = doc.Sections().Item(2).Range().Start();
  const int bodyEnd = doc.Sections().Count() >= 3 ? doc.Sections().Item(3).Range().Start() : doc.Content().End();
  const int at = where == Where::Start ? bodyStart + 40 : where == Where::Middle ? (bodyStart + bodyEnd) / 2 : bodyEnd - 40;
  doc.Range(at, at).Select();
}

void Typing(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  PlaceCursor(*w.doc, where);
  for (auto _ : state) w.doc->Selection().TypeText(u"字");
}

void Enter(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  PlaceCursor(*w.doc, where);
  for (auto _ : state) w.doc->Selection().TypeParagraph();
}

// The 术语标题 and 段 buttons in turn, so that each press changes the style.
void StyleCommand(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  PlaceCursor(*w.doc, where);
  const host::StyleCommand& term = host::StyleCommandOf(u"gApplyShuNuFt");
  const host::StyleCommand& para = host::StyleCommandOf(u"gApplyBzT0");
  bool flip = false;
  for (auto _ : state) host::RunStyleCommand(w.module, (flip = !flip) ? term : para);
  const Text now = w.doc->Selection().Range().Style().NameLocal();
  if (now != (flip ? term.FixedStyle : para.FixedStyle)) state.SkipWithError("the style button left the style as it was");
}

// An annex heading written at the cursor and taken out again.
void AnnexInsertDelete(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  for (auto _ : state) {
    PlaceCursor(*w.doc, where);
    const int before = w.doc->Content().End();
    const int at = w.doc->Selection().Start();
    structure::AddBzfl(w.app, u"（资料性附录）", u"试验记录", false, u'Z');
    const int added = w.doc->Content().End() - before;
    w.doc->Range(at, at + added).Delete();
  }
}

void RebuildContents(benchmark::State& state, int size) {
  Workbench& w = WorkbenchOf(size);
  for (auto _ : state) w.doc->TablesOfContents().Item(1).Update();
}

void RegisterAll() {
  for (int size : kSizes) {
    const std::string n = "/" + std::to_string(size);
    benchmark::RegisterBenchmark(("open" + n).c_str(), Open, size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("save" + n).c_str(), Save, size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("open+save" + n).c_str(), OpenSave, size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("new standard" + n).c_str(), NewStandard, size)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  for (int size : kSizes) {
    const std::string n = "/" + std::to_string(size);
    for (Where where : {Where::Start, Where::Middle, Where::End}) {
      const std::string at = n + "/" + kWhereNames[static_cast<int>(where)];
      benchmark::RegisterBenchmark(("type" + at).c_str(), Typing, size, where)->Unit(benchmark::kMicrosecond)->Iterations(200);
      benchmark::RegisterBenchmark(("enter" + at).c_str(), Enter, size, where)->Unit(benchmark::kMicrosecond)->Iterations(200);
      benchmark::RegisterBenchmark(("style command" + at).c_str(), StyleCommand, size, where)->Unit(benchmark::kMicrosecond)->Iterations(50);
      benchmark::RegisterBenchmark(("annex insert+delete" + at).c_str(), AnnexInsertDelete, size, where)->Unit(benchmark::kMicrosecond)->Iterations(10);
    }
    benchmark::RegisterBenchmark(("rebuild contents" + n).c_str(), RebuildContents, size)->Unit(benchmark::kMillisecond)->Iterations(3);
  }
}

}  // namespace

// What the standard in `path` holds, on one line for the script.
void PrintCounts(const Text& path) {
  word::Application app;
  word::Document& doc = app.Documents().Open(path);
  const bench::LargeStandardCounts c = bench::CountStandard(doc);
  std::printf("%d paragraphs, %d tables, %d figure and table captions, %d footnotes, %d annexes, %d contents\n",
              c.paragraphs, c.tables, c.captions, c.footnotes, c.annexes, c.contents);
}

// tesmara-bench --open-save IN OUT: opens IN and saves it as OUT once, for the
// script to measure the peak memory of; tesmara-bench --write N: writes the
// standard of N paragraphs into TESMARA_BENCH_DIR and names the file;
// tesmara-bench --stats FILE: what a standard holds.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--open-save") {
    word::Application app;
    app.Documents().Open(word::FromUtf8(argv[2])).SaveAs(word::FromUtf8(argv[3]));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--write") {
    std::puts(word::ToUtf8(StandardFile(std::stoi(argv[2]))).c_str());
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--stats") {
    PrintCounts(word::FromUtf8(argv[2]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
