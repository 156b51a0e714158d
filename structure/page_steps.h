#pragma once
// The error handling of the page procedures, written once. Each procedure
// counts the errors of one call; a step that fails is reported in a plain OK
// box (title "Tesmara", no icon) and, while the count is at most 2, a missing
// style (5834) is defined and the step tried again. Any other failure goes on
// with the next step. A failing test is reported and counts as "no", so a
// step it guards is never taken on a failure.
#include <functional>
#include <initializer_list>
#include <optional>

#include "word/model/steps.h"

namespace component {
class Module;
}
namespace word {
class Application;
}

namespace structure {

// What the user is shown of a failing step.
enum class StepReport {
  kDescription,            // the description alone
  kNumberAndDescription,   // the number, then the description with nothing between
  // The number and description; while the count is at most 2 and the failure
  // is no missing style, a second box with the description alone.
  kNumberThenDescription,
};

class PageSteps {
 public:
  // defineStyles: run on a missing style before the retry; empty: no retry.
  PageSteps(component::Module& m, StepReport report, word::Step defineStyles = {});

  // Runs one step under the handler; true when it (or its retry) succeeded.
  bool Run(const word::Step& step);
  // Runs the steps in order, each under the handler.
  void Run(std::initializer_list<word::Step> steps);
  // A test: a failure is reported and gives false.
  bool Test(const std::function<bool()>& test);
  // A question box: a failure is reported and gives `failed`.
  int Ask(const std::function<int()>& question, int failed);

  int Errors() const { return errors_; }

 private:
  void Report(const word::Error& e);

  component::Module& m_;
  StepReport report_;
  word::Step defineStyles_;
  int errors_ = 0;
};

// The handler of a page procedure that writes a title: on a missing style it
// defines 段 and the page's title style.
PageSteps PageStepsDefining(component::Module& m, StepReport report, void (*defineTitleStyle)(word::Application&));

// A step that needs what an earlier, failed step should have made fails in its
// turn, as a call through an unset object does.
template <class T>
T& Need(std::optional<T>& made) {
  if (!made) word::Raise(word::err::kObjectNotSet);
  return *made;
}

// The number of errors after which a missing style is no longer defined.
inline constexpr int kStyleRetries = 2;

}  // namespace structure
