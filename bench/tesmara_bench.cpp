// The benchmarks: opening and saving the large standard, writing a new one,
// and the commands of a writer at the start, the middle and the end of its
// body. The standards are written on first use into TESMARA_BENCH_DIR (the
// working folder by default) and reused afterwards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/dense_packages_bench.h"
#include "bench/large_standard.h"
#include "bench/library_floor.h"
#include "bench/user_session.h"
#include "elements/clause_footnotes.h"
#include "host/command_bar.h"
#include "host/element_commands.h"
#include "host/host_services.h"
#include "host/module.h"
#include "host/style_commands.h"
#include "structure/annex_heading.h"
#include "word/layout/page_layout.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/footnotes.h"
#include "word/model/lists.h"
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

// The libraries alone reading, parsing, serialising and writing every part.
void LibraryFloor(benchmark::State& state, int size) {
  const std::string path = word::ToUtf8(StandardFile(size));
  const std::string out = word::ToUtf8(ScratchFile());
  for (auto _ : state) benchmark::DoNotOptimize(bench::LibraryFloorOpenSave(path, out));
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
    // The bar's drop-down starts at writing mode 1, the body with titles.
    host::BuildCommandBar(w->module, *w->doc);
  }
  return *w;
}

enum class Where { Start, Middle, End };
constexpr const char* kWhereNames[] = {"start", "middle", "end"};

// A place inside a body paragraph: a little into the body, half way, or
// just in front of the annexes.
int Place(word::Document& doc, Where where) {
  const int bodyStart = doc.Sections().Item(2).Range().Start();
  const int bodyEnd = doc.Sections().Count() >= 3 ? doc.Sections().Item(3).Range().Start() : doc.Content().End();
  return where == Where::Start ? bodyStart + 40 : where == Where::Middle ? (bodyStart + bodyEnd) / 2 : bodyEnd - 40;
}

// Just behind the first character of the paragraph at `where`: clear of the
// caption fields and footnote marks, which stand further in, so that the
// commands added there again and again never land inside what they added.
int ParagraphPlace(word::Document& doc, Where where) {
  const int at = Place(doc, where);
  const word::Range para = doc.Range(at, at).Paragraphs().Item(1).Range();
  return para.Start() + (para.End() - para.Start() > 1 ? 1 : 0);
}

// Runs a command; a failure, or a message it shows, ends the benchmark with it.
template <typename Command>
bool Ran(benchmark::State& state, Command command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return false;
  }
}

