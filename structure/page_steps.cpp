#include "structure/page_steps.h"

#include "component/module.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace structure {

PageSteps::PageSteps(component::Module& m, StepReport report, word::Step defineStyles)
    : m_(m), report_(report), defineStyles_(std::move(defineStyles)) {}

void PageSteps::Report(const word::Error& e) {
  word::Platform& platform = m_.gWordGlobal().Platform();
  ++errors_;
  if (report_ == StepReport::kDescription) {
    platform.MsgBox(e.Description(), word::mb::kOkOnly);
    return;
  }
  platform.MsgBox(word::Num(e.Number()) + e.Description(), word::mb::kOkOnly);
  if (report_ == StepReport::kNumberThenDescription && errors_ <= kStyleRetries &&
      e.Number() != word::err::kNameMissing)
    platform.MsgBox(e.Description(), word::mb::kOkOnly);
}

bool PageSteps::Run(const word::Step& step) {
  for (;;) {
    try {
      step();
      return true;
    } catch (const word::Error& e) {
      Report(e);
      if (!defineStyles_ || errors_ > kStyleRetries || e.Number() != word::err::kNameMissing)
        return false;
    }
    // A definer that fails in its turn is reported like a step, and the step
    // it was to mend is given up.
    try {
      defineStyles_();
    } catch (const word::Error& e) {
      Report(e);
      return false;
    }
  }
}

void PageSteps::Run(std::initializer_list<word::Step> steps) {
  for (const auto& step : steps) Run(step);
}

PageSteps PageStepsDefining(component::Module& m, StepReport report, void (*defineTitleStyle)(word::Application&)) {
  word::Application& app = m.gWordGlobal();
  return PageSteps(m, report, [&app, defineTitleStyle] {
    styles::DefineParaStyle(app);
    defineTitleStyle(app);
  });
}

bool PageSteps::Test(const std::function<bool()>& test) {
  bool result = false;
  Run([&] { result = test(); });
  return result;
}

int PageSteps::Ask(const std::function<int()>& question, int failed) {
  int answer = failed;
  Run([&] { answer = question(); });
  return answer;
}

}  // namespace structure
