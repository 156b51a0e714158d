#pragma once
// The word processor's enumerated values that callers pass as numbers.
namespace word {

// "Not fixed" / mixed: a property read over a span that differs, or a list
// level font property that follows the paragraph.
inline constexpr int kUndefined = 9999999;

namespace wd {
// Where a caption goes, from its label or for one caption.
inline constexpr int kCaptionPositionAbove = 0;
inline constexpr int kCaptionPositionBelow = 1;
// Collapse directions.
inline constexpr int kCollapseEnd = 0;
inline constexpr int kCollapseStart = 1;
// Units of Move, MoveStart, MoveEnd, MoveUp, MoveDown.
inline constexpr int kCharacter = 1;
inline constexpr int kWord = 2;
inline constexpr int kLine = 5;
inline constexpr int kParagraph = 4;
inline constexpr int kStory = 6;
inline constexpr int kSection = 8;
// Break types of InsertBreak.
inline constexpr int kSectionBreakNextPage = 2;
inline constexpr int kSectionBreakContinuous = 3;
inline constexpr int kSectionBreakEvenPage = 4;
inline constexpr int kSectionBreakOddPage = 5;
inline constexpr int kLineBreak = 6;
inline constexpr int kPageBreak = 7;
// Document.Compatibility: on, a justified line that ends in a manual line
// break is not stretched across the line.
inline constexpr int kExpandShiftReturn = 14;
// PageSetup.SectionStart.
inline constexpr int kSectionContinuous = 0;
inline constexpr int kSectionNewColumn = 1;
inline constexpr int kSectionNewPage = 2;
inline constexpr int kSectionEvenPage = 3;
inline constexpr int kSectionOddPage = 4;
// Headers(i) / Footers(i).
inline constexpr int kHeaderFooterPrimary = 1;
inline constexpr int kHeaderFooterFirstPage = 2;
inline constexpr int kHeaderFooterEvenPages = 3;
// Information(n).
inline constexpr int kWithInTable = 12;
inline constexpr int kActiveEndSectionNumber = 2;
inline constexpr int kActiveEndPageNumber = 3;
// Story types.
inline constexpr int kMainTextStory = 1;
inline constexpr int kFootnotesStory = 2;
inline constexpr int kTextFrameStory = 5;
inline constexpr int kEvenPagesHeaderStory = 6;
inline constexpr int kPrimaryHeaderStory = 7;
inline constexpr int kEvenPagesFooterStory = 8;
inline constexpr int kPrimaryFooterStory = 9;
inline constexpr int kFirstPageHeaderStory = 10;
inline constexpr int kFirstPageFooterStory = 11;
inline constexpr int kFootnoteSeparatorStory = 12;
// List number styles.
inline constexpr int kListNumberStyleArabic = 0;
inline constexpr int kListNumberStyleUppercaseRoman = 1;
inline constexpr int kListNumberStyleLowercaseRoman = 2;
inline constexpr int kListNumberStyleUppercaseLetter = 3;
inline constexpr int kListNumberStyleLowercaseLetter = 4;
inline constexpr int kListNumberStyleBullet = 23;
inline constexpr int kListNumberStyleNone = 255;
// List types of ListFormat.ListType.
inline constexpr int kListNoNumbering = 0;
inline constexpr int kListListNumOnly = 1;
inline constexpr int kListBullet = 2;
inline constexpr int kListSimpleNumbering = 3;
inline constexpr int kListOutlineNumbering = 4;
// Galleries.
inline constexpr int kBulletGallery = 1;
inline constexpr int kNumberGallery = 2;
inline constexpr int kOutlineNumberGallery = 3;
// ApplyListTemplate's applyTo.
inline constexpr int kListApplyToWholeList = 0;
inline constexpr int kListApplyToThisPointForward = 2;
inline constexpr int kListApplyToSelection = 4;
// Trailing characters of a list level.
inline constexpr int kTrailingTab = 0;
inline constexpr int kTrailingSpace = 1;
inline constexpr int kTrailingNone = 2;
// Style types.
inline constexpr int kStyleTypeParagraph = 1;
inline constexpr int kStyleTypeCharacter = 2;
// Border indices.
inline constexpr int kBorderTop = -1;
inline constexpr int kBorderLeft = -2;
inline constexpr int kBorderBottom = -3;
inline constexpr int kBorderRight = -4;
inline constexpr int kBorderHorizontal = -5;
inline constexpr int kBorderVertical = -6;
}  // namespace wd

}  // namespace word
