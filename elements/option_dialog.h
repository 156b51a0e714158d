#pragma once
// The layout the element dialogs share: a label of advice on top, a frame of
// option buttons (the first selected), OK and cancel at the bottom. OK runs
// the dialog's action inside the busy bracket and unloads whatever happened;
// a failure that escapes the action is reported (number, then description).
#include <functional>
#include <utility>
#include <vector>

#include "word/shell/forms/form.h"

namespace component {
class Module;
}

namespace elements {

struct OptionSpec {
  const char16_t* name;
  const char16_t* caption;
};

struct OptionDialogLayout {
  const char16_t* caption;
  const char16_t* label;
  std::vector<OptionSpec> options;
  const char16_t* okName;
  const char16_t* cancelName;
  const char16_t* labelName = u"Label1";
};

class OptionDialog : public word::Form {
 public:
  OptionDialog(word::Application& app, const char16_t* formName, const OptionDialogLayout& layout);

  void Attach(component::Module& m) { m_ = &m; }
  bool Selected(const char16_t* option) const;

 protected:
  component::Module& Mod() const;
  // OK: the action inside the busy bracket; the dialog unloads afterwards.
  void RunAndUnload(const std::function<void()>& action);

 private:
  component::Module* m_ = nullptr;
};

}  // namespace elements
