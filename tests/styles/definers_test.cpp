// Each definer's own behaviour: what it adds, what it links, what it does when
// a step fails, and where it leaves the selection.
#include <string>

#include "styles/definers.h"
#include "styles/park_selection.h"
#include "styles/style_kit.h"
#include "styles_fixture.h"
#include "word/enums.h"
#include "word/error.h"
#include "word/list_galleries.h"
#include "word/units.h"
#include "tests/common/raised.h"

namespace {

using namespace styles;
using styles_test::StylesTest;

// Raised runs the callable and gives back the number of what it raised. The tests read 0 as
// "nothing raised" and compare any other result with a word::err constant.
int ErrorOf(const std::function<void()>& f) { return testing_support::Raised(f); }

// Gallery 3 holds the templates the definers write into. The tests use index 5 for the annex
// headings, 6 for the body headings and 7 for the item marks and example label.
word::ListTemplate OutlineTemplate(word::Application& app, int index) {
  return app.ListGalleries().Item(3).ListTemplates().Item(index);
}

// StyleMissing must match names exactly. A dash, space or full-width space that looks alike but is
// a different character counts as missing, and so does a trailing space. 正文 is reported present
// without being ensured. A second EnsureStyle on a name that exists adds no style.
TEST_F(StylesTest, ExistenceTestComparesNamesExactly) {
  EnsureStyle(app, u"列项\u2014");
  struct Case {
    const char16_t* name;
    bool missing;
  } cases[] = {
      {u"列项\u2014", false},  {u"列项-", true},      {u"列项\u2500", true},
      {u"目录 1", false},      {u"目录1", true},      {u"目录\u30001", true},
      {u"正文", false},        {u"正文 ", true},      {u"Heading", true},
  };
  // The name is streamed as UTF-8 so that a failure shows which look-alike case went wrong.
  for (const Case& c : cases) EXPECT_EQ(StyleMissing(app, c.name), c.missing) << word::ToUtf8(c.name);
  // The count is taken after the first EnsureStyle, so an unchanged count proves that the repeat
  // call added nothing.
  int count = doc.Styles().Count();
  EnsureStyle(app, u"列项\u2014");
  EXPECT_EQ(doc.Styles().Count(), count);
}

// 段 is put out of shape on every point DefineParaStyle owns: a list link, the font, the indent, a
// tab stop and the language. Each point must come back after redefinition. A list level of 0 shows
// that it was detached from template 6.
TEST_F(StylesTest, ParaStyleRedefinesAnExistingParaAndDetachesItFromLists) {
  DefineChapterStyles(app);  // defines 段 on the way
  word::Style para = StyleOf(kPara);
  // Level 1 of template 6 is linked here only so that the detaching can be checked afterwards.
  para.LinkToListTemplate(OutlineTemplate(app, 6), 1);
  para.Font().SetName(u"黑体");
  para.ParagraphFormat().SetFirstLineIndent(0);
  para.ParagraphFormat().TabStops().Add(30);
  para.SetLanguageID(1033);
  DefineParaStyle(app);
  EXPECT_EQ(para.ListLevelNumber(), 0);
  // The font was changed through SetName, but only the Far East name is checked. It must be 宋体
  // again.
  EXPECT_EQ(para.Font().NameFarEast(), u"宋体");
  // 7.5 mm is converted with the same helper the definer uses, and FLOAT_EQ absorbs the rounding
  // of that float conversion.
  EXPECT_FLOAT_EQ(para.ParagraphFormat().FirstLineIndent(), word::MillimetersToPoints(7.5f));
  EXPECT_EQ(para.ParagraphFormat().TabStops().Count(), 0);
  EXPECT_EQ(para.LanguageID(), 2052);
  EXPECT_EQ(para.NextParagraphStyle(), kPara);
}

// A new application with one blank document has no 段. Each heading family must create it before
// linking its headings to it. The fixture's app then checks the chapter numbering levels.
TEST_F(StylesTest, HeadingFamiliesDefineAMissingParaOnTheWay) {
  for (auto define : {DefineChapterStyles, DefineAnnexStyles}) {
    // A new application for each family keeps a 段 made by the first definer from hiding a failure
    // of the second.
    word::Application fresh;
    fresh.Documents().Add();
    define(fresh);
    EXPECT_FALSE(StyleMissing(fresh, kPara));
  }
  DefineChapterStyles(app);
  EXPECT_EQ(StyleOf(kChapter).NextParagraphStyle(), kPara);
  EXPECT_EQ(StyleOf(kChapter).ListLevelNumber(), 1);
  // The clauses sit one level below the chapter: kClauses[0] gets level 2 and kClauses[4] gets
  // level 6.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(StyleOf(kClauses[i]).ListLevelNumber(), i + 2);
}

// The list levels must be written the way the shown numbers need. Level 3 of the body template is
// linked to kClauses[1] and shows three counters followed by two spaces, with no trailing tab. It
// restarts after a higher level and is not bold. Annex level 1 counts with capital letters and
// leaves underline undefined.
TEST_F(StylesTest, HeadingLevelsAreWrittenAsTheNumberingWants) {
  DefineChapterStyles(app);
  DefineAnnexStyles(app);
  word::ListLevel body3 = OutlineTemplate(app, 6).ListLevels().Item(3);
  EXPECT_EQ(body3.NumberFormat(), u"%1.%2.%3  ");
  EXPECT_EQ(body3.LinkedStyle(), kClauses[1]);
  // There is no trailing character because the two spaces at the end of the number format already
  // separate number from text.
  EXPECT_EQ(body3.TrailingCharacter(), word::wd::kTrailingNone);
  EXPECT_TRUE(body3.ResetOnHigher());
  EXPECT_EQ(body3.Font().Bold(), 0);
  EXPECT_EQ(body3.Font().Name(), u"黑体");
  word::ListLevel annex1 = OutlineTemplate(app, 5).ListLevels().Item(1);
  EXPECT_EQ(annex1.NumberFormat(), u"附\u3000录\u3000%1");
  EXPECT_EQ(annex1.NumberStyle(), word::wd::kListNumberStyleUppercaseLetter);
  EXPECT_EQ(annex1.Font().Underline(), word::kUndefined);
  // Both templates are left without a name.
  EXPECT_EQ(OutlineTemplate(app, 5).Name(), u"");
  EXPECT_EQ(OutlineTemplate(app, 6).Name(), u"");
}

// 正文 based on the heading makes the heading's own base assignment circular:
// a failure that no style definition can mend.
void MakeNormalBasedOn(word::Application& app, Name style) {
  // The heading style must exist before its base can be changed.
  EnsureStyle(app, style);
  auto styles = app.ActiveDocument().Styles();
  // The heading's own base is cleared first so that basing 正文 on it in the next line is accepted.
  // The loop only closes when a definer later bases the heading on 正文 again.
  styles.Item(word::Text(style)).SetBaseStyle(u"");
  styles.Item(u"正文").SetBaseStyle(word::Text(style));
}

// For both heading families, the circular base raises kInvalidArgument out of the definer instead
// of ending quietly. Each family runs in its own new application.
TEST_F(StylesTest, HeadingFamilyFailureReachesTheCaller) {
  for (Name head : {kChapter, kAnnexTitle}) {
    SCOPED_TRACE(word::ToUtf8(head));
    word::Application fresh;
    fresh.Documents().Add();
    MakeNormalBasedOn(fresh, head);
    // The lambda picks the definer that belongs to the heading under test.
    int error = ErrorOf([&] {
      if (head == kChapter)
        DefineChapterStyles(fresh);
      else
        DefineAnnexStyles(fresh);
    });
    EXPECT_EQ(error, word::err::kInvalidArgument);
  }
}

// One untitled clause style whose base cannot be set must not stop the rest. The call raises
// nothing, the failed style keeps an empty base, and each other untitled clause is based on its
// titled clause with kerning 10.5.
TEST_F(StylesTest, UntitledStyleThatFailsEndsAloneAndTheOthersAreDefined) {
  MakeNormalBasedOn(app, kUntitledClauses[1]);
  // A result of 0 means the failure stayed inside the definer.
  EXPECT_EQ(ErrorOf([&] { DefineUntitledClauseStyles(app); }), 0);
  EXPECT_EQ(StyleOf(kUntitledClauses[1]).BaseStyle(), u"");
  // Index 1 is skipped because that style is the one left without a base.
  for (int i : {0, 2, 3, 4}) {
    EXPECT_EQ(StyleOf(kUntitledClauses[i]).BaseStyle(), kClauses[i]);
    EXPECT_FLOAT_EQ(StyleOf(kUntitledClauses[i]).Font().Kerning(), 10.5f);
  }
}

// The annex untitled definer creates the annex clause it needs as a base, but not the body chapter
// family.
TEST_F(StylesTest, UntitledStylesBringTheirMissingBasesAlong) {
  DefineAnnexUntitledClauseStyles(app);
  EXPECT_FALSE(StyleMissing(app, kAnnexClauses[2]));
  EXPECT_EQ(StyleOf(kAnnexUntitledClauses[2]).BaseStyle(), kAnnexClauses[2]);
  EXPECT_EQ(StyleOf(kAnnexUntitledClauses[2]).ListLevelNumber(), 0);  // numbered through its base
  // kChapter stays missing, so only the annex bases were brought along.
  EXPECT_TRUE(StyleMissing(app, kChapter));
}

// Without 段, the reference title definer raises kNameMissing at the step that sets the next style.
// The style itself already exists by then, with itself as next style. Once 段 is defined, the same
// call completes and the next style becomes 段.
TEST_F(StylesTest, PageTitleStopsWithoutParaAndCompletesOnceParaExists) {
  EXPECT_EQ(ErrorOf([&] { DefineRefTitleStyle(app); }), word::err::kNameMissing);
  EXPECT_EQ(StyleOf(kRefTitle).NextParagraphStyle(), kRefTitle);  // not reached
  DefineParaStyle(app);
  DefineRefTitleStyle(app);
  EXPECT_EQ(StyleOf(kRefTitle).NextParagraphStyle(), kPara);
}

// The label definer creates a missing 段 itself, unlike the reference title definer. It sets the
// size but keeps a language and border distance that were set before it ran.
TEST_F(StylesTest, NoteMendsAMissingParaAndLeavesBordersAndLanguageAlone) {
  EnsureStyle(app, kZuLabel);
  StyleOf(kZuLabel).SetLanguageID(1033);
  StyleOf(kZuLabel).ParagraphFormat().Borders().SetDistanceFromLeft(9);
  DefineZuLabelStyle(app);
  EXPECT_FALSE(StyleMissing(app, kPara));
  EXPECT_EQ(StyleOf(kZuLabel).NextParagraphStyle(), kPara);
  // A size of 9 is written by the definer; the 9 for the border distance was set by the test and
  // is only kept.
  EXPECT_FLOAT_EQ(StyleOf(kZuLabel).Font().Size(), 9);
  EXPECT_EQ(StyleOf(kZuLabel).LanguageID(), 1033);
  EXPECT_FLOAT_EQ(StyleOf(kZuLabel).ParagraphFormat().Borders().DistanceFromLeft(), 9);
}

// A caption style is created once. A second call raises kStyleExists and keeps the alignment the
// test changed to 0. A name that is not a caption name, such as kPara, raises kInvalidArgument.
TEST_F(StylesTest, CaptionStyleIsMadeOnceAndNeverRedefined) {
  DefineParaStyle(app);
  DefineCaptionStyle(app, kTableCaption);
  EXPECT_EQ(StyleOf(kTableCaption).ParagraphFormat().Alignment(), 1);
  EXPECT_EQ(StyleOf(kTableCaption).Font().NameOther(), u"Times New Roman");
  StyleOf(kTableCaption).ParagraphFormat().SetAlignment(0);
  EXPECT_EQ(ErrorOf([&] { DefineCaptionStyle(app, kTableCaption); }), word::err::kStyleExists);
  EXPECT_EQ(StyleOf(kTableCaption).ParagraphFormat().Alignment(), 0);
  EXPECT_EQ(ErrorOf([&] { DefineCaptionStyle(app, kPara); }), word::err::kInvalidArgument);
}

TEST_F(StylesTest, EachItemDefinerWritesOnlyItsOwnMarkLevel) {
  // Each call reads the nine levels of template 7 anew, so before and after can be compared value
  // by value.
  auto formats = [&] {
    std::vector<word::Text> out;
    for (int level = 1; level <= 9; ++level)
      out.push_back(OutlineTemplate(app, 7).ListLevels().Item(level).NumberFormat());
    return out;
  };
  DefineParaStyle(app);
  auto before = formats();
  // This definer owns only level 3 of template 7. Levels 1–2 and 4–9 must come out unchanged.
  DefineLx2DashStyle(app);
  auto after = formats();
  for (int level = 1; level <= 9; ++level)
    if (level != 3) {
      // The vector is 0-based, so level n sits at index n − 1.
      EXPECT_EQ(after[level - 1], before[level - 1]) << level;
    }
  word::ListLevel three = OutlineTemplate(app, 7).ListLevels().Item(3);
  EXPECT_EQ(three.NumberFormat(), u"\u2500\u2500");
  EXPECT_EQ(three.NumberStyle(), word::wd::kListNumberStyleNone);
  // Number position and text position are given in millimetres, 15 and 22.5, and compared after
  // conversion to points.
  EXPECT_FLOAT_EQ(three.NumberPosition(), word::MillimetersToPoints(15));
  EXPECT_FLOAT_EQ(three.TextPosition(), word::MillimetersToPoints(22.5f));
  EXPECT_EQ(StyleOf(kLx2Dash).ListLevelNumber(), 3);

  before = formats();
  // The letter and number item styles stay unlinked, with list level 0, and must not change any
  // format in template 7.
  DefineLxLetterStyle(app);
  DefineSLNumStyle(app);
  EXPECT_EQ(formats(), before);
  EXPECT_EQ(StyleOf(kLxLetter).ListLevelNumber(), 0);
  EXPECT_EQ(StyleOf(kSLNum).ListLevelNumber(), 0);
}

// Level n of template 7 is set to colour 6 and bold before its definer runs, and the definer
// decides what stays. Levels 1 and 2 get colour 0; levels 3 and 4 keep 6. Levels 1–4 end with bold
// undefined, and level 5, the example label, ends with bold 0.
TEST_F(StylesTest, MarkLevelsFixOnlyTheColourAndEmphasisTheyOwn) {
  struct Case {
    void (*define)(word::Application&);
    int level;
    int colour;  // after the gallery held colour 6 and bold on
    int bold;
  } cases[] = {
      {DefineLxDashStyle, 1, 0, word::kUndefined},
      {DefineLxDotStyle, 2, 0, word::kUndefined},
      {DefineLx2DashStyle, 3, 6, word::kUndefined},
      {DefineLx2DotStyle, 4, 6, word::kUndefined},
      {DefineSLLabelStyle, 5, 6, 0},
  };
  DefineParaStyle(app);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The font handle is taken before the definer runs and read after it, so it must show the
    // level's current values.
    word::Font font = OutlineTemplate(app, 7).ListLevels().Item(c.level).Font();
    font.SetColorIndex(6);
    font.SetBold(1);
    c.define(app);
    EXPECT_EQ(font.ColorIndex(), c.colour);
    EXPECT_EQ(font.Bold(), c.bold);
  }
}

