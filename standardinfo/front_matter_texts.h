#pragma once
// The fixed texts of a new standard's foreword and body, in the two wordings:
// 本标准 for a single standard, 本部分 for a part of a multi-part standard.
#include <array>

#include "word/model/text.h"

namespace standardinfo {

inline constexpr char16_t kForewordHeading[] = u"前    言";

struct ForewordWording {
  const char16_t* proposerStart;
  const char16_t* unitsStart;
  const char16_t* authorsStart;
  const char16_t* replacedEditions;
};

// One closing line of the foreword: its fixed start and end, and the
// placeholder field shown when its box is empty.
struct ClosingLine {
  const char16_t* end;
  const char16_t* placeholderCode;
};

inline constexpr ClosingLine kProposerLine{u"提出。", u"MACROBUTTON EmptyMacro [插入提出单位名称]"};
inline constexpr ClosingLine kUnitsLine{u"。", u"MACROBUTTON EmptyMacro [插入起草单位名称]"};
inline constexpr ClosingLine kAuthorsLine{u"。", u"MACROBUTTON EmptyMacro [插入起草人名称]"};
// In front of the replaced numbers: two U+2500.
inline constexpr char16_t kReplacedNumbersDash[] = u"\u2500\u2500";
inline constexpr char16_t kFullStop[] = u"。";

const ForewordWording& ForewordWordingFor(bool isPart);

// The body's first five chapters.
inline constexpr std::array<const char16_t*, 5> kBodyChapters{u"范围", u"规范性引用文件", u"要求", u"试验方法",
                                                               u"标志、标签和包装"};

// prefix: the standard code and sequence number of a part (e.g. Q/HWT 001),
// used by the part wording only.
word::Text ScopeSentence(bool isPart, word::TextView prefix);
word::Text ApplicationSentence(bool isPart);
word::Text ReferencesSentence(bool isPart, word::TextView prefix);

}  // namespace standardinfo
