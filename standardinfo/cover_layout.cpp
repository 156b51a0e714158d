/*
 * Makes the single pieces of a standard's cover through the word processor's selection: frames for
 * the marking symbol and the classification, text boxes for the heading, number, name, dates and
 * publisher, and two drawn rules. Each writer creates its piece at the current selection and
 * leaves the selection in that piece's text. It then applies the CoverParagraph and CoverFont
 * styles and types, so the caller must place the selection before each call. The frames and most
 * boxes carry bookmarks, which DeleteCoverContent uses to find them again.
 */
#include "standardinfo/cover_layout.h"

#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/model/document.h"
#include "word/model/frames.h"
#include "word/shell/platform.h"
#include "word/model/shapes.h"
#include "word/model/units.h"

namespace standardinfo {
namespace {

using word::Text;
using word::TextView;

float Mm(double mm) { return word::MillimetersToPoints(static_cast<float>(mm)); }

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
constexpr int kSolidLine = 1;
constexpr int kNoArrowhead = 1;
constexpr int kRelativeToPage = 1;
constexpr int kRelativeToMargin = 0;
constexpr int kWrapInFront = 3;
constexpr int kHorizontal = 1;
constexpr int kFrameAuto = 0;
constexpr int kFrameExact = 2;
// These are position codes, passed in place of a distance to put a frame against the margin's left
// edge, right edge or top.
constexpr float kFrameLeft = -999998;
constexpr float kFrameRight = -999996;
constexpr float kFrameTop = -999999;

// The word processor shows its text-box bar whenever a text box is made; the
// cover is built without it.
void HideTextBoxBar(word::Application& app) { app.Platform().CommandBars().Item(u"Text Box").Visible = false; }

// The paragraph first: the font set last is the one the next typing takes.
void SetLine(word::Application& app, CoverLine line, int scaling = 100) {
  auto& sel = app.Selection();
  sel.ParagraphFormat().Apply(CoverParagraph(line));
  sel.Font().Apply(CoverFont(line, scaling));
}

// Rounds a non-negative percentage half up: 87.5 gives 88 and 87.4 gives 87.
int Whole(float percent) { return static_cast<int>(percent + 0.5f); }

// Borders none (left, right, top, bottom), no shadow, wrapped, flush with the text.
void ApplyCoverFrameSettings(word::Frame& f) {
  ClearFrameBorders(f);
  f.SetTextWrap(1);
  f.SetHorizontalDistanceFromText(0);
  f.SetVerticalDistanceFromText(0);
  f.SetLockAnchor(false);
}

word::Frame AddCoverFrame(word::Application& app) {
  // The frame is made around the current selection's range, which InsertCoverContent leaves
  // collapsed at the anchor.
  word::Frame f = word::Frames(&app.ActiveDocument()).Add(app.Selection().Range());
  ApplyCoverFrameSettings(f);
  return f;
}

// Bookmarks the frame and selects its (empty) text, so that the writer's
// settings and typing go into it.
void FinishFrame(word::Application& app, word::Frame& f, const char16_t* bookmark) {
  auto& doc = app.ActiveDocument();
  auto& sel = app.Selection();
  // Selecting the frame first makes the bookmark cover the frame itself; only after that does the
  // selection move to the text inside.
  f.Select();
  doc.Bookmarks().Add(bookmark, sel.Range());
  SelectFrameText(f);
}

}  // namespace

void ClearFrameBorders(word::Frame& frame) {
  auto borders = frame.Borders();
  for (int side : {-2, -4, -1, -3}) borders(side).SetLineStyle(0);  // left, right, top, bottom
  borders.SetShadow(0);
}

void SelectFrameText(const word::Frame& frame) {
  word::Range text = frame.Range();
  // Leaves out the frame's final paragraph mark, so typing over the selection cannot remove that
  // mark and the frame with it.
  text.SetEnd(text.End() - 1);
  text.Select();
}

word::Shape AddCoverTextBox(word::Application& app, const CoverBox& box) {
  auto& doc = app.ActiveDocument();
  auto& sel = app.Selection();
  word::Shape s = word::Shapes(&doc).AddTextbox(kHorizontal, Mm(box.left), Mm(box.top), Mm(box.width), Mm(box.height));
  s.Select();
  // The white solid fill hides what lies behind the box, the outline is turned off, the zero inner
  // margins put the text at the box's edge, and the box floats in front of the text.
  auto fill = s.Fill();
  fill.SetVisible(true);
  fill.Solid();
  fill.SetForeColor(kWhite);
  fill.SetTransparency(0);
  auto line = s.Line();
  line.SetWeight(0.75f);
  line.SetDashStyle(kSolidLine);
  line.SetStyle(kSolidLine);
  line.SetVisible(false);
  s.SetLockAspectRatio(false);
  auto frame = s.TextFrame();
  frame.SetMarginLeft(0);
  frame.SetMarginRight(0);
  frame.SetMarginTop(0);
  frame.SetMarginBottom(0);
  s.SetRelativeHorizontalPosition(kRelativeToPage);
  s.SetRelativeVerticalPosition(kRelativeToPage);
  s.SetLockAnchor(false);
  s.SetWrapType(kWrapInFront);
  // Ends with the selection in the box's text, which is where the writers type.
  frame.TextRange().Select();
  if (box.bookmark[0] != u'\0') doc.Bookmarks().Add(box.bookmark, sel.Range());
  return s;
}

void AddCoverMarkFrame(word::Application& app) {
  word::Frame f = AddCoverFrame(app);
  f.SetWidthRule(kFrameAuto);
  f.SetHeightRule(kFrameAuto);
  // Sized to fit its text and set against the right margin, at a fixed distance from the page's
  // top.
  f.SetHorizontalPosition(kFrameRight);
  f.SetRelativeHorizontalPosition(kRelativeToMargin);
  f.SetVerticalPosition(Mm(cover::kMarkFrameTop));
  f.SetRelativeVerticalPosition(kRelativeToPage);
  FinishFrame(app, f, cover::kMarkFrame);
}

void AddCoverIcsFrame(word::Application& app) {
  word::Frame f = AddCoverFrame(app);
  // Fixed width, with the height growing with the text, in the margin's top-left corner.
  f.SetWidthRule(kFrameExact);
  f.SetWidth(Mm(cover::kIcsFrameWidth));
  f.SetHeightRule(kFrameAuto);
  f.SetHorizontalPosition(kFrameLeft);
  f.SetRelativeHorizontalPosition(kRelativeToMargin);
  f.SetVerticalPosition(kFrameTop);
  f.SetRelativeVerticalPosition(kRelativeToMargin);
  FinishFrame(app, f, cover::kIcsFrame);
}

void WriteCoverMark(word::Application& app, TextView mark) {
  SetLine(app, CoverLine::kMark);
  app.Selection().TypeText(Text(mark));
}

void WriteCoverClassification(word::Application& app, TextView ccsCode, short hasFilingNumber, TextView icsCode,
                              TextView filingNumber) {
  auto& sel = app.Selection();
  SetLine(app, CoverLine::kClassification);
  // The ICS line comes first, and only when a code is given; a blank code makes the CCS code the
  // first line.
  if (!word::Trim(icsCode).empty()) {
    sel.TypeText(cover::kIcsPrefix + Text(icsCode));
    sel.TypeParagraph();
  }
  // A01 reads "A 01" on the cover.
  sel.TypeText(word::Left(ccsCode, 1) + u" " + word::Right(ccsCode, 2));
  // Any non-zero flag adds the filing line, even when the filing number is empty.
  if (hasFilingNumber != 0) {
    sel.TypeParagraph();
    sel.TypeText(cover::kFilingPrefix + Text(filingNumber));
  }
}

void WriteCoverEnterpriseName(word::Application& app, TextView name, TextView suffix) {
  auto& sel = app.Selection();
  AddCoverTextBox(app, cover::kEnterpriseBox);
  HideTextBoxBar(app);
  // The heading is scaled by the name alone, "企业标准" included in the scaling.
  SetLine(app, CoverLine::kEnterpriseHeading, Whole(EnterpriseNameScaling(name)));
  // InsertAfter on the collapsed selection widens the selection over the new text, so the bookmark
  // spans the name and the suffix before the selection closes again.
  sel.Collapse(word::wd::kCollapseStart);
  sel.InsertAfter(Text(name) + Text(suffix));
  app.ActiveDocument().Bookmarks().Add(cover::kEnterpriseHeading, sel.Range());
  sel.Collapse(word::wd::kCollapseStart);
}

void WriteCoverStandardNumber(word::Application& app, TextView number, TextView replacedNumbers) {
  auto& sel = app.Selection();
  AddCoverTextBox(app, cover::kNumberBox);
  HideTextBoxBar(app);
  // An empty list decides this, not a blank one; CoverArgsFrom has already trimmed it. The
  // number's paragraph format differs when a replaced-numbers line follows.
  bool replaced = !replacedNumbers.empty();
  sel.ParagraphFormat().Apply(CoverNumberParagraph(replaced));
  sel.Font().Apply(CoverFont(CoverLine::kNumber));
  sel.TypeText(Text(number));
  if (!replaced) return;
  sel.TypeParagraph();
  // Selects the new second paragraph so its format is replaced before the prefix and the numbers
  // are typed.
  sel.Paragraphs().First().Range().Select();
  SetLine(app, CoverLine::kReplacedNumbers);
  sel.Collapse(word::wd::kCollapseStart);
  sel.TypeText(cover::kReplacesPrefix + Text(replacedNumbers));
}

void WriteCoverStandardName(word::Application& app, TextView name, TextView englishName, TextView adoption) {
  auto& sel = app.Selection();
  // Unlike the other writers, this one picks its own place, the start of the section's first
  // paragraph, whatever the caller had selected.
  sel.Sections().First().Range().Paragraphs().First().Range().Select();
  sel.Collapse(word::wd::kCollapseStart);
  AddCoverTextBox(app, cover::kNameBox);
  HideTextBoxBar(app);
  SetLine(app, CoverLine::kName);
  sel.TypeText(Text(name));
  if (!word::Trim(englishName).empty()) {
    sel.TypeParagraph();
    SetLine(app, CoverLine::kEnglishName);
    sel.TypeText(Text(englishName));
  }
  if (!word::Trim(adoption).empty()) {
    sel.TypeParagraph();
    SetLine(app, CoverLine::kAdoption);
    sel.TypeText(u"(" + Text(adoption) + u")");
  }
}

void WriteCoverDates(word::Application& app, TextView issueDate, TextView implementDate) {
  word::Shape issue = AddCoverTextBox(app, cover::kIssueDateBox);
  WriteCoverDate(app, issueDate, 0);
  // The second box is anchored where the first one is, not in its text.
  issue.Anchor().Select();
  AddCoverTextBox(app, cover::kImplementDateBox);
  WriteCoverDate(app, implementDate, 2);
  HideTextBoxBar(app);
}

void WriteCoverDate(word::Application& app, TextView date, int alignment) {
  auto& sel = app.Selection();
  sel.ParagraphFormat().Apply(CoverDateParagraph(alignment));
  sel.Font().Apply(CoverFont(CoverLine::kDate));
  // An alignment of 0 picks the issue suffix and any other value the implementation suffix, so the
  // alignment alone tells the two dates apart.
  sel.TypeText(Text(date) + (alignment == 0 ? cover::kIssueSuffix : cover::kImplementSuffix));
}

void WriteCoverPublisher(word::Application& app, TextView name) {
  auto& sel = app.Selection();
  AddCoverTextBox(app, cover::kPublisherBox);
  sel.ParagraphFormat().Apply(CoverParagraph(CoverLine::kPublisherName));
  sel.Font().Apply(CoverFont(CoverLine::kPublisherName, Whole(PublisherNameScaling(name))));
  // Each InsertAfter widens the selection over its text, so the bookmark and the fonts that follow
  // apply to that text alone. Collapsing to the end then moves on to the next run; the blank and
  // the issue text take their own fonts, set after each is inserted.
  sel.Collapse(word::wd::kCollapseEnd);
  sel.InsertAfter(Text(name));
  app.ActiveDocument().Bookmarks().Add(cover::kPublisherName, sel.Range());
  sel.Collapse(word::wd::kCollapseEnd);
  sel.InsertAfter(u" ");
  sel.Font().Apply(CoverFont(CoverLine::kPublisherBlank));
  sel.Collapse(word::wd::kCollapseEnd);
  sel.InsertAfter(cover::kPublisherIssue);
  sel.Font().Apply(CoverFont(CoverLine::kPublisherIssue));
  sel.Collapse(word::wd::kCollapseEnd);
}

void DrawCoverLine(word::Application& app, short left, short top) {
  auto& doc = app.ActiveDocument();
  // Made at its place and length at once, so its end points agree with the
  // position and size set below.
  const float x = Mm(left), y = Mm(top);
  word::Shape rule = word::Shapes(&doc).AddLine(x, y, x + Mm(cover::kRuleLength), y);
  rule.Select();
  auto line = rule.Line();
  line.SetWeight(1);
  line.SetDashStyle(kSolidLine);
  line.SetStyle(kSolidLine);
  line.SetVisible(true);
  line.SetForeColor(kBlack);
  line.SetBackColor(kWhite);
  line.SetBeginArrowheadStyle(kNoArrowhead);
  line.SetEndArrowheadStyle(kNoArrowhead);
  rule.SetLockAspectRatio(false);
  rule.SetHeight(0);
  rule.SetWidth(Mm(cover::kRuleLength));
  rule.SetRotation(0);
  rule.SetRelativeHorizontalPosition(kRelativeToPage);
  rule.SetRelativeVerticalPosition(kRelativeToPage);
  rule.SetLeft(x);
  rule.SetTop(y);
  // With the anchor locked and the rule in front of the text, the rule keeps its page position
  // while the text moves.
  rule.SetLockAnchor(true);
  rule.SetWrapType(kWrapInFront);
}

}  // namespace standardinfo
