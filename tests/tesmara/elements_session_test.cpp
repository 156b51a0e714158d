// The elements example: clause footnotes, notes, list items, examples and
// table footnotes placed through their dialogs, read back from the saved file.
#include "program_run.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/footnotes.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/styles.h"

namespace {

using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

// One expected paragraph: its text without the paragraph mark, the local name of its style, and
// its list string, which is trimmed before it is compared.
struct Element {
  const char16_t* text;
  const char16_t* style;
  const char16_t* listString;
};

TEST_F(ProgramTest, ElementsPlacedThroughTheirDialogsReadBackFromTheSavedStandard) {
  // The new-standard session runs first in the same root, so its output is in place before the
  // elements session runs.
  Result made = RunSession(Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  Result r = RunSession(Example("elements.session"));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;

  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8((root / "out" / "elements.docx").string()));
  // The footnote inserted in front of the first one took 1）; each kept its text.
  word::Footnotes notes = d.Footnotes();
  ASSERT_EQ(notes.Count(), 2);
  const Element footnotes[] = {{u"先出现的脚注。", u"条文脚注", u"1）"}, {u"后插入的脚注。", u"条文脚注", u"2）"}};
  for (int i = 1; i <= 2; ++i) {
    // Footnote items are numbered from 1, so item i is checked against footnotes[i - 1].
    const Element& e = footnotes[i - 1];
    word::Footnote f = notes.Item(i);
    EXPECT_EQ(word::ToUtf8(f.Reference().Text()), word::ToUtf8(e.listString));
    EXPECT_EQ(word::ToUtf8(f.Range().Text()), word::ToUtf8(e.text));
    EXPECT_EQ(word::ToUtf8(f.Range().Paragraphs().Item(1).Style().NameLocal()), word::ToUtf8(e.style));
  }
  // Only the first 13 characters of the separator are checked; anything after them may differ.
  EXPECT_EQ(notes.Separator().Text().substr(0, 13), u"─────────────");

  const Element expected[] = {
      {u"单独的注。", u"注：", u"注："},          {u"第一个注。", u"注×：", u"注 1："},
      {u"第二个注。", u"注×：", u"注 2："},       {u"破折号列项；", u"列项—", u"──"},
      {u"字母列项；", u"列项a", u"a）"},          {u"数字列项；", u"二列项1", u"1）"},
      {u"继续的字母列项。", u"列项a", u"b）"},    {u"第一个示例。", u"示例×", u"示例1："},
      {u"第二个示例。", u"示例×", u"示例2："},    {u"表的第一个脚注。", u"图表脚注", u"a"},
      {u"表的第二个脚注。", u"图表脚注", u"b"},
  };
  word::Paragraphs ps = d.Paragraphs();
  std::size_t next = 0;
  // The paragraphs are scanned once, in order. Only a paragraph matching the next expected text
  // advances `next`, and any other paragraph is skipped. So the expected entries must appear in
  // this order, but unrelated paragraphs may lie between them.
  for (int i = 1; i <= ps.Count() && next < std::size(expected); ++i) {
    word::Range p = ps.Item(i).Range();
    const Element& e = expected[next];
    // A paragraph's range text ends with its "\r" mark, so the mark is added to the expected text.
    if (p.Text() != Text(e.text) + u"\r") continue;
    ++next;
    EXPECT_EQ(word::ToUtf8(p.Style().NameLocal()), word::ToUtf8(e.style)) << word::ToUtf8(e.text);
    EXPECT_EQ(word::ToUtf8(word::Trim(p.ListFormat().ListString())), word::ToUtf8(e.listString))
        << word::ToUtf8(e.text);
  }
  // The message is built only when the check fails, that is, when next < size, so expected[next]
  // then names the first entry that was not found.
  EXPECT_EQ(next, std::size(expected)) << "missing, or out of order: " << word::ToUtf8(expected[next].text);
}

}  // namespace
