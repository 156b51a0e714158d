#include "elements/element_steps.h"

#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace elements {

void ReportError(word::Application& app, const word::Error& e) {
  app.Platform().MsgBox(word::Num(e.Number()) + e.Description(), word::mb::kOkOnly);
}

ElementSteps::ElementSteps(word::Application& app, int retryBound, OtherErrors others)
    : app_(app), retryBound_(retryBound), others_(others) {}

bool ElementSteps::Run(const word::Step& step, const word::Step& define, int missingError) {
  if (stopped_) return false;
  for (;;) {
    try {
      step();
      return true;
    } catch (const word::Error& e) {
      ReportError(app_, e);
      if (e.Number() != missingError || !define) {
        if (others_ == OtherErrors::kStop && e.Number() != missingError) stopped_ = true;
        return false;
      }
    }
    try {
      define();
    } catch (const word::Error& e) {
      ReportError(app_, e);
      return false;
    }
    if (++retries_ >= retryBound_) return false;
  }
}

void ElementSteps::RunAll(const std::vector<word::Step>& steps) {
  for (const auto& step : steps) Run(step);
}

}  // namespace elements
