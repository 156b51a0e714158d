#pragma once
// The stored names of the catalogue's paragraph styles, exactly as documents
// carry them. Callers apply styles by these names; the code points matter
// (U+2014 in the dash item names, U+00B7 in the dot item names, U+FF1A and U+00D7
// in the example and note names, an ASCII space in 目录 1).
#include <array>
#include <string_view>

namespace styles {

using Name = std::u16string_view;

// The word processor's own styles, never defined here.
inline constexpr Name kNormal = u"正文";
inline constexpr Name kFootnoteText = u"脚注文本";

inline constexpr Name kPara = u"段";

inline constexpr Name kChapter = u"章";
inline constexpr std::array<Name, 5> kClauses{u"条1", u"条2", u"条3", u"条4", u"条5"};
inline constexpr std::array<Name, 5> kUntitledClauses{u"无题条1", u"无题条2", u"无题条3",
                                                      u"无题条4", u"无题条5"};

inline constexpr Name kAnnexTitle = u"附录标题";
inline constexpr Name kAnnexChapter = u"附录章";
inline constexpr std::array<Name, 5> kAnnexClauses{u"附录条1", u"附录条2", u"附录条3",
                                                   u"附录条4", u"附录条5"};
inline constexpr std::array<Name, 5> kAnnexUntitledClauses{
    u"附无题条1", u"附无题条2", u"附无题条3", u"附无题条4", u"附无题条5"};

inline constexpr Name kRefTitle = u"参考标题";
inline constexpr Name kMcTitle = u"目次标题";
inline constexpr Name kQYTitle = u"前言标题";

inline constexpr Name kFigureCaption = u"标准图题";
inline constexpr Name kTableCaption = u"标准表题";
inline constexpr Name kAnnexFigureCaption = u"附录图题";
inline constexpr Name kAnnexTableCaption = u"附录表题";
inline constexpr Name kToc1 = u"目录 1";
inline constexpr Name kTermTitle = u"术语标题";

inline constexpr Name kLxDash = u"列项\u2014";
inline constexpr Name kLxDot = u"列项\u00B7";
inline constexpr Name kLxLetter = u"列项a";
inline constexpr Name kLx2Dash = u"二列项\u2014";
inline constexpr Name kLx2Dot = u"二列项\u00B7";
inline constexpr Name kLx2Num = u"二列项1";
inline constexpr Name kSLLabel = u"示例\uFF1A";
inline constexpr Name kSLNum = u"示例\u00D7";

inline constexpr Name kClauseFootnote = u"条文脚注";
inline constexpr Name kOtherPara = u"其它段";
inline constexpr Name kZuLabel = u"注\uFF1A";
inline constexpr Name kZuNum = u"注\u00D7\uFF1A";
inline constexpr Name kFigureFootnote = u"图表脚注";

}  // namespace styles
