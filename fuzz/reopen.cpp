#include "fuzz/reopen.h"

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/range.h"
#include "word/model/scope_guard.h"
#include "word/model/selection.h"
#include "word/model/utf8.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace fuzz {

namespace {

// Where a story stands in a document, as two documents of the same content
// both have it: its kind and its place among its kind.
struct StoryPlace {
  enum Kind { kMain, kHeaderFooter, kFootnote, kShape, kSeparator } kind = kMain;
  std::size_t index = 0, slot = 0;
};

StoryPlace PlaceOf(const word::model::DocData& d, const word::model::Story* s) {
  for (std::size_t i = 0; i < d.sections.size(); ++i) {
    for (std::size_t j = 0; j < d.sections[i]->headersFooters.size(); ++j) {
      if (d.sections[i]->headersFooters[j].get() == s) return {StoryPlace::kHeaderFooter, i, j};
    }
  }
  for (std::size_t i = 0; i < d.footnotes.size(); ++i) {
    if (d.footnotes[i]->text.get() == s) return {StoryPlace::kFootnote, i, 0};
  }
  for (std::size_t i = 0; i < d.shapes.size(); ++i) {
    if (d.shapes[i]->text.get() == s) return {StoryPlace::kShape, i, 0};
  }
  if (d.footnoteSeparator.get() == s) return {StoryPlace::kSeparator, 0, 0};
  return {};
}

word::model::Story* StoryAt(word::model::DocData& d, const StoryPlace& p) {
  switch (p.kind) {
    case StoryPlace::kHeaderFooter:
      return p.index < d.sections.size() ? d.sections[p.index]->headersFooters[p.slot].get() : nullptr;
    case StoryPlace::kFootnote:
      return p.index < d.footnotes.size() ? d.footnotes[p.index]->text.get() : nullptr;
    case StoryPlace::kShape:
      return p.index < d.shapes.size() ? d.shapes[p.index]->text.get() : nullptr;
    case StoryPlace::kSeparator:
      return d.footnoteSeparator.get();
    case StoryPlace::kMain:
      break;
  }
  return &d.main;
}

}  // namespace

word::Document& OpenFile(word::Application& app, const word::Text& file) {
  word::DialogHost& host = app.Platform().Host();
  host.PushScope();
  host.AnswerMessageBox(word::mb::kOk);
  const word::ScopeGuard pop([&host] { host.PopScope(); });  // the answer goes where no notice took it
  return app.Documents().Open(file);
}

word::Document& SaveAndReopen(word::Document& doc, const std::filesystem::path& file) {
  word::Application& app = doc.App();
  const word::Range selected = app.Selection().Range();
  const StoryPlace place = PlaceOf(doc.Data(), &selected.StoryRef());
  const int start = selected.Start(), end = selected.End();
  const word::Text name = word::FromUtf8(file.string());
  doc.SaveAs(name);
  doc.Close();
  word::Document& back = OpenFile(app, name);
  word::model::Story* story = StoryAt(back.Data(), place);
  if (story == nullptr) story = &back.Data().main;  // a story the file does not keep: the user starts over
  const int size = story->Size();
  word::Range(&back, story, std::min(start, size), std::min(end, size)).Select();
  return back;
}

}  // namespace fuzz

namespace fuzz {

std::size_t SplitPoint(const std::uint8_t* data, std::size_t size, std::size_t steps) {
  std::uint32_t hash = 2166136261u;  // FNV-1a: every byte moves the point
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % (steps + 1);
}

}  // namespace fuzz
