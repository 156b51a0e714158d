#pragma once
// The style buttons (章, 条1 … 条5, 段, 术语标题): apply one style of the
// catalogue to the selection; when the document lacks it, define the style's
// family and try again, within the command's own bound.
#include <functional>
#include <span>
#include <vector>

#include "host/module.h"
#include "word/model/text.h"

namespace host {

// The style families the commands have defined when a style is missing.
enum class StyleDefiner {
  ChapterStyles,                // 章, 条1 … 条5 with the body numbering
  UntitledClauseStyles,         // 无题条1 … 无题条5
  AnnexStyles,                  // 附录标题, 附录章, 附录条1 … with the annex numbering
  AnnexUntitledClauseStyles,    // 附无题条1 … 附无题条5
  ParaStyle,                    // 段
  TermTitleStyle,               // 术语标题
};

// Runs one definer; the default runs the catalogue's own.
using DefinerRunner = std::function<void(Module&, StyleDefiner)>;
void RunCatalogueDefiner(Module& m, StyleDefiner definer);

struct StyleCommand {
  const char16_t* Method;
  // 0 the chapter style, 1 … 5 the clause levels, both chosen by writing mode;
  // -1 a fixed style whatever the mode.
  int Level;
  const char16_t* FixedStyle;               // for Level -1
  std::vector<StyleDefiner> FixedDefiners;  // for Level -1
  // The failure count at which the command gives up.
  int Limit;
};

// The eight commands, by the method that runs them.
std::span<const StyleCommand> StyleCommands();
const StyleCommand& StyleCommandOf(word::TextView method);

// The style a heading command applies in a writing mode; "" when none.
word::Text StyleForMode(int level, int mode);
// The families defined, in order, when a heading style of that mode is missing.
std::vector<StyleDefiner> DefinersForMode(int mode);

// Runs a style command on the active document's selection. Failures are given
// up silently, except a definer's own failure, which reaches the caller.
void RunStyleCommand(Module& m, const StyleCommand& command,
                     const DefinerRunner& runDefiner = RunCatalogueDefiner);

// The notice shown when a clause command cannot read the writing mode.
inline constexpr char16_t kNoWritingModeMessage[] =
    u"找不到命令栏\u201c企业标准2\u201d中的选择框，不能确定章、条的使用范围，未设置样式。";

}  // namespace host
