#include "styles/style_table.h"

#include <algorithm>
#include <array>

#include "word/model/error.h"

namespace styles {
namespace {

constexpr FontNames kSong{.name = u"宋体"};
constexpr FontNames kHei{.name = u"黑体"};
constexpr FontNames kHeiWithLatin{.farEast = u"黑体", .ascii = u"黑体", .other = u"Times New Roman"};
constexpr FontNames kSongWithLatin{.farEast = u"宋体", .ascii = u"宋体", .other = u"Times New Roman"};

constexpr StyleDefinition BodyHeading(Name name, int level) {
  // 章 is a chapter: spaced, outline level 1, no right-indent adjustment.
  bool chapter = level == 1;
  return {.name = name, .fonts = kHei, .kerning = 10.5f, .spaceBefore = chapter ? 8.f : 0.f,
          .spaceAfter = chapter ? 8.f : 0.f, .firstLineIndentMm = 0, .outlineLevel = chapter ? 1 : 2,
          .autoAdjustRightIndent = !chapter, .list = ListStep::kLink,
          .listTemplate = kBodyHeadingTemplate, .level = level};
}

constexpr StyleDefinition AnnexClause(Name name, int level) {
  return {.name = name, .fonts = kHei, .kerning = 10.5f, .firstLineIndentMm = 0, .outlineLevel = 2,
          .list = ListStep::kLink, .listTemplate = kAnnexHeadingTemplate, .level = level};
}

// Untitled clauses take their number from the titled clause they are based on.
constexpr StyleDefinition Untitled(Name name, Name base) {
  return {.name = name, .base = base, .kerning = 10.5f, .firstLineIndentMm = 0, .outlineLevel = 2,
          .list = ListStep::kAbsent};
}

constexpr StyleDefinition PageTitle(Name name) {
  return {.name = name, .fonts = kHeiWithLatin, .size = 16, .spacing = 0.f, .position = 0.f,
          .kerning = 0, .spaceBefore = 22, .spaceAfter = 23, .alignment = 1, .widowControl = true,
          .firstLineIndentMm = 0, .outlineLevel = 1};
}

constexpr StyleDefinition Caption(Name name) {
  return {.name = name, .fonts = kHeiWithLatin, .spacing = 0.f, .position = 0.f, .kerning = 10.5f,
          .alignment = 1, .widowControl = true, .firstLineIndentMm = 0, .writesFrame = false,
          .list = ListStep::kAbsent};
}

// List items are followed by another item of the same style.
constexpr StyleDefinition Item(Name name, int markLevel) {
  return {.name = name, .next = name, .fonts = kSongWithLatin, .firstLineIndentMm = 0,
          .list = markLevel ? ListStep::kLink : ListStep::kAbsent,
          .listTemplate = markLevel ? kItemMarkTemplate : 0, .level = markLevel};
}

constexpr StyleDefinition Example(Name name, int markLevel) {
  return {.name = name, .fonts = kSong, .size = 9, .firstLineIndentMm = 0,
          .list = markLevel ? ListStep::kLink : ListStep::kAbsent,
          .listTemplate = markLevel ? kItemMarkTemplate : 0, .level = markLevel};
}

// Notes end their sequence after the tab stops.
constexpr StyleDefinition Note(Name name) {
  return {.name = name,
          .fonts = {.farEast = u"宋体", .ascii = u"宋体", .other = u"Times New Roman", .name = u"宋体"},
          .size = 9, .firstLineIndentMm = 0, .writesFrame = false, .writesLanguage = false,
          .list = ListStep::kAbsent};
}

constexpr std::array kRows{
    StyleDefinition{.name = kPara},
    BodyHeading(kChapter, 1),
    BodyHeading(kClauses[0], 2),
    BodyHeading(kClauses[1], 3),
    BodyHeading(kClauses[2], 4),
    BodyHeading(kClauses[3], 5),
    BodyHeading(kClauses[4], 6),
    Untitled(kUntitledClauses[0], kClauses[0]),
    Untitled(kUntitledClauses[1], kClauses[1]),
    Untitled(kUntitledClauses[2], kClauses[2]),
    Untitled(kUntitledClauses[3], kClauses[3]),
    Untitled(kUntitledClauses[4], kClauses[4]),
    StyleDefinition{.name = kRefTitle, .fonts = kHei, .kerning = 0, .spaceBefore = 28,
                    .spaceAfter = 8, .alignment = 1, .widowControl = true, .firstLineIndentMm = 0},
    PageTitle(kMcTitle),
    PageTitle(kQYTitle),
    StyleDefinition{.name = kAnnexTitle, .fonts = kHei, .kerning = 0, .spaceBefore = 28,
                    .spaceAfter = 8, .alignment = 1, .widowControl = true, .firstLineIndentMm = 0,
                    .outlineLevel = 1, .list = ListStep::kLink,
                    .listTemplate = kAnnexHeadingTemplate, .level = 1},
    StyleDefinition{.name = kAnnexChapter, .fonts = kHei, .kerning = 10.5f, .spaceBefore = 8,
                    .spaceAfter = 8, .firstLineIndentMm = 0, .outlineLevel = 1,
                    .autoAdjustRightIndent = false, .list = ListStep::kLink,
                    .listTemplate = kAnnexHeadingTemplate, .level = 2},
    AnnexClause(kAnnexClauses[0], 3),
    AnnexClause(kAnnexClauses[1], 4),
    AnnexClause(kAnnexClauses[2], 5),
    AnnexClause(kAnnexClauses[3], 6),
    AnnexClause(kAnnexClauses[4], 7),
    Untitled(kAnnexUntitledClauses[0], kAnnexClauses[0]),
    Untitled(kAnnexUntitledClauses[1], kAnnexClauses[1]),
    Untitled(kAnnexUntitledClauses[2], kAnnexClauses[2]),
    Untitled(kAnnexUntitledClauses[3], kAnnexClauses[3]),
    Untitled(kAnnexUntitledClauses[4], kAnnexClauses[4]),
    StyleDefinition{.name = kToc1, .next = kNormal,
                    .fonts = {.farEast = u"宋体", .ascii = u"Times New Roman", .other = u"Times New Roman"},
                    .firstLineIndentMm = 0, .list = ListStep::kAbsent},
    StyleDefinition{.name = kClauseFootnote, .base = kFootnoteText, .next = kFootnoteText,
                    .fonts = {.farEast = u"宋体", .ascii = u"Times New Roman",
                              .other = u"Times New Roman", .name = u"Times New Roman"},
                    .size = 9, .leftIndentMm = 13.7f, .alignment = 0, .firstLineIndentMm = -6.2f,
                    .disableLineHeightGrid = true, .list = ListStep::kAbsent},
    Item(kLxDash, 1),
    Item(kLxDot, 2),
    Item(kLxLetter, 0),
    Item(kLx2Dot, 4),
    Item(kLx2Dash, 3),
    Item(kLx2Num, 0),
    Example(kSLLabel, 5),
    Example(kSLNum, 0),
    StyleDefinition{.name = kOtherPara, .next = kOtherPara, .size = 9, .list = ListStep::kAbsent},
    Note(kZuLabel),
    Note(kZuNum),
    StyleDefinition{.name = kFigureFootnote, .next = kFigureFootnote, .fonts = kSongWithLatin,
                    .size = 9, .firstLineIndentMm = 0, .list = ListStep::kAbsent},
    StyleDefinition{.name = kTermTitle, .fonts = kHei},
    // Made on first use by the caption commands, never by the whole catalogue.
    Caption(kFigureCaption),
    Caption(kTableCaption),
    Caption(kAnnexFigureCaption),
    Caption(kAnnexTableCaption),
};

}  // namespace

std::span<const StyleDefinition> Catalogue() { return kRows; }

const StyleDefinition& Definition(Name name) {
  auto it = std::find_if(kRows.begin(), kRows.end(), [&](const auto& row) { return row.name == name; });
  if (it == kRows.end()) word::Raise(word::err::kNameMissing);
  return *it;
}

}  // namespace styles
