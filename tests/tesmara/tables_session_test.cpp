// The figures and tables example: captions in the body, a table block through
// the table dialog, and the refusal inside a table, read back from the saved file.
#include <string>
#include <vector>

#include "program_run.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/font.h"
#include "word/model/lists.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/styles.h"
#include "word/model/tables.h"

namespace {

using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

Text WithoutMark(Text t) {
  if (!t.empty() && t.back() == u'\r') t.pop_back();
  return t;
}

TEST_F(ProgramTest, CaptionsAndATableBlockReadBackFromTheSavedStandard) {
  Result made = RunSession(Example("new-standard.session"));
  ASSERT_EQ(made.status, 0) << made.out;
  Result r = RunSession(Example("tables.session"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("请不要在表中插入表"), std::string::npos) << r.out;

  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8((root / "out" / "tables.docx").string()));
  std::vector<Text> captions;
  int figureText = 0;
  for (int i = 1; i <= d.Paragraphs().Count(); ++i) {
    word::Paragraph p = d.Paragraphs().Item(i);
    const Text style = p.Style().NameLocal();
    if (style == u"标准图题" || style == u"标准表题") captions.push_back(WithoutMark(p.Range().Text()) + u"|" + style);
    if (WithoutMark(p.Range().Text()) == u"图中文字") figureText = i;
  }
  EXPECT_EQ(captions, (std::vector<Text>{u"图 1  结构示意图|标准图题", u"图 2  安装示意图|标准图题",
                                         u"表 1  尺寸|标准表题", u"表 2  钢材成分|标准表题"}));
  ASSERT_NE(figureText, 0);
  word::Font font = d.Paragraphs().Item(figureText).Range().Font();
  EXPECT_FLOAT_EQ(font.Size(), 7.5F);
  EXPECT_EQ(font.NameOther(), u"Times New Roman");

  ASSERT_GE(d.Tables().Count(), 1);
  word::Table t = d.Tables().Item(1);
  word::Paragraph unit = t.Range().Paragraphs().Item(1).Previous();
  EXPECT_EQ(WithoutMark(unit.Range().Text()), u"单位为毫米");
  EXPECT_EQ(unit.Range().ParagraphFormat().Alignment(), 2);
  EXPECT_EQ(WithoutMark(unit.Previous().Range().Text()), u"表 2  钢材成分");
  EXPECT_EQ(t.Rows().Count(), 4);
  EXPECT_EQ(t.ColumnCount(), 3);
  for (int side : {-1, -2, -3, -4}) EXPECT_EQ(t.Borders().Item(side).LineWidth(), 8) << side;
  for (int inside : {-5, -6}) EXPECT_EQ(t.Borders().Item(inside).LineWidth(), 4) << inside;
  word::Row notes = t.Rows().Last();
  EXPECT_EQ(notes.Cells().Count(), 1);
  word::Paragraph note = notes.Range().Paragraphs().Item(1);
  EXPECT_EQ(note.Range().ListFormat().ListString(), u"注 1：");
  EXPECT_EQ(note.Style().NameLocal(), u"注×：");
  EXPECT_NE(note.Range().Text().find(u"钢材的成分按熔炼分析。"), Text::npos);
}

}  // namespace
