// The whole catalogue at once, on a blank document.
#include <array>

#include "styles/definers.h"
#include "styles/style_kit.h"
#include "styles_fixture.h"
#include "word/shell/dialog_host.h"
#include "word/model/enums.h"
#include "word/model/list_galleries.h"
#include "word/shell/platform.h"
#include "word/model/units.h"

namespace {

using namespace styles;
using styles_test::StylesTest;
using word::MillimetersToPoints;

const std::vector<Name> kWholeCatalogue{
    kPara, kChapter, kClauses[0], kClauses[1], kClauses[2], kClauses[3], kClauses[4],
    kUntitledClauses[0], kUntitledClauses[1], kUntitledClauses[2], kUntitledClauses[3],
    kUntitledClauses[4], kRefTitle, kMcTitle, kQYTitle, kAnnexTitle, kAnnexChapter,
    kAnnexClauses[0], kAnnexClauses[1], kAnnexClauses[2], kAnnexClauses[3], kAnnexClauses[4],
    kAnnexUntitledClauses[0], kAnnexUntitledClauses[1], kAnnexUntitledClauses[2],
    kAnnexUntitledClauses[3], kAnnexUntitledClauses[4], kToc1, kClauseFootnote, kLxDash, kLxDot,
    kLxLetter, kLx2Dash, kLx2Dot, kLx2Num, kSLLabel, kSLNum, kOtherPara, kZuLabel, kZuNum,
    kFigureFootnote, kTermTitle};

const std::array<Name, 4> kCaptions{kFigureCaption, kTableCaption, kAnnexFigureCaption,
                                    kAnnexTableCaption};

word::ListGallery& Outline(word::Application& app) { return app.ListGalleries().Item(3); }

TEST_F(StylesTest, BlankDocumentReceivesTheWholeCatalogueButTheCaptions) {
  // 目录 1 is the word processor's own contents entry, redefined in place.
  for (Name name : kWholeCatalogue) {
    if (name == kToc1) continue;
    ASSERT_TRUE(StyleMissing(app, name)) << word::ToUtf8(name);
  }
  DefineAllStyles(app);
  for (Name name : kWholeCatalogue) EXPECT_FALSE(StyleMissing(app, name)) << word::ToUtf8(name);
  for (Name name : kCaptions) EXPECT_TRUE(StyleMissing(app, name)) << word::ToUtf8(name);
  EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
}

TEST_F(StylesTest, SecondRunRedefinesInPlaceWithoutAddingStyles) {
  DefineAllStyles(app);
  int count = doc.Styles().Count();
  StyleOf(kChapter).Font().SetSize(20);
  StyleOf(kLxDot).SetNextParagraphStyle(u"正文");
  DefineAllStyles(app);
  EXPECT_EQ(doc.Styles().Count(), count);
  EXPECT_FLOAT_EQ(StyleOf(kChapter).Font().Size(), 10.5f);
  EXPECT_EQ(StyleOf(kLxDot).NextParagraphStyle(), kLxDot);
  EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
}

// The values each family differs in, written out from the style sheet of a
// standard rather than taken from the catalogue's own table.
struct Expected {
  Name name;
  Name base;
  Name next;
  const char16_t* farEast;
  const char16_t* ascii;
  const char16_t* other;  // nullptr: not set by the style
  float size;
  float kerning;
  int alignment;
  bool widowControl;
  float leftIndentMm;
  float firstLineIndentMm;
  float before;
  float after;
  int outlineLevel;
  bool autoAdjustRightIndent;
};

TEST_F(StylesTest, EachFamilyHasItsFontsIndentsAndSpacing) {
  const char16_t* song = u"宋体";
  const char16_t* hei = u"黑体";
  const char16_t* tnr = u"Times New Roman";
  const Expected cases[] = {
      {kPara, kNormal, kPara, song, song, nullptr, 10.5f, 1, 3, false, 0, 7.5f, 0, 0, 10, true},
      {kChapter, kNormal, kPara, hei, hei, nullptr, 10.5f, 10.5f, 3, false, 0, 0, 8, 8, 1, false},
      {kClauses[2], kNormal, kPara, hei, hei, nullptr, 10.5f, 10.5f, 3, false, 0, 0, 0, 0, 2, true},
      {kUntitledClauses[4], kClauses[4], kPara, song, song, nullptr, 10.5f, 10.5f, 3, false, 0, 0, 0,
       0, 2, true},
      {kAnnexTitle, kNormal, kPara, hei, hei, nullptr, 10.5f, 0, 1, true, 0, 0, 28, 8, 1, true},
      {kAnnexChapter, kNormal, kPara, hei, hei, nullptr, 10.5f, 10.5f, 3, false, 0, 0, 8, 8, 1, false},
      {kAnnexClauses[4], kNormal, kPara, hei, hei, nullptr, 10.5f, 10.5f, 3, false, 0, 0, 0, 0, 2, true},
      {kAnnexUntitledClauses[0], kAnnexClauses[0], kPara, song, song, nullptr, 10.5f, 10.5f, 3, false,
       0, 0, 0, 0, 2, true},
      {kRefTitle, kNormal, kPara, hei, hei, nullptr, 10.5f, 0, 1, true, 0, 0, 28, 8, 10, true},
      {kMcTitle, kNormal, kPara, hei, hei, tnr, 16, 0, 1, true, 0, 0, 22, 23, 1, true},
      {kQYTitle, kNormal, kPara, hei, hei, tnr, 16, 0, 1, true, 0, 0, 22, 23, 1, true},
      {kToc1, kNormal, kNormal, song, tnr, tnr, 10.5f, 1, 3, false, 0, 0, 0, 0, 10, true},
      {kTermTitle, kNormal, kPara, hei, hei, nullptr, 10.5f, 1, 3, false, 0, 7.5f, 0, 0, 10, true},
      // Styles linked to an item-mark level carry that level's indents.
      {kLxDash, kNormal, kLxDash, song, song, tnr, 10.5f, 1, 3, false, 15, -7.5f, 0, 0, 10, true},
      {kLx2Dot, kNormal, kLx2Dot, song, song, tnr, 10.5f, 1, 3, false, 22.5f, -7.5f, 0, 0, 10, true},
      {kLx2Num, kNormal, kLx2Num, song, song, tnr, 10.5f, 1, 3, false, 0, 0, 0, 0, 10, true},
      {kSLLabel, kNormal, kPara, song, song, nullptr, 9, 1, 3, false, 0, 7.5f, 0, 0, 10, true},
      {kSLNum, kNormal, kPara, song, song, nullptr, 9, 1, 3, false, 0, 0, 0, 0, 10, true},
      {kClauseFootnote, kFootnoteText, kFootnoteText, song, tnr, tnr, 9, 1, 0, false, 13.7f, -6.2f,
       0, 0, 10, true},
      {kOtherPara, kNormal, kOtherPara, song, song, nullptr, 9, 1, 3, false, 0, 7.5f, 0, 0, 10, true},
      // The note writes its single name after the script fonts: it stands for all three.
      {kZuNum, kNormal, kPara, song, song, song, 9, 1, 3, false, 0, 0, 0, 0, 10, true},
      {kFigureFootnote, kNormal, kFigureFootnote, song, song, tnr, 9, 1, 3, false, 0, 0, 0, 0, 10,
       true},
  };
  DefineAllStyles(app);
  for (const Expected& e : cases) {
    SCOPED_TRACE(word::ToUtf8(e.name));
    word::Style style = StyleOf(e.name);
    EXPECT_EQ(style.BaseStyle(), e.base);
    EXPECT_EQ(style.NextParagraphStyle(), e.next);
    EXPECT_FALSE(style.AutomaticallyUpdate());
    EXPECT_EQ(style.LanguageID(), 2052);
    word::Font font = style.Font();
    EXPECT_EQ(font.NameFarEast(), e.farEast);
    EXPECT_EQ(font.NameAscii(), e.ascii);
    if (e.other) {
      EXPECT_EQ(font.NameOther(), e.other);
    }
    EXPECT_FLOAT_EQ(font.Size(), e.size);
    EXPECT_FLOAT_EQ(font.Kerning(), e.kerning);
    EXPECT_EQ(font.Bold(), 0);
    word::ParagraphFormat para = style.ParagraphFormat();
    EXPECT_EQ(para.Alignment(), e.alignment);
    EXPECT_EQ(para.WidowControl() != 0, e.widowControl);
    EXPECT_FLOAT_EQ(para.LeftIndent(), MillimetersToPoints(e.leftIndentMm));
    EXPECT_FLOAT_EQ(para.FirstLineIndent(), MillimetersToPoints(e.firstLineIndentMm));
    EXPECT_FLOAT_EQ(para.RightIndent(), 0);
    EXPECT_FLOAT_EQ(para.SpaceBefore(), e.before);
    EXPECT_FLOAT_EQ(para.SpaceAfter(), e.after);
    EXPECT_EQ(para.OutlineLevel(), e.outlineLevel);
    EXPECT_EQ(para.AutoAdjustRightIndent() != 0, e.autoAdjustRightIndent);
    EXPECT_EQ(para.TabStops().Count(), 0);
  }
}

TEST_F(StylesTest, GalleryTemplatesAreResetBeforeTheNumberingIsWritten) {
  for (int index : {4, 5, 6, 7})
    Outline(app).ListTemplates().Item(index).ListLevels().Item(8).SetNumberFormat(u"user %8");
  DefineAllStyles(app);
  EXPECT_FALSE(Outline(app).Modified(4));
  for (int index : {5, 6, 7}) {
    SCOPED_TRACE(index);
    word::ListTemplate tmpl = Outline(app).ListTemplates().Item(index);
    // The catalogue never writes level 8: it holds the built-in form again.
    EXPECT_EQ(tmpl.ListLevels().Item(8).NumberFormat(),
              word::ListTemplate(word::BuiltInListTemplate(3, index)).ListLevels().Item(8).NumberFormat());
  }
  EXPECT_EQ(Outline(app).ListTemplates().Item(5).Name(), u"");
  EXPECT_EQ(Outline(app).ListTemplates().Item(6).Name(), u"");
}

TEST_F(StylesTest, EveryFailingDefinerCostsOnePlainMessageAndTheRestStillRun) {
  doc.Close();
  for (int i = 0; i < 23; ++i) app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  DefineAllStyles(app);
  const auto& boxes = app.Platform().Host().MessageBoxes();
  ASSERT_EQ(boxes.size(), 23u);  // one per definer; the gallery resets need no document
  const word::Text expected = word::DescriptionOf(word::err::kNoDocument) + u"4248";
  for (const auto& box : boxes) {
    EXPECT_EQ(box.prompt, expected);
    EXPECT_EQ(box.buttons, word::mb::kOkOnly);
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.title, u"Tesmara");
  }
}

}  // namespace
