// The story's storage (chunked buffers, paragraph ends kept relative to their
// chunk's base) against a plain reference: strings and vectors rewritten whole
// on each edit; and what an edit costs in items moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"

namespace {

using word::Text;
using word::model::Anchor;
using word::model::AnchorKind;
using word::model::ParaData;
using word::model::Story;

// What a story should hold: text, formats, paragraph ends with a tag per
// record (kept in ParaData::row), anchors.
struct Reference {
  Text text;
  std::vector<std::uint32_t> fmt;
  std::vector<int> ends;
  std::vector<int> tags;

  int ParaAt(int pos) const {
    auto it = std::upper_bound(ends.begin(), ends.end(), pos);
    return std::min(static_cast<int>(it - ends.begin()), static_cast<int>(ends.size()) - 1);
  }
  void Insert(int p, const Text& t, std::uint32_t f) {
    p = std::clamp(p, 0, static_cast<int>(text.size()) - 1);
    const int n = static_cast<int>(t.size());
    int k = ParaAt(p);
    text.insert(static_cast<std::size_t>(p), t);
    fmt.insert(fmt.begin() + p, t.size(), f);
    for (std::size_t i = static_cast<std::size_t>(k); i < ends.size(); ++i) ends[i] += n;
    const int tag = tags[static_cast<std::size_t>(k)];
    for (int j = 0; j < n; ++j) {
      if (t[static_cast<std::size_t>(j)] != word::model::kParagraphMark) continue;
      ends.insert(ends.begin() + k, p + j + 1);
      tags.insert(tags.begin() + k, tag);
      ++k;
    }
  }
  void Erase(int a, int b) {
    a = std::max(0, a);
    b = std::min(b, static_cast<int>(text.size()) - 1);
    if (a >= b) return;
    const int ka = ParaAt(a), kb = ParaAt(b);
    text.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    fmt.erase(fmt.begin() + a, fmt.begin() + b);
    ends.erase(ends.begin() + ka, ends.begin() + kb);
    tags.erase(tags.begin() + ka, tags.begin() + kb);
    for (std::size_t i = static_cast<std::size_t>(ka); i < ends.size(); ++i) ends[i] -= b - a;
  }
};

struct RefAnchor {
  int start, end;
  AnchorKind kind;
};

void ShiftInsert(RefAnchor& a, int p, int n) {
  if (a.kind == AnchorKind::Atomic) {
    if (a.start == p && a.end == p) return;  // an empty field keeps its place
    if (a.start >= p) {
      a.start += n;
      a.end += n;
    } else if (a.end > p) {
      a.end += n;
    }
    return;
  }
  if (a.start > p) a.start += n;
  if (a.end > p) a.end += n;
}

void ShiftErase(RefAnchor& a, int s, int e) {
  auto move = [&](int q) { return q >= e ? q - (e - s) : (q > s ? s : q); };
  a.start = move(a.start);
  a.end = move(a.end);
}

void ExpectSame(const Story& s, const Reference& r, std::mt19937& rng) {
  ASSERT_EQ(s.Size(), static_cast<int>(r.text.size()));
  ASSERT_EQ(s.ParaCount(), static_cast<int>(r.ends.size()));
  // Spot reads first, so that they see the chunks where the last edit left them.
  std::uniform_int_distribution<int> any(0, s.Size() - 1);
  for (int i = 0; i < 20; ++i) {
    const int a = any(rng), b = any(rng);
    const auto lo = std::min(a, b), hi = std::max(a, b);
    ASSERT_EQ(s.Slice(lo, hi), r.text.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)));
    ASSERT_EQ(s.CharAt(a), r.text[static_cast<std::size_t>(a)]);
    ASSERT_EQ(s.FmtAt(a), r.fmt[static_cast<std::size_t>(a)]);
    ASSERT_EQ(s.ParaIndexAt(a), r.ParaAt(a)) << "at " << a;
  }
  ASSERT_EQ(s.ParaIndexAt(s.Size() + 5), s.ParaCount() - 1);
  for (int k = 0; k < s.ParaCount(); ++k) {
    ASSERT_EQ(s.ParaEnd(k), r.ends[static_cast<std::size_t>(k)]) << "paragraph " << k;
    ASSERT_EQ(s.Para(k).row, r.tags[static_cast<std::size_t>(k)]) << "paragraph " << k;
  }
  ASSERT_EQ(s.Slice(0, s.Size()), r.text);
  ASSERT_EQ(s.FmtSlice(0, s.Size()), r.fmt);
}

