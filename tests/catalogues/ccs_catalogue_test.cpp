// The CCS table as the dialogs show it: class by class, its size, its ends and
// the characters of its titles, so that a slip in the data file shows here.
#include <gtest/gtest.h>

#include <set>

#include "catalogues/ccs.h"

namespace {

using catalogues::CcsCatalogue;
using word::Text;

// One row per class, in catalogue order: the entry as the first list shows it, how many items its
// second-level list holds, and the text of its last item.
struct ClassRow {
  const char16_t* entry;
  std::size_t count;
  const char16_t* last;
};

// The 24 counts add up to 1606, the total checked below; Z's last item is only its code and a
// blank, with no title.
const ClassRow kClasses[] = {
    {u"A 综合", 62, u"A94 警用装备与器械"},
    {u"B 农业、林业", 64, u"B97 锯材、人造板机械与设备"},
    {u"C 医药、卫生、劳动保护", 78, u"C95 药品检验仪器"},
    {u"D 矿业", 53, u"D98 煤矿专用设备器材"},
    {u"E 石油", 41, u"E98 油、气集输设备"},
    {u"F 能源、核技术", 56, u"F92 工农业用加速器"},
    {u"G 化工", 80, u"G98 化工专用仪器仪表"},
    {u"H 冶金", 64, u"H95 冶金加热、热处理设备"},
    {u"J 机械", 82, u"J99 其他动力设备"},
    {u"K 电工", 71, u"K97 其他电工生产设备"},
    {u"L 电子元器件与信息技术", 85, u"L99 其他生产设备"},
    {u"M 通信、广播", 62, u"M93 广播、电视设备生产机械、工具"},
    {u"N 仪器、仪表", 73, u"N96 时间计量仪器"},
    {u"P 土木、建筑", 83, u"P98 水利工程施工机械设备"},
    {u"Q 建材", 76, u"Q99 其他建材设备"},
    {u"R 公路、水路运输", 58, u"R87 交通控制系统"},
    {u"S 铁路", 69, u"S99 铁路装卸机械使用与检修"},
    {u"T 车辆", 79, u"T99 非机动车辆"},
    {u"U 船舶", 68, u"U99 造船用其他设备"},
    {u"V 航空、航天", 72, u"V97 航天器制造专用设备"},
    {u"W 纺织", 54, u"W98 纺织检测仪器"},
    {u"X 食品", 62, u"X99 其他食品加工机械"},
    {u"Y 轻工、文化与生活用品", 69, u"Y99 其他轻工机械"},
    {u"Z 环境保护", 45, u"Z79 "},
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Only the block U+4E00 to U+9FFF counts; full-width letters and brackets fall outside it and make
// a title unusual below.
bool IsIdeograph(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

TEST(CcsCatalogue, ClassesInOrderWithTheirSizesAndEnds) {
  const auto& ccs = CcsCatalogue();
  ASSERT_EQ(ccs.size(), std::size(kClasses));
  std::size_t total = 0;
  for (std::size_t i = 0; i < ccs.size(); ++i) {
    const ClassRow& row = kClasses[i];
    SCOPED_TRACE(word::ToUtf8(row.entry));
    EXPECT_EQ(ccs[i].text, row.entry);
    // The key is the entry's first character, the class letter: "A" for the first row.
    EXPECT_EQ(ccs[i].key, Text(row.entry).substr(0, 1));
    // ASSERT ends the whole test on a count mismatch, so front() and back() below are only read
    // from a list of the expected, non-empty size.
    ASSERT_EQ(ccs[i].items.size(), row.count);
    // Every class opens with its 00 item under the same title, so the expected first item is built
    // from the key instead of being stored in each row.
    EXPECT_EQ(ccs[i].items.front(), ccs[i].key + u"00 标准化、质量管理");
    EXPECT_EQ(ccs[i].items.back(), row.last);
    total += ccs[i].items.size();
  }
  EXPECT_EQ(total, 1606u);
}

TEST(CcsCatalogue, CodesAreTheClassLetterAndTwoDigitsAscendingAndUnique) {
  std::set<Text> codeAndBlank;
  for (const auto& cls : CcsCatalogue()) {
    SCOPED_TRACE(word::ToUtf8(cls.text));
    Text previous;
    for (const Text& item : cls.items) {
      ASSERT_GE(item.size(), 4u) << word::ToUtf8(item);
      EXPECT_EQ(item.substr(0, 1), cls.key) << word::ToUtf8(item);
      // Positions 1 and 2 must be digits and position 3 a blank, the form "A01 title".
      EXPECT_TRUE(IsDigit(item[1]) && IsDigit(item[2]) && item[3] == u' ') << word::ToUtf8(item);
      const Text code = item.substr(0, 3);
      // previous starts empty, which sorts below any code, so the first item of each class always
      // passes; all codes have three characters, so string order here is numeric order.
      EXPECT_LT(previous, code) << word::ToUtf8(item);
      previous = code;
      // The set gathers code plus blank across all classes; 1606 distinct entries means no code is
      // repeated anywhere.
      EXPECT_TRUE(codeAndBlank.insert(item.substr(0, 4)).second) << word::ToUtf8(item);
    }
  }
  EXPECT_EQ(codeAndBlank.size(), 1606u);
}

// Titles are ideographs and the ideographic comma; these five items are the
// only ones that differ, and only as listed.
TEST(CcsCatalogue, OnlyTheKnownTitlesHoldOtherCharacters) {
  std::set<Text> unusual;
  for (const auto& cls : CcsCatalogue())
    for (const Text& item : cls.items) {
      // substr(4) skips the code and blank; an item of exactly four characters, such as "Z79 ",
      // has an empty title and is counted as unusual.
      const Text title = item.substr(4);
      if (title.empty()) unusual.insert(item);
      for (char16_t c : title)
        if (!IsIdeograph(c) && c != u'\u3001') unusual.insert(item);
    }
  const std::set<Text> expected = {
      u"D23 电站 工业锅炉用煤",
      u"W58 线 、带、绳",
      u"N78 \uFF38射线、磁粉、荧光及其他探伤仪器",
      u"T26 车身\uFF08驾驶室\uFF09及附件",
      u"Z79 ",
  };
  EXPECT_EQ(unusual, expected);
}

TEST(CcsCatalogue, SpotItemsStandInTheirPlaces) {
  const auto a = catalogues::SecondLevelOf(CcsCatalogue(), u"A");
  ASSERT_GE(a.size(), 4u);
  EXPECT_EQ(a[1], u"A01 技术管理");
  EXPECT_EQ(a[2], u"A02 经济管理");
  EXPECT_EQ(a[3], u"A10 商业、贸易、合同");
  const auto z = catalogues::SecondLevelOf(CcsCatalogue(), u"Z");
  ASSERT_FALSE(z.empty());
  // Z's last item is four characters long: its code and a blank alone.
  EXPECT_EQ(z.back().size(), 4u);
}

}  // namespace
