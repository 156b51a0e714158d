// Paragraphs in the heading, item and example styles show the numbers and
// marks that the catalogue's list templates give them.
#include <string>

#include "styles/definers.h"
#include "styles_fixture.h"

namespace {

using namespace styles;
using styles_test::StylesTest;

// shown is the list string the paragraph must display; it is empty for unnumbered styles.
struct Numbered {
  Name style;
  std::u16string shown;
};

struct NumberingCase {
  const char* what;
  std::vector<Numbered> paragraphs;
};

class NumberingTest : public StylesTest, public ::testing::WithParamInterface<NumberingCase> {};

// Each style of a case gets one paragraph, in order. Paragraph i + 1 is checked against entry i,
// and both are compared as UTF-8 so that a failure prints readable text.
TEST_P(NumberingTest, ParagraphsShowTheirNumbers) {
  DefineAllStyles(app);
  std::vector<Name> names;
  for (const auto& p : GetParam().paragraphs) names.push_back(p.style);
  WriteParagraphs(names);
  // Paragraph numbers start at 1, while the case vector is 0-based.
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(word::ToUtf8(ListString(static_cast<int>(i) + 1)),
              word::ToUtf8(GetParam().paragraphs[i].shown))
        << "paragraph " << i + 1 << " in " << word::ToUtf8(names[i]);
}

// Case 0: a 段 between clauses does not break the count, so the next kClauses[0] gives 1.2, and a
// new chapter restarts the lower levels at 2.1. Case 1: untitled clauses share counters with the
// titled ones, so kClauses[0] after kUntitledClauses[0] gives 1.2. Case 2: each annex title moves
// to the next letter and restarts A.1 as B.1. Case 3: an annex title in between does not reset the
// chapter counter, so 2 follows 1. Case 4: the letter and number item styles show nothing, because
// they are unlinked.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, NumberingTest,
    ::testing::Values(
        NumberingCase{"body headings down to the fifth clause level",
                      {{kChapter, u"1  "},
                       {kClauses[0], u"1.1  "},
                       {kClauses[1], u"1.1.1  "},
                       {kClauses[2], u"1.1.1.1  "},
                       {kClauses[3], u"1.1.1.1.1  "},
                       {kClauses[4], u"1.1.1.1.1.1  "},
                       {kPara, u""},
                       {kClauses[0], u"1.2  "},
                       {kChapter, u"2  "},
                       {kClauses[0], u"2.1  "},
                       {kClauses[1], u"2.1.1  "}}},
        NumberingCase{"untitled clauses count with the titled ones they are based on",
                      {{kChapter, u"1  "},
                       {kUntitledClauses[0], u"1.1  "},
                       {kClauses[0], u"1.2  "},
                       {kUntitledClauses[1], u"1.2.1  "},
                       {kUntitledClauses[2], u"1.2.1.1  "},
                       {kChapter, u"2  "},
                       {kUntitledClauses[0], u"2.1  "}}},
        NumberingCase{"annex headings letter the annexes",
                      {{kAnnexTitle, u"附\u3000录\u3000A"},
                       {kAnnexChapter, u"A.1  "},
                       {kAnnexClauses[0], u"A.1.1  "},
                       {kAnnexClauses[1], u"A.1.1.1  "},
                       {kAnnexClauses[2], u"A.1.1.1.1  "},
                       {kAnnexClauses[3], u"A.1.1.1.1.1  "},
                       {kAnnexClauses[4], u"A.1.1.1.1.1.1  "},
                       {kAnnexTitle, u"附\u3000录\u3000B"},
                       {kAnnexChapter, u"B.1  "},
                       {kAnnexChapter, u"B.2  "},
                       {kAnnexClauses[0], u"B.2.1  "},
                       {kAnnexUntitledClauses[0], u"B.2.2  "},
                       {kAnnexClauses[1], u"B.2.2.1  "},
                       {kAnnexUntitledClauses[2], u"B.2.2.1.1  "}}},
        NumberingCase{"body and annex numbering run apart",
                      {{kChapter, u"1  "},
                       {kAnnexTitle, u"附\u3000录\u3000A"},
                       {kChapter, u"2  "},
                       {kAnnexChapter, u"A.1  "}}},
        NumberingCase{"item marks and the example label",
                      {{kLxDash, u"\u2500\u2500"},
                       {kLxDot, u"\u00B7  "},
                       {kLx2Dash, u"\u2500\u2500"},
                       {kLx2Dot, u"\u00B7  "},
                       {kSLLabel, u"示例\uFF1A"},
                       {kLxLetter, u""},
                       {kLx2Num, u""},
                       {kSLNum, u""}}},
        NumberingCase{"unnumbered blocks and titles",
                      {{kPara, u""},
                       {kQYTitle, u""},
                       {kRefTitle, u""},
                       {kTermTitle, u""},
                       {kZuLabel, u""},
                       {kOtherPara, u""}}}),
    [](const auto& caseInfo) { return "case" + std::to_string(caseInfo.index); });

}  // namespace