// Random edits all over the story and runs of typing at one place, with
// paragraphs split and joined, and anchors of both kinds following them.
TEST(StoryStorage, EditsMatchAPlainReference) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  auto& ed = doc.Editor();
  Story& s = doc.Data().main;
  Reference r{Text(1, word::model::kParagraphMark), {0}, {1}, {0}};
  s.Para(0).row = 0;

  std::mt19937 rng(20241214);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Text alphabet = u"ab字\r\r \v";
  auto randomText = [&](int n) {
    Text t;
    for (int i = 0; i < n; ++i) t += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
    return t;
  };

  std::vector<std::shared_ptr<Anchor>> anchors;
  std::vector<RefAnchor> refAnchors;
  int nextTag = 1;
  for (int step = 0; step < 1500; ++step) {
    const int size = s.Size();
    const int op = pick(0, 9);
    if (op < 4) {  // insert anywhere; a long text now and then, to grow the buffers
      const int p = pick(0, size);
      const Text t = randomText(pick(0, 9) == 0 ? pick(50, 400) : pick(1, 6));
      const auto f = static_cast<std::uint32_t>(pick(0, 3));
      r.Insert(p, t, f);
      const int at = std::clamp(p, 0, size - 1);
      for (auto& a : refAnchors) ShiftInsert(a, at, static_cast<int>(t.size()));
      ed.Insert(s, p, t, f);
    } else if (op < 6) {  // a run of typing at one place, with Enter
      int p = pick(0, size - 1);
      for (int i = pick(2, 30); i > 0; --i) {
        const Text t = pick(0, 5) == 0 ? Text(1, word::model::kParagraphMark) : randomText(1);
        r.Insert(p, t, 1);
        for (auto& a : refAnchors) ShiftInsert(a, p, 1);
        ed.Insert(s, p, t, 1);
        ++p;
      }
    } else if (op < 8) {  // delete a span, joining paragraphs when it holds marks
      const int a = pick(0, size - 1);
      const int b = a + pick(1, pick(0, 4) == 0 ? 300 : 8);
      const int e = std::min(b, size - 1);
      if (a < e)
        for (auto& x : refAnchors) ShiftErase(x, a, e);
      // The joined paragraph keeps the first one's record, not its tag.
      r.Erase(a, b);
      ed.Delete(s, a, b);
    } else if (op == 8) {  // tag a paragraph's record, so that records are told apart
      const int k = pick(0, s.ParaCount() - 1);
      s.Para(k).row = nextTag;
      r.tags[static_cast<std::size_t>(k)] = nextTag++;
    } else {  // a new anchor
      const int a = pick(0, size - 1), b = pick(a, size - 1);
      const auto kind = pick(0, 1) ? AnchorKind::Atomic : AnchorKind::Normal;
      anchors.push_back(ed.NewAnchor(&s, a, b, kind));
      refAnchors.push_back({a, b, kind});
      if (anchors.size() > 40) {  // dropped anchors leave the registry
        anchors.erase(anchors.begin());
        refAnchors.erase(refAnchors.begin());
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSame(s, r, rng)) << "after step " << step;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      ASSERT_EQ(anchors[i]->Start(), refAnchors[i].start) << "anchor " << i << " after step " << step;
      ASSERT_EQ(anchors[i]->End(), refAnchors[i].end) << "anchor " << i << " after step " << step;
    }
    if (step % 100 == 99) {  // a copy holds the same, wherever the last edit stood
      const Story copy = s;
      ASSERT_NO_FATAL_FAILURE(ExpectSame(copy, r, rng));
    }
  }
  EXPECT_GT(s.ParaCount(), 20);  // the run reached many paragraphs
}

// A story built from its start, as the reader builds one, then edited in
// front of what was built.
TEST(StoryStorage, AppendedParagraphsKeepTheirEndsWhenEditedInFront) {
  Story s;
  for (int i = 0; i < 5; ++i) {
    s.Append(u"para", 2);
    s.Append(word::model::kParagraphMark, 0);
    ParaData p;
    p.row = i;
    s.AppendPara(p);
  }
  s.InsertText(2, u"XYZ", 7);  // the records behind the first now count from their base
  EXPECT_EQ(s.ParaEnd(0), 8);
  EXPECT_EQ(s.ParaEnd(4), 28);
  s.Append(u"tail", 1);        // appending moves no paragraph's end
  EXPECT_EQ(s.ParaEnd(4), 28);
  EXPECT_EQ(s.Size(), 32);
  EXPECT_EQ(s.Slice(0, 9), u"paXYZra\rp");
  EXPECT_EQ(s.FmtAt(3), 7u);
  EXPECT_EQ(s.ParaIndexAt(8), 1);
  EXPECT_EQ(s.ParaIndexAt(7), 0);
}

