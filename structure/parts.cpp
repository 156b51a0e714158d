#include "structure/parts.h"

#include <algorithm>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace structure {

namespace {

constexpr char16_t kCursorOutsideMainText[] =
    u"光标不在文档的正文中（而在脚注、页眉、页脚或文本框中），不能在当前位置插入！";
constexpr char16_t kCursorInTable[] = u"光标在表格中，不能在当前位置插入！";

}  // namespace

std::optional<word::Range> MainTextBookmark(word::Document& doc, const word::Text& name) {
  if (!doc.Bookmarks().Exists(name)) return std::nullopt;
  word::Range range = doc.Bookmarks().Item(name).Range();
  if (range.StoryType() != word::wd::kMainTextStory) return std::nullopt;
  return range;
}

bool PartPresent(word::Document& doc, SectionRole role) {
  return MainTextBookmark(doc, SectionBookmark(role)).has_value();
}

word::Range PartRange(word::Document& doc, SectionRole role) {
  std::optional<word::Range> part = MainTextBookmark(doc, SectionBookmark(role));
  if (!part) word::Raise(word::err::kMemberMissing);
  return *part;
}

void GoToPart(word::Document& doc, SectionRole role) { PartRange(doc, role).Select(); }

bool CursorCanTakeAPage(word::Application& app) {
  word::Selection& sel = app.Selection();
  const char16_t* refusal = sel.StoryType() != word::wd::kMainTextStory ? kCursorOutsideMainText
                            : sel.Information(word::wd::kWithInTable) ? kCursorInTable
                                                                      : nullptr;
  if (!refusal) return true;
  app.Platform().MsgBox(refusal, word::mb::kInformation);
  return false;
}

void GoToLastSectionOfPart(word::Document& doc, SectionRole role) {
  word::Range mark = PartRange(doc, role);
  const int last = std::max(mark.Start(), mark.End() - 1);
  doc.Range(last, last).Sections().Item(1).Range().Select();
}

word::Section CurrentSection(word::Document& doc) {
  return doc.Selection().Sections().Item(1);
}

word::Range PartText(word::Document& doc) {
  word::Range section = CurrentSection(doc).Range();
  int start = section.Paragraphs().Item(1).Range().Start();
  return doc.Range(start, section.End() - 1);
}

bool PartHoldsBookmark(word::Document& doc, SectionRole role, const word::Text& name) {
  GoToPart(doc, role);
  return doc.Selection().Bookmarks().Exists(name);
}

void MarkPart(word::Document& doc, SectionRole role) {
  word::Range section = CurrentSection(doc).Range();
  doc.Bookmarks().Add(SectionBookmark(role), section);
}

}  // namespace structure
