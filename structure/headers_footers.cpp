#include "structure/headers_footers.h"

#include <utility>

#include "component/module.h"
#include "structure/page_number_frame.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/units.h"

namespace structure {

namespace {

using word::wd::kHeaderFooterEvenPages;
using word::wd::kHeaderFooterPrimary;

constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;
constexpr int kPageNumberOutside = 4;
constexpr int kNumberArabic = 0;
constexpr int kNumberUpperRoman = 1;
constexpr int kSeparatorHyphen = 0;
constexpr int kStartNextPage = 2;

word::Document& ActiveDocument(component::Module& m) { return m.gWordGlobal().ActiveDocument(); }

// Primary headers and footers show on odd pages; on both sides the even pages
// mirror them to the left.
int EvenPageAlignment(bool doubleSided) { return doubleSided ? kAlignLeft : kAlignRight; }
int AlignmentOf(int index, bool doubleSided) {
  return index == kHeaderFooterPrimary ? kAlignRight : EvenPageAlignment(doubleSided);
}

word::ParaProps HeaderBorders() {
  word::BorderData none{.lineStyle = 0};
  word::ParaProps p;
  p.borderLeft = p.borderRight = p.borderTop = p.borderBottom = none;
  p.borderDistanceFromTop = 1;
  p.borderDistanceFromLeft = 4;
  p.borderDistanceFromBottom = 1;
  p.borderDistanceFromRight = 4;
  p.borderShadow = 0;
  return p;
}

word::ParaProps HeaderParagraph(int alignment) {
  word::ParaProps p;
  p.alignment = alignment;
  p.leftIndent = p.rightIndent = word::MillimetersToPoints(0);
  p.spaceBefore = p.spaceAfter = 0;
  p.lineSpacingRule = 0;
  p.widowControl = 1;
  p.keepWithNext = p.keepTogether = p.pageBreakBefore = 0;
  p.noLineNumber = 0;
  p.hyphenation = 1;
  p.firstLineIndent = word::MillimetersToPoints(0);
  p.outlineLevel = 10;
  p.autoAdjustRightIndent = 1;
  p.disableLineHeightGrid = 1;
  p.farEastLineBreakControl = p.wordWrap = p.hangingPunctuation = 1;
  p.halfWidthPunctuationOnTopOfLine = 0;
  p.addSpaceBetweenFarEastAndAlpha = p.addSpaceBetweenFarEastAndDigit = 1;
  p.baseLineAlignment = 4;
  p.Merge(HeaderBorders());
  return p;
}

word::FontProps HeaderFont() {
  word::FontProps f;
  f.nameFarEast = u"黑体";
  f.nameAscii = f.nameOther = u"Times New Roman";
  f.size = 10.5f;
  f.bold = f.italic = f.strikeThrough = f.doubleStrikeThrough = f.outline = f.emboss = 0;
  f.shadow = f.hidden = f.smallCaps = f.allCaps = f.engrave = f.superscript = f.subscript = 0;
  f.underline = 0;
  f.colorIndex = 0;
  f.spacing = 0;
  f.scaling = 100;
  f.position = 0;
  f.kerning = 0;
  f.animation = 0;
  f.disableCharacterSpaceGrid = 0;
  f.emphasisMark = 0;
  return f;
}

void WriteHeader(const word::Section& section, int index, bool link, bool doubleSided,
                 const word::Text& number) {
  word::HeaderFooter header = section.Headers().Item(index);
  header.Range().ParagraphFormat().Apply(HeaderParagraph(AlignmentOf(index, doubleSided)));
  header.SetLinkToPrevious(link);
  // Taken again after the link changed: the range is now the one the section shows.
  header.Range().Font().Apply(HeaderFont());
  header.Range().SetText(number);
}

void WriteHeaders(const word::Section& section, bool link, bool doubleSided,
                  const word::Text& number) {
  WriteHeader(section, kHeaderFooterPrimary, link, doubleSided, number);
  WriteHeader(section, kHeaderFooterEvenPages, link, doubleSided, number);
}

void WritePageNumber(const word::Section& section, int index, bool link, bool doubleSided,
                     bool roman) {
  word::HeaderFooter footer = section.Footers().Item(index);
  footer.SetLinkToPrevious(link);
  word::PageNumbers numbers = footer.PageNumbers();
  // Run again on a footer that has its number already (the information dialog
  // does), adding would leave two numbers in the footer: the old one goes.
  while (numbers.Count() > 0) numbers.Item(1).Delete();
  int alignment = doubleSided ? kPageNumberOutside : kAlignRight;
  if (index == kHeaderFooterPrimary)
    numbers.Add(alignment, true);
  else
    numbers.Add(alignment);
  numbers.SetNumberStyle(roman ? kNumberUpperRoman : kNumberArabic);
  numbers.SetIncludeChapterNumber(false);
  numbers.SetChapterPageSeparator(kSeparatorHyphen);
  if (link) {
    numbers.SetRestartNumberingAtSection(false);
  } else {
    numbers.SetRestartNumberingAtSection(true);
    numbers.SetStartingNumber(1);
  }
  FormatPageNumberFrame(footer.Range(), AlignmentOf(index, doubleSided));
}

void WritePageNumbers(const word::Section& section, bool link, bool doubleSided, bool roman) {
  WritePageNumber(section, kHeaderFooterPrimary, link, doubleSided, roman);
  WritePageNumber(section, kHeaderFooterEvenPages, link, doubleSided, roman);
}

}  // namespace

void UnlinkBackCoverHeadersFooters(component::Module& m) {
  word::Document& doc = ActiveDocument(m);
  word::Section last = doc.Sections().Last();
  // Formatted while still shared with the sections before, then cut loose.
  word::ParaProps look;
  look.alignment = kAlignRight;
  look.Merge(HeaderBorders());
  for (int index : {kHeaderFooterEvenPages, kHeaderFooterPrimary}) {
    word::HeaderFooter header = last.Headers().Item(index);
    header.Range().ParagraphFormat().Apply(look);
    header.SetLinkToPrevious(false);
  }
  last.Footers().Item(kHeaderFooterPrimary).SetLinkToPrevious(false);
  last.Footers().Item(kHeaderFooterEvenPages).SetLinkToPrevious(false);
}

void SetupFrontMatterHeadersFooters(component::Module& m, const word::Text& number, bool doubleSided) {
  word::Section frontMatter = ActiveDocument(m).Sections().Item(2);
  WriteHeaders(frontMatter, false, doubleSided, number);
  WritePageNumbers(frontMatter, false, doubleSided, true);
}

void SetSectionHeaders(component::Module& m, bool link, bool doubleSided, const word::Text& number) {
  WriteHeaders(CurrentSection(ActiveDocument(m)), link, doubleSided, number);
}

void SetSectionPageNumbers(component::Module& m, bool link, bool doubleSided, bool roman) {
  WritePageNumbers(CurrentSection(ActiveDocument(m)), link, doubleSided, roman);
}

void ContinuePageNumbering(component::Module& m) {
  word::Section section = CurrentSection(ActiveDocument(m));
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    word::HeaderFooter footer = section.Footers().Item(index);
    footer.SetLinkToPrevious(true);
    footer.PageNumbers().SetIncludeChapterNumber(false);
    footer.PageNumbers().SetRestartNumberingAtSection(false);
  }
}

