#pragma once
// Small standards, each written to put one kind of page break where the
// contents show it, run after new-standard.session: a table whose rows break
// over a page, one-line clauses that fill the body's first page under its
// framed title, many tables of empty rows and a notes row, clauses each over
// such a table, clause footnotes among paragraphs of three lines, and such
// footnotes among tables and a figure. Each makes its contents last, listing
// the chapters and clauses.
#include <string>
#include <vector>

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

// `lines` lines under 要求, then 30 clauses of two paragraphs of three lines,
// the first of every `every`th clause with a clause footnote: pages end above
// one, two and three notes under the standard's separator, some within a
// paragraph.
inline std::string ClauseFootnotes(int lines, int every, const std::string& saved) {
  const std::string sentence = "本条规定的要求适用于各类产品的设计、制造和检验，";
  const std::string text = sentence + sentence + sentence + sentence + "并在报告中给出结果和判定依据。";
  const int clauses = 30;
  std::string s = UnderRequirements();
  for (int i = 0; i < lines; ++i) s += "goto paragraph-end\nenter\ntype 一行。\n";
  for (int j = 1; j <= clauses; ++j) {
    s += "goto paragraph-end\nenter\ntype 条款" + std::to_string(j) + "\nclick 条1\n";
    for (int i = 0; i < 2; ++i) s += "goto paragraph-end\nenter\nclick 段\ntype " + text + "\n";
  }
  // The text under 要求 is the bookmark's tenth paragraph; each clause takes three.
  for (int j = 0; j < clauses; j += every) {
    s += "goto bookmark BzSecZW5\n";
    for (int i = 0; i < 11 + lines + 3 * j; ++i) s += "goto next-paragraph\n";
    s += "goto paragraph-end\nclick 其它样式 > 条文脚注\n  dialog frmJZ\n    click cmdOk\n  end\n"
         "type 本条所述的产品包括按照本部分规定的方法生产的各种规格的产品。\n";
  }
  return s + ContentsAndSave(saved);
}
inline std::string FootnotesEveryThirdClause(const std::string& saved) { return ClauseFootnotes(0, 3, saved); }
inline std::string FootnotesEverySecondClause(const std::string& saved) { return ClauseFootnotes(4, 2, saved); }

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

// `lines` lines under 要求, then 24 clauses of two paragraphs of three lines,
// a clause footnote on the first of every `every`th, a table of four empty
// rows and a notes row behind every `tables`th and a figure behind the
// seventh.
inline std::string FootnotesTablesAndAFigure(int lines, int every, int tables, const std::string& saved) {
  const std::string sentence = "本条规定的要求适用于各类产品的设计、制造和检验，";
  const std::string text = sentence + sentence + sentence + sentence + "并在报告中给出结果和判定依据。";
  std::string s = UnderRequirements();
  for (int i = 0; i < lines; ++i) s += "goto paragraph-end\nenter\ntype 一行。\n";
  // Paragraphs counted from the text under 要求 (the bookmark's tenth).
  int at = lines;
  std::vector<int> noted;
  int table = 0;
  for (int j = 1; j <= 24; ++j) {
    s += "goto paragraph-end\nenter\ntype 条款" + std::to_string(j) + "\nclick 条1\n";
    if (j % every == 0) noted.push_back(at + 2);
    for (int i = 0; i < 2; ++i) s += "goto paragraph-end\nenter\nclick 段\ntype " + text + "\n";
    at += 3;
    if (j % tables == 0) {
      s += TableOfEmptyRows(++table);
      at += 15;
    }
    if (j == 7) {
      s += "goto paragraph-end\nenter\ntype 图中文字\nselect paragraph\nclick 其它样式 > 图中字体\ngoto paragraph-end\n"
           "click 图题\ntype \"  结构示意图\"\n";
      at += 2;
    }
  }
  for (int n : noted) {
    s += "goto bookmark BzSecZW5\n";
    for (int i = 0; i < 9 + n; ++i) s += "goto next-paragraph\n";
    s += "goto paragraph-end\nclick 其它样式 > 条文脚注\n  dialog frmJZ\n    click cmdOk\n  end\n"
         "type 本条所述的产品包括按照本部分规定的方法生产的各种规格的产品。\n";
  }
  return s + ContentsAndSave(saved);
}
inline std::string NotesTablesAndAFigureEveryThirdClause(const std::string& saved) {
  return FootnotesTablesAndAFigure(0, 3, 4, saved);
}
inline std::string NotesTablesAndAFigureEverySecondClause(const std::string& saved) {
  return FootnotesTablesAndAFigure(1, 2, 4, saved);
}

