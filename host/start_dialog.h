#pragma once
// The start dialog: a new standard or an existing one. Its answer goes into
// gStartChoice: 1 new, 4 open, 0 cancelled or closed.
#include "host/module.h"
#include "word/shell/forms/form.h"

namespace host {

inline constexpr char16_t kNewStandardText[] = u"建立一个新的标准";
inline constexpr char16_t kOpenStandardText[] = u"打开已建立的标准文件";

class bzselection : public word::Form {
 public:
  explicit bzselection(word::Application& app);

  // The component whose gStartChoice the buttons set (LoadStartDialog gives it).
  void SetModule(Module& m) { module_ = &m; }

  word::OptionButton& OpbNew() const { return Controls<word::OptionButton>(u"OpbNew"); }
  word::OptionButton& OpbRepair() const { return Controls<word::OptionButton>(u"OpbRepair"); }
  word::Label& Label1() const { return Controls<word::Label>(u"Label1"); }

  // --- handlers ---
  void OpbNew_Click();
  void OpbRepair_Click();
  void CommandButton1_Click();  // 确定
  void CommandButton2_Click();  // 取消

 protected:
  void Initialize() override;

 private:
  void SetChoice(int choice);

  Module* module_ = nullptr;
  word::Text newText_;
  word::Text openText_;
};

// Loads the dialog (its initialisation runs) for the component, with the
// choice at 0. The caller may change the options, then shows it.
bzselection& LoadStartDialog(Module& m);

}  // namespace host
