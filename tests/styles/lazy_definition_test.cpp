// The callers' side: a command applies a style by name, the word processor
// reports it missing, the command has the family defined and applies it again.
#include <functional>

#include "styles/definers.h"
#include "styles_fixture.h"
#include "word/model/error.h"
#include "word/model/steps.h"

namespace {

using namespace styles;
using styles_test::StylesTest;

struct LazyCase {
  Name style;
  std::function<void(word::Application&)> define;
  // byMember picks between the two ways ApplyToSelection names the style.
  bool byMember;  // taken from the document's styles (5941) or named as text (5834)
};

// By member, the style is looked up in the document's collection first, so a missing name fails at
// the lookup. By text, SetStyle is given the name itself.
void ApplyToSelection(word::Application& app, Name style, bool byMember) {
  word::Text name(style);
  if (byMember)
    app.Selection().SetStyle(app.ActiveDocument().Styles().Item(name));
  else
    app.Selection().SetStyle(name);
}

// For each case, a new document lacks the style, so the first apply raises. RetryAfterDefine then
// runs the definer once and applies again within a bound of 2. Exactly one definition must happen,
// and the selection must end in the asked-for style.
TEST_F(StylesTest, MissingStyleIsDefinedAndAppliedOnRetry) {
  const LazyCase cases[] = {
      {kChapter, DefineChapterStyles, true},
      {kClauses[3], DefineChapterStyles, false},
      {kUntitledClauses[1],
       [](word::Application& a) {
         DefineChapterStyles(a);
         DefineUntitledClauseStyles(a);
       },
       true},
      {kAnnexClauses[2], DefineAnnexStyles, false},
      {kAnnexUntitledClauses[3],
       [](word::Application& a) {
         DefineAnnexStyles(a);
         DefineAnnexUntitledClauseStyles(a);
       },
       true},
      {kPara, DefineParaStyle, true},
      {kTermTitle,
       [](word::Application& a) {
         DefineParaStyle(a);
         DefineTermTitleStyle(a);
       },
       true},
      {kQYTitle,
       [](word::Application& a) {
         DefineParaStyle(a);
         DefineQYTitleStyle(a);
       },
       false},
      {kZuNum, DefineZuNumStyle, false},
      {kLx2Dot, DefineLx2DotStyle, false},
      {kOtherPara, DefineOtherParaStyle, false},
  };
  for (const LazyCase& c : cases) {
    SCOPED_TRACE(word::ToUtf8(c.style));
    // A new application for each case keeps styles defined by an earlier case from making the
    // first apply succeed.
    word::Application fresh;
    fresh.Documents().Add();
    int defines = 0;
    word::RetryAfterDefine([&] { ApplyToSelection(fresh, c.style, c.byMember); },
                           [&] {
                             ++defines;
                             c.define(fresh);
                           },
                           2);
    EXPECT_EQ(defines, 1);
    EXPECT_EQ(fresh.Selection().Style().NameLocal(), c.style);
  }
}

// Applying the annex title lazily also numbers the paragraph at once. The only paragraph shows
// letter A.
TEST_F(StylesTest, AppliedHeadingNumbersItselfAfterLazyDefinition) {
  word::RetryAfterDefine([&] { ApplyToSelection(app, kAnnexTitle, true); },
                         [&] { DefineAnnexStyles(app); }, 2);
  EXPECT_EQ(ListString(1), u"附\u3000录\u3000A");
}

// The untitled clause style never appears, so every retry fails. With bound 1 or 2, the definer
// runs exactly bound times before kNameMissing reaches the caller.
TEST_F(StylesTest, WrongDefinerExhaustsTheCallersBound) {
  // The chapter family does not hold the untitled clauses: the caller's bound
  // ends the retries and the word processor's error reaches it.
  for (int bound : {1, 2}) {
    int defines = 0;
    try {
      word::RetryAfterDefine([&] { ApplyToSelection(app, kUntitledClauses[0], false); },
                             [&] {
                               ++defines;
                               DefineChapterStyles(app);
                             },
                             bound);
      ADD_FAILURE() << "applied a style that was never defined";
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), word::err::kNameMissing);
    }
    EXPECT_EQ(defines, bound);
  }
}

}  // namespace
