// The annex and contents example: four annexes placed in each way the annex
// dialog offers, then the contents page, read back from the saved file.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "program_run.h"
#include "structure/contents_dialog.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/shell/forms/forms.h"
#include "word/model/paragraphs.h"
#include "word/shell/platform.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/styles.h"
#include "word/model/toc.h"

namespace {

using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

constexpr char16_t kBreak = 11;

struct Annex {
  const char16_t* letter;
  const char16_t* type;
  const char16_t* title;
  const char16_t* caption;  // the annex's figure caption, if it has one
  const char16_t* bookmark;  // its position bookmark: the one of the letter it was given, if still its own
};

TEST_F(ProgramTest, AnnexesAndTheContentsPageReadBackFromTheSavedStandard) {
  Result made = RunSession(Example("new-standard.session"));
  ASSERT_EQ(made.status, 0) << made.out;
  Result r = RunSession(Example("annexes.session"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("请输入附录标题!"), std::string::npos) << r.out;

  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8((root / "out" / "annexes.docx").string()));
  const word::Range annexes = d.Bookmarks().Item(u"BzSecFL6").Range();
  bool onASection = false;
  for (int i = 1; i <= d.Sections().Count(); ++i) onASection |= d.Sections().Item(i).Range().IsEqual(annexes);
  EXPECT_TRUE(onASection);

  // The annex put in front of the others numbers its caption from A, the one
  // that was A before from B. The new annex took DWFLA from the old A, and
  // the position bookmarks of the others kept their names.
  const Annex expected[] = {{u"A", u"（规范性附录）", u"术语", u"图 A.1  术语图示", u"DWFLA"},
                            {u"B", u"（规范性附录）", u"检验规则", u"图 B.1  检验装置", nullptr},
                            {u"C", u"（资料性附录）", u"使用说明", nullptr, u"DWFLB"},
                            {u"D", u"（规范性附录）", u"记录表格", nullptr, u"DWFLD"}};
  EXPECT_FALSE(d.Bookmarks().Exists(u"DWFLC"));
  word::Paragraphs headings = annexes.ListParagraphs();
  for (const Annex& a : expected) {
    SCOPED_TRACE(word::ToUtf8(a.title));
    std::optional<word::Paragraph> found;
    for (int i = 1; i <= headings.Count() && !found; ++i)
      if (headings.Item(i).Range().ListFormat().ListString() == Text(u"附　录　") + a.letter) found = headings.Item(i);
    ASSERT_TRUE(found);
    const word::Paragraph heading = *found;
    EXPECT_EQ(heading.Style().NameLocal(), u"附录标题");
    if (a.bookmark) {
      ASSERT_TRUE(d.Bookmarks().Exists(a.bookmark));
      EXPECT_EQ(d.Bookmarks().Item(a.bookmark).Range().Start(), heading.Next().Range().Start());
    }
    Text text = heading.Range().Text();
    if (!text.empty() && text[0] == 12) text.erase(0, 1);  // the page break of a new page
    EXPECT_EQ(text, Text(1, kBreak) + a.type + kBreak + a.title + u"\r");
    // Each heading carries its own three hidden sequence fields, which show nothing.
    std::vector<Text> codes;
    for (const word::Field& f : heading.Range().Fields().All()) {
      codes.push_back(f.Code());
      EXPECT_EQ(f.Result().Text(), u"");
    }
    EXPECT_EQ(codes, (std::vector<Text>{u"SEQ 附录 \\h", u"SEQ 附录表 \\h\\r", u"SEQ 附录图 \\h\\r"}));
    // Each annex's own text follows its heading, then its caption.
    word::Paragraph body = heading.Next();
    EXPECT_NE(body.Range().Text().find(a.title), Text::npos);
    if (a.caption) {
      EXPECT_EQ(body.Next().Range().Text(), Text(a.caption) + u"\r");
      EXPECT_EQ(body.Next().Style().NameLocal(), u"附录图题");
    }
  }
  // Lines that end in a line break are not stretched in the office suite.
  EXPECT_TRUE(d.Compatibility(word::wd::kExpandShiftReturn));

  // The end line that closed the body now closes the last annex.
  ASSERT_TRUE(d.Bookmarks().Exists(u"XBzLastLine"));
  const word::Range endLine = d.Bookmarks().Item(u"XBzLastLine").Range();
  EXPECT_TRUE(endLine.InRange(annexes));
  EXPECT_GT(endLine.Start(), d.Bookmarks().Item(u"DWFLD").Start());

  word::TablesOfContents tables = d.TablesOfContents();
  ASSERT_EQ(tables.Count(), 2);
  EXPECT_TRUE(tables.Item(1).Range().InRange(d.Bookmarks().Item(u"BzSecMC2").Range()));
  word::HeadingStyles styles = tables.Item(1).HeadingStyles();
  std::vector<Text> names;
  for (int i = 1; i <= styles.Count(); ++i) names.push_back(styles.Item(i).Style());
  EXPECT_EQ(names, (std::vector<Text>{u"前言标题", u"章", u"条1", u"条2", u"附录标题", u"附录章", u"参考标题"}));
  // Each entry: the heading's number and text, then a right tab with the
  // middle-dot leader and the page number.
  EXPECT_EQ(tables.Item(1).TabLeader(), 5);
  std::vector<Text> entries;
  word::Paragraphs listed = tables.Item(1).Range().Paragraphs();
  for (int i = 1; i <= listed.Count(); ++i) {
    Text entry = listed.Item(i).Range().Text();
    if (!entry.empty() && entry.back() == u'\r') entry.pop_back();
    entries.push_back(entry.substr(0, entry.find(kBreak)));
    EXPECT_EQ(listed.Item(i).Format().TabStops().Count(), 1) << word::ToUtf8(entry);
  }
  ASSERT_GE(entries.size(), 7u);
  EXPECT_EQ(entries[0], u"前    言\tII");
  EXPECT_EQ(entries[1], u"1  范围\t1");
  EXPECT_EQ(entries[6], u"附　录　A");
  // The list of annex figures follows the contents, in paragraphs of its own.
  EXPECT_EQ(tables.Item(2).Range().Start(), tables.Item(1).Range().End());
  // Annex B begins a page of its own.
  EXPECT_EQ(tables.Item(2).Range().Text(), u"图 A.1  术语图示\t2\r图 B.1  检验装置\t3\r");

  // Opened again, the contents dialog offers the choices made last time.
  auto& dialog = app.Platform().Forms().Get<structure::frmAddContent>();
  EXPECT_TRUE(dialog.UpdateMode());
  EXPECT_TRUE(dialog.Controls<word::CheckBox>(u"ChkT").Value());
  EXPECT_EQ(dialog.Controls<word::ComboBox>(u"CmbT").Text(), u"条2");
  EXPECT_FALSE(dialog.Controls<word::CheckBox>(u"ChkFT").Value());
  EXPECT_TRUE(dialog.Controls<word::CheckBox>(u"ChkFd").Value());
  dialog.CommandButton2_Click();
}

// The saved standards, opened and saved again, give the very bytes the
// sessions saved: reading keeps all the files hold (text, formats, styles,
// lists, fields, the contents, bookmarks, footnotes, frames, shapes, sections
// and their headers).
TEST_F(ProgramTest, TheSavedStandardsOpenAndSaveToTheSameBytes) {
  for (const char* session : {"new-standard.session", "annexes.session", "elements.session"}) {
    ASSERT_EQ(RunSession(Example(session)).status, 0) << session;
  }
  auto bytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const char* name : {"new-standard.docx", "annexes.docx", "elements.docx"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path saved = root / "out" / name;
    const std::filesystem::path again = root / (std::string("again-") + name);
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8(saved.string()));
    EXPECT_GT(doc.Fields().Count(), 0);
    doc.SaveAs(word::FromUtf8(again.string()));
    const std::string original = bytes(saved);
    EXPECT_GT(original.size(), 1000u);
    EXPECT_TRUE(original == bytes(again));
  }
}

}  // namespace