// Items inserted and erased anywhere, one by one and many at once, keep their
// order; no edit moves more than a few chunks' worth of items, and the chunks
// stay full enough that there are few of them.
TEST(StoryStorage, ChunkedBuffersKeepTheirOrderAndMoveLittle) {
  using Buffer = word::model::ChunkedBuffer<int>;
  Buffer b;
  std::vector<int> ref;
  std::mt19937 rng(7);
  std::size_t worst = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::size_t before = b.Moved();
    const std::size_t at = rng() % (ref.size() + 1);
    if (rng() % 3 == 0 && !ref.empty()) {  // erase a few, now and then many
      const std::size_t n = std::min(ref.size() - std::min(at, ref.size() - 1), std::size_t{rng() % 4 == 0 ? 9000u : 3u});
      const std::size_t from = std::min(at, ref.size() - 1);
      b.Erase(from, n);
      ref.erase(ref.begin() + static_cast<std::ptrdiff_t>(from), ref.begin() + static_cast<std::ptrdiff_t>(from + n));
    } else {
      const std::vector<int> items(rng() % 50 == 0 ? 10000 : 1, i);
      b.Insert(at, items.data(), items.size());
      ref.insert(ref.begin() + static_cast<std::ptrdiff_t>(at), items.begin(), items.end());
    }
    worst = std::max(worst, b.Moved() - before);
  }
  ASSERT_EQ(b.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) ASSERT_EQ(b[i], ref[i]) << i;
  EXPECT_LE(worst, 2 * Buffer::kChunk);
  EXPECT_LE(b.ChunkCount(), 8 * ref.size() / Buffer::kChunk + 1);
  // Pieces inside one chunk and across chunks read as the items do.
  std::vector<int> scratch;
  for (std::size_t a = 0; a + 3000 < ref.size(); a += 2999) {
    const int* piece = b.Piece(a, a + 3000, scratch);
    ASSERT_TRUE(std::equal(piece, piece + 3000, ref.begin() + static_cast<std::ptrdiff_t>(a))) << a;
  }
}

// A long story, as the reader builds it: the first key, Enter or deletion at
// its start, in its middle or at its end moves no more items than any later
// edit would (a few chunks' worth), however long the story.
TEST(StoryStorage, TheFirstEditAnywhereMovesABoundedAmount) {
  constexpr std::size_t kBound = 2 * (word::model::ChunkedBuffer<char16_t>::kChunk +
                                      word::model::ChunkedBuffer<std::uint32_t>::kChunk + 512);
  for (const double where : {0.0, 0.5, 1.0}) {
    for (const auto& edit : {Text(u"x"), Text(1, word::model::kParagraphMark), Text()}) {
      word::Application app;
      word::Document& doc = app.Documents().Add();
      Text body;
      for (int k = 0; k < 20000; ++k) body += u"第" + Text(40, u'文') + u"\r";
      doc.Range(0, 0).InsertAfter(body);
      Story& s = doc.Data().main;
      ASSERT_GT(static_cast<std::size_t>(s.Size()), 10 * kBound);  // a story far longer than the bound
      const int at = s.ParaStart(static_cast<int>(where * (s.ParaCount() - 1))) + 1;
      const std::size_t before = s.ItemsMoved();
      if (edit.empty()) {
        doc.Range(at, at + 1).Delete();
      } else {
        doc.Range(at, at).InsertAfter(edit);
      }
      EXPECT_LE(s.ItemsMoved() - before, kBound) << "at " << at << ", " << edit.size() << " characters";
    }
  }
}

// A bookmark or the selection put into another story follows the edits of
// that story, and no longer those of the story it left.
TEST(StoryStorage, AnAnchorMovedToAnotherStoryFollowsThatStory) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  doc.Range().InsertAfter(u"main text");
  auto note = doc.Footnotes().Add(doc.Range(4, 4), u"1", u"note text").Range();
  word::model::Story& noteStory = note.StoryRef();
  doc.Bookmarks().Add(u"where", doc.Range(5, 9));
  doc.Bookmarks().Add(u"where", word::Range(&doc, &noteStory, note.Start() + 5, note.Start() + 9));
  auto& sel = doc.Selection();
  sel.SetTo(word::Range(&doc, &noteStory, note.Start(), note.Start()));
  sel.TypeText(u"XY");
  doc.Range(0, 0).InsertAfter(u"front ");  // the main story: moves neither
  EXPECT_EQ(doc.Bookmarks().Item(u"where").Range().Text(), u"text");
  EXPECT_EQ(&doc.Bookmarks().Item(u"where").Range().StoryRef(), &noteStory);
  EXPECT_EQ(sel.Start(), note.Start() + 2);
  sel.TypeText(u"Z");
  EXPECT_EQ(word::Range(&doc, &noteStory, note.Start(), sel.End()).Text(), u"XYZ");
}

}  // namespace
