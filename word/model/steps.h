#pragma once
// The error-handling patterns every procedure uses, written once:
//  - RunSteps: go on with the next step when one fails ("report and go on" or
//    "pass over"), as the procedures' resume-next handlers do;
//  - RetryAfterDefine: define what is missing and retry the failed step, at most
//    N times per call.
#include <functional>
#include <initializer_list>
#include <vector>

#include "word/model/error.h"

namespace word {

using Step = std::function<void()>;
using ErrorReport = std::function<void(const Error&)>;

// Runs every step in order. A step that raises a word::Error is reported through
// onError (when given) and the next step runs. Returns the number of failed steps.
int RunSteps(std::initializer_list<Step> steps, const ErrorReport& onError = {});
int RunSteps(const std::vector<Step>& steps, const ErrorReport& onError = {});

// Runs every step in order with no handler: the first failure stops the rest
// and reaches the caller.
void RunInOrder(const std::vector<Step>& steps);

// Runs one step; a failure is reported and swallowed. Returns true on success.
bool TryStep(const Step& step, const ErrorReport& onError = {});

// The error numbers by which the word processor says a style is missing.
inline const std::vector<int> kMissingStyleErrors{err::kMemberMissing, err::kNameMissing};

// Runs action. When it raises one of `missing` and fewer than maxRetries retries
// were made in this call, runs define() and tries again; otherwise the error
// passes to the caller. A failing define() passes its own error up.
void RetryAfterDefine(const Step& action, const Step& define, int maxRetries,
                      const std::vector<int>& missing = kMissingStyleErrors);

// The same, where isMissing tells which failures define() can mend.
using ErrorTest = std::function<bool(const Error&)>;
void RetryAfterDefine(const Step& action, const Step& define, int maxRetries,
                      const ErrorTest& isMissing);

}  // namespace word
