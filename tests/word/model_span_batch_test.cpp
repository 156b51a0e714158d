// Replacing many field results, or many marks in place, in one pass gives
// what replacing them one after another gives: the same text and formats, and
// every anchor (fields, bookmarks, ranges of both kinds, collapsed or not, at
// and around the spans' ends) in the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/editor.h"

namespace {

using word::Text;
using word::model::Anchor;
using word::model::AnchorKind;
using word::model::Editor;

struct StoryWithSpans {
  word::Application app;
  word::Document* doc = nullptr;
  std::vector<std::shared_ptr<Anchor>> spans, others;
  std::vector<Text> texts;
};

// A story of text in a few paragraphs, spans to replace (some collapsed, some
// touching) and anchors of both kinds everywhere near them; the same for the
// same seed.
void Build(StoryWithSpans& s, unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  s.doc = &s.app.Documents().Add();
  Editor& ed = s.doc->Editor();
  auto& story = s.doc->Data().main;
  Text text;
  for (int i = 0; i < 60; ++i) text += i % 17 == 16 ? u'\r' : static_cast<char16_t>(u'a' + i % 26);
  // The story typed in one go for even seeds, its first character last for
  // odd ones.
  if (seed % 2) {
    ed.Insert(story, 0, Text(text, 1), 0);
    ed.Insert(story, 0, Text(text, 0, 1), 0);
  } else {
    ed.Insert(story, 0, text, 0);
  }
  int at = pick(3);
  while (at < story.Size() - 3) {
    const int length = pick(3);
    s.spans.push_back(ed.NewAnchor(&story, at, at + length, AnchorKind::Atomic));
    const int newLength = pick(4);
    s.texts.push_back(Text(static_cast<std::size_t>(newLength), u'0' + static_cast<char16_t>(pick(10))));
    at += length + pick(4);  // touching sometimes
  }
  for (int i = 0; i < 200; ++i) {
    int a = pick(story.Size()), b = std::min(story.Size() - 1, a + pick(6));
    if (pick(3) == 0) b = a;
    s.others.push_back(ed.NewAnchor(&story, a, b, pick(2) ? AnchorKind::Atomic : AnchorKind::Normal));
  }
  // Bookmarks, some inside a span (they go with its old text).
  for (int i = 0; i < 8; ++i) {
    const int a = pick(story.Size() - 1);
    s.doc->Bookmarks().Add(u"b" + word::Num(i), s.doc->Range(a, a + pick(2)));
  }
}

// The two give the same text, formats, spans, anchors and bookmarks.
void ExpectSame(const StoryWithSpans& batch, const StoryWithSpans& single) {
  ASSERT_EQ(batch.doc->Data().main.Slice(0, batch.doc->Data().main.Size()),
            single.doc->Data().main.Slice(0, single.doc->Data().main.Size()));
  const auto batchFormats = batch.doc->Data().main.FmtSlice(0, batch.doc->Data().main.Size());
  const auto singleFormats = single.doc->Data().main.FmtSlice(0, single.doc->Data().main.Size());
  ASSERT_TRUE(std::equal(batchFormats.begin(), batchFormats.end(), singleFormats.begin(), singleFormats.end()));
  for (std::size_t i = 0; i < batch.spans.size(); ++i) {
    EXPECT_EQ(batch.spans[i]->Start(), single.spans[i]->Start()) << "span " << i;
    EXPECT_EQ(batch.spans[i]->End(), single.spans[i]->End()) << "span " << i;
  }
  for (std::size_t i = 0; i < batch.others.size(); ++i) {
    EXPECT_EQ(batch.others[i]->Start(), single.others[i]->Start()) << "anchor " << i;
    EXPECT_EQ(batch.others[i]->End(), single.others[i]->End()) << "anchor " << i;
  }
  ASSERT_EQ(batch.doc->Bookmarks().Count(), single.doc->Bookmarks().Count());
  for (int i = 1; i <= batch.doc->Bookmarks().Count(); ++i) {
    EXPECT_EQ(batch.doc->Bookmarks().Item(i).Name(), single.doc->Bookmarks().Item(i).Name());
    EXPECT_TRUE(batch.doc->Bookmarks().Item(i).Range().Start() == single.doc->Bookmarks().Item(i).Range().Start() &&
                batch.doc->Bookmarks().Item(i).Range().End() == single.doc->Bookmarks().Item(i).Range().End());
  }
}

TEST(SpanBatch, ReplacingAtOnceEqualsReplacingOneByOne) {
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    // Odd seeds replace marks in place (in front of the old text, in a format of their own).
    const bool marks = seed % 2 == 1;
    SCOPED_TRACE(seed);
    StoryWithSpans batch, single;
    Build(batch, seed);
    Build(single, seed);
    word::FontProps raised;
    raised.superscript = 1;
    const std::uint32_t markFormat = batch.doc->Editor().Intern(raised);
    ASSERT_EQ(single.doc->Editor().Intern(raised), markFormat);
    std::vector<Editor::SpanText> spans;
    for (std::size_t i = 0; i < batch.spans.size(); ++i)
      spans.emplace_back(batch.spans[i].get(), batch.texts[i], marks ? std::optional(markFormat) : std::nullopt);
    batch.doc->Editor().ReplaceSpans(spans);
    for (std::size_t i = 0; i < single.spans.size(); ++i) {
      Anchor& own = *single.spans[i];
      if (marks)
        single.doc->Editor().ReplaceInFront(*own.story, own.Start(), own.End(), single.texts[i], markFormat, &own);
      else
        single.doc->Editor().ReplaceSpan(own, single.texts[i]);
    }

    ExpectSame(batch, single);
  }
}

