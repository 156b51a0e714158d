// The benchmarks of editing many objects of one kind one after another:
// bookmarks added by name and deleted by name, footnotes added, and all the footnotes' marks
// changed at once, as renumbering the clause footnotes does, at the counts of
// the script's table. Each reports how its time grows with the count (the fit
// over the counts run).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/footnotes.h"

namespace {

using word::Text;

// A document of n short paragraphs.
word::Document& TextOf(word::Application& app, int n) {
  word::Document& doc = app.Documents().Add();
  Text text;
  for (int i = 0; i < n; ++i) text += u"条文文字\r";
  doc.Content().SetText(text);
  return doc;
}

// Times edit(doc, n) on a fresh document of n paragraphs, after prepare(doc, n)
// (untimed), whose result edit takes last.
template <class Prepare, class Edit>
void Run(benchmark::State& state, Prepare prepare, Edit edit) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    word::Application app;
    word::Document& doc = TextOf(app, n);
    auto prepared = prepare(doc, n);
    state.ResumeTiming();
    edit(doc, n, prepared);
  }
  state.SetComplexityN(n);
}

int Nothing(word::Document&, int) { return 0; }

// The document's footnotes with the marks 1）, 2）, … in their order.
std::vector<std::pair<word::Footnote, Text>> WrongMarks(word::Document& doc, int n) {
  for (int i = n - 1; i >= 0; --i) doc.Footnotes().Add(doc.Range(5 * i + 4, 5 * i + 4), u"0）");
  std::vector<std::pair<word::Footnote, Text>> marks;
  int number = 0;
  for (const word::Footnote& f : doc.Footnotes().All()) marks.emplace_back(f, word::Num(++number) + u"）");
  return marks;
}

void BookmarksAdded(benchmark::State& state) {
  Run(state, Nothing, [](word::Document& doc, int n, int) {
    word::Bookmarks marks = doc.Bookmarks();
    for (int i = 0; i < n; ++i) marks.Add(u"Mark" + word::Num(i), doc.Range(5 * i, 5 * i + 4));
    benchmark::DoNotOptimize(marks.Exists(u"mark0"));
  });
}

int Bookmarked(word::Document& doc, int n) {
  word::Bookmarks marks = doc.Bookmarks();
  for (int i = 0; i < n; ++i) marks.Add(u"Mark" + word::Num(i), doc.Range(5 * i, 5 * i + 4));
  return 0;
}

void BookmarksDeleted(benchmark::State& state) {
  Run(state, Bookmarked, [](word::Document& doc, int n, int) {
    word::Bookmarks marks = doc.Bookmarks();
    for (int i = 0; i < n; ++i) marks(u"Mark" + word::Num(i)).Delete();
    benchmark::DoNotOptimize(marks.Exists(u"mark0"));
  });
}

// From the end to the start, each in front of those already there.
void FootnotesAdded(benchmark::State& state) {
  Run(state, Nothing, [](word::Document& doc, int n, int) {
    for (int i = n - 1; i >= 0; --i) doc.Footnotes().Add(doc.Range(5 * i + 4, 5 * i + 4), u"1）");
  });
}

void FootnoteMarksRenumbered(benchmark::State& state) {
  Run(state, WrongMarks, [](word::Document& doc, int, const auto& marks) { doc.Footnotes().SetReferenceMarks(marks); });
}

BENCHMARK(BookmarksAdded)->Name("bookmarks added")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BookmarksDeleted)->Name("bookmarks deleted")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FootnotesAdded)->Name("footnotes added")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FootnoteMarksRenumbered)->Name("footnote marks renumbered")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
