#pragma once
// The error handling of the element dialogs, written once. A failing step is
// reported at once in a plain OK box: the error's number immediately followed
// by its description. A missing style (the error given) is defined and the step
// tried again while the call's retry count stays below its bound; any other
// failure either goes on with the next step or stops the routine. A definer
// that fails in its turn is reported the same way and its step is given up.
#include "word/model/steps.h"

namespace word {
class Application;
}

namespace elements {

// The report of a failure: number then description, OK only, no icon.
void ReportError(word::Application& app, const word::Error& e);

enum class OtherErrors { kGoOn, kStop };

class ElementSteps {
 public:
  // retryBound: a retry is made while the count, raised at each missing style,
  // stays below it.
  ElementSteps(word::Application& app, int retryBound, OtherErrors others);

  // Runs one step; a failure with missingError runs define (when given) and
  // tries again within the bound. True when the step succeeded.
  bool Run(const word::Step& step, const word::Step& define = {}, int missingError = word::err::kNameMissing);
  // The steps in order, none with a definer.
  void RunAll(const std::vector<word::Step>& steps);
  // After a failure under OtherErrors::kStop no further step runs.
  bool Stopped() const { return stopped_; }

 private:
  word::Application& app_;
  int retryBound_;
  OtherErrors others_;
  int retries_ = 0;
  bool stopped_ = false;
};

}  // namespace elements