// A paragraph with a formula typed through 公式编辑 between its text.
inline std::string WithFormula(const std::string& before, const std::string& formula, const std::string& after) {
  return "goto paragraph-end\nenter\nclick 段\ntype " + before + "\nclick 公式编辑\ntype " + formula +
         "\ngoto paragraph-end\ntype " + after + "\n";
}

// Clauses [from, to] of a standard dense in formulas, symbols and Latin
// words: each a heading, a paragraph holding a formula, one of units and
// symbols and one citing standards in Latin words, of one to four lines.
inline std::string FormulaClauses(int from, int to) {
  const char* formulas[] = {"P=U×I×cosφ", "σ=F/S", "ρ=m/V", "η=P/Q×100%", "R=U/I", "Q=cmΔt", "E=mc", "v=s/t"};
  std::string s;
  for (int j = from; j <= to; ++j) {
    s += "goto paragraph-end\nenter\ntype 条款" + std::to_string(j) + "\nclick 条1\n";
    std::string words;
    for (int i = 0; i <= j % 5; ++i) words += "试验结果按下式计算并修约到小数点后两位，";
    s += WithFormula(words + "其中功率按下式计算：", formulas[j % 8], "，或按");
    s += "click 公式编辑\ntype " + std::string(formulas[(j + 3) % 8]) + "\ngoto paragraph-end\ntype ，式中各量的单位见表 " +
         std::to_string(j) + "，结果取三次测量的平均值。\n";
    s += "goto paragraph-end\nenter\nclick 段\ntype 试样在（23±2）℃、相对湿度（50±5）%的环境中放置 24 h，尺寸偏差不大于 ±0.05 mm，"
         "温度 t≤40 ℃ 时电阻 R≥10 MΩ，比值为 1∶1000‰。\n";
    std::string latin;
    for (int i = 0; i <= j % 6; ++i)
      latin += i % 2 ? "和 ISO 9001:2015 Quality management systems—Requirements " : "按 GB/T 2423.1—2008 Environmental testing—Part 2: Test methods ";
    s += "goto paragraph-end\nenter\nclick 段\ntype 试验" + latin + "的规定进行" +
         std::string(j % 3 == 0 ? "，样品数量 n≥3，取 Type B uncertainty 的评定结果。" : "。") + "\n";
  }
  return s;
}
inline constexpr int kFormulaClauses = 24;

// The 24 clauses written in one sitting, the contents made last.
inline std::string FormulasSymbolsAndLatin(const std::string& saved) {
  return UnderRequirements() + FormulaClauses(1, kFormulaClauses) + ContentsAndSave(saved);
}

// The same over three sittings: each but the first opens what the one
// before saved (sitting1-, sitting2- in front of `saved`), goes on behind its
// last clause and saves; the last makes the contents and saves as `saved`.
inline std::vector<std::string> FormulasSymbolsAndLatinInThreeSittings(const std::string& saved) {
  std::vector<std::string> sittings;
  const int third = kFormulaClauses / 3;
  for (int part = 0; part < 3; ++part) {
    std::string s;
    if (part == 0) {
      s = UnderRequirements();
    } else {
      // The text under 要求 is the bookmark's tenth paragraph; each clause takes four.
      s = "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\nbuiltin 80 OK Name=sitting" +
          std::to_string(part) + "-" + saved + "\ngoto bookmark BzSecZW5\n";
      for (int i = 0; i < 9 + 4 * third * part; ++i) s += "goto next-paragraph\n";
    }
    s += FormulaClauses(part * third + 1, (part + 1) * third);
    sittings.push_back(part == 2 ? s + ContentsAndSave(saved)
                                 : s + "command save-as\n  builtin 84 OK Name=sitting" + std::to_string(part + 1) + "-" +
                                       saved + "\n");
  }
  return sittings;
}

}  // namespace layout_standards

}  // namespace tesmara_test
