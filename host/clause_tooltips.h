#pragma once
// The tooltips of the clause buttons 条1 … 条5 as the writing-mode drop-down
// sets them: titled or untitled clauses.
#include <array>

namespace host {

struct ClauseTooltip {
  const char16_t* Tag;
  const char16_t* Titled;
  const char16_t* Untitled;
};

inline constexpr std::array<ClauseTooltip, 5> kClauseTooltips{{
    {u"bzT1", u"将所选段设为有第1层次的有标题条 1.1", u"将所选段设为有第1层次的无标题条 1.1"},
    {u"bzT2", u"将所选段设为有第2层次的有标题条 1.1.1", u"将所选段设为有第2层次的无标题条 1.1.1"},
    {u"bzT3", u"将所选段设为有第3层次的有标题条 1.1.1.1",
     u"将所选段设为有第3层次的无标题条 1.1.1.1"},
    {u"bzT4", u"将所选段设为有第4层次的有标题条 1.1.1.1.1",
     u"将所选段设为有第4层次的无标题条 1.1.1.1.1"},
    {u"bzT5", u"将所选段设为有第5层次的有标题条 1.1.1.1.1.1",
     u"将所选段设为有第5层次的无标题条 1.1.1.1.1.1"},
}};

// The 章 button's tag: disabled in the untitled modes.
inline constexpr char16_t kChapterTag[] = u"bzChap";

}  // namespace host