// A long story whose characters carry formats of their own (one per letter),
// with its gap at the end, and spans far apart over it, replaced by texts of
// the widths given (the spans are 2 wide), with anchors at, around and inside
// each.
void BuildFarApart(StoryWithSpans& s, const std::vector<int>& widths) {
  s.doc = &s.app.Documents().Add();
  Editor& ed = s.doc->Editor();
  auto& story = s.doc->Data().main;
  for (int i = 0; i < 4000; ++i) {
    word::FontProps f;
    f.size = static_cast<float>(10 + i % 7);
    const char16_t c = i % 97 == 96 ? u'\r' : static_cast<char16_t>(u'a' + i % 7);
    ed.Insert(story, story.Size() - 1, Text(1, c), ed.Intern(f));
  }
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int at = 200 + static_cast<int>(i) * 700;
    s.spans.push_back(ed.NewAnchor(&story, at, at + 2, AnchorKind::Atomic));
    s.texts.push_back(Text(static_cast<std::size_t>(widths[i]), static_cast<char16_t>(u'0' + i)));
    for (int d : {-2, 0, 1, 2, 3})
      s.others.push_back(ed.NewAnchor(&story, at + std::min(d, 1), at + d + 1, d % 2 ? AnchorKind::Atomic : AnchorKind::Normal));
  }
}

void ReplaceAtOnce(StoryWithSpans& s) {
  std::vector<Editor::SpanText> spans;
  for (std::size_t i = 0; i < s.spans.size(); ++i) spans.emplace_back(s.spans[i].get(), s.texts[i]);
  s.doc->Editor().ReplaceSpans(std::move(spans));
}

// Texts of the same width are written where the old ones stand: nothing in
// the story's storage moves for them.
TEST(SpanBatch, TextsOfTheSameWidthMoveNothing) {
  StoryWithSpans batch;
  BuildFarApart(batch, {2, 2, 2, 2, 2});
  auto& story = batch.doc->Data().main;
  const std::size_t moved = story.ItemsMoved();
  ReplaceAtOnce(batch);
  EXPECT_EQ(story.ItemsMoved(), moved);
  for (std::size_t i = 0; i < batch.spans.size(); ++i)
    EXPECT_EQ(story.Slice(batch.spans[i]->Start(), batch.spans[i]->End()), batch.texts[i]);
}

// Whatever the mix of widths, the batch gives the text, formats and anchors
// that replacing the spans one by one gives.
TEST(SpanBatch, MixedWidthsEqualReplacingOneByOne) {
  const std::vector<std::vector<int>> cases{
      {2, 2, 2, 2, 2}, {2, 3, 2, 1, 2}, {1, 2, 2, 2, 4}, {3, 2, 2, 2, 2}, {2, 2, 0, 2, 2}, {0, 2, 5, 2, 0}};
  for (const auto& widths : cases) {
    SCOPED_TRACE(testing::PrintToString(widths));
    StoryWithSpans batch, single;
    BuildFarApart(batch, widths);
    BuildFarApart(single, widths);
    ReplaceAtOnce(batch);
    for (std::size_t i = 0; i < single.spans.size(); ++i) single.doc->Editor().ReplaceSpan(*single.spans[i], single.texts[i]);
    ExpectSame(batch, single);
  }
}

}  // namespace
