// The bookmarks' index by name stays right through adds, moves, deletes and
// the deletion of the text they stand in.
#include <gtest/gtest.h>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/model_data.h"

namespace {

struct BookmarkIndex : ::testing::Test {
  word::Application app;
  word::Document& doc = app.Documents().Add();

  void SetUp() override { doc.Content().SetText(u"abcdefghijklmnopqrstuvwxyz"); }
  word::Text TextOf(const word::Text& name) { return doc.Bookmarks()(name).Range().Text(); }
};

TEST_F(BookmarkIndex, NamesAreFoundInAnyCaseAfterEachChange) {
  word::Bookmarks marks = doc.Bookmarks();
  marks.Add(u"Alpha", doc.Range(0, 2));
  marks.Add(u"beta", doc.Range(3, 5));
  marks.Add(u"Gamma", doc.Range(6, 8));
  EXPECT_TRUE(marks.Exists(u"ALPHA"));
  EXPECT_EQ(marks(u"BETA").Name(), u"beta");

  // An existing name moves and keeps its spelling.
  marks.Add(u"BETA", doc.Range(10, 12));
  EXPECT_EQ(marks.Count(), 3);
  EXPECT_EQ(marks(u"beta").Name(), u"beta");
  EXPECT_EQ(TextOf(u"Beta"), u"kl");

  // A delete leaves the names behind it found at their own bookmarks.
  marks(u"alpha").Delete();
  EXPECT_FALSE(marks.Exists(u"Alpha"));
  EXPECT_EQ(TextOf(u"gamma"), u"gh");
  EXPECT_EQ(TextOf(u"beta"), u"kl");

  // A bookmark goes with the text it stands in; its name is free again.
  doc.Range(9, 13).Delete();
  EXPECT_FALSE(marks.Exists(u"beta"));
  EXPECT_EQ(marks.Count(), 1);
  EXPECT_EQ(TextOf(u"GAMMA"), u"gh");
  marks.Add(u"Beta", doc.Range(0, 1));
  EXPECT_EQ(marks(u"beta").Name(), u"Beta");
  EXPECT_EQ(TextOf(u"beta"), u"a");
  EXPECT_THROW(marks(u"Alpha"), word::Error);
}

TEST_F(BookmarkIndex, ManyAddsAndDeletesKeepEveryNameAtItsRange) {
  word::Bookmarks marks = doc.Bookmarks();
  auto name = [](int i) { return u"M" + word::Num(i); };
  for (int i = 0; i < 200; ++i) marks.Add(name(i), doc.Range(i % 26, i % 26 + 1));
  for (int i = 0; i < 200; i += 2) marks(name(i)).Delete();
  EXPECT_EQ(marks.Count(), 100);
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(marks.Exists(u"m" + word::Num(i)), i % 2 == 1);
    if (i % 2 == 1) {
      EXPECT_EQ(marks(name(i)).Range().Start(), i % 26);
    }
  }
}

TEST_F(BookmarkIndex, ARangeHoldsOnlyTheBookmarksInsideIt) {
  doc.Bookmarks().Add(u"Inside", doc.Range(2, 4));
  doc.Bookmarks().Add(u"Across", doc.Range(4, 8));
  word::Range r = doc.Range(1, 5);
  EXPECT_TRUE(r.Bookmarks().Exists(u"inside"));
  EXPECT_FALSE(r.Bookmarks().Exists(u"Across"));
  EXPECT_FALSE(r.Bookmarks().Exists(u"None"));
  EXPECT_EQ(r.Bookmarks().Count(), 1);
}

// A name held twice (as another writer may leave it) is found as its first
// holder, and as the second once the first is deleted; the list keeps its
// order through deletions made one by one.
TEST(BookmarkList, DeletedOneByOneTheOthersKeepTheirOrderAndNames) {
  using word::model::Anchor;
  word::model::Story story;
  word::model::BookmarkList list;
  auto add = [&](const char16_t* name, int at) { list.push_back({name, std::make_shared<Anchor>(&story, at, at)}); };
  add(u"A", 0);
  add(u"Twice", 1);
  add(u"B", 2);
  add(u"TWICE", 3);
  add(u"C", 4);
  list.Erase(list.Find(u"twice"));
  ASSERT_NE(list.Find(u"Twice"), nullptr);
  EXPECT_EQ(list.Find(u"Twice")->anchor->Start(), 3);
  list.Erase(list.Find(u"b"));
  EXPECT_EQ(list.Find(u"B"), nullptr);
  EXPECT_EQ(list.Find(u"c")->anchor->Start(), 4);
  add(u"D", 5);
  std::vector<int> places;
  for (const auto& b : list) places.push_back(b.anchor->Start());
  EXPECT_EQ(places, (std::vector<int>{0, 3, 4, 5}));
  EXPECT_EQ(list.Find(u"d")->anchor->Start(), 5);
}

// Reading the list (as the writer does, through a const document) skips the
// places deletions emptied and moves no entry; a read by place closes it up.
TEST(BookmarkList, ReadingSkipsEmptiedPlacesAndMovesNothing) {
  using word::model::Anchor;
  word::model::Story story;
  word::model::BookmarkList list;
  for (int i = 0; i < 6; ++i) list.push_back({u"M" + word::Num(i), std::make_shared<Anchor>(&story, i, i)});
  list.Erase(list.Find(u"m1"));
  list.Erase(list.Find(u"m3"));
  const word::model::BookmarkData* last = list.Find(u"M5");
  const word::model::BookmarkList& read = list;
  std::vector<int> places;
  for (const auto& b : read) places.push_back(b.anchor->Start());
  EXPECT_EQ(places, (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(read.size(), 4u);
  EXPECT_EQ(read.Find(u"m5"), last);
  EXPECT_EQ(list[3].anchor->Start(), 5);
  EXPECT_EQ(list.Find(u"M5"), &list[3]);
  EXPECT_EQ(list.Find(u"m3"), nullptr);
}

}  // namespace
