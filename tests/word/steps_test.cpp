#include "word/model/steps.h"

#include <gtest/gtest.h>

#include "word/model/scope_guard.h"

namespace {

using word::Error;

TEST(RunSteps, FailingStepIsReportedAndNextStepRuns) {
  std::vector<int> ran;
  std::vector<int> reported;
  int failed = word::RunSteps(
      {[&] { ran.push_back(1); }, [&] { word::Raise(5941); }, [&] { ran.push_back(3); }},
      [&](const Error& e) { reported.push_back(e.Number()); });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(reported, (std::vector<int>{5941}));
}

TEST(RetryAfterDefine, DefinesAndRetriesWithinBound) {
  struct Case {
    int failuresBeforeSuccess;
    int bound;
    bool succeeds;
    int defines;
  };
  for (auto c : {Case{0, 2, true, 0}, Case{1, 2, true, 1}, Case{2, 2, true, 2}, Case{3, 2, false, 2},
                 Case{1000, 1, false, 1}}) {
    int attempts = 0;
    int defines = 0;
    auto action = [&] {
      if (attempts++ < c.failuresBeforeSuccess) word::Raise(word::err::kMemberMissing);
    };
    bool ok = true;
    try {
      word::RetryAfterDefine(action, [&] { ++defines; }, c.bound);
    } catch (const Error& e) {
      ok = false;
      EXPECT_EQ(e.Number(), word::err::kMemberMissing);
    }
    EXPECT_EQ(ok, c.succeeds) << c.failuresBeforeSuccess << "/" << c.bound;
    EXPECT_EQ(defines, c.defines) << c.failuresBeforeSuccess << "/" << c.bound;
  }
}

TEST(RetryAfterDefine, OtherErrorsPassStraightThrough) {
  int defines = 0;
  EXPECT_THROW(word::RetryAfterDefine([] { word::Raise(91); }, [&] { ++defines; }, 5), Error);
  EXPECT_EQ(defines, 0);
}

TEST(ScopeGuard, ClosesOnThrow) {
  bool closed = false;
  try {
    word::ScopeGuard g([&] { closed = true; });
    word::Raise(91);
  } catch (const Error&) {
  }
  EXPECT_TRUE(closed);
}

}  // namespace
