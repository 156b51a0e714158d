// Filling the dialogs' combo boxes: which procedures append and which replace,
// and exact matching of the class letter and field code.
#include <gtest/gtest.h>


#include "catalogues/ccs.h"
#include "catalogues/ics.h"
#include "word/shell/forms/controls.h"

namespace {

using namespace catalogues;
using word::ComboBox;
using word::Text;

// Copies the box's list in order, from index 0 to ListCount() - 1.
std::vector<Text> ItemsOf(const ComboBox& box) {
  std::vector<Text> items;
  for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
  return items;
}

TEST(FillFirstLevel, AppendsBehindWhatTheBoxHolds) {
  struct Case {
    void (*fill)(ComboBox&);
    int count;
    const char16_t* first;
    const char16_t* last;
  };
  const Case cases[] = {
      {FillCcsMajorClasses, 24, u"A 综合", u"Z 环境保护"},
      {FillIcsFields, 40, u"01 综合、术语学、标准化、文献", u"97 服务业、文娱、体育"},
  };
  for (const Case& c : cases) {
    ComboBox box(u"box");
    box.AddItem(u"kept");  // stays in front
    c.fill(box);
    // The first-level fills never clear the box: "kept" stays at index 0, the catalogue takes
    // indices 1 to count, so its last item sits at index count.
    ASSERT_EQ(box.ListCount(), 1 + c.count);
    EXPECT_EQ(box.List(0), u"kept");
    EXPECT_EQ(box.List(1), c.first);
    EXPECT_EQ(box.List(c.count), c.last);

    c.fill(box);  // a second call lists every item twice
    ASSERT_EQ(box.ListCount(), 1 + 2 * c.count);
    // The second copy runs from 1 + count to 2 * count; for the 24 classes that is indices 25 to
    // 48.
    EXPECT_EQ(box.List(1 + c.count), c.first);
    EXPECT_EQ(box.List(2 * c.count), c.last);
  }
}

using FillSecond = void (*)(ComboBox&, word::TextView);

TEST(FillSecondLevel, ReplacesTheListWithTheEntryOfThatKey) {
  struct Case {
    FillSecond fill;
    const char16_t* key;
    int count;
    const char16_t* first;
    const char16_t* last;
  };
  const Case cases[] = {
      {FillCcsSubclasses, u"A", 62, u"A00 标准化、质量管理", u"A94 警用装备与器械"},
      {FillCcsSubclasses, u"E", 41, u"E00 标准化、质量管理", u"E98 油、气集输设备"},
      {FillCcsSubclasses, u"L", 85, u"L00 标准化、质量管理", u"L99 其他生产设备"},
      {FillCcsSubclasses, u"Z", 45, u"Z00 标准化、质量管理", u"Z79 "},
      {FillIcsGroups, u"01", 64, u"01.020 术语学(原则和协调配合)", u"01.140.40 出版"},
      {FillIcsGroups, u"29", 70, u"29.020 电气工程综合", u"29.300 电振荡"},
      {FillIcsGroups, u"73", 19, u"73-010 采矿和矿产品综合", u"73.120 矿产加工设备"},
      {FillIcsGroups, u"95", 1, u"95.020 军事工程.军事物资.武器", u"95.020 军事工程.军事物资.武器"},
  };
  for (const Case& c : cases) {
    ComboBox box(u"box");
    // "old" is added first, so a fill that failed to clear would leave count + 1 entries.
    box.AddItem(u"old");
    c.fill(box, c.key);
    // Second-level fills clear the box before listing, so only the key's own items remain.
    ASSERT_EQ(box.ListCount(), c.count) << word::ToUtf8(c.key);
    EXPECT_EQ(box.List(0), c.first);
    EXPECT_EQ(box.List(c.count - 1), c.last);
  }
}

TEST(FillSecondLevel, ARepeatedOrChangedChoiceReplacesTheList) {
  struct Case {
    FillSecond fill;
    const char16_t* key;
    int repeatedCount;
    const char16_t* other;
    const char16_t* otherFirst;
    int otherCount;
  };
  const Case cases[] = {
      {FillCcsSubclasses, u"A", 62, u"E", u"E00 标准化、质量管理", 41},
      {FillIcsGroups, u"01", 64, u"03", u"03.020 社会学、人口统计学", 36},
  };
  for (const Case& c : cases) {
    ComboBox box(u"box");
    c.fill(box, c.key);
    // Filling twice with the same key leaves one copy, not two.
    c.fill(box, c.key);
    EXPECT_EQ(box.ListCount(), c.repeatedCount);
    c.fill(box, c.other);
    EXPECT_EQ(box.ListCount(), c.otherCount);
    EXPECT_EQ(box.List(0), c.otherFirst);
  }
}

TEST(FillSecondLevel, AKeyThatIsNotExactlyALetterOrFieldCodeLeavesTheBoxEmpty) {
  // Keys must match exactly: lower case, letters no class uses, empty, two letters, a padded
  // letter, the whole entry text and a full-width letter all leave the box empty, with "old"
  // cleared as well.
  const char16_t* letters[] = {u"a", u"I", u"O", u"", u"AB", u" A", u"A ", u"A 综合", u"Ａ"};
  for (const char16_t* letter : letters) {
    ComboBox box(u"box");
    box.AddItem(u"old");
    FillCcsSubclasses(box, letter);
    EXPECT_EQ(box.ListCount(), 0) << word::ToUtf8(letter);
  }
  // Field codes likewise: "02" names no field, and a wrong length, padding, points or the full
  // entry text match nothing.
  const char16_t* fields[] = {u"",    u"02",  u"1",   u"01 ", u" 01", u"1.0",
                              u"01.", u"010", u"01 综合、术语学、标准化、文献"};
  for (const char16_t* field : fields) {
    ComboBox box(u"box");
    box.AddItem(u"old");
    FillIcsGroups(box, field);
    EXPECT_EQ(box.ListCount(), 0) << word::ToUtf8(field);
  }
}

// The dialogs take the first character of a class item, or the first two of a
// field item, as the key of the second list, and select its first item.
TEST(FillSecondLevel, EveryFirstLevelItemSelectsANonEmptyListOfItsOwn) {
  ComboBox classes(u"CmbDr"), fields(u"cmbIcsDl"), second(u"second");
  FillCcsMajorClasses(classes);
  for (const Text& item : ItemsOf(classes)) {
    // Left(item, 1) is the class letter each entry begins with, as the dialogs take it.
    FillCcsSubclasses(second, word::Left(item, 1));
    ASSERT_GT(second.ListCount(), 0) << word::ToUtf8(item);
    // The list found must start with that same key, so it belongs to the chosen class.
    EXPECT_EQ(word::Left(second.List(0), 1), word::Left(item, 1));
  }
  FillIcsFields(fields);
  for (const Text& item : ItemsOf(fields)) {
    // Left(item, 2) is the two-digit field code.
    FillIcsGroups(second, word::Left(item, 2));
    ASSERT_GT(second.ListCount(), 0) << word::ToUtf8(item);
    EXPECT_EQ(word::Left(second.List(0), 2), word::Left(item, 2));
  }
}

// A stored hyphenated item is found again by its exact characters.
TEST(FillIcsGroups, AStoredHyphenatedItemIsFoundAgainInItsPlace) {
  const Text stored = u"01-040.33 电信(词汇)";
  ComboBox box(u"cmbIcstext");
  // Left(stored, 2) gives the field key "01".
  FillIcsGroups(box, word::Left(stored, 2));
  const auto items = ItemsOf(box);
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const Text& item) { return item.starts_with(stored); });
  ASSERT_NE(found, items.end());
  // Index 15 is zero-based, the same place as position 16 in the ICS table test.
  EXPECT_EQ(found - items.begin(), 15);
}

// Every class letter and field code fills its box with all of its items.
TEST(Fill, EveryKeyFillsAllOfItsItems) {
  // One box is reused throughout; each fill replaces the list, so ListCount() after each call is
  // that key's count alone.
  ComboBox box(u"box");
  long subclasses = 0;
  for (const auto& cls : CcsCatalogue()) {
    FillCcsSubclasses(box, cls.key);
    subclasses += box.ListCount();
  }
  long groups = 0;
  for (const auto& field : IcsCatalogue()) {
    FillIcsGroups(box, field.key);
    groups += box.ListCount();
  }
  // These totals match the ones the CCS and ICS catalogue tests count item by item.
  EXPECT_EQ(subclasses, 1606);
  EXPECT_EQ(groups, 1176);
}

}  // namespace
