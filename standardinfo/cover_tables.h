#pragma once
// The cover page's pieces as data: where each box and rule stands, the fonts
// and paragraph settings of each line, and the horizontal scaling of long
// enterprise and publisher names. Lengths of boxes and indents in millimetres,
// sizes, spacings and line heights in points.
#include "word/model/font_props.h"
#include "word/model/para_props.h"
#include "word/model/text.h"

namespace standardinfo {

// A text box of the cover, measured from the page's top-left corner.
struct CoverBox {
  double left, top, width, height;
  const char16_t* bookmark;  // over the box's text; "" for none
};

namespace cover {
inline constexpr CoverBox kEnterpriseBox{25, 40, 170, 11, u""};
inline constexpr CoverBox kNumberBox{25, 54, 170, 16, u"QBzFmBh"};
inline constexpr CoverBox kNameBox{25, 113, 165, 133, u"QBzFmBzName"};
inline constexpr CoverBox kIssueDateBox{25, 250.5, 40, 5.5, u"QBzFmFbRq"};
inline constexpr CoverBox kImplementDateBox{155.2, 250.5, 40, 5.5, u"QBzFmSsRq"};
inline constexpr CoverBox kPublisherBox{25, 266, 170, 10, u"QBzFmBzFbName"};

// The two rules: 170 mm long, drawn lower first.
inline constexpr int kRuleLeft = 25;
inline constexpr int kLowerRuleTop = 257;
inline constexpr int kUpperRuleTop = 75;
inline constexpr double kRuleLength = 170;

// Bookmarks over the frames and over parts of a box's text.
inline constexpr char16_t kMarkFrame[] = u"QBzFmBj";
inline constexpr char16_t kIcsFrame[] = u"QBzFmIcs";
inline constexpr char16_t kEnterpriseHeading[] = u"QBzFmQYMC";
inline constexpr char16_t kPublisherName[] = u"QBzFmFBMC";
// Every cover bookmark begins so; the copy and cut commands guard them.
inline constexpr char16_t kBookmarkPrefix[] = u"QBzFm";
// The cover section as a whole.
inline constexpr char16_t kCoverSection[] = u"BzSecFM1";

// The marking frame stands 17 mm below the page's top edge, against the right margin.
inline constexpr double kMarkFrameTop = 17;
inline constexpr double kIcsFrameWidth = 60;

inline constexpr char16_t kHeadingSuffix[] = u"企业标准";
inline constexpr char16_t kIssueSuffix[] = u"发布";
inline constexpr char16_t kImplementSuffix[] = u"实施";
inline constexpr char16_t kPublisherIssue[] = u"发 布";
inline constexpr char16_t kReplacesPrefix[] = u"代替";
inline constexpr char16_t kFilingPrefix[] = u"备案号：";
inline constexpr char16_t kIcsPrefix[] = u"ICS ";
}  // namespace cover

// The lines of the cover that carry settings of their own.
enum class CoverLine {
  kMark,
  kClassification,
  kEnterpriseHeading,
  kNumber,
  kReplacedNumbers,
  kName,
  kEnglishName,
  kAdoption,
  kDate,
  kPublisherName,
  kPublisherBlank,
  kPublisherIssue,
};

// The character settings of a line; scaling applies where the line is scaled
// by its name (the enterprise heading and the publisher's name).
word::FontProps CoverFont(CoverLine line, int scaling = 100);

// The paragraph settings of a line (indents converted to points). The number
// line's space before depends on whether replaced numbers follow; a date line
// takes its alignment from the caller. The publisher's blank and "发 布" share
// the publisher line's paragraph.
word::ParaProps CoverParagraph(CoverLine line);
word::ParaProps CoverNumberParagraph(bool replacedFollow);
word::ParaProps CoverDateParagraph(int alignment);

// Horizontal scaling in per cent for a name of that many characters.
float EnterpriseNameScaling(word::TextView name);
float PublisherNameScaling(word::TextView name);

}  // namespace standardinfo