void PlaceCursor(word::Document& doc, Where where) {
  const int at = Place(doc, where);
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

// Two style buttons pressed in turn, so that each press changes the style;
// between them the pairs cover all eight buttons.
struct ButtonPair {
  const char* name;
  const char16_t* first;
  const char16_t* second;
};
constexpr ButtonPair kButtonPairs[] = {
    {"style 章 and 条1", u"gApplyBzT1", u"gApplyBzT2"},
    {"style 条2 and 条3", u"gApplyBzT3", u"gApplyBzT4"},
    {"style 条4 and 条5", u"gApplyBzT5", u"gApplyBzT6"},
    {"style 术语标题 and 段", u"gApplyShuNuFt", u"gApplyBzT0"},
};

// The style a button applies in writing mode 1.
Text StyleOf(const host::StyleCommand& c) { return c.Level < 0 ? Text(c.FixedStyle) : host::StyleForMode(c.Level, 1); }

void StyleButtons(benchmark::State& state, int size, Where where, const ButtonPair& pair) {
  Workbench& w = WorkbenchOf(size);
  PlaceCursor(*w.doc, where);
  const host::StyleCommand& first = host::StyleCommandOf(pair.first);
  const host::StyleCommand& second = host::StyleCommandOf(pair.second);
  bool flip = false;
  for (auto _ : state)
    if (!Ran(state, [&] { host::RunStyleCommand(w.module, (flip = !flip) ? first : second); })) return;
  const Text now = w.doc->Selection().Range().Style().NameLocal();
  if (now != StyleOf(flip ? first : second)) state.SkipWithError("the style button left the style as it was");
}

// How many fields in front of `at` number captions of `label`.
int CaptionsBefore(word::Document& doc, int at, const Text& label) {
  int n = 0;
  for (const word::Field& f : doc.Range(0, at).Fields().All()) n += word::Trim(f.Code()).starts_with(u"SEQ " + label + u" ");
  return n;
}

// The figure or table caption command below the paragraph at the cursor, its
// number updated with the document's fields. The last caption must read its
// label and the number of its place.
void Caption(benchmark::State& state, int size, Where where, bool table) {
  Workbench& w = WorkbenchOf(size);
  const int at = ParagraphPlace(*w.doc, where);  // the captions go below, behind it
  for (auto _ : state) {
    w.doc->Range(at, at).Select();
    if (!Ran(state, [&] { table ? host::ApplyTableCaptionCommand(w.module) : host::ApplyFigureCaptionCommand(w.module); }))
      return;
  }
  const Text label = table ? u"表" : u"图";
  const word::Range para = w.doc->Selection().Paragraphs().Item(1).Range();
  const Text expected = label + u" " + word::FromUtf8(std::to_string(CaptionsBefore(*w.doc, para.Start(), label) + 1));
  if (!para.Text().starts_with(expected)) state.SkipWithError("the caption is missing or wrongly numbered");
}

// A clause footnote at the cursor, the later marks renumbered. Afterwards
// every mark must be the one of its place. Each footnote goes in front of the
// marks added before it, never into one.
void ClauseFootnote(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  const int before = w.doc->Footnotes().Count();
  const int at = ParagraphPlace(*w.doc, where);
  for (auto _ : state) {
    w.doc->Range(at, at).Select();
    if (!Ran(state, [&] { elements::InsertClauseFootnote(w.module); })) return;
  }
  word::Footnotes notes = w.doc->Footnotes();
  if (notes.Count() != before + static_cast<int>(state.iterations())) state.SkipWithError("a footnote is missing");
  for (int i = 1; i <= notes.Count(); ++i)
    if (notes.Item(i).Reference().Text() != elements::ClauseFootnoteMark(i)) {
      state.SkipWithError("a footnote mark was not renumbered");
      break;
    }
}

// An annex heading written at the cursor and taken out again.
void AnnexInsertDelete(benchmark::State& state, int size, Where where) {
  Workbench& w = WorkbenchOf(size);
  for (auto _ : state) {
    PlaceCursor(*w.doc, where);
    const int before = w.doc->Content().End();
    const int at = w.doc->Selection().Start();
    if (!Ran(state, [&] { structure::AddBzfl(w.app, u"（资料性附录）", u"试验记录", false, u'Z'); })) return;
    const int added = w.doc->Content().End() - before;
    w.doc->Range(at, at + added).Delete();
  }
}

// The number in front of every paragraph, read from the first to the last;
// the standard's chapters and clauses must show theirs.
void ReadListNumbers(benchmark::State& state, int size) {
  Workbench& w = WorkbenchOf(size);
  int numbered = 0;
  for (auto _ : state) {
    numbered = 0;
    word::Paragraphs paras = w.doc->Paragraphs();
    for (int i = 1, n = paras.Count(); i <= n; ++i) numbered += !paras.Item(i).Range().ListFormat().ListString().empty();
  }
  if (numbered < size / 20) state.SkipWithError("the chapters and clauses show no numbers");
}

// Every list number of the body counted afresh (as after a change to the
// numbering itself, or a paste that renumbers every heading behind it).
void CountListNumbers(benchmark::State& state, int size) {
  Workbench& w = WorkbenchOf(size);
  for (auto _ : state) {
    word::model::TemplatesChanged();
    word::model::NumbersOf(*w.doc, w.doc->Data().main);
  }
}

void RebuildContents(benchmark::State& state, int size) {
  Workbench& w = WorkbenchOf(size);
  for (auto _ : state) w.doc->TablesOfContents().Item(1).Update();
}

// The pages of the whole standard, laid out afresh on as many threads as
// help (0), or on one: the work of breaking lines, whatever the cores.
void LayOutPages(benchmark::State& state, int size, int threads) {
  Workbench& w = WorkbenchOf(size);
  std::size_t pages = 0;
  for (auto _ : state) pages = word::layout::LayOut(*w.doc, threads).pages.size();
  state.counters["pages"] = static_cast<double>(pages);
}

void RegisterAll() {
  for (int size : kSizes) {
    const std::string n = "/" + std::to_string(size);
    // Wall time, and the processor time of every thread (ours deflates on the
    // others while the floor runs on one), for the script's ratios.
    using Run = void (*)(benchmark::State&, int);
    for (const auto& [name, run] : {std::pair<const char*, Run>{"open", Open}, {"save", Save}, {"open+save", OpenSave},
                                    {"library floor", LibraryFloor}})
      benchmark::RegisterBenchmark((std::string(name) + n).c_str(), run, size)
          ->Unit(benchmark::kMillisecond)
          ->MeasureProcessCPUTime()
          ->UseRealTime();
    benchmark::RegisterBenchmark(("new standard" + n).c_str(), NewStandard, size)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  for (int size : kSizes) {
    const std::string n = "/" + std::to_string(size);
    for (Where where : {Where::Start, Where::Middle, Where::End}) {
      const std::string at = n + "/" + kWhereNames[static_cast<int>(where)];
      benchmark::RegisterBenchmark(("type" + at).c_str(), Typing, size, where)->Unit(benchmark::kMicrosecond)->Iterations(200);
      benchmark::RegisterBenchmark(("enter" + at).c_str(), Enter, size, where)->Unit(benchmark::kMicrosecond)->Iterations(200);
      for (const ButtonPair& pair : kButtonPairs)
        benchmark::RegisterBenchmark((pair.name + at).c_str(), StyleButtons, size, where, pair)->Unit(benchmark::kMicrosecond)->Iterations(50);
      benchmark::RegisterBenchmark(("table caption" + at).c_str(), Caption, size, where, true)->Unit(benchmark::kMicrosecond)->Iterations(3);
      benchmark::RegisterBenchmark(("figure caption" + at).c_str(), Caption, size, where, false)->Unit(benchmark::kMicrosecond)->Iterations(3);
      benchmark::RegisterBenchmark(("clause footnote" + at).c_str(), ClauseFootnote, size, where)->Unit(benchmark::kMicrosecond)->Iterations(3);
      benchmark::RegisterBenchmark(("annex insert+delete" + at).c_str(), AnnexInsertDelete, size, where)->Unit(benchmark::kMicrosecond)->Iterations(10);
    }
    benchmark::RegisterBenchmark(("list numbers read" + n).c_str(), ReadListNumbers, size)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(("list numbers counted" + n).c_str(), CountListNumbers, size)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("rebuild contents" + n).c_str(), RebuildContents, size)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(("layout" + n).c_str(), LayOutPages, size, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(("layout on one thread" + n).c_str(), LayOutPages, size, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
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
// tesmara-bench --stats FILE: what a standard holds; tesmara-bench
// --user-session FILE: the commands of a user after opening FILE, timed.
// Each of these makes only what it needs; the benchmarks make their fixtures
// when they first run (the libraries' floor as a process: tesmara-floor).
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
  if (argc == 3 && std::string(argv[1]) == "--user-session") return bench::RunUserSession(word::FromUtf8(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--stats") {
    PrintCounts(word::FromUtf8(argv[2]));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  bench::RegisterDensePackageBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
