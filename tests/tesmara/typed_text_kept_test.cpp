// Text typed where tables and their marks stand is in the saved standard, and
// the standard's tables are whole grids, as another reader of the format sees
// them: typing over a selected end line, typing after leaving a table, and the
// merged notes row of a table block.
#include <filesystem>
#include <fstream>
#include <string>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;
using tesmara_test::Result;

constexpr const char* kPython = "/usr/bin/python3";

// Every paragraph's text (the body's, then each cell of each table's grid by
// row and column, its paragraphs joined by "|": a grid cell that is missing
// makes the reader fail), a line
// for each row without cells, and the bookmarks' names.
constexpr const char* kReader = R"py(import re, sys, zipfile, docx
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    print(p.text)
for t in d.tables:
    for r in range(len(t.rows)):
        for c in range(len(t.columns)):
            print("cell %d %d: %s" % (r, c, t.cell(r, c).text.replace("\n", "|")))
xml = zipfile.ZipFile(sys.argv[1]).read("word/document.xml").decode()
for row in re.findall(r"<w:tr[ >].*?</w:tr>", xml, re.S):
    if not re.search(r"<w:tc[ >]", row):
        print("a row without cells")
print("bookmarks: " + " ".join(re.findall(r'<w:bookmarkStart [^>]*w:name="([^"]+)"', xml)))
)py";

constexpr const char* kOpenNewStandard = R"(dialog bzselection
  click OpbRepair
  click CommandButton1
end
builtin 80 OK Name=new-standard.docx
)";

constexpr const char* kTableBlock = R"(goto bookmark BzSecZW5
goto paragraph-end
enter
click 表格
  dialog tablefrm
    set Textrow = 2
    set Textcol = 3
    set Textbt = 钢材成分
    click Checkzu
    click OpbLot
    click CommandButton1
  end
type 钢材的成分按熔炼分析。
)";

class TypedTextKept : public ProgramTest {
 protected:
  // Runs the session (after the example that makes new-standard.docx) and
  // returns what the reader reads from the standard it saves as typed.docx.
  Result Read(const std::string& session) {
    Result made = RunSession(tesmara_test::Example("new-standard.session"));
    EXPECT_EQ(made.status, 0) << made.out;
    const fs::path script = root / "typed.session", reader = root / "read.py";
    std::ofstream(script) << kOpenNewStandard << session << "command save-as\n  builtin 84 OK Name=typed.docx\n";
    std::ofstream(reader) << kReader;
    Result r = RunSession(script, "--quiet");
    EXPECT_EQ(r.status, 0) << r.out;
    return tesmara_test::RunShell(std::string(kPython) + " '" + reader.string() + "' '" +
                                  (root / "out" / "typed.docx").string() + "'");
  }
  void SetUp() override {
    if (tesmara_test::RunShell(std::string(kPython) + " -c 'import docx'").status != 0)
      GTEST_SKIP() << "python3-docx is not installed";
  }
};

TEST_F(TypedTextKept, TypingOverTheSelectedEndLineKeepsItsCellAndBookmark) {
  // Deleting the index page leaves the end line's cell selected.
  Result read = Read(R"(click 插入 > 索引 > 插入索引页
  msgbox Yes 确定要增加索引页吗？
click 插入 > 索引 > 删除索引页
  msgbox Yes 确定要删除索引页吗？
type 终结线上的字
)");
  ASSERT_EQ(read.status, 0) << read.out;
  EXPECT_NE(read.out.find("终结线上的字"), std::string::npos) << read.out;
  EXPECT_EQ(read.out.find("a row without cells"), std::string::npos) << read.out;
  EXPECT_NE(read.out.find("XBzLastLine"), std::string::npos) << read.out;
}

TEST_F(TypedTextKept, TextTypedAfterLeavingATableFollowsIt) {
  Result read = Read(std::string(kTableBlock) + R"(goto next-paragraph
type 表后的字
enter
type 再后的字
)");
  ASSERT_EQ(read.status, 0) << read.out;
  for (const char* typed : {"钢材的成分按熔炼分析。", "\n表后的字\n", "\n再后的字\n"})
    EXPECT_NE(read.out.find(typed), std::string::npos) << typed << "\n" << read.out;
  EXPECT_EQ(read.out.find("a row without cells"), std::string::npos) << read.out;
}

TEST_F(TypedTextKept, TheMergedNotesRowSpansTheGridInOneLine) {
  Result read = Read(kTableBlock);
  // Every cell of the grid reads; the notes row's cells (row 1, behind the one
  // data row) are the one cell, holding the note and no empty lines of the
  // cells merged into it.
  ASSERT_EQ(read.status, 0) << read.out;
  for (int c = 0; c < 3; ++c) {
    const std::string cell = "cell 1 " + std::to_string(c) + ": ";
    const std::size_t at = read.out.find(cell);
    ASSERT_NE(at, std::string::npos) << read.out;
    EXPECT_EQ(read.out.substr(at + cell.size(), read.out.find('\n', at) - at - cell.size()),
              "钢材的成分按熔炼分析。")
        << read.out;
  }
}

}  // namespace
