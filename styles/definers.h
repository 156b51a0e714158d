#pragma once
// The definers of the catalogue's styles. Each works on the active document
// (and, for the numbered families, on the application's outline-numbered list
// gallery), adds its styles when missing and writes every property again.
//
// Failure handling, by definer:
//  - no handler (the first failure reaches the caller, the rows written so far
//    stay): DefineParaStyle, the page-title, caption, contents-entry, term,
//    list-item, example, clause-footnote, example-text and figure-footnote
//    definers;
//  - DefineChapterStyles, DefineAnnexStyles: a missing 段 is defined and the
//    failed step retried, at most twice per call, later such steps skipped;
//    any other failure ends the definition and reaches the caller;
//  - DefineUntitledClauseStyles, DefineAnnexUntitledClauseStyles: per style, a
//    missing 段 or base is defined (with its heading family) and retried at
//    most twice; any other failure ends that style quietly. A failure while
//    adding the styles, or of the family definition run on their behalf,
//    reaches the caller;
//  - DefineZuLabelStyle, DefineZuNumStyle: on any failure 段 is defined and the
//    step retried, at most twice per call, later failing steps skipped; only a
//    failure while defining 段 reaches the caller;
//  - DefineAllStyles reports every failure itself and goes on.
// The definers that move the selection give it back on every path.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace styles {

// 段: the standard's unnumbered clause text.
void DefineParaStyle(word::Application& app);

// 章 and 条1 to 条5 with BodyHeadingNumbering (outline gallery template 6).
void DefineChapterStyles(word::Application& app);
// 附录标题, 附录章 and 附录条1 to 附录条5 with AnnexHeadingNumbering (template 5).
void DefineAnnexStyles(word::Application& app);
// 无题条1 to 无题条5, numbered through their bases 条1 to 条5.
void DefineUntitledClauseStyles(word::Application& app);
// 附无题条1 to 附无题条5, numbered through their bases 附录条1 to 附录条5.
void DefineAnnexUntitledClauseStyles(word::Application& app);

// Page titles: 参考标题, 目次标题, 前言标题.
void DefineRefTitleStyle(word::Application& app);
void DefineMcTitleStyle(word::Application& app);
void DefineQYTitleStyle(word::Application& app);

// One of 标准图题, 标准表题, 附录图题, 附录表题. Adds the style without looking
// first, so a name the document has already fails (5173) and the existing
// style is left untouched: callers ask StyleMissing first.
void DefineCaptionStyle(word::Application& app, word::TextView name);
// 目录 1, the first-level contents entry.
void DefineToc1Style(word::Application& app);
// 术语标题, the term entries of the terms-and-definitions chapter.
void DefineTermTitleStyle(word::Application& app);

// List items and examples; the marked ones write their level of
// ItemMarkNumbering (template 7) and link to it.
void DefineLxDashStyle(word::Application& app);    // 列项—, level 1
void DefineLxDotStyle(word::Application& app);     // 列项·, level 2
void DefineLxLetterStyle(word::Application& app);  // 列项a, no level
void DefineLx2DashStyle(word::Application& app);   // 二列项—, level 3
void DefineLx2DotStyle(word::Application& app);    // 二列项·, level 4
void DefineLx2NumStyle(word::Application& app);    // 二列项1, no level
void DefineSLLabelStyle(word::Application& app);   // 示例：, level 5
void DefineSLNumStyle(word::Application& app);     // 示例×, no level

// Footnotes, notes and other blocks.
void DefineClauseFootnoteStyle(word::Application& app);  // 条文脚注
void DefineOtherParaStyle(word::Application& app);       // 其它段
void DefineZuLabelStyle(word::Application& app);         // 注：
void DefineZuNumStyle(word::Application& app);           // 注×：
void DefineFigureFootnoteStyle(word::Application& app);  // 图表脚注

// The whole catalogue but the caption styles, after resetting templates 7, 6,
// 5 and 4 of the outline gallery; for a document made without the template.
void DefineAllStyles(word::Application& app);

}  // namespace styles
