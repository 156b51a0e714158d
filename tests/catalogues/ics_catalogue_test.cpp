// The ICS table as the dialogs show it: field by field, its groups and
// sub-groups, its ends, the hyphenated codes and the ordering rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogues/ics.h"

namespace {

using catalogues::IcsCatalogue;
using word::Text;

// groups counts the codes with one separator, subGroups those with two; first and last are the
// ends of the field's list.
struct FieldRow {
  const char16_t* entry;
  std::size_t groups;
  std::size_t subGroups;
  const char16_t* first;
  const char16_t* last;
};

// The 40 rows add up to 387 groups and 789 sub-groups, 1176 items in all; field 95 holds a single
// group, so its first and last items are the same.
const FieldRow kFields[] = {
    {u"01 综合、术语学、标准化、文献", 10, 54, u"01.020 术语学(原则和协调配合)", u"01.140.40 出版"},
    {u"03 社会学、服务、公司(企业)的组织和管理、行政、运输", 12, 24, u"03.020 社会学、人口统计学", u"03.240 邮政服务"},
    {u"07 数学、自然科学", 6, 5, u"07.020 数学", u"07.100.99 有关微生物学的其他标准"},
    {u"11 医药卫生技术", 11, 17, u"11.020 普通医学科学综合", u"11.220 兽医学"},
    {u"13 环境和保健、安全", 21, 30, u"13.020 环境和保健综合", u"13.340.99 其他防护设备"},
    {u"17 计量学和测量、物理现象", 12, 24, u"17.020 计量和测量综合", u"17.240 辐射测量"},
    {u"19 试验", 6, 0, u"19.020 试验条件和通用规程", u"19.120 粒度分析、筛分"},
    {u"21 机械系统和通用部件", 14, 27, u"21.010 机械系统和通用部件综合", u"21.260 润滑系统"},
    {u"23 流体系统和通用部件", 9, 28, u"23.010 流体系统和通用部件综合", u"23.160 真空技术"},
    {u"25 机械制造", 12, 57, u"25.010 机械制造综合", u"25.220.99 其他处理和涂覆"},
    {u"27 能源和热传导工程", 12, 9, u"27.010 能源和热传导工程综合", u"27.220 热回收、绝热"},
    {u"29 电气工程", 18, 52, u"29.020 电气工程综合", u"29.300 电振荡"},
    {u"31 电子学", 14, 23, u"31.020 电子元件综合", u"31.260 光电子学、激光设备"},
    {u"33 电信", 10, 32, u"33.020 电信综合", u"33.200 遥控、遥测"},
    {u"35 信息技术、办公设备", 13, 27, u"35.020 信息技术(IT)综合", u"35.260.99 其他办公设备"},
    {u"37 成像技术", 5, 13, u"37.020 光学设备", u"37.100.99 有关印刷技术的其他标准"},
    {u"39 精密机械、珠宝", 3, 4, u"39.020 精密机械", u"39.060 珠宝"},
    {u"43 道路车辆工程", 10, 20, u"43.020 道路车辆综合", u"43.180 检查、维修和试验设备"},
    {u"45 铁路工程", 6, 2, u"45.020 铁路工程综合", u"45.120 铁路/架空索道建筑和维护设备"},
    {u"47 造船和海上建筑物", 4, 13, u"47.020 船舶和船用设备综合", u"47.080 小型船"},
    {u"49 航空器和航天器工程", 13, 13, u"49.020 航空器与航天器综合", u"49.140 航天系统和操作装置"},
    {u"53 材料储运设备", 6, 8, u"53.020 起重设备", u"53.120 手工搬运工具"},
    {u"55 货物的包装和调运", 13, 6, u"55.020 货物的包装和调运综合", u"55.230 发售机和自动售货机"},
    {u"59 纺织和皮革技术", 7, 32, u"59.020 纺织工艺", u"59.140.99 有关皮革技术的其他标准"},
    {u"61 服装工业", 4, 0, u"61.020 服装", u"61.080 服装工业用缝纫机和其他设备"},
    {u"65 农业", 11, 21, u"65.020 农业和林业", u"65.160 烟草、烟草制品和烟草工业设备"},
    {u"67 食品技术", 15, 26, u"67.020 食品工艺", u"67.260 食品工业厂房和设备"},
    {u"71 化工技术", 6, 43, u"71.020 化工生产", u"71.120.99 其他化工设备"},
    {u"73 采矿和矿产品", 7, 12, u"73-010 采矿和矿产品综合", u"73.120 矿产加工设备"},
    {u"75 石油及相关技术", 10, 9, u"75.020 石油和天然气的开采与加工", u"75.200 石油产品和天然气处理设备"},
    {u"77 冶金", 10, 39, u"77.020 金属生产", u"77.180 冶金设备"},
    {u"79 木材技术", 7, 8, u"79.010 木材技术综合", u"79.120.99 其他木工设备"},
    {u"81 玻璃和陶瓷工业", 5, 8, u"81.020 玻璃和陶瓷生产工艺", u"81.100 玻璃和陶瓷生产设备"},
    {u"83 橡胶和塑料工业", 10, 19, u"83.020 橡胶和塑料的生产工艺", u"83.200 橡胶和塑料工业设备"},
    {u"85 造纸技术", 6, 0, u"85.010 造纸技术综合", u"85.100 造纸工业设备"},
    {u"87 涂料和颜料工业", 6, 5, u"87.010 涂料和颜料工业综合", u"87.100 涂料涂覆设备"},
    {u"91 建筑材料和建筑物", 15, 52, u"91.010 建筑工业", u"91.220 施工设备"},
    {u"93 土木工程", 9, 6, u"93.010 土木工程综合", u"93.160 水利建筑"},
    {u"95 军事工程", 1, 0, u"95.020 军事工程.军事物资.武器", u"95.020 军事工程.军事物资.武器"},
    {u"97 服务业、文娱、体育", 18, 21, u"97.020 家政", u"97.220.99 其他运动设备和设施"},
};

// The code is the text up to the first blank; an item without a blank yields the whole item, since
// find gives npos and substr(0, npos) takes everything.
Text CodeOf(const Text& item) { return item.substr(0, item.find(u' ')); }

// nn.nnn is a group, nn.nnn.nn a sub-group; a hyphen stands for a point.
std::size_t SeparatorsIn(const Text& code) {
  // "01.140.40" gives 2, "73-010" gives 1 and "11.120-30" gives 2.
  return static_cast<std::size_t>(
      std::count_if(code.begin(), code.end(), [](char16_t c) { return c == u'.' || c == u'-'; }));
}

TEST(IcsCatalogue, FieldsInOrderWithTheirGroupsSubGroupsAndEnds) {
  const auto& ics = IcsCatalogue();
  ASSERT_EQ(ics.size(), std::size(kFields));
  std::size_t groups = 0, subGroups = 0;
  for (std::size_t i = 0; i < ics.size(); ++i) {
    const FieldRow& row = kFields[i];
    SCOPED_TRACE(word::ToUtf8(row.entry));
    EXPECT_EQ(ics[i].text, row.entry);
    // The key is the entry's first two characters, the field code.
    EXPECT_EQ(ics[i].key, Text(row.entry).substr(0, 2));
    std::size_t g = 0, s = 0;
    for (const Text& item : ics[i].items) {
      const std::size_t separators = SeparatorsIn(CodeOf(item));
      // Only exactly one separator counts as a group; any other count, wrong or not, is added to
      // the sub-groups.
      EXPECT_TRUE(separators == 1 || separators == 2) << word::ToUtf8(item);
      (separators == 1 ? g : s) += 1;
    }
    EXPECT_EQ(g, row.groups);
    EXPECT_EQ(s, row.subGroups);
    // ASSERT keeps front() and back() from being read on an empty list.
    ASSERT_FALSE(ics[i].items.empty());
    EXPECT_EQ(ics[i].items.front(), row.first);
    EXPECT_EQ(ics[i].items.back(), row.last);
    groups += g;
    subGroups += s;
  }
  EXPECT_EQ(groups, 387u);
  EXPECT_EQ(subGroups, 789u);
  EXPECT_EQ(groups + subGroups, 1176u);
}

// before is the item just ahead in the list, or null where the hyphenated item comes first.
struct HyphenRow {
  const char16_t* item;
  std::size_t position;  // 1-based, in its field's list
  const char16_t* before;
};

TEST(IcsCatalogue, TheSevenHyphenatedCodesStandAsWrittenInTheirPlaces) {
  const HyphenRow rows[] = {
      {u"01-040.33 电信(词汇)", 16, u"01.040.31 电子学(词汇)"},
      {u"11.120-30 制药设备", 23, u"11.120.99 有关制药学的其他标准"},
      {u"25.220-70 表面处理和涂覆设备", 68, u"25.220.60 有机涂层"},
      {u"31-030 电子技术专用材料", 2, u"31.020 电子元件综合"},
      {u"65-050 林产化工原料", 12, u"65.040.99 有关农用建筑物和装置的其他标准"},
      {u"73-010 采矿和矿产品综合", 1, nullptr},
      {u"91-110 建材设备", 38, u"91.100.99 其他建筑材料"},
  };
  // Every item in every field whose code holds a hyphen; the count must equal the seven rows, so a
  // further hyphenated code fails here.
  std::set<Text> hyphenated;
  for (const auto& field : IcsCatalogue())
    for (const Text& item : field.items)
      if (CodeOf(item).find(u'-') != Text::npos) hyphenated.insert(item);
  EXPECT_EQ(hyphenated.size(), std::size(rows));

  for (const HyphenRow& row : rows) {
    SCOPED_TRACE(word::ToUtf8(row.item));
    // The field's list is looked up with the item's first two characters as the key.
    const auto list = catalogues::SecondLevelOf(IcsCatalogue(), Text(row.item).substr(0, 2));
    ASSERT_GE(list.size(), row.position);
    EXPECT_EQ(list[row.position - 1], row.item);
    // A null before marks position 1, where no earlier item exists to check.
    if (row.before) {
      EXPECT_EQ(list[row.position - 2], row.before);
    }
  }
}

// Ascending by code with a hyphen read as a point, each group followed by its
// sub-groups; 11.120-30 alone trails its group's 11.120.99.
TEST(IcsCatalogue, ListsAscendWithOneKnownExceptionAndHoldNoCodeTwice) {
  std::set<Text> codes;
  std::set<Text> outOfOrder;
  for (const auto& field : IcsCatalogue()) {
    // previous starts empty, below any code, so each field's first item is never out of order.
    Text previous;
    for (const Text& item : field.items) {
      const Text code = CodeOf(item);
      EXPECT_EQ(code.substr(0, 2), field.key) << word::ToUtf8(item);
      // Codes are collected across all fields, so a repeat anywhere fails.
      EXPECT_TRUE(codes.insert(code).second) << word::ToUtf8(item);
      Text sortable = code;
      // '-' sorts below '.' and the digits, so "01-040.33" would fall before "01.040.31"; read as
      // "01.040.33" it comes after it, as intended.
      std::replace(sortable.begin(), sortable.end(), u'-', u'.');
      // "11.120-30" becomes "11.120.30", which is below the "11.120.99" just before it, so it
      // lands here; the test requires it to be the only such item.
      if (!(previous < sortable)) outOfOrder.insert(item);
      // A sub-group follows its own group or a sibling sub-group.
      if (SeparatorsIn(code) == 2) {
        // Six characters are "nn.nnn": "01.140.40" must follow an item whose code also starts
        // "01.140".
        EXPECT_EQ(sortable.substr(0, 6), previous.substr(0, 6)) << word::ToUtf8(item);
      }
      previous = sortable;
    }
  }
  EXPECT_EQ(codes.size(), 1176u);
  EXPECT_EQ(outOfOrder, std::set<Text>{u"11.120-30 制药设备"});
}

TEST(IcsCatalogue, ItemsAreCodeBlankTitleAndNoneBeginsAnotherOfItsList) {
  for (const auto& field : IcsCatalogue()) {
    for (const Text& item : field.items) {
      // Each item needs a blank after its code, followed by a non-empty title.
      const std::size_t blank = item.find(u' ');
      ASSERT_NE(blank, Text::npos) << word::ToUtf8(item);
      const Text title = item.substr(blank + 1);
      EXPECT_FALSE(title.empty()) << word::ToUtf8(item);
      for (char16_t c : title) {
        // Brackets, points and the like are ASCII; no full-width forms.
        EXPECT_TRUE(c >= 0x4E00 || c == u'\u3001' || (c > u' ' && c < 0x7F)) << word::ToUtf8(item);
        // The first clause also lets in U+FF00 to U+FFEF, so full-width forms are refused
        // separately here.
        EXPECT_FALSE(c >= 0xFF00 && c <= 0xFFEF) << word::ToUtf8(item);
      }
      // Comparing addresses skips only the item itself, so a second item with the same text, which
      // starts with it, fails the check.
      for (const Text& other : field.items)
        EXPECT_TRUE(&other == &item || !other.starts_with(item)) << word::ToUtf8(item);
    }
  }
}

TEST(IcsCatalogue, SpotItemsKeepTheirAsciiPunctuation) {
  // True only where the exact item text is in the list of the field named by its first two
  // characters.
  const auto has = [](const Text& item) {
    const auto list = catalogues::SecondLevelOf(IcsCatalogue(), item.substr(0, 2));
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  EXPECT_TRUE(has(u"01.120 标准化.总则"));
  EXPECT_TRUE(has(u"75.100 润滑剂,工业油及相关产品"));
  EXPECT_TRUE(has(u"33.080 综合数字服务网络(ISDN)"));
  EXPECT_TRUE(has(u"67.220.20 食品添加剂*"));
  EXPECT_TRUE(has(u"45.120 铁路/架空索道建筑和维护设备"));
  // The hyphenated item is kept as written, so its point form is not in the list.
  EXPECT_FALSE(has(u"01.040.33 电信(词汇)"));
}

}  // namespace