// --- parking the selection

class ParkingTest : public StylesTest {
 protected:
  // Paragraphs p1 … pN in the given styles; the user's selection spans p1 and p2.
  void PlaceSelection(const std::vector<Name>& paragraphStyles) {
    // All styles are defined first so that WriteParagraphs can give each paragraph its style.
    DefineAllStyles(app);
    WriteParagraphs(paragraphStyles);
    // The user's selection runs from the start of paragraph 1 to the end of paragraph 2.
    app.Selection().SetTo(doc.Range(doc.Paragraphs().Item(1).Range().Start(),
                                    doc.Paragraphs().Item(2).Range().End()));
    // Start and end are stored so that ExpectUserSelection can check they came back unchanged.
    userStart = app.Selection().Start();
    userEnd = app.Selection().End();
  }
  void ExpectUserSelection() {
    EXPECT_EQ(app.Selection().Start(), userStart);
    EXPECT_EQ(app.Selection().End(), userEnd);
  }
  word::Range ParagraphRange(int i) { return doc.Paragraphs().Item(i).Range(); }
  int userStart = 0;
  int userEnd = 0;
};

struct ParkingCase {
  // `what` only labels the case in the table; the test names are built from the case index.
  const char* what;
  std::vector<Name> styles;
  int bookmarkOn;  // paragraph holding DWBZ, 0 for none
  int parkedOn;    // 0: the whole section
};

