#pragma once
// The handler that the heading, untitled-clause and note definers arm: a step
// that fails because a style it names is missing runs the remedy (define that
// style) and is tried again, within one budget of retries for the whole call;
// beyond the budget the step is skipped and the next one runs.
#include <vector>

#include "word/model/steps.h"

namespace styles {

struct Remedy {
  word::Step define;
  word::ErrorTest isMissing;
  int retries = 2;  // per call of the definer, shared by all its steps
};

// What a failure that the remedy cannot mend does.
enum class OtherErrors {
  kPassOn,      // ends the definition and reaches the caller
  kEndQuietly,  // ends the definition; the caller goes on as after success
};

// Runs the steps in order under the remedy. A failure of the remedy itself
// always reaches the caller. Returns false when an other error ended the run
// quietly.
bool RunDefinitionSteps(const std::vector<word::Step>& steps, const Remedy& remedy,
                        OtherErrors otherErrors);

// The failure a style named as text raises when it does not exist.
bool IsNameMissing(const word::Error& e);
// Every failure, for definers that mend whatever goes wrong the same way.
bool IsAnyError(const word::Error& e);

}  // namespace styles
