// Figure and table captions in the body and in the annexes, and the figure font.
#include <gtest/gtest.h>

#include <vector>

#include "component/module.h"
#include "elements/captions.h"
#include "elements/figure_font.h"
#include "structure/annex_heading.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/font.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "tests/common/raised.h"

namespace elements {
namespace {

using word::Text;

class CaptionTest : public ::testing::Test {
 protected:
  CaptionTest() : m(app) {
    m.AttachWordApp();
    app.Documents().Add();
    styles::DefineParaStyle(app);  // the standard's 段, on which the caption styles build
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  word::Selection& Sel() { return app.Selection(); }

  // A new paragraph behind the caret, then the caption in it.
  void Caption(void (*insert)(word::Application&)) {
    Sel().TypeParagraph();
    insert(app);
  }
  void Annex(char16_t letter) {
    Sel().EndKey(word::wd::kStory);
    structure::AddBzfl(app, structure::kNormativeAnnex, u"附录" + Text(1, letter), true, letter);
  }
  // "text|style" of each caption paragraph, in document order.
  std::vector<Text> Captions() {
    std::vector<Text> out;
    for (int i = 1; i <= Doc().Paragraphs().Count(); ++i) {
      word::Paragraph p = Doc().Paragraphs().Item(i);
      const Text style = p.Style().NameLocal();
      if (style != kBodyFigureCaptionStyle && style != kBodyTableCaptionStyle && style != kAnnexFigureCaptionStyle &&
          style != kAnnexTableCaptionStyle) {
        continue;
      }
      Text text = p.Range().Text();
      if (!text.empty() && text.back() == u'\r') text.pop_back();
      out.push_back(text + u"|" + style);
    }
    return out;
  }

  word::Application app;
  component::Module m;
};

TEST_F(CaptionTest, BodyCaptionsCountInDocumentOrderWhereverTheyAreInserted) {
  Sel().TypeText(u"正文");
  Caption(InsertFigureCaption);
  Caption(InsertTableCaption);
  Caption(InsertFigureCaption);
  // One in front of them all renumbers the later ones at once.
  Sel().HomeKey(word::wd::kStory);
  InsertFigureCaption(app);
  // The caret stands right behind the number: a title continues the line.
  Sel().TypeText(u"  总图");
  EXPECT_EQ(Captions(), (std::vector<Text>{u"图 1  总图|标准图题", u"图 2|标准图题", u"表 1|标准表题", u"图 3|标准图题"}));
}

TEST_F(CaptionTest, AnnexCaptionsCountByAnnexLetterWhereverTheyAreInserted) {
  Annex(u'A');
  InsertAnnexFigureCaption(app);
  Caption(InsertAnnexTableCaption);
  word::Range endOfA = Sel().Range();
  Annex(u'B');
  InsertAnnexFigureCaption(app);
  Caption(InsertAnnexTableCaption);
  // Back in annex A, behind its table caption: A's figures count on, B's stay.
  endOfA.Select();
  Caption(InsertAnnexFigureCaption);
  EXPECT_EQ(Captions(), (std::vector<Text>{u"图 A.1|附录图题", u"表 A.1|附录表题", u"图 A.2|附录图题",
                                           u"图 B.1|附录图题", u"表 B.1|附录表题"}));
}

TEST_F(CaptionTest, AnAnnexCaptionWithNoAnnexHeadingBeforeItIsTheBodyCaption) {
  Sel().TypeText(u"正文");
  Caption(InsertAnnexFigureCaption);
  Caption(InsertAnnexTableCaption);
  EXPECT_EQ(Captions(), (std::vector<Text>{u"图 1|标准图题", u"表 1|标准表题"}));
}

// Without a document the captions that pass over their failures pass over
// every one; the body figure caption hands its first failure back.
TEST_F(CaptionTest, WithoutADocumentOnlyTheBodyFigureCaptionFails) {
  Doc().Close();
  for (auto insert : {InsertTableCaption, InsertAnnexFigureCaption, InsertAnnexTableCaption})
    EXPECT_NO_THROW(insert(app));
  EXPECT_EQ(testing_support::Raised([&] { InsertFigureCaption(app); }), word::err::kNoDocument);
}

TEST_F(CaptionTest, TheFigureFontMakesAMixedSelectionPlainSmallAndKerned) {
  Sel().TypeText(u"图中文字 text");
  Sel().HomeKey(word::wd::kStory, 1);
  word::Range first = Doc().Range(0, 2);
  first.Font().SetBold(1);
  first.Font().SetSize(14);
  first.Font().SetColorIndex(6);
  Doc().Range(2, 6).Font().SetSuperscript(1);
  Doc().Content().Select();
  ApplyFigureFontToSelection(app);
  word::Font f = Doc().Range(0, 11).Font();
  EXPECT_EQ(f.NameFarEast(), u"宋体");
  EXPECT_EQ(f.NameAscii(), u"宋体");
  EXPECT_EQ(f.NameOther(), u"Times New Roman");
  EXPECT_FLOAT_EQ(f.Size(), 7.5F);
  EXPECT_EQ(f.Bold(), 0);
  EXPECT_EQ(f.Superscript(), 0);
  EXPECT_EQ(f.ColorIndex(), 0);
  EXPECT_EQ(f.Scaling(), 100);
  EXPECT_FLOAT_EQ(f.Kerning(), 1.0F);
  // Nothing but the font changes.
  EXPECT_EQ(Doc().Paragraphs().Item(1).Style().NameLocal(), u"正文");
}

}  // namespace
}  // namespace elements
