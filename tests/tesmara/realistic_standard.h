#pragma once
// A session that writes a standard as a user writes one, run after
// new-standard.session: clauses under 要求 with paragraphs of one to four
// lines, five clause footnotes, tables with their captions, unit lines and
// notes, a new chapter, and three annexes (two on new pages, one run on)
// with their chapters, clauses and a table. The contents page comes first
// and is updated once everything is written, or is made last.
#include <string>

namespace tesmara_test {

namespace realistic {

inline const char* const kSentence = "本条规定的要求适用于各类产品的设计、制造和检验，";
inline const char* const kEnd = "并在报告中给出结果和判定依据。";

// A paragraph of the body style about `sentences` half lines long.
inline std::string Paragraph(int sentences) {
  std::string text;
  for (int i = 0; i < sentences; ++i) text += kSentence;
  return text + kEnd;
}

inline std::string Typed(const std::string& style, const std::string& text) {
  return "goto paragraph-end\nenter\nclick " + style + "\ntype " + text + "\n";
}

// A heading (its style applied after its text) and paragraphs of the given
// lengths; behind a table the heading goes into the empty paragraph there.
inline std::string Clause(const std::string& style, const std::string& title, std::initializer_list<int> lengths,
                          bool behindTable = false) {
  std::string out = (behindTable ? "" : "goto paragraph-end\nenter\n") + std::string("type ") + title + "\nclick " + style + "\n";
  for (int n : lengths) out += Typed("段", Paragraph(n));
  return out;
}

inline std::string Table(const std::string& title, int rows) {
  return "goto paragraph-end\nenter\nclick 段\nclick 表格\n  dialog tablefrm\n    set Textrow = " + std::to_string(rows) +
         "\n    set Textcol = 3\n    set Textbt = " + title +
         "\n    set TxtUnit = \" 毫米 \"\n    click Checkzu\n    click OpbLot\n    click CommandButton1\n  end\n"
         "type 表中的注。\ngoto next-paragraph\n";
}

inline std::string Annex(const std::string& title, bool informative, bool newPage) {
  std::string out = "click 插入 > 附录 > 插入附录页\n  dialog BzInsertFrm\n";
  if (informative) out += "    pick ComboBox1 = （资料性附录）\n";
  if (!newPage) out += "    click OptionButton2\n";
  return out + "    set TextBox1 = " + title + "\n    click cmdOk\n  end\ntype " + title + "的正文。\npick 选择 = 附录标题\n";
}

inline const char* const kContents =
    "  dialog frmAddContent\n    click ChkT\n    pick CmbT = 条2\n    click ChkFT\n    pick CmbFt = 条1\n"
    "    click ChKB\n    click ChkFb\n    click CommandButton1\n  end\n";

// The paragraphs that get a clause footnote, counted from the body's
// bookmark: the text under 要求 begins at the tenth paragraph, and the
// footnotes go in front of the first table, whose paragraphs are not counted.
inline constexpr int kFootnoted[] = {9, 12, 16, 22, 25};

}  // namespace realistic

inline std::string RealisticStandardSession(bool contentsFirst, const std::string& saved) {
  using namespace realistic;
  std::string s =
      "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\nbuiltin 80 OK Name=new-standard.docx\n";
  if (contentsFirst) s += std::string("click 插入 > 目次 > 增加目次页及内容\n") + kContents;
  s += "goto bookmark BzSecZW5\n";
  for (int i = 0; i < 9; ++i) s += "goto next-paragraph\n";
  // Paragraph 9 on: text under 要求, with its clauses (26 paragraphs to the first table).
  s += "click 段\ntype " + Paragraph(2) + "\n";
  s += Clause("条1", "一般要求", {3, 1, 5});
  s += Clause("条2", "材料", {2, 4, 1});
  s += Clause("条2", "外观", {6, 2});
  s += Clause("条1", "性能", {3, 3, 1, 2});
  s += Clause("条2", "强度", {4, 2});
  s += Clause("条2", "耐久性", {5, 1, 3});
  s += Clause("条1", "尺寸", {2});
  s += Table("尺寸偏差", 6);
  s += Clause("条2", "形状和位置", {3, 4, 2, 5}, true);
  s += Clause("条2", "标记位置", {1, 6, 2});
  s += Table("材料成分", 8);
  s += Clause("条1", "包装要求", {4, 3, 2, 6, 1}, true);
  s += Clause("章", "检验规则", {2, 5});
  s += Clause("条1", "出厂检验", {3, 2, 4});
  s += Clause("条1", "型式检验", {5, 3, 2, 1, 4});
  s += Clause("条2", "抽样", {2, 6, 3});
  // Three annexes: A and B on new pages, C run on behind B.
  s += Annex("试验方法", false, true);
  s += Clause("章", "试验条件", {3, 2, 4});
  s += Clause("条1", "试验设备", {5, 1, 3, 2});
  s += Table("试验参数", 5);
  s += Clause("章", "试验步骤", {4, 6, 2, 3}, true);
  s += Annex("使用说明", true, true);
  s += Clause("章", "安装", {2, 3, 5});
  s += Clause("条1", "安装位置", {4, 2});
  s += Clause("章", "维护", {6, 3, 1, 4});
  s += Annex("记录表格", true, false);
  s += Clause("章", "记录内容", {3, 4, 2});
  // The clause footnotes, found from the body's bookmark.
  for (int n : kFootnoted) {
    s += "goto bookmark BzSecZW5\n";
    for (int i = 0; i < n; ++i) s += "goto next-paragraph\n";
    s += "goto paragraph-end\nclick 其它样式 > 条文脚注\n  dialog frmJZ\n    click cmdOk\n  end\ntype 本条所述的产品包括按照"
         "本部分规定的方法生产的各种规格的产品。\n";
  }
  s += contentsFirst ? std::string("click 插入 > 目次 > 更新目次内容\n  dialog frmAddContent\n    click CommandButton1\n  end\n")
                     : std::string("click 插入 > 目次 > 增加目次页及内容\n") + kContents;
  return s + "command save-as\n  builtin 84 OK Name=" + saved + "\n";
}

}  // namespace tesmara_test
