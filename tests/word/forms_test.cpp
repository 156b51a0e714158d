#include <gtest/gtest.h>

#include "word/application.h"
#include "word/dialog_host.h"
#include "word/forms/forms.h"
#include "word/platform.h"

namespace {

using word::Text;

// Counts how often each event ran, and what the box held then.
struct EventLog {
  int changes = 0;
  int clicks = 0;
  std::vector<Text> seen;
  void Hook(word::Control& c) {
    c.Change = [this, &c] {
      ++changes;
      if (auto* e = dynamic_cast<word::EditControl*>(&c)) seen.push_back(e->Text());
    };
    c.Click = [this] { ++clicks; };
  }
};

class ComboBoxTest : public ::testing::Test {
 protected:
  ComboBoxTest() {
    for (const char16_t* s : {u"GB/T", u"Q/", u"DB"}) box.AddItem(s);
    log.Hook(box);
  }
  word::ComboBox box{u"cboKind"};
  EventLog log;
};

TEST_F(ComboBoxTest, ListIndexShowsItemAndRaisesChangeOnlyWhenItMoves) {
  EXPECT_EQ(box.ListCount(), 3);
  EXPECT_EQ(box.ListIndex(), -1);
  box.SetListIndex(1);
  EXPECT_EQ(box.Text(), u"Q/");
  EXPECT_EQ(box.Value(), u"Q/");
  box.SetListIndex(1);
  EXPECT_EQ(log.changes, 1);
  box.SetListIndex(-1);
  EXPECT_EQ(box.Text(), u"");
  EXPECT_EQ(log.changes, 2);
  EXPECT_THROW(box.SetListIndex(3), word::Error);
  EXPECT_THROW(box.SetListIndex(-2), word::Error);
  EXPECT_THROW(box.List(3), word::Error);
}

TEST_F(ComboBoxTest, EqualItemsKeepTheIndexChosen) {
  box.AddItem(u"Q/");
  box.SetListIndex(3);
  EXPECT_EQ(box.ListIndex(), 3);
  box.SetListIndex(1);  // same text, other item: still a change
  EXPECT_EQ(box.ListIndex(), 1);
  EXPECT_EQ(log.changes, 2);
}

TEST_F(ComboBoxTest, TextFromCodeFindsItsItemOrNone) {
  box.SetText(u"DB");
  EXPECT_EQ(box.ListIndex(), 2);
  box.SetText(u"DB");
  EXPECT_EQ(log.changes, 1);
  box.SetText(u"other");
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(log.changes, 2);
}

TEST_F(ComboBoxTest, PickOnlyRefusesForeignTextAndClearEmptiesIt) {
  box.SetStyle(word::ComboStyle::kDropDownList);
  EXPECT_THROW(box.SetText(u"other"), word::Error);
  box.SetText(u"GB/T");
  EXPECT_EQ(box.ListIndex(), 0);
  box.Clear();
  EXPECT_EQ(box.ListCount(), 0);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(box.Text(), u"");
  EXPECT_EQ(log.changes, 2);
}

TEST_F(ComboBoxTest, EditableClearKeepsTextButForgetsTheItem) {
  box.SetListIndex(0);
  box.Clear();
  EXPECT_EQ(box.Text(), u"GB/T");
  EXPECT_EQ(box.ListIndex(), -1);
  box.AddItem(u"X");
  EXPECT_EQ(box.List(0), u"X");
}

TEST_F(ComboBoxTest, RemovingAndInsertingItemsKeepsTheSelectionOnItsItem) {
  box.SetListIndex(2);
  box.AddItem(u"first", 0);
  EXPECT_EQ(box.ListIndex(), 3);
  box.RemoveItem(0);
  EXPECT_EQ(box.ListIndex(), 2);
  box.RemoveItem(2);
  EXPECT_EQ(box.ListIndex(), -1);
}

TEST_F(ComboBoxTest, ChangeHandlerMayReenter) {
  // A handler that normalises what the user chose, as the catalogue boxes do.
  box.Change = [this] {
    ++log.changes;
    if (box.Text() == u"DB") box.SetListIndex(0);
  };
  box.SetListIndex(2);
  EXPECT_EQ(box.Text(), u"GB/T");
  EXPECT_EQ(log.changes, 2);
}

TEST_F(ComboBoxTest, UserTypingEditableAndPickOnly) {
  box.UserType(u"DB");
  EXPECT_EQ(box.ListIndex(), 2);
  EXPECT_EQ(log.seen, (std::vector<Text>{u"D", u"DB"}));

  word::ComboBox pick(u"cboPick");
  for (const char16_t* s : {u"alpha", u"beta", u"bravo"}) pick.AddItem(s);
  pick.SetStyle(word::ComboStyle::kDropDownList);
  pick.UserType(u"br");
  EXPECT_EQ(pick.Text(), u"bravo");
  pick.UserType(u"zz");
  EXPECT_EQ(pick.Text(), u"bravo");
  pick.UserPick(0);
  EXPECT_EQ(pick.Text(), u"alpha");
  EXPECT_THROW(pick.UserPick(7), word::Error);
  pick.SetEnabled(false);
  EXPECT_THROW(pick.UserPick(1), word::Error);
}

}  // namespace
