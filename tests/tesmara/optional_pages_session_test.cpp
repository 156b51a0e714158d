// The optional-pages example from start to end: the example standard gets its
// introduction, bibliography and index pages through the 插入 popup, and the
// saved file reads back with every part in its own section, in order.
#include <string>

#include "program_run.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/variables.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

// The transcript's line for a message box answered as given.
std::string Box(const std::string& icon, const std::string& buttons, const std::string& text,
                const std::string& answer) {
  return "message box [" + icon + "] Tesmara: " + text + " {" + buttons + "}\n  answered: " + answer;
}

class OptionalPagesSessionTest : public ProgramTest {
 protected:
  // Runs the example on the standard new-standard.session saves.
  Result RunExample() {
    Result made = RunSession(Example("new-standard.session"), "--quiet");
    EXPECT_EQ(made.status, 0) << made.out;
    return RunSession(Example("optional-pages.session"));
  }
  fs::path Saved() const { return root / "out" / "optional-pages.docx"; }
};

TEST_F(OptionalPagesSessionTest, EveryQuestionAndMessageIsShownAsTheUserAnswersIt) {
  Result r = RunExample();
  ASSERT_EQ(r.status, 0) << r.out;
  std::size_t at = 0;
  for (const std::string& line :
       {Box("warning", "Yes/No", "确定要增加引言页吗？", "No"), Box("warning", "Yes/No", "确定要增加引言页吗？", "Yes"),
        Box("information", "OK", "引言页已存在，不能再插入引言页！", "OK"),
        Box("warning", "Yes/No", "确定要增加索引页吗？", "No"), Box("warning", "Yes/No", "确定要增加索引页吗？", "Yes"),
        Box("warning", "Yes/No", "确定要增加参考文献页吗？", "No"),
        Box("warning", "Yes/No", "确定要增加参考文献页吗？", "Yes"),
        Box("information", "Yes/No", "参考文献页已存在!,是否仍要在当前位置插入参考文献页?", "No"),
        Box("information", "Yes/No", "索引页已存在!\r\n是否仍要在当前位置插入索引页?", "No"),
        Box("warning", "Yes/No", "确定要删除索引页吗？", "No"), Box("warning", "Yes/No", "确定要删除索引页吗？", "Yes"),
        Box("warning", "OK", "索引页不存在，不能删除！", "OK"),
        Box("warning", "Yes/No", "确定要删除参考文献页吗？", "No"),
        Box("warning", "Yes/No", "确定要删除参考文献页吗？", "Yes"),
        Box("warning", "Yes/No", "确定要删除引言页吗？", "No"), Box("warning", "Yes/No", "确定要删除引言页吗？", "Yes"),
        Box("warning", "OK", "目次页不存在，不能删除！", "OK"), Box("warning", "OK", "附录页不存在，不能删除！", "OK"),
        "file written: " + Saved().string()}) {
    std::size_t found = r.out.find(line, at);
    EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n--- transcript:\n" << r.out;
    if (found != std::string::npos) at = found + line.size();
  }
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
}

TEST_F(OptionalPagesSessionTest, TheSavedStandardHasEveryPartInItsOwnSectionInOrder) {
  Result r = RunExample();
  ASSERT_EQ(r.status, 0) << r.out;
  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8(Saved().string()));

  // Cover, foreword, introduction, body, bibliography, index, back cover; each
  // bookmark spans its own section exactly.
  const struct {
    const char16_t* bookmark;
    const char16_t* firstParagraph;  // spaces aside
    int numberStyle;                 // 1 Roman, 0 Arabic
    bool restartsAtOne;
  } parts[] = {{u"BzSecQY3", u"前言", 1, true},      {u"BzSecYY4", u"引言", 1, false},
               {u"BzSecZW5", u"", 0, true},          {u"BzSecWX7", u"参考文献", 0, false},
               {u"BzSecSY8", u"索引", 0, false}};
  ASSERT_EQ(d.Sections().Count(), 7);
  const Text number = d.Sections().Item(2).Headers().Item(1).Range().Text();
  EXPECT_NE(number.find(d.Variables().Item(u"ParNo").Value()), Text::npos) << word::ToUtf8(number);
  for (int i = 0; i < 5; ++i) {
    const auto& p = parts[i];
    SCOPED_TRACE(word::ToUtf8(p.bookmark));
    word::Section s = d.Sections().Item(i + 2);
    ASSERT_TRUE(d.Bookmarks().Exists(p.bookmark));
    EXPECT_TRUE(d.Bookmarks().Item(p.bookmark).Range().IsEqual(s.Range()));
    if (*p.firstParagraph) {
      Text first = s.Range().Paragraphs().Item(1).Range().Text();
      std::erase(first, u' ');
      EXPECT_EQ(first, Text(p.firstParagraph) + u"\r");
    }
    // The standard number in the headers, page numbers in the footers: Roman
    // from I in the front matter, Arabic from 1 in the body, going on behind.
    for (int index : {1, 3}) EXPECT_EQ(s.Headers().Item(index).Range().Text(), number);
    word::PageNumbers numbers = s.Footers().Item(1).PageNumbers();
    EXPECT_EQ(numbers.NumberStyle(), p.numberStyle);
    EXPECT_EQ(numbers.RestartNumberingAtSection(), p.restartsAtOne);
    if (p.restartsAtOne) {
      EXPECT_EQ(numbers.StartingNumber(), 1);
    }
    EXPECT_GE(s.Footers().Item(1).PageNumbers().Count() + (s.Footers().Item(1).LinkToPrevious() ? 1 : 0), 1);
  }
  // What the user typed stands on its page; the end line closes the index.
  for (auto [bookmark, text] : {std::pair<const char16_t*, const char16_t*>{u"BzSecYY4", u"本标准的引言。"},
                                {u"BzSecWX7", u"GB/T 1.1—2000"},
                                {u"BzSecSY8", u"索引条目"}})
    EXPECT_NE(d.Bookmarks().Item(bookmark).Range().Text().find(text), Text::npos) << word::ToUtf8(text);
  ASSERT_TRUE(d.Bookmarks().Exists(u"XBzLastLine"));
  EXPECT_TRUE(d.Bookmarks().Item(u"XBzLastLine").Range().InRange(d.Bookmarks().Item(u"BzSecSY8").Range()));
  for (const char16_t* position : {u"DWYY", u"DWWX", u"DWSY"}) EXPECT_TRUE(d.Bookmarks().Exists(position));
}

}  // namespace