void RestartPageNumbering(component::Module& m) {
  word::Section section = CurrentSection(ActiveDocument(m));
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    word::PageNumbers numbers = section.Footers().Item(index).PageNumbers();
    numbers.SetIncludeChapterNumber(false);
    numbers.SetRestartNumberingAtSection(true);
    numbers.SetStartingNumber(1);
  }
}

void TakeOverFromCurrentSection(component::Module& m) {
  word::Document& doc = ActiveDocument(m);
  word::Section going = CurrentSection(doc);
  if (going.Index() >= doc.Sections().Count()) return;
  word::Section next = doc.Sections().Item(going.Index() + 1);
  // A section split off in front of the next one took that one's start,
  // headers, footers and numbering along, and left it starting on the next
  // page, linked and going on counting. What the next section set for itself
  // stays.
  if (next.PageSetup().SectionStart() == kStartNextPage)
    next.PageSetup().SetSectionStart(going.PageSetup().SectionStart());
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    for (auto [own, shown] : {std::pair{going.Headers().Item(index), next.Headers().Item(index)},
                              std::pair{going.Footers().Item(index), next.Footers().Item(index)}})
      if (!own.LinkToPrevious() && shown.LinkToPrevious()) shown.SetLinkToPrevious(false);
  }
  word::PageNumbers numbers = going.Footers().Item(kHeaderFooterPrimary).PageNumbers();
  if (numbers.RestartNumberingAtSection()) {
    word::PageNumbers taking = next.Footers().Item(kHeaderFooterPrimary).PageNumbers();
    taking.SetRestartNumberingAtSection(true);
    taking.SetStartingNumber(numbers.StartingNumber());
  }
}

bool ContinuesPreviousSection(const word::Section& section) {
  if (section.PageSetup().SectionStart() != kStartNextPage) return false;
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages})
    if (!section.Headers().Item(index).LinkToPrevious() || !section.Footers().Item(index).LinkToPrevious())
      return false;
  return !section.Footers().Item(kHeaderFooterPrimary).PageNumbers().RestartNumberingAtSection();
}

}  // namespace structure
