#include "host/bz_bas_part20.h"

#include <array>

#include "host/element_commands.h"
#include "host/element_dialogs.h"
#include "host/install_folder.h"
#include "host/look_commands.h"
#include "host/open_standard.h"
#include "host/page_dialogs.h"
#include "host/page_commands.h"
#include "host/replaced_commands.h"
#include "host/startup.h"
#include "host/style_commands.h"
#include "host/user_settings.h"
#include "host/writing_mode.h"
#include "structure/optional_page.h"

namespace host {

void bzBasPart20::gApplyLx() { ShowListItemDialog(m_); }
void bzBasPart20::gApplyZu() { ShowNoteDialog(m_); }
void bzBasPart20::gApplySL() { ShowExampleDialog(m_); }
void bzBasPart20::gApplyFigureFootnotes() { ShowFigureFootnoteDialog(m_); }
void bzBasPart20::gApplyFootnotes() { ShowClauseFootnoteDialog(m_); }
void bzBasPart20::gApplyFigureFont() { ApplyFigureFontCommand(m_); }
void bzBasPart20::gApplyShuNuFt() { RunStyleCommand(m_, StyleCommandOf(u"gApplyShuNuFt")); }
void bzBasPart20::gApplyLastLine() { ApplyLastLineCommand(m_); }
void bzBasPart20::gLookHelp() { LookHelp(m_); }
void bzBasPart20::gLookAbout() { ShowAbout(m_); }
void bzBasPart20::gLookSingle() { ShowStandardInfo(m_); }
void bzBasPart20::gBzListSelect() { DoBzListSelect(m_); }
void bzBasPart20::gApplyBzT1() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT1")); }
void bzBasPart20::gApplyBzT2() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT2")); }
void bzBasPart20::gApplyBzT3() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT3")); }
void bzBasPart20::gApplyBzT4() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT4")); }
void bzBasPart20::gApplyBzT5() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT5")); }
void bzBasPart20::gApplyBzT6() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT6")); }
void bzBasPart20::gApplyBzT0() { RunStyleCommand(m_, StyleCommandOf(u"gApplyBzT0")); }
void bzBasPart20::gApplyfigureT() { ApplyFigureCaptionCommand(m_); }
void bzBasPart20::gApplyTableT() { ApplyTableCaptionCommand(m_); }
void bzBasPart20::gApplyTable() { ApplyTableCommand(m_); }
void bzBasPart20::gInsertMcPage() { ShowContentsDialog(m_); }
void bzBasPart20::gDeleteMcPage() { DeletePageCommand(m_, structure::OptionalPage::Contents); }
void bzBasPart20::gInsertYYPage() { InsertPageCommand(m_, structure::OptionalPage::Introduction); }
void bzBasPart20::gDeleteYYPage() { DeletePageCommand(m_, structure::OptionalPage::Introduction); }
void bzBasPart20::gInsertFLPage() { ShowAnnexDialog(m_); }
void bzBasPart20::gDeleteFLPage() { DeletePageCommand(m_, structure::OptionalPage::Annexes); }
void bzBasPart20::gInsertSYPage() { InsertPageCommand(m_, structure::OptionalPage::Index); }
void bzBasPart20::gDeleteSYPage() { DeletePageCommand(m_, structure::OptionalPage::Index); }
void bzBasPart20::gInsertWXPage() { InsertPageCommand(m_, structure::OptionalPage::Bibliography); }
void bzBasPart20::gDeleteWXPage() { DeletePageCommand(m_, structure::OptionalPage::Bibliography); }
void bzBasPart20::gFileOpen() { FileOpenCommand(m_); }
void bzBasPart20::gFileNewDefault() { FileNewDefaultCommand(m_); }
void bzBasPart20::gFileNew() { FileNewCommand(m_); }
void bzBasPart20::gToolsOptions() { ToolsOptionsCommand(m_); }
void bzBasPart20::gToolsOptionsSave() { ToolsOptionsSaveCommand(m_); }
void bzBasPart20::gFilePrintDefault() { FilePrintDefaultCommand(m_); }
void bzBasPart20::gFilePrint() { FilePrintCommand(m_); }
void bzBasPart20::gEditCopy() { EditCopyCommand(m_); }
void bzBasPart20::gEditCut() { EditCutCommand(m_); }
void bzBasPart20::gFileSaveAs() { FileSaveAsCommand(m_); }
void bzBasPart20::gAutoExit() { AutoExitCommand(m_); }
void bzBasPart20::bzContent() { host::bzContent(m_); }
void bzBasPart20::wdMain() { host::wdMain(m_); }

namespace {

const std::array<InterfaceMethod, 45> kInterface{{
    {u"gApplyLx", &bzBasPart20::gApplyLx},
    {u"gApplyZu", &bzBasPart20::gApplyZu},
    {u"gApplySL", &bzBasPart20::gApplySL},
    {u"gApplyFigureFootnotes", &bzBasPart20::gApplyFigureFootnotes},
    {u"gApplyFootnotes", &bzBasPart20::gApplyFootnotes},
    {u"gApplyFigureFont", &bzBasPart20::gApplyFigureFont},
    {u"gApplyShuNuFt", &bzBasPart20::gApplyShuNuFt},
    {u"gApplyLastLine", &bzBasPart20::gApplyLastLine},
    {u"gLookHelp", &bzBasPart20::gLookHelp},
    {u"gLookAbout", &bzBasPart20::gLookAbout},
    {u"gLookSingle", &bzBasPart20::gLookSingle},
    {u"gBzListSelect", &bzBasPart20::gBzListSelect},
    {u"gApplyBzT1", &bzBasPart20::gApplyBzT1},
    {u"gApplyBzT2", &bzBasPart20::gApplyBzT2},
    {u"gApplyBzT3", &bzBasPart20::gApplyBzT3},
    {u"gApplyBzT4", &bzBasPart20::gApplyBzT4},
    {u"gApplyBzT5", &bzBasPart20::gApplyBzT5},
    {u"gApplyBzT6", &bzBasPart20::gApplyBzT6},
    {u"gApplyBzT0", &bzBasPart20::gApplyBzT0},
    {u"gApplyfigureT", &bzBasPart20::gApplyfigureT},
    {u"gApplyTableT", &bzBasPart20::gApplyTableT},
    {u"gApplyTable", &bzBasPart20::gApplyTable},
    {u"gInsertMcPage", &bzBasPart20::gInsertMcPage},
    {u"gDeleteMcPage", &bzBasPart20::gDeleteMcPage},
    {u"gInsertYYPage", &bzBasPart20::gInsertYYPage},
    {u"gDeleteYYPage", &bzBasPart20::gDeleteYYPage},
    {u"gInsertFLPage", &bzBasPart20::gInsertFLPage},
    {u"gDeleteFLPage", &bzBasPart20::gDeleteFLPage},
    {u"gInsertSYPage", &bzBasPart20::gInsertSYPage},
    {u"gDeleteSYPage", &bzBasPart20::gDeleteSYPage},
    {u"gInsertWXPage", &bzBasPart20::gInsertWXPage},
    {u"gDeleteWXPage", &bzBasPart20::gDeleteWXPage},
    {u"gFileOpen", &bzBasPart20::gFileOpen},
    {u"gFileNewDefault", &bzBasPart20::gFileNewDefault},
    {u"gFileNew", &bzBasPart20::gFileNew},
    {u"gToolsOptions", &bzBasPart20::gToolsOptions},
    {u"gToolsOptionsSave", &bzBasPart20::gToolsOptionsSave},
    {u"gFilePrintDefault", &bzBasPart20::gFilePrintDefault},
    {u"gFilePrint", &bzBasPart20::gFilePrint},
    {u"gEditCopy", &bzBasPart20::gEditCopy},
    {u"gEditCut", &bzBasPart20::gEditCut},
    {u"gFileSaveAs", &bzBasPart20::gFileSaveAs},
    {u"gAutoExit", &bzBasPart20::gAutoExit},
    {u"bzContent", &bzBasPart20::bzContent},
    {u"wdMain", &bzBasPart20::wdMain},
}};

}  // namespace

std::span<const InterfaceMethod> InterfaceMethods() { return kInterface; }

}  // namespace host
