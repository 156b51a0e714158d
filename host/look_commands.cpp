#include "host/look_commands.h"

#include <filesystem>

#include "host/module.h"
#include "standardinfo/corpfrm.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/system/paths.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace host {

using word::Text;

void ShowStandardInfo(Module& m) { m.gWordGlobal().Platform().Forms().Get<standardinfo::corpfrm>().Show(); }

Text HelpFilePath(const Text& installPath) {
  if (installPath.empty()) return {};
  return installPath + u"\\" + kHelpFileName;
}

void LookHelp(Module& m) {
  auto& platform = m.gWordGlobal().Platform();
  const Text path = HelpFilePath(m.gInstallPath);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(word::NativePath(path), ec)) {
    platform.MsgBox(kHelpFileMissing + (path.empty() ? Text(kHelpFileName) : path),
                    word::mb::kOkOnly | word::mb::kInformation);
    return;
  }
  // The viewer gets the path as one argument of its own; no shell reads it.
  platform.HelpViewer().ShowContents(path);
}

AboutFrm::AboutFrm(word::Application& app) : word::Form(app, u"AboutFrm") {
  SetCaption(kAboutCaption);
  Add<word::Label>(u"lblTitle").SetCaption(kAboutTitle);
  auto& ok = Add<word::CommandButton>(u"CommandButton1");
  ok.SetCaption(u"确定");
  ok.Click = [this] { CommandButton1_Click(); };
}

void ShowAbout(Module& m) { m.gWordGlobal().Platform().Forms().Get<AboutFrm>().Show(); }

}  // namespace host
