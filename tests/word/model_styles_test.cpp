// Styles, fonts and paragraph formats, list galleries and numbering, find.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/footnotes.h"
#include "word/model/font.h"
#include "word/model/list_galleries.h"
#include "word/model/units.h"
#include "tests/common/raised.h"

namespace {

struct Styles : ::testing::Test {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  word::Selection& sel = doc.Selection();

  static int ErrorOf(const std::function<void()>& f) { return testing_support::Raised(f); }

  // Writes level `level` of outline template 6 and links `style` to it, as the
  // heading definitions do.
  void LinkHeading(const word::Text& style, const word::Text& format, int level, int numberStyle = 0) {
    if (!doc.Styles().Exists(style)) doc.Styles().Add(style);
    auto tmpl = app.ListGalleries()(3).ListTemplates()(6);
    auto l = tmpl.ListLevels()(level);
    l.SetNumberFormat(format);
    l.SetTrailingCharacter(2);
    l.SetNumberStyle(numberStyle);
    l.SetResetOnHigher(true);
    l.SetStartAt(1);
    l.SetLinkedStyle(style);
    doc.Styles()(style).LinkToListTemplate(tmpl, level);
  }

  void Para(const word::Text& text, const word::Text& style) {
    sel.TypeText(text);
    sel.SetStyle(style);
    sel.TypeParagraph();
  }
};

TEST_F(Styles, BuiltInStylesExistUnderTheirLocalNames) {
  for (const char16_t* n : {u"正文", u"标题 1", u"标题 9", u"正文首行缩进", u"题注", u"脚注文本", u"目录 1",
                            u"目录 9", u"页眉", u"页脚"})
    EXPECT_TRUE(doc.Styles().Exists(n)) << word::ToUtf8(n);
  std::vector<word::Text> names;
  for (auto& s : doc.Styles().All()) names.push_back(s.NameLocal());
  EXPECT_EQ(names.front(), u"正文");
}

TEST_F(Styles, MissingAndDuplicateStylesRaiseTheirNumbers) {
  struct Case {
    const char* what;
    std::function<void()> f;
    int number;
  };
  doc.Styles().Add(u"段");
  Case cases[] = {
      {"item by name", [&] { doc.Styles()(u"章"); }, 5941},
      {"item by index", [&] { doc.Styles()(999); }, 5941},
      {"selection style by name", [&] { sel.SetStyle(u"章"); }, 5834},
      {"base style by name", [&] { doc.Styles()(u"段").SetBaseStyle(u"章"); }, 5834},
      {"next style by name", [&] { doc.Styles()(u"段").SetNextParagraphStyle(u"章"); }, 5834},
      {"add existing", [&] { doc.Styles().Add(u"段"); }, 5173},
      {"case differs counts as missing", [&] { doc.Styles()(u"标题 1").SetNextParagraphStyle(u"正文 "); }, 5834},
      {"nothing style", [&] { word::Style().NameLocal(); }, 91},
  };
  for (auto& c : cases) EXPECT_EQ(ErrorOf(c.f), c.number) << c.what;
  doc.Styles()(u"段").SetNextParagraphStyle(u"段");  // its own next style
  EXPECT_EQ(doc.Styles()(u"段").NextParagraphStyle(), u"段");
}

TEST_F(Styles, StyleFormattingResolvesThroughTheBase) {
  auto s = doc.Styles().Add(u"段");
  s.SetBaseStyle(u"正文");
  doc.Styles()(u"正文").Font().SetSize(12);
  EXPECT_EQ(s.Font().Size(), 12);
  word::FontProps f;
  f.name = u"黑体";
  f.bold = 1;
  s.Font().Apply(f);
  EXPECT_EQ(s.Font().Name(), u"黑体");
  EXPECT_EQ(s.Font().NameFarEast(), u"黑体");
  EXPECT_EQ(s.Font().Bold(), 1);
  s.Font().SetName(u"Arial");  // a Latin name leaves the East Asian font
  EXPECT_EQ(s.Font().NameAscii(), u"Arial");
  EXPECT_EQ(s.Font().NameFarEast(), u"黑体");
  word::ParaProps p;
  p.firstLineIndent = word::MillimetersToPoints(7.5f);
  p.outlineLevel = 10;
  s.ParagraphFormat().Apply(p);
  s.ParagraphFormat().TabStops().Add(30);
  EXPECT_EQ(s.ParagraphFormat().TabStops().Count(), 1);
  s.ParagraphFormat().TabStops().ClearAll();
  EXPECT_EQ(s.ParagraphFormat().TabStops().Count(), 0);
  s.ParagraphFormat().Borders()(-3).SetLineStyle(1);
  EXPECT_TRUE(s.ParagraphFormat().Borders()(-3).Visible());
  sel.TypeText(u"x");
  sel.SetStyle(u"段");
  EXPECT_FLOAT_EQ(sel.ParagraphFormat().FirstLineIndent(), 21.259842f);
  EXPECT_FLOAT_EQ(word::MillimetersToPoints(25.4f), 72.f);
}

// A paragraph style takes away the direct character formatting that covers
// more than half of the paragraph, property by property; what sets a word or
// two apart and footnote marks stay.
TEST_F(Styles, AParagraphStyleDropsTheDirectFormattingOfMostOfTheParagraph) {
  auto s = doc.Styles().Add(u"题");
  s.Font().SetSize(10.5f);
  sel.TypeText(u"ABCDEFGH");
  doc.Range(0, 9).Font().SetSize(7.5f);
  doc.Range(0, 2).Font().SetBold(1);
  doc.Footnotes().Add(doc.Range(8, 8), u"1）", u"注");
  sel.TypeParagraph();  // an empty paragraph that goes on in the small size
  doc.Range(0, 0).Select();
  sel.SetStyle(u"题");
  EXPECT_FLOAT_EQ(doc.Range(0, 8).Font().Size(), 10.5f);
  EXPECT_EQ(doc.Range(0, 2).Font().Bold(), 1);
  EXPECT_EQ(doc.Range(2, 8).Font().Bold(), 0);
  EXPECT_EQ(doc.Range(8, 10).Font().Superscript(), 1);
  sel.EndKey(word::wd::kStory);
  EXPECT_FLOAT_EQ(sel.Font().Size(), 7.5f);
  sel.SetStyle(u"题");
  sel.TypeText(u"I");
  EXPECT_FLOAT_EQ(sel.Paragraphs().Item(1).Range().Font().Size(), 10.5f);
}

// Value by value: a value of a property given to a few characters stays when
// another value of it (off, as a button turned off leaves it) covers most of
// the paragraph; the style's own value of the property counts as any other.
TEST_F(Styles, AParagraphStyleKeepsTheValueGivenToAFewCharacters) {
  using Set = void (word::Font::*)(int);
  using Get = int (word::Font::*)() const;
  struct Case {
    const char* what;
    Set set;
    Get get;
    int few, most;   // set on "2" and on all behind it
    int styleValue;  // the applied style's own, or -1 for none
  } cases[] = {
      {"superscript", &word::Font::SetSuperscript, &word::Font::Superscript, 1, 0, -1},
      {"subscript", &word::Font::SetSubscript, &word::Font::Subscript, 1, 0, -1},
      {"bold", &word::Font::SetBold, &word::Font::Bold, 1, 0, -1},
      {"italic", &word::Font::SetItalic, &word::Font::Italic, 1, 0, -1},
      {"underline", &word::Font::SetUnderline, &word::Font::Underline, 1, 0, -1},
      {"not bold in a bold style", &word::Font::SetBold, &word::Font::Bold, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& d = app.Documents().Add();
    word::Style style = d.Styles().Add(u"题");
    if (c.styleValue >= 0) (style.Font().*c.set)(c.styleValue);
    d.Selection().TypeText(u"面积为 1 m2，这是一个较长的句子。");
    const int end = d.Content().End() - 1;
    (d.Range(7, 8).Font().*c.set)(c.few);
    (d.Range(8, end + 1).Font().*c.set)(c.most);
    d.Range(0, 0).Select();
    d.Selection().SetStyle(u"题");
    EXPECT_EQ((d.Range(7, 8).Font().*c.get)(), c.few);
    EXPECT_EQ((d.Range(0, 7).Font().*c.get)(), std::max(c.styleValue, 0));
    EXPECT_EQ((d.Range(8, end).Font().*c.get)(), std::max(c.styleValue, 0));
    d.Close();
  }
}

// Among paragraphs that each hold footnote marks, a style keeps the marks of
// its own paragraph, and only those.
TEST_F(Styles, AParagraphStyleKeepsTheFootnoteMarksOfItsParagraph) {
  doc.Styles().Add(u"题");
  sel.TypeText(u"AAAA\rBBBBBB\rCCCC");
  doc.Range().Font().SetSize(7.5f);
  for (int at : {14, 10, 8, 6, 2}) doc.Footnotes().Add(doc.Range(at, at), u"1）");
  // AA1）AA, then B1）BB1）BB1）B with its marks at 8, 12 and 16, then CC1）CC.
  doc.Paragraphs()(2).Range().Select();
  sel.SetStyle(u"题");
  EXPECT_EQ(doc.Paragraphs()(2).Range().Text(), u"B1）BB1）BB1）B\r");
  for (int at : {8, 12, 16}) EXPECT_EQ(doc.Range(at, at + 2).Font().Superscript(), 1) << at;
  EXPECT_FLOAT_EQ(doc.Range(7, 8).Font().Size(), 10.5f);
  EXPECT_FLOAT_EQ(doc.Range(18, 19).Font().Size(), 10.5f);
  EXPECT_FLOAT_EQ(doc.Range(0, 1).Font().Size(), 7.5f);
  EXPECT_FLOAT_EQ(doc.Range(20, 21).Font().Size(), 7.5f);
}

TEST_F(Styles, HeadingNumbersFollowTheOutlineTemplate) {
  LinkHeading(u"章", u"%1  ", 1);
  LinkHeading(u"条1", u"%1.%2  ", 2);
  LinkHeading(u"条2", u"%1.%2.%3  ", 3);
  Para(u"Scope", u"章");
  Para(u"a", u"条1");
  Para(u"b", u"条2");
  Para(u"c", u"条1");
  Para(u"Terms", u"章");
  Para(u"d", u"条1");
  Para(u"text", u"正文");
  const char16_t* want[] = {u"1  ", u"1.1  ", u"1.1.1  ", u"1.2  ", u"2  ", u"2.1  ", u""};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(doc.Paragraphs()(i + 1).Range().ListFormat().ListString(), want[i]) << i;
  EXPECT_EQ(doc.Paragraphs()(1).Range().ListFormat().ListType(), 4);
  EXPECT_EQ(doc.Paragraphs()(7).Range().ListFormat().ListType(), 0);
  EXPECT_EQ(doc.Range().ListParagraphs().Count(), 6);
}

// Numbers stay right through edits anywhere in a long document: paragraphs
// added, restyled and deleted in front of, among and behind the numbered
// ones, one edit or edits at several places (more than the story keeps
// apart) between two readings of every number.
class HeadingNumbersAfterEdits : public Styles, public testing::WithParamInterface<int> {};

TEST_P(HeadingNumbersAfterEdits, FollowEditsAnywhereInALongDocument) {
  const int editsPerReading = GetParam();
  LinkHeading(u"章", u"%1  ", 1);
  LinkHeading(u"条1", u"%1.%2  ", 2);
  const word::Text styles[] = {u"章", u"条1", u"条1", u"正文", u"条1"};
  for (int i = 0; i < 600; ++i) Para(u"p", styles[i % 5]);
  auto expectNumbers = [&](int step) {
    word::Paragraphs paras = doc.Paragraphs();
    int chapter = 0, clause = 0;
    for (int i = 1; i <= paras.Count(); ++i) {
      const word::Text style = paras(i).Range().Style().NameLocal();
      word::Text want;
      if (style == u"章") {
        want = word::Num(++chapter) + u"  ";
        clause = 0;
      } else if (style == u"条1") {
        want = word::Num(chapter) + u"." + word::Num(++clause) + u"  ";
      }
      ASSERT_EQ(paras(i).Range().ListFormat().ListString(), want) << "paragraph " << i << " after step " << step;
    }
  };
  expectNumbers(0);
  std::mt19937 rng(5);
  for (int step = 1; step <= 30; ++step) {
    if (step % editsPerReading == 0) expectNumbers(step);
    const int count = doc.Paragraphs().Count();
    const int k = static_cast<int>(rng() % static_cast<unsigned>(count - 1)) + 1;
    word::Range para = doc.Paragraphs()(k).Range();
    switch (step % 3) {
      case 0: para.InsertParagraphBefore(); doc.Paragraphs()(k).SetStyle(styles[rng() % 5]); break;
      case 1: doc.Paragraphs()(k).SetStyle(styles[rng() % 5]); break;
      default: doc.Range(para.Start(), doc.Paragraphs()(std::min(count - 1, k + 3)).Range().End()).Delete(); break;
    }
  }
  expectNumbers(31);
}

INSTANTIATE_TEST_SUITE_P(Styles, HeadingNumbersAfterEdits, testing::Values(1, 3, 12));

TEST_F(Styles, AnnexHeadingsCountInLetters) {
  LinkHeading(u"附录章", u"附　录　%1", 1, 3);
  LinkHeading(u"附录条1", u"%1.%2  ", 2);
  Para(u"x", u"附录章");
  Para(u"y", u"附录条1");
  Para(u"z", u"附录章");
  EXPECT_EQ(doc.Paragraphs()(1).Range().ListFormat().ListString(), u"附　录　A");
  EXPECT_EQ(doc.Paragraphs()(2).Range().ListFormat().ListString(), u"A.1  ");
  EXPECT_EQ(doc.Paragraphs()(3).Range().ListFormat().ListString(), u"附　录　B");
}

TEST_F(Styles, LinkedDocumentKeepsItsNumberingWhenTheGalleryChanges) {
  LinkHeading(u"章", u"%1  ", 1);
  Para(u"Scope", u"章");
  app.ListGalleries()(3).ListTemplates()(6).ListLevels()(1).SetNumberFormat(u"Chapter %1");
  EXPECT_EQ(doc.Paragraphs()(1).Range().ListFormat().ListString(), u"1  ");
  app.ListGalleries()(3).Reset(6);
  EXPECT_FALSE(app.ListGalleries()(3).Modified(6));
  EXPECT_EQ(doc.Paragraphs()(1).Range().ListFormat().ListString(), u"1  ");
}

TEST_F(Styles, ApplyListTemplateRestartsOrContinues) {
  auto tmpl = app.ListGalleries()(2).ListTemplates()(2);
  tmpl.ListLevels()(1).SetNumberFormat(u"%1)");
  tmpl.ListLevels()(1).SetNumberStyle(4);
  sel.TypeText(u"a\rb\rplain\rc\rd");
  doc.Range(0, 4).ListFormat().ApplyListTemplate(tmpl, false);
  doc.Paragraphs()(4).Range().ListFormat().ApplyListTemplate(tmpl, true);
  doc.Paragraphs()(5).Range().ListFormat().ApplyListTemplate(tmpl, false);
  auto ls = [&](int i) { return doc.Paragraphs()(i).Range().ListFormat().ListString(); };
  EXPECT_EQ(ls(1), u"a)");
  EXPECT_EQ(ls(2), u"b)");
  EXPECT_EQ(ls(3), u"");
  EXPECT_EQ(ls(4), u"c)");  // continues the earlier list
  EXPECT_EQ(ls(5), u"a)");  // a new list restarts
  EXPECT_EQ(doc.Paragraphs()(1).Range().ListFormat().ListType(), 3);
}

TEST_F(Styles, FindReplaceAllWithWholeWordsAndStyles) {
  sel.TypeText(u"cat catalog Cat 标准化 标准\r章 标准");
  auto f = doc.Range().Find();
  f.SetText(u"cat");
  f.SetMatchWholeWord(true);
  f.Replacement().SetText(u"dog");
  EXPECT_TRUE(f.Execute(2));
  EXPECT_EQ(f.Replacements(), 2);
  EXPECT_EQ(doc.Paragraphs()(1).Range().Text(), u"dog catalog dog 标准化 标准\r");
  // Chinese characters are words of their own: whole-word still finds 标准 in 标准化.
  auto g = doc.Range().Find();
  g.SetText(u"标准");
  g.SetMatchWholeWord(true);
  g.SetMatchCase(true);
  g.Replacement().SetText(u"规范");
  g.Execute(2);
  EXPECT_EQ(g.Replacements(), 3);
  // Formatting: only paragraphs in the style.
  doc.Paragraphs()(2).SetStyle(u"标题 1");
  auto h = doc.Range().Find();
  h.SetText(u"规范");
  h.SetStyle(u"标题 1");
  h.Replacement().SetText(u"X");
  h.Execute(2);
  EXPECT_EQ(doc.Range().Text(), u"dog catalog dog 规范化 规范\r章 X\r");
  // Without replacing, the range moves onto the match.
  auto r = doc.Range();
  auto fr = r.Find();
  fr.SetText(u"catalog");
  EXPECT_TRUE(fr.Execute());
}

TEST_F(Styles, ThirtyThousandParagraphsAreNumberedThroughout) {
  LinkHeading(u"章", u"%1  ", 1);
  LinkHeading(u"条1", u"%1.%2  ", 2);
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    sel.TypeText(u"clause text of some length");
    sel.SetStyle(i % 10 == 0 ? u"章" : i % 10 == 1 ? u"条1" : u"正文");
    sel.TypeParagraph();
  }
  doc.Bookmarks().Add(u"end", sel.Range());
  auto paras = doc.Paragraphs();
  ASSERT_EQ(paras.Count(), n + 1);
  int numbered = 0;
  for (int i = 1; i <= paras.Count(); i += 1) {
    auto r = paras(i).Range();
    if (!r.ListFormat().ListString().empty()) ++numbered;
  }
  EXPECT_EQ(numbered, n / 5);
  EXPECT_EQ(paras(n - 9).Range().ListFormat().ListString(), u"3000  ");
  // Editing near the start and querying again.
  doc.Range(0, 0).InsertBefore(u"x");
  EXPECT_EQ(doc.Bookmarks()(u"end").Start(), doc.Range().End() - 1);
}

}  // namespace