class ParkingPlaceTest : public ParkingTest, public ::testing::WithParamInterface<ParkingCase> {};

// ParkSelection moves the selection while it lives. It goes to the DWBZ bookmark's paragraph if
// that exists, otherwise to the first paragraph in a plain style, otherwise over all of section 1.
// Held() keeps the user's selection, which comes back when the object goes out of scope.
TEST_P(ParkingPlaceTest, ParksOnTheBookmarkOrTheFirstPlainParagraph) {
  const ParkingCase& c = GetParam();
  PlaceSelection(c.styles);
  // A bookmarkOn of 0 means no bookmark is added.
  if (c.bookmarkOn) doc.Bookmarks().Add(u"DWBZ", ParagraphRange(c.bookmarkOn));
  {
    ParkSelection parked(app);
    // A parkedOn of 0 compares against the whole first section.
    word::Range expected = c.parkedOn ? ParagraphRange(c.parkedOn) : doc.Sections().Item(1).Range();
    EXPECT_EQ(app.Selection().Start(), expected.Start());
    EXPECT_EQ(app.Selection().End(), expected.End());
    EXPECT_EQ(parked.Held().Start(), userStart);
  }
  // This runs after the closing brace, so the user's selection was restored by the parker's
  // destruction.
  ExpectUserSelection();
}

