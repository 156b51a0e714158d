/*
 * Runs procedure steps under shared error handling: TryStep swallows a word::Error, RunSteps
 * counts such failures, RunInOrder lets the first one escape, and RetryAfterDefine reruns an
 * action after define().
 */
#include "word/model/steps.h"

#include <algorithm>

namespace word {

bool TryStep(const Step& step, const ErrorReport& onError) {
  try {
    step();
    return true;
  } catch (const Error& e) {
    // Only word::Error is caught; any other exception leaves TryStep and, through it, RunSteps.
    if (onError) onError(e);
    return false;
  }
}

int RunSteps(const std::vector<Step>& steps, const ErrorReport& onError) {
  int failed = 0;
  for (const auto& step : steps)
    if (!TryStep(step, onError)) ++failed;
  return failed;
}

void RunInOrder(const std::vector<Step>& steps) {
  for (const auto& step : steps) step();
}

int RunSteps(std::initializer_list<Step> steps, const ErrorReport& onError) {
  return RunSteps(std::vector<Step>(steps), onError);
}

void RetryAfterDefine(const Step& action, const Step& define, int maxRetries,
                      const std::vector<int>& missing) {
  RetryAfterDefine(action, define, maxRetries, [&](const Error& e) {
    return std::find(missing.begin(), missing.end(), e.Number()) != missing.end();
  });
}

void RetryAfterDefine(const Step& action, const Step& define, int maxRetries,
                      const ErrorTest& isMissing) {
  // With maxRetries 2, action runs at most three times and define() twice before the third failure
  // is rethrown.
  for (int retries = 0;; ++retries) {
    try {
      action();
      return;
    } catch (const Error& e) {
      if (!isMissing(e) || retries >= maxRetries) throw;
    }
    define();
  }
}

}  // namespace word
