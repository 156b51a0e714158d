#include <vector>

#include "host/bz_bas_part20.h"
#include "host/style_commands.h"
#include "host_fixture.h"
#include "word/model/error.h"

namespace host::testing {
namespace {

using word::Text;

class StyleCommandTest : public HostTest {
 protected:
  StyleCommandTest() {
    BuildCommandBar(module, doc);
    doc.Selection().TypeText(u"标题");
  }
  void SetMode(int mode) { WritingModeList().SetListIndex(mode); }
  Text FirstStyle() { return doc.Paragraphs().Item(1).Style().NameLocal(); }

  // A definer that never manages to define anything.
  DefinerRunner CountingDefiner() {
    return [this](Module&, StyleDefiner d) { ran.push_back(d); };
  }
  std::vector<StyleDefiner> ran;
  bzBasPart20 component{module};
};

struct ModeCase {
  int mode;
  void (bzBasPart20::*command)();
  const char16_t* style;
};

TEST_F(StyleCommandTest, EachModeDefinesTheMissingFamilyAndApplies) {
  using C = bzBasPart20;
  const ModeCase cases[]{
      {1, &C::gApplyBzT1, u"章"},     {1, &C::gApplyBzT3, u"条2"},
      {2, &C::gApplyBzT1, u"章"},     {2, &C::gApplyBzT2, u"无题条1"},
      {2, &C::gApplyBzT6, u"无题条5"}, {3, &C::gApplyBzT1, u"附录章"},
      {3, &C::gApplyBzT4, u"附录条3"}, {4, &C::gApplyBzT5, u"附无题条4"},
      {4, &C::gApplyBzT0, u"段"},     {3, &C::gApplyShuNuFt, u"术语标题"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(word::ToUtf8(c.style));
    word::Application fresh;
    Module m(fresh);
    m.AttachWordApp();
    word::Document& d = fresh.Documents().Add();
    BuildCommandBar(m, d);
    d.Selection().TypeText(u"标题");
    AsComboBox(*StandardBarOf(fresh, d).FindControl(kControlDropDown, kBzListTag))
        .SetListIndex(c.mode);
    ASSERT_FALSE(d.Styles().Exists(c.style));
    bzBasPart20 instance(m);
    (instance.*c.command)();
    EXPECT_EQ(d.Paragraphs().Item(1).Style().NameLocal(), Text(c.style));
    EXPECT_TRUE(fresh.Platform().Host().MessageBoxes().empty());
  }
}

TEST_F(StyleCommandTest, ChapterNumbersAfterItsFamilyWasDefined) {
  component.gApplyBzT1();
  EXPECT_EQ(FirstStyle(), u"章");
  EXPECT_FALSE(doc.Paragraphs().Item(1).Range().ListFormat().ListString().empty());
}

TEST_F(StyleCommandTest, PresentStyleIsAppliedWithoutDefining) {
  SetMode(1);
  RunStyleCommand(module, StyleCommandOf(u"gApplyBzT1"), RunCatalogueDefiner);
  RunStyleCommand(module, StyleCommandOf(u"gApplyBzT3"), CountingDefiner());
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(FirstStyle(), u"条2");

  // The annex family is still missing: its definer runs, and runs again.
  SetMode(3);
  RunStyleCommand(module, StyleCommandOf(u"gApplyBzT3"), CountingDefiner());
  EXPECT_EQ(ran, (std::vector<StyleDefiner>{StyleDefiner::AnnexStyles, StyleDefiner::AnnexStyles}));
  EXPECT_EQ(FirstStyle(), u"条2");
}

struct BoundCase {
  const char16_t* method;
  int mode;  // 0: the bar is hidden
  std::size_t definerRuns;
};

TEST_F(StyleCommandTest, DefinerThatKeepsFailingDoesNotLoop) {
  const BoundCase cases[]{
      {u"gApplyBzT1", 1, 2},    // gives up at the third failure
      {u"gApplyBzT3", 4, 4},    // two definers a round
      {u"gApplyShuNuFt", 1, 4},
      {u"gApplyBzT0", 1, 1},    // gives up at the second failure
      {u"gApplyBzT1", 0, 1},    // the failed mode read used up one count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(word::ToUtf8(c.method));
    ran.clear();
    Bar().Visible = c.mode != 0;
    if (c.mode) SetMode(c.mode);
    Text before = FirstStyle();
    EXPECT_NO_THROW(RunStyleCommand(module, StyleCommandOf(c.method), CountingDefiner()));
    EXPECT_EQ(ran.size(), c.definerRuns);
    EXPECT_EQ(FirstStyle(), before);
  }
  EXPECT_TRUE(Host().MessageBoxes().empty());
}

TEST_F(StyleCommandTest, DefinerFailureReachesTheCallerAtOnce) {
  int runs = 0;
  auto failing = [&runs](Module&, StyleDefiner) {
    ++runs;
    word::Raise(word::err::kStyleExists);
  };
  try {
    RunStyleCommand(module, StyleCommandOf(u"gApplyBzT1"), failing);
    FAIL() << "no error";
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kStyleExists);
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(StyleCommandTest, UnreadableModeStillAppliesChapterButClausesSaySo) {
  component.gApplyBzT1();  // defines the body family
  component.gApplyBzT0();
  Bar().Visible = false;
  component.gApplyBzT1();
  EXPECT_EQ(FirstStyle(), u"章");
  EXPECT_TRUE(Host().MessageBoxes().empty());

  component.gApplyBzT0();
  Host().AnswerMessageBox(word::mb::kOk);
  component.gApplyBzT2();
  EXPECT_EQ(FirstStyle(), u"段");
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  EXPECT_EQ(Host().MessageBoxes()[0].prompt, Text(kNoWritingModeMessage));
  EXPECT_EQ(Host().MessageBoxes()[0].icon, word::mb::kExclamation);
}

}  // namespace
}  // namespace host::testing
