#pragma once
// The command bar's 信息 and 帮助 commands: the standard-information dialog,
// the installation's help file and the about box.
#include "word/shell/forms/form.h"
#include "word/model/text.h"

#include "host/module.h"

namespace host {


inline constexpr char16_t kHelpFileName[] = u"Lintavo.hlp";
inline constexpr char16_t kHelpFileMissing[] = u"找不到帮助文件：";
inline constexpr char16_t kAboutCaption[] = u"关于Tesmara";
inline constexpr char16_t kAboutTitle[] = u"Tesmara 2.0";

// Shows the standard-information dialog modally.
void ShowStandardInfo(Module& m);

// The help file of the installation; "" while no install folder is known, so
// that nothing is looked for at the root of the file system.
word::Text HelpFilePath(const word::Text& installPath);

// Opens the help file's contents in the help viewer. A help file that is not
// there is said so in a message instead.
void LookHelp(Module& m);

// The about box: the product's title and version and a button that closes it.
class AboutFrm : public word::Form {
 public:
  explicit AboutFrm(word::Application& app);
  void CommandButton1_Click() { Unload(); }
};

// Shows the about box modally.
void ShowAbout(Module& m);

}  // namespace host
