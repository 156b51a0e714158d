#include "host/page_commands.h"

#include <array>

#include "host/module.h"
#include "structure/bookmark_names.h"
#include "structure/end_line.h"
#include "structure/optional_page.h"
#include "structure/page_procedures.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/shell/platform.h"

namespace host {

namespace {

using structure::OptionalPage;

struct InsertCommand {
  OptionalPage page;
  const char16_t* question;
  void (*insert)(Module&);
};

const std::array<InsertCommand, 3> kInsertCommands{{
    {OptionalPage::Introduction, u"确定要增加引言页吗？", structure::InsertIntroductionPage},
    {OptionalPage::Bibliography, u"确定要增加参考文献页吗？", structure::InsertBibliographyPage},
    {OptionalPage::Index, u"确定要增加索引页吗？", structure::InsertIndexPage},
}};

constexpr char16_t kLastLineQuestion[] = u"确定要在此处插入终结线吗？\r\n终结线应画在标准的最后一个要素之后。";

bool Confirmed(Module& m, const char16_t* question) {
  return m.gWordGlobal().Platform().MsgBox(question, word::mb::kYesNo | word::mb::kExclamation) ==
         word::mb::kYes;
}

}  // namespace

void InsertPageCommand(Module& m, OptionalPage page) {
  for (const InsertCommand& command : kInsertCommands) {
    if (command.page != page) continue;
    if (Confirmed(m, command.question)) command.insert(m);
    return;
  }
}

void DeletePageCommand(Module& m, OptionalPage page) { structure::DeleteOptionalPage(m, page); }

void ApplyLastLineCommand(Module& m) {
  if (m.gWordGlobal().ActiveDocument().Bookmarks().Exists(structure::kLastLineBookmark)) return;
  if (Confirmed(m, kLastLineQuestion)) structure::InsertLastLine(m);
}

}  // namespace host
