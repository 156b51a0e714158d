// The catalogue's definers behind the style commands' families.
#include "host/module.h"
#include "host/style_commands.h"
#include "styles/definers.h"

namespace host {

void RunCatalogueDefiner(Module& m, StyleDefiner definer) {
  word::Application& app = m.gWordApp();
  switch (definer) {
    case StyleDefiner::ChapterStyles: return styles::DefineChapterStyles(app);
    case StyleDefiner::UntitledClauseStyles: return styles::DefineUntitledClauseStyles(app);
    case StyleDefiner::AnnexStyles: return styles::DefineAnnexStyles(app);
    case StyleDefiner::AnnexUntitledClauseStyles:
      return styles::DefineAnnexUntitledClauseStyles(app);
    case StyleDefiner::ParaStyle: return styles::DefineParaStyle(app);
    case StyleDefiner::TermTitleStyle: return styles::DefineTermTitleStyle(app);
  }
}

}  // namespace host