// Case 0: the bookmark on paragraph 3 wins although paragraph 1 is in 正文. Cases 1–3: the item-mark
// and term-title paragraphs are passed over and paragraph 2 is taken, whether it is 正文, 章 or the
// first clause. Case 4: no plain paragraph, so the whole section.
INSTANTIATE_TEST_SUITE_P(
    Places, ParkingPlaceTest,
    ::testing::Values(
        ParkingCase{"bookmark", {kNormal, kPara, kChapter}, 3, 3},
        ParkingCase{"earliest of the four plain styles", {kLxDash, kNormal, kChapter, kPara}, 0, 2},
        ParkingCase{"chapter before body text", {kTermTitle, kChapter, kNormal}, 0, 2},
        ParkingCase{"first clause", {kLxDot, kClauses[0], kPara}, 0, 2},
        ParkingCase{"no plain paragraph", {kLxDash, kLxDot, kTermTitle}, 0, 0}),
    [](const auto& caseInfo) { return "case" + std::to_string(caseInfo.index); });

// Each definer, run one after another on the same document, must leave the user's selection where
// it found it.
TEST_F(ParkingTest, DefinersGiveTheSelectionBackAfterSuccess) {
  PlaceSelection({kNormal, kChapter, kPara});
  for (auto define : {DefineUntitledClauseStyles, DefineAnnexUntitledClauseStyles, DefineToc1Style,
                      DefineClauseFootnoteStyle, DefineOtherParaStyle}) {
    define(app);
    ExpectUserSelection();
  }
}

// A definer that raises must still restore the user's selection.
TEST_F(ParkingTest, DefinersGiveTheSelectionBackAfterAFailure) {
  PlaceSelection({kNormal, kChapter, kPara});
  // Without the word processor's footnote text style, the base cannot be set.
  StyleOf(kFootnoteText).SetNameLocal(u"footnote text");
  // Renaming the style locally makes the footnote text style missing by name, so the definer
  // raises kNameMissing.
  EXPECT_EQ(ErrorOf([&] { DefineClauseFootnoteStyle(app); }), word::err::kNameMissing);
  ExpectUserSelection();
  // Without 正文 neither 段 nor the untitled clauses' bases can be defined.
  StyleOf(kClauses[0]).SetNameLocal(u"old clause");
  // kClauses[0] was renamed just before, so the base must be made again, and that needs 正文, now
  // renamed as well.
  StyleOf(kNormal).SetNameLocal(u"normal");
  EXPECT_EQ(ErrorOf([&] { DefineUntitledClauseStyles(app); }), word::err::kNameMissing);
  ExpectUserSelection();
}

}  // namespace
