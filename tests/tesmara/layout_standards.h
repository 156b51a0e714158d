#pragma once
// Small standards, each written to put one kind of page break where the
// contents show it, run after new-standard.session: a table whose rows break
// over a page, one-line clauses that fill the body's first page under its
// framed title, many tables of empty rows and a notes row, and clauses each
// over such a table. Each makes its contents last, listing the chapters and
// clauses.
#include <string>

namespace tesmara_test {

namespace layout_standards {

// Opens new-standard.docx and goes to the text under 要求.
inline std::string UnderRequirements() {
  std::string s =
      "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\nbuiltin 80 OK Name=new-standard.docx\n"
      "goto bookmark BzSecZW5\n";
  for (int i = 0; i < 9; ++i) s += "goto next-paragraph\n";
  return s + "click 段\ntype 要求的正文。\n";
}

// The contents page made last, then saved as `saved`.
inline std::string ContentsAndSave(const std::string& saved) {
  return "click 插入 > 目次 > 增加目次页及内容\n  dialog frmAddContent\n    click ChkT\n    pick CmbT = 条1\n"
         "    click CommandButton1\n  end\ncommand save-as\n  builtin 84 OK Name=" +
         saved + "\n";
}

// `count` clauses, each a heading and a line of text.
inline std::string Clauses(int count) {
  std::string s;
  for (int i = 1; i <= count; ++i)
    s += "goto paragraph-end\nenter\ntype 条款" + std::to_string(i) +
         "\nclick 条1\ngoto paragraph-end\nenter\nclick 段\ntype 本条的正文一行。\n";
  return s;
}

// Ten rows of three columns, the last holding about eight lines a row, then
// 40 clauses.
inline std::string RowsOverPages(const std::string& saved) {
  std::string long_;
  for (int i = 0; i < 14; ++i) long_ += "本栏的文字较长，";
  std::string s = UnderRequirements() +
                  "goto paragraph-end\nenter\nclick 段\nclick 表格\n  dialog tablefrm\n    set Textrow = 10\n"
                  "    set Textcol = 3\n    set Textbt = 长行\n    click CommandButton1\n  end\n";
  for (int row = 1; row <= 10; ++row)
    s += "type 项目" + std::to_string(row) + "\ngoto next-paragraph\ntype 要求\ngoto next-paragraph\ntype " + long_ +
         "完。\ngoto next-paragraph\n";
  return s + Clauses(40) + ContentsAndSave(saved);
}

// 90 clauses of one line: the body's first page holds those under the title.
inline std::string ClausesUnderTheTitle(const std::string& saved) {
  return UnderRequirements() + Clauses(90) + ContentsAndSave(saved);
}

// Behind the text under 要求, a table of four empty rows and a notes row.
inline std::string TableOfEmptyRows(int number) {
  return "goto paragraph-end\nenter\nclick 段\nclick 表格\n  dialog tablefrm\n    set Textrow = 5\n    set Textcol = 3\n"
         "    set Textbt = 表" +
         std::to_string(number) + "\n    click Checkzu\n    click CommandButton1\n  end\ntype 表中的注。\ngoto next-paragraph\n";
}

// 13 lines of text under 要求.
inline std::string ThirteenLines() {
  std::string s = UnderRequirements();
  for (int i = 0; i < 13; ++i) s += "goto paragraph-end\nenter\ntype 一行。\n";
  return s;
}

// 13 lines, then 19 tables of four empty rows and a notes row.
inline std::string TablesOfEmptyRows(const std::string& saved) {
  std::string s = ThirteenLines();
  for (int i = 1; i <= 19; ++i) s += TableOfEmptyRows(i);
  return s + ContentsAndSave(saved);
}

// 13 lines, then 16 clauses, each over a table of four empty rows and a
// notes row: rows end pages, and the body's last page holds the chapters
// behind 要求.
inline std::string ClausesOverTablesOfEmptyRows(const std::string& saved) {
  std::string s = ThirteenLines();
  for (int i = 1; i <= 16; ++i) s += "goto paragraph-end\nenter\ntype 条款" + std::to_string(i) + "\nclick 条1\n" + TableOfEmptyRows(i);
  return s + ContentsAndSave(saved);
}

}  // namespace layout_standards

}  // namespace tesmara_test
