#pragma once
// The fixed front matter of a new standard, written at the active document's
// selection: the foreword's heading and closing lines, the frame with the
// standard's name on the body's first page, and the body's first chapters.
// Each leaves the selection where the next one of the build expects it.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace standardinfo {

inline constexpr char16_t kForewordSectionBookmark[] = u"BzSecQY3";
inline constexpr char16_t kBodyTitleFrameBookmark[] = u"QBzBzZwName";
inline constexpr char16_t kBodyTitleBookmark[] = u"XBzNmae";

// The heading at the start of the selection, and under it an empty 段
// paragraph holding the insertion point. A missing style is defined and the
// failed step retried, at most twice per call, later such steps skipped; any
// other failure ends it quietly. Only a failure of the style definers
// reaches the caller.
void WriteForewordHeading(word::Application& app);

// What the foreword's closing lines say, as the wizard's boxes hold them.
struct ForewordNames {
  word::Text proposers;   // 提出单位
  word::Text units;       // 起草单位
  word::Text authors;     // 主要起草人
  bool replaces = false;  // earlier editions are replaced
  word::Text replacedNumbers;
};

// The closing lines under the empty paragraph that WriteForewordHeading left
// (each name trimmed; an empty one gives its placeholder field), then the
// bookmark over the foreword section. No error handling.
void InsertForewordClosingLines(word::Application& app, bool isPart, const ForewordNames& names);

// The title frame at the start of the selection, bookmarked, its text selected.
void AddBodyTitleFrame(word::Application& app);
// Into the selected title frame: a small spacing paragraph, then the name.
void WriteBodyTitle(word::Application& app, word::TextView name);
// The chapters 范围 … 标志、标签和包装 with the prescribed sentences, at the
// insertion point; prefix serves the part wording only.
void WriteBodySkeleton(word::Application& app, bool isPart, word::TextView prefix);

}  // namespace standardinfo
