#include "styles/definition_steps.h"

#include <algorithm>

namespace styles {
namespace {

// Carries a failure of the remedy past the step handler, which must not
// mistake it for a failure of the step.
struct RemedyFailed {
  word::Error error;
};

}  // namespace

bool RunDefinitionSteps(const std::vector<word::Step>& steps, const Remedy& remedy,
                        OtherErrors otherErrors) {
  int used = 0;
  const word::Step counted = [&] {
    ++used;
    try {
      remedy.define();
    } catch (const word::Error& e) {
      throw RemedyFailed{e};
    }
  };
  try {
    for (const auto& step : steps) {
      try {
        word::RetryAfterDefine(step, counted, std::max(0, remedy.retries - used), remedy.isMissing);
      } catch (const word::Error& e) {
        if (remedy.isMissing(e)) continue;  // budget spent: skip the step
        if (otherErrors == OtherErrors::kEndQuietly) return false;
        throw;
      }
    }
  } catch (const RemedyFailed& failed) {
    throw failed.error;
  }
  return true;
}

bool IsNameMissing(const word::Error& e) { return e.Number() == word::err::kNameMissing; }

bool IsAnyError(const word::Error&) { return true; }

}  // namespace styles
