// The definers' own handler: one retry budget per call, shared by all steps.
#include <vector>

#include <gtest/gtest.h>

#include "styles/definition_steps.h"
#include "word/model/error.h"

namespace {

using styles::OtherErrors;
using styles::Remedy;
using styles::RunDefinitionSteps;

// kMissing is the only number that IsNameMissing mends in these tests.
constexpr int kMissing = word::err::kNameMissing;

// A step that fails with `number` the first `failures` times it runs.
struct FakeStep {
  // failures is how many of the first runs raise.
  int failures = 0;
  // number is the error raised on those runs.
  int number = kMissing;
  int runs = 0;
  // done is set only by a run that does not raise.
  bool done = false;
  void operator()() {
    // Post-increment: with failures = 1, run 1 compares 0 < 1 and raises, and run 2 compares 1 < 1
    // and completes.
    if (runs++ < failures) word::Raise(number);
    done = true;
  }
};

struct BudgetCase {
  const char* what;
  std::vector<FakeStep> steps;
  std::vector<bool> done;
  int remedies;
};

// The budget is two remedies per call, shared by all steps. In case 3, steps 1 and 2 each use one
// retry, step 3's failure finds none left and is skipped, and step 4 still runs. In case 4, step 1
// fails on both retries and is skipped; step 2 then has no retry and is skipped too.
TEST(RunDefinitionSteps, SharesTwoRetriesAcrossTheCallAndSkipsBeyondThem) {
  const BudgetCase cases[] = {
      {"no failure", {{0}, {0}}, {true, true}, 0},
      {"one missing style mended", {{1}, {0}}, {true, true}, 1},
      {"two steps mended once each", {{1}, {1}, {0}}, {true, true, true}, 2},
      {"third failure skips its step", {{1}, {1}, {1}, {0}}, {true, true, false, true}, 2},
      {"a step that stays failing uses the budget up", {{99}, {1}, {0}}, {false, false, true}, 2},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The steps are copied so that the const table is not changed by the runs.
    std::vector<FakeStep> steps = c.steps;
    std::vector<word::Step> wrapped;
    // Each wrapper captures a reference into `steps`, which is not resized afterwards, so the
    // references stay valid.
    for (auto& s : steps) wrapped.push_back([&s] { s(); });
    int remedies = 0;
    EXPECT_TRUE(RunDefinitionSteps(wrapped, Remedy{[&] { ++remedies; }, styles::IsNameMissing},
                                   OtherErrors::kPassOn));
    EXPECT_EQ(remedies, c.remedies);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].done, c.done[i]) << i;
  }
}

// A number the remedy does not match stops the run at the failing step. The steps before it have
// run, those after it never run, and no remedy is tried. kPassOn rethrows the error; kEndQuietly
// returns false.
TEST(RunDefinitionSteps, OtherErrorsEndTheRunAndReachTheCallerOrNot) {
  for (OtherErrors other : {OtherErrors::kPassOn, OtherErrors::kEndQuietly}) {
    FakeStep first, failing{.failures = 1, .number = word::err::kObjectNotSet}, last;
    std::vector<word::Step> steps{[&] { first(); }, [&] { failing(); }, [&] { last(); }};
    int remedies = 0;
    Remedy remedy{[&] { ++remedies; }, styles::IsNameMissing};
    if (other == OtherErrors::kPassOn) {
      EXPECT_THROW(RunDefinitionSteps(steps, remedy, other), word::Error);
    } else {
      EXPECT_FALSE(RunDefinitionSteps(steps, remedy, other));
    }
    EXPECT_TRUE(first.done);
    EXPECT_FALSE(last.done);
    EXPECT_EQ(remedies, 0);
  }
}

// When the remedy itself raises, that error reaches the caller under both modes, even though its
// number is one the remedy would mend.
TEST(RunDefinitionSteps, FailingRemedyReachesTheCallerEvenWithAMendableNumber) {
  FakeStep step{.failures = 1};
  Remedy remedy{[] { word::Raise(kMissing); }, styles::IsNameMissing};
  for (OtherErrors other : {OtherErrors::kPassOn, OtherErrors::kEndQuietly}) {
    try {
      RunDefinitionSteps({[&] { step(); }}, remedy, other);
      ADD_FAILURE() << "the remedy's failure was swallowed";
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), kMissing);
    }
    // runs is reset so that the step fails again in the second mode.
    step.runs = 0;
  }
}

// IsAnyError matches kObjectNotSet too. Two failures use up both remedies, and the third run
// completes.
TEST(RunDefinitionSteps, AnyErrorRemedyMendsEveryNumber) {
  FakeStep step{.failures = 2, .number = word::err::kObjectNotSet};
  int remedies = 0;
  RunDefinitionSteps({[&] { step(); }}, Remedy{[&] { ++remedies; }, styles::IsAnyError},
                     OtherErrors::kPassOn);
  EXPECT_TRUE(step.done);
  EXPECT_EQ(remedies, 2);
}

}  // namespace
