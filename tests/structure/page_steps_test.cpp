// The page procedures' error handling: what the user sees of each failing
// step, when a missing style is defined and the step tried again, and that a
// failing test never enters the branch it guards.
#include "structure/page_steps.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "standard_fixture.h"

namespace structure {
namespace {

constexpr int kMissing = word::err::kNameMissing;
constexpr int kOther = word::err::kObjectNotSet;

struct Handling {
  const char* name;
  StepReport report;
  bool defines;
  std::vector<int> errors;      // raised by the step, one a try, in order
  std::vector<std::string> boxes;  // what the user sees: "N" number and description, "D" description
  int definitions;
};

using StepsTest = testing::NewDocumentTest;

class PageStepsTest : public testing::NewDocumentTest, public ::testing::WithParamInterface<Handling> {};

TEST_P(PageStepsTest, EachFailureIsShownAndAMissingStyleIsDefinedTwiceAtMost) {
  const Handling& c = GetParam();
  int definitions = 0;
  PageSteps steps(m, c.report, c.defines ? word::Step([&] { ++definitions; }) : word::Step());
  for (std::size_t i = 0; i < c.boxes.size(); ++i) Host().AnswerMessageBox(word::mb::kOk);
  std::deque<int> pending(c.errors.begin(), c.errors.end());
  // Steps run until every error was raised; each step raises the next error
  // of the list when its turn comes.
  int runs = 0;
  while (!pending.empty() && runs++ < 10) {
    steps.Run([&] {
      if (pending.empty()) return;
      int e = pending.front();
      pending.pop_front();
      word::Raise(e);
    });
  }
  std::vector<std::string> seen;
  for (const auto& box : Boxes()) {
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.buttons, word::mb::kOkOnly);
    EXPECT_EQ(box.title, u"Tesmara");
    // The number comes first, with nothing between it and the description.
    bool withNumber = false;
    for (int n : {kMissing, kOther})
      if (box.prompt == word::Num(n) + word::DescriptionOf(n)) withNumber = true;
    const bool alone = box.prompt == word::DescriptionOf(kMissing) || box.prompt == word::DescriptionOf(kOther);
    EXPECT_TRUE(withNumber || alone) << word::ToUtf8(box.prompt);
    seen.push_back(withNumber ? "N" : "D");
  }
  EXPECT_EQ(seen, c.boxes);
  EXPECT_EQ(definitions, c.definitions);
  EXPECT_EQ(steps.Errors(), static_cast<int>(c.errors.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageStepsTest,
    ::testing::Values(
        // Introduction and contents: the description alone; two definitions,
        // the third missing style is shown and the step skipped.
        Handling{"DescriptionMissingStyles", StepReport::kDescription, true, {kMissing, kMissing, kMissing},
                 {"D", "D", "D"}, 2},
        Handling{"DescriptionOtherErrorsGoOn", StepReport::kDescription, true, {kOther, kMissing, kMissing},
                 {"D", "D", "D"}, 1},
        // Bibliography and index: number and description, then for the first
        // two failures that are no missing style the description again.
        Handling{"NumberThenDescriptionMissingStyles", StepReport::kNumberThenDescription, true,
                 {kMissing, kMissing, kMissing}, {"N", "N", "N"}, 2},
        Handling{"NumberThenDescriptionOtherErrors", StepReport::kNumberThenDescription, true,
                 {kOther, kOther, kOther}, {"N", "D", "N", "D", "N"}, 0},
        // Deletions: number and description, never a definition.
        Handling{"NumberAndDescription", StepReport::kNumberAndDescription, false, {kMissing, kOther},
                 {"N", "N"}, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(StepsTest, AFailingTestOrQuestionIsShownAndTakesTheSafeAnswer) {
  PageSteps steps(m, StepReport::kNumberAndDescription);
  for (int i = 0; i < 2; ++i) Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_FALSE(steps.Test([]() -> bool { word::Raise(kOther); }));
  EXPECT_EQ(steps.Ask([]() -> int { word::Raise(kOther); }, word::mb::kNo), word::mb::kNo);
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(StepsTest, AFailingDefinitionIsShownAndTheStepGivenUp) {
  int tries = 0;
  PageSteps steps(m, StepReport::kDescription, [] { word::Raise(kOther); });
  for (int i = 0; i < 2; ++i) Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_FALSE(steps.Run([&] {
    ++tries;
    word::Raise(kMissing);
  }));
  EXPECT_EQ(tries, 1);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].prompt, word::DescriptionOf(kOther));
}

}  // namespace
}  // namespace structure
