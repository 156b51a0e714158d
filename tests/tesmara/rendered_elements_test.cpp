// The elements as the office suite lays them out: footnote marks, the places
// of list marks and example labels, the sizes that styles give, and framed
// text, each read from the rendering of a saved document.
#include <string>
#include <vector>

#include "elements/captions.h"
#include "elements/clause_footnotes.h"
#include "elements/figure_font.h"
#include "elements/list_items.h"
#include "host/module.h"
#include "office_rendering.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/footnotes.h"
#include "word/model/model_data.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "word/model/units.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Count;
using tesmara_test::FindShown;
using tesmara_test::ProgramTest;
using tesmara_test::RenderedTexts;
using tesmara_test::ShownText;
using word::Text;

// The pieces' texts run together, as they are read, without line breaks.
std::string Joined(const std::vector<ShownText>& all) {
  std::string out;
  for (const ShownText& t : all) out += t.text;
  return out;
}

class RenderedElementsTest : public ProgramTest {
 protected:
  RenderedElementsTest() : m(app) {
    m.AttachWordApp();
    app.Documents().Add();
    styles::DefineParaStyle(app);
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  word::Selection& Sel() { return app.Selection(); }
  // Types a paragraph behind the last one and gives it a style through `apply`.
  void Paragraph(const Text& text, const std::function<void()>& apply = {}) {
    Sel().EndKey(word::wd::kStory);
    if (Doc().Content().Text() != u"\r") Sel().TypeParagraph();
    Sel().TypeText(text);
    if (apply) {
      word::Paragraphs ps = Doc().Paragraphs();
      ps.Item(ps.Count()).Range().Select();
      apply();
      Sel().EndKey(word::wd::kStory);
    }
  }
  std::optional<std::vector<ShownText>> Rendered() {
    const fs::path docx = root / "shown.docx";
    Doc().SaveAs(word::FromUtf8(docx.string()));
    return RenderedTexts(docx, root / "pages");
  }

  word::Application app;
  host::Module m;
};

// Footnotes another writer numbered become clause footnotes like any other:
// each shows its own k） in the text and at the foot, none its old number.
TEST_F(RenderedElementsTest, FootnotesAnotherWriterNumberedShowTheirClauseMarksOnce) {
  Sel().TypeText(u"甲乙丙丁");
  const char16_t* notes[] = {u"注甲", u"注乙", u"注丙"};
  for (int k = 0; k < 3; ++k) {
    const int at = 2 * k + 1;  // behind 甲, 乙 and 丙, past the marks before
    Doc().Footnotes().Add(Doc().Range(at, at), word::Num(k + 1), notes[k]);
  }
  // As the file's reader leaves footnotes numbered by their writer.
  for (auto& f : Doc().Data().footnotes) f->numbered = true;
  Doc().Range(4, 4).Select();  // behind 乙2
  elements::InsertClauseFootnote(m);
  Sel().TypeText(u"新注");
  EXPECT_EQ(Doc().Content().Text(), u"甲1）乙2）3）丙4）丁\r");

  const auto shown = Rendered();
  if (!shown) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  const std::string all = Joined(*shown);
  for (const char* mark : {"1）", "2）", "3）", "4）"}) EXPECT_EQ(Count(all, mark), 2u) << mark << "\n" << all;
  for (const char* note : {"1）注甲", "2）注乙", "3）新注", "4）注丙"})
    EXPECT_NE(all.find(note), std::string::npos) << note << "\n" << all;
}

// The dash and dot marks and the example label stand where their numbering
// level puts them, as do the lines an item wraps to: first-level marks at
// 7.5 mm from the margin, their text at 15 mm; second-level at 15 and 22.5 mm;
// the example label at 7.5 mm, its wrapped lines at the margin. Lettered and
// numbered items follow the same two levels.
TEST_F(RenderedElementsTest, ListMarksAndExampleLabelsStandAtTheirLevelsIndents) {
  for (auto define : {styles::DefineLxDashStyle, styles::DefineLxDotStyle, styles::DefineLx2DashStyle,
                      styles::DefineLx2DotStyle, styles::DefineSLLabelStyle, styles::DefineLxLetterStyle,
                      styles::DefineLx2NumStyle})
    define(app);
  // A 段 paragraph long enough to wrap: its second line starts at the margin.
  Paragraph(Text(70, u'参'), [&] { Sel().SetStyle(Text(u"段")); });
  struct Item {
    const char16_t* style;
    char16_t filler;
    double markMm, textMm;
  };
  const Item items[] = {{u"列项—", u'一', 7.5, 15},  {u"列项·", u'二', 7.5, 15},  {u"二列项—", u'三', 15, 22.5},
                        {u"二列项·", u'四', 15, 22.5}, {u"示例：", u'五', 7.5, 0},
                        {u"列项a", u'六', 7.5, 15},   {u"二列项1", u'七', 15, 22.5}};
  for (const Item& item : items) {
    Paragraph(Text(70, item.filler), [&] {
      const Text style = item.style;
      if (style == u"示例：") {
        Sel().SetStyle(Doc().Styles().Item(style));
      } else if (style == u"列项a") {
        elements::bzInsertLxNum(app, style, elements::kLetterItemTemplate, false);
      } else if (style == u"二列项1") {
        elements::bzInsertLxNum(app, style, elements::kDigitItemTemplate, false);
      } else {
        elements::bzInsertLx(app, style);
      }
    });
  }
  const auto shown = Rendered();
  if (!shown) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  const std::string para = word::ToUtf8(Text(5, u'参'));
  const ShownText* first = FindShown(*shown, para);
  ASSERT_NE(first, nullptr) << tesmara_test::AllText(*shown);
  const ShownText* wrapped = FindShown(*shown, para, static_cast<std::size_t>(first - shown->data()) + 1);
  ASSERT_NE(wrapped, nullptr) << tesmara_test::AllText(*shown);
  const double margin = wrapped->left;
  const double mm = word::MillimetersToPoints(1);
  for (const Item& item : items) {
    SCOPED_TRACE(word::ToUtf8(item.style));
    const std::string filler = word::ToUtf8(Text(5, item.filler));
    const ShownText* line = FindShown(*shown, filler);
    ASSERT_NE(line, nullptr) << tesmara_test::AllText(*shown);
    const ShownText* next = FindShown(*shown, filler, static_cast<std::size_t>(line - shown->data()) + 1);
    ASSERT_NE(next, nullptr) << tesmara_test::AllText(*shown);
    // The mark leads the first line (in one piece with the text or just before it).
    const ShownText* mark = line;
    if (line->text.find(filler) == 0 && line != shown->data() && (line - 1)->top == line->top) mark = line - 1;
    EXPECT_NEAR(mark->left - margin, item.markMm * mm, 1.5) << mark->text;
    EXPECT_NEAR(next->left - margin, item.textMm * mm, 1.5) << next->text;
  }
}

// A style applied over text in the figure font gives the style's look: the
// caption below the figure's text is as large as its number, and the
// paragraph style applied after it is not the figure font's size.
TEST_F(RenderedElementsTest, StylesAppliedAfterTheFigureFontGiveTheirOwnSizes) {
  Paragraph(u"图中文字", [&] { elements::ApplyFigureFontToSelection(app); });
  elements::InsertFigureCaption(app);
  Sel().TypeText(u"  结构示意图");
  Sel().TypeParagraph();
  Sel().TypeText(u"其后的段落");
  Sel().Paragraphs().Item(1).Range().Select();
  Sel().SetStyle(Text(u"段"));
  const auto shown = Rendered();
  if (!shown) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  const ShownText* figure = FindShown(*shown, "图中文字");
  const ShownText* number = FindShown(*shown, "1");
  const ShownText* title = FindShown(*shown, "结构示意图");
  const ShownText* after = FindShown(*shown, "其后的段落");
  ASSERT_TRUE(figure && number && title && after) << tesmara_test::AllText(*shown);
  EXPECT_LT(figure->size, title->size) << title->text;
  EXPECT_EQ(number->size, title->size) << title->text;
  EXPECT_LT(figure->size, after->size) << after->text;
}

}  // namespace
