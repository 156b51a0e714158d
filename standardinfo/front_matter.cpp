/*
 * Writes the fixed opening of a new standard at the active document's selection: the foreword
 * heading, the foreword's closing lines, a title frame on the body's first page with the
 * standard's name in it, and the body's first chapters. Each function moves the one shared
 * selection and leaves it where the next expects it. Bookmarks mark the foreword section, the
 * frame and the title. The heading goes through styles::RunDefinitionSteps so a missing style can
 * be defined and the failed step retried. The helpers build the title's paragraph and font
 * settings.
 */
#include "standardinfo/front_matter.h"

#include "standardinfo/cover_layout.h"
#include "standardinfo/front_matter_texts.h"
#include "styles/definers.h"
#include "styles/definition_steps.h"
#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/frames.h"
#include "word/model/units.h"

namespace standardinfo {
namespace {

using word::Text;
using word::TextView;

// Wraps a style name as Text, the form SetStyle takes.
Text Style(styles::Name name) { return Text(name); }

constexpr int kFrameExact = 2;
constexpr int kFrameAuto = 0;
constexpr float kFrameCentre = -999995;
constexpr int kRelativeToMargin = 0;
constexpr int kEmptyField = -1;

// One closing line: the fixed start, the names or their placeholder, the end.
void WriteClosingLine(word::Application& app, const char16_t* start, const Text& names, const ClosingLine& line) {
  auto& sel = app.Selection();
  // Only surrounding blanks are dropped, so "  X " writes "X", while a box holding only blanks
  // gets the placeholder field as if it were empty.
  Text trimmed = word::Trim(names);
  if (!trimmed.empty()) {
    sel.TypeText(start + trimmed + line.end);
    return;
  }
  sel.TypeText(start);
  // The field goes at the selection's range, which after TypeText is the insertion point just
  // after the start text; the end text is inserted after it.
  word::Fields(&app.ActiveDocument()).Add(sel.Range(), kEmptyField, line.placeholderCode, false);
  sel.InsertAfter(line.end);
}

void NextLine(word::Selection& sel) {
  // Collapsing to the end first means the new paragraph always follows what the selection covers,
  // whichever branch of WriteClosingLine ran.
  sel.Collapse(word::wd::kCollapseEnd);
  sel.TypeParagraph();
}

// The title frame's two paragraphs differ in font, space before and line height.
word::ParaProps TitleParagraph(float before, int spacingRule, float spacing, int alignment) {
  word::ParaProps p;
  p.leftIndent = 0;
  p.rightIndent = 0;
  p.spaceBefore = before;
  p.spaceAfter = 0;
  p.lineSpacingRule = spacingRule;
  p.lineSpacing = spacing;
  p.alignment = alignment;
  p.firstLineIndent = 0;
  p.outlineLevel = 10;
  p.autoAdjustRightIndent = 1;
  p.disableLineHeightGrid = 1;
  return p;
}

// Only the far-east and ASCII faces and the size vary; the other-script face and bold are the same
// for both title paragraphs.
word::FontProps TitleFont(const char16_t* farEast, const char16_t* ascii, float size) {
  word::FontProps f;
  f.nameFarEast = farEast;
  f.nameAscii = ascii;
  f.nameOther = u"Times New Roman";
  f.size = size;
  f.bold = 1;
  return f;
}

}  // namespace

void WriteForewordHeading(word::Application& app) {
  auto& sel = app.Selection();
  // Order matters: the heading is styled by selecting its whole paragraph; only then is the
  // selection collapsed and a new paragraph typed and restyled, so the title style never reaches
  // the paragraph below.
  const std::vector<word::Step> steps{
      [&] { sel.Collapse(word::wd::kCollapseStart); },
      [&] { sel.TypeText(kForewordHeading); },
      [&] {
        sel.Paragraphs().First().Range().Select();
        sel.SetStyle(Style(styles::kQYTitle));
      },
      [&] { sel.Collapse(word::wd::kCollapseEnd); },
      [&] { sel.TypeParagraph(); },
      [&] { sel.SetStyle(Style(styles::kPara)); },
      [&] {
        // The start moves back one character and the selection collapses there, so the insertion
        // point ends one character before where TypeParagraph left it.
        sel.MoveStart(word::wd::kCharacter, -1);
        sel.Collapse(word::wd::kCollapseStart);
      },
  };
  // Both styles are defined together, whichever one the failing step lacked, since the steps use
  // both the title style and the para style.
  const styles::Remedy remedy{[&] {
                                styles::DefineParaStyle(app);
                                styles::DefineQYTitleStyle(app);
                              },
                              styles::IsNameMissing, 2};
  styles::RunDefinitionSteps(steps, remedy, styles::OtherErrors::kEndQuietly);
}

void InsertForewordClosingLines(word::Application& app, bool isPart, const ForewordNames& names) {
  auto& sel = app.Selection();
  // The wording is chosen once, so all three closing lines and the replaced-editions line use the
  // same form, 本标准 or 本部分.
  const ForewordWording& w = ForewordWordingFor(isPart);
  sel.SetStyle(Style(styles::kPara));
  sel.TypeParagraph();
  WriteClosingLine(app, w.proposerStart, names.proposers, kProposerLine);
  NextLine(sel);
  WriteClosingLine(app, w.unitsStart, names.units, kUnitsLine);
  NextLine(sel);
  WriteClosingLine(app, w.authorsStart, names.authors, kAuthorsLine);
  // The two replaced-editions lines appear only when replaces is set; e.g. replacedNumbers "Q/HWT
  // 001" gives a last line of the two dashes, then "Q/HWT 001", then the full stop.
  if (names.replaces) {
    NextLine(sel);
    sel.TypeText(w.replacedEditions);
    NextLine(sel);
    sel.TypeText(kReplacedNumbersDash + names.replacedNumbers + kFullStop);
  }
  // Added after all typing; it takes the range of the whole first section holding the selection,
  // not just the lines typed here.
  app.ActiveDocument().Bookmarks().Add(kForewordSectionBookmark, sel.Sections().First().Range());
}

void AddBodyTitleFrame(word::Application& app) {
  auto& doc = app.ActiveDocument();
  auto& sel = app.Selection();
  // Collapsing to the start makes the frame wrap an empty range at the insertion point rather than
  // any selected text.
  sel.Collapse(word::wd::kCollapseStart);
  word::Frame f = word::Frames(&doc).Add(sel.Range());
  ClearFrameBorders(f);
  f.SetTextWrap(0);
  f.SetWidthRule(kFrameExact);
  // The width is fixed at 165 mm, while the height rule lets the frame grow with the title's
  // length.
  f.SetWidth(word::MillimetersToPoints(165));
  f.SetHeightRule(kFrameAuto);
  f.SetHorizontalPosition(kFrameCentre);
  f.SetRelativeHorizontalPosition(kRelativeToMargin);
  f.SetRelativeVerticalPosition(kRelativeToMargin);
  f.SetHorizontalDistanceFromText(0);
  f.SetVerticalDistanceFromText(word::MillimetersToPoints(7));
  f.SetLockAnchor(false);
  f.Select();
  // The bookmark is added while the frame is selected, before SelectFrameText moves the selection
  // onto the frame's text.
  doc.Bookmarks().Add(kBodyTitleFrameBookmark);
  SelectFrameText(f);
}

void WriteBodyTitle(word::Application& app, TextView name) {
  auto& doc = app.ActiveDocument();
  auto& sel = app.Selection();
  // The first paragraph is a small right-aligned spacer, 9 pt with 18 pt before; the second holds
  // the name, centred, 16 pt, exactly 21 pt apart.
  constexpr int kAtLeast = 3, kExactly = 4, kCentre = 1, kRight = 2;
  // Each paragraph's format first: the font set last is the one typing takes.
  sel.ParagraphFormat().Apply(TitleParagraph(18, kAtLeast, 1, kRight));
  sel.Font().Apply(TitleFont(u"宋体", u"Times New Roman", 9));
  sel.TypeParagraph();
  // This first bookmark marks where the name paragraph starts, right after the spacer's paragraph
  // mark.
  doc.Bookmarks().Add(kBodyTitleBookmark);
  sel.ParagraphFormat().Apply(TitleParagraph(0, kExactly, 21, kCentre));
  sel.Font().Apply(TitleFont(u"黑体", u"黑体", 16));
  sel.TypeText(Text(name));
  // The selection is widened from that mark to the end of the typed name, and the bookmark is
  // added again under the same name over that span.
  sel.SetRange(doc.Bookmarks().Item(kBodyTitleBookmark).Start(), sel.End());
  doc.Bookmarks().Add(kBodyTitleBookmark);
}

void WriteBodySkeleton(word::Application& app, bool isPart, TextView prefix) {
  auto& sel = app.Selection();
  const Text chapter = Style(styles::kChapter);
  const Text para = Style(styles::kPara);
  // Types the title into the current paragraph and then gives that paragraph the chapter style.
  auto chapterTitle = [&](const char16_t* title) {
    sel.TypeText(title);
    sel.SetStyle(chapter);
  };
  chapterTitle(kBodyChapters[0]);
  sel.Collapse(word::wd::kCollapseEnd);
  sel.TypeParagraph();
  sel.TypeText(ScopeSentence(isPart, prefix));
  sel.SetStyle(para);
  sel.TypeParagraph();
  sel.TypeText(ApplicationSentence(isPart));
  sel.TypeParagraph();
  chapterTitle(kBodyChapters[1]);
  sel.TypeParagraph();
  sel.TypeText(ReferencesSentence(isPart, prefix));
  // The references sentence is styled para; a further para paragraph is typed under it, and the
  // next paragraph takes chapter 3's title.
  sel.SetStyle(para);
  sel.TypeParagraph();
  sel.SetStyle(para);
  sel.TypeParagraph();
  // Each later chapter gets one empty para paragraph under it; for the last one (i = 4, and 4 + 1
  // is not below 5) the extra paragraph is skipped, so the insertion point stays in the para
  // paragraph under the last title.
  for (std::size_t i = 2; i < kBodyChapters.size(); ++i) {
    chapterTitle(kBodyChapters[i]);
    sel.TypeParagraph();
    sel.SetStyle(para);
    if (i + 1 < kBodyChapters.size()) sel.TypeParagraph();
  }
}

}  // namespace standardinfo
