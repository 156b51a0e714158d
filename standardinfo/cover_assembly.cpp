/*
 * Turns the information form's values into the strings on a standard's cover, builds that cover in
 * the document's first section, removes it again, and writes or rewrites the standard number on
 * the back cover. CoverArgsFrom and the three text helpers prepare the strings. InsertCoverContent
 * hands them one piece at a time to the layout writers and returns to a single anchor before each
 * piece. DeleteCoverContent finds the pieces again by their bookmarks, or the rules by their
 * geometry. WriteBackCoverNumber makes the bookmarked frame once, and RewriteBackCoverNumber later
 * replaces only its text.
 */
#include "standardinfo/cover_assembly.h"

#include <cmath>
#include <optional>

#include "standardinfo/cover_layout.h"
#include "structure/bookmark_names.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/frames.h"
#include "word/shell/platform.h"
#include "word/model/shapes.h"
#include "word/model/steps.h"
#include "word/model/units.h"

namespace standardinfo {

using word::Text;
using word::TextView;

CoverArgs CoverArgsFrom(const InfoFieldValues& f, const Text& icsCode, const Text& enterpriseName) {
  CoverArgs a;
  a.mark = f.Textbj;
  // Takes the class item's first three characters, so "A01 …" gives "A01".
  a.ccsCode = word::Left(f.textfl, 3);
  a.hasFilingNumber = f.ChkBah;
  // The filing and replaced numbers stay empty unless their check boxes are ticked, so text typed
  // in a box that is not ticked never reaches the cover.
  if (f.ChkBah) a.filingNumber = word::Trim(f.Textbah);
  a.icsCode = icsCode;
  a.enterpriseName = enterpriseName;
  a.number = word::Trim(f.Textbzh);
  if (f.ChkDt) a.replacedNumbers = word::Trim(f.TextDtbzh);
  a.adoption = ConvertLineBreaks(ComposeAdoptionText(f.cmbCycd, f.TextIso, f.TextIsoEmc));
  a.name = ConvertLineBreaks(word::Trim(f.TextBzmc));
  a.englishName = ConvertLineBreaks(word::Trim(f.textenglish));
  a.issueDate = f.TxtTempFbrq;
  a.implementDate = f.TxtTempSsrq;
  return a;
}

// A blank in the first place gives 1 and no blank gives 0, so blank < 2 rejects both cases. In
// "01.040.01 General" the blank is at 10, so the code is the first 9 characters, "01.040.01".
std::optional<Text> IcsCodeOf(TextView item) {
  std::size_t blank = word::InStr(item, u" ");
  if (item.empty() || blank < 2) return std::nullopt;
  return word::Left(item, blank - 1);
}

// Only the degree is checked; the ISO number goes in as typed, even when empty. ("IDT", "ISO
// 9001", "Quality") gives "ISO 9001,Quality,IDT", with the degree cut to its first three
// characters.
Text ComposeAdoptionText(TextView degree, TextView isoNumber, TextView isoEnglishName) {
  if (word::Trim(degree).empty()) return {};
  Text t = Text(isoNumber) + u",";
  if (!word::Trim(isoEnglishName).empty()) t += Text(isoEnglishName) + u",";
  return t + word::Left(degree, 3);
}

Text ConvertLineBreaks(TextView text) {
  Text t(text);
  std::size_t from = 0;
  for (;;) {
    std::size_t at = t.find_first_of(u"\r\n", from);
    if (at == Text::npos) return t;
    std::size_t next = at + 1;
    if (t[at] == u'\r' && next < t.size() && t[next] == u'\n') ++next;
    // Example: "a\r\n  b" finds CR at 1, takes the LF with it so next is 3, trims the rest to "b"
    // and gives "a\vb". A text with no line end at all comes back unchanged, trailing blanks
    // included.
    Text rest = word::Trim(TextView(t).substr(next));
    // A break followed only by blanks ends the text there, and those blanks go with it.
    if (rest.empty()) return t.substr(0, at);
    t = t.substr(0, at) + u'\v' + rest;
    from = at + 1;
  }
}

namespace {

// Where every piece of the cover is made: the start of the cover's first
// paragraph that is not a frame. The frames go in front of it, one after the
// other, so that no piece lands inside another one or in its bookmark.
void SelectCoverAnchor(word::Document& doc) {
  auto paras = doc.Sections()(1).Range().Paragraphs();
  int k = 1;
  while (k < paras.Count() && paras(k).Range().Frames().Count() > 0) ++k;
  auto& sel = doc.Selection();
  // Collapsing to the start leaves an insertion point, so the next piece is added in front of that
  // paragraph's text rather than over it.
  paras(k).Range().Select();
  sel.Collapse(word::wd::kCollapseStart);
}

}  // namespace

void InsertCoverContent(word::Application& app, word::Document& doc, const CoverArgs& a) {
  auto& sel = app.Selection();
  // Each writer leaves the selection inside the piece it has just made. The anchor is therefore
  // chosen again before every piece; otherwise the next frame or box would be added inside the
  // previous one.
  auto at = [&doc] { SelectCoverAnchor(doc); };
  at();
  AddCoverMarkFrame(app);
  WriteCoverMark(app, a.mark);
  at();
  AddCoverIcsFrame(app);
  WriteCoverClassification(app, a.ccsCode, a.hasFilingNumber ? -1 : 0, a.icsCode, a.filingNumber);
  at();
  WriteCoverEnterpriseName(app, a.enterpriseName, cover::kHeadingSuffix);
  at();
  WriteCoverStandardNumber(app, a.number, a.replacedNumbers);
  at();
  WriteCoverStandardName(app, a.name, a.englishName, a.adoption);
  at();
  WriteCoverDates(app, a.issueDate, a.implementDate);
  at();
  WriteCoverPublisher(app, a.enterpriseName);
  at();
  DrawCoverLine(app, cover::kRuleLeft, cover::kLowerRuleTop);
  at();
  DrawCoverLine(app, cover::kRuleLeft, cover::kUpperRuleTop);
  at();
  // After the last anchor the selection lies in the first section, so the whole section, cover
  // pieces included, gets the cover-section bookmark.
  sel.Sections().First().Range().Select();
  doc.Bookmarks().Add(cover::kCoverSection, sel.Range());
}

// A bookmark counts when the first five characters of its name equal cover::kBookmarkPrefix; one
// match is enough.
bool HoldsCoverBookmark(const word::Range& r) {
  for (const auto& b : r.Bookmarks().All())
    if (word::Left(b.Name(), 5) == cover::kBookmarkPrefix) return true;
  return false;
}

namespace {

// Shape geometry is in points, so the millimetre design value is converted first. Any gap under
// half a point, about 0.18 mm, still counts as a match.
bool Near(float points, double mm) { return std::fabs(points - word::MillimetersToPoints(static_cast<float>(mm))) < 0.5f; }

// One of the cover's two rules, by where it stands.
bool IsCoverRule(const word::Shape& s) {
  constexpr int kLine = 9;
  return s.Type() == kLine && Near(s.Left(), cover::kRuleLeft) && Near(s.Width(), cover::kRuleLength) &&
         (Near(s.Top(), cover::kUpperRuleTop) || Near(s.Top(), cover::kLowerRuleTop));
}

bool IsCoverTextBox(const word::Shape& s) {
  constexpr int kTextBox = 17;
  return s.Type() == kTextBox && HoldsCoverBookmark(s.TextFrame().TextRange());
}

}  // namespace

void DeleteCoverContent(word::Application& app) {
  auto& sel = app.Selection();
  const word::Range section = sel.Sections().First().Range();
  // Counts down from the last frame, because each deletion shifts the indexes of the frames behind
  // it; the shapes below are walked backwards for the same reason.
  for (int i = section.Frames().Count(); i >= 1; --i) {
    word::Frame f = section.Frames()(i);
    if (!HoldsCoverBookmark(f.Range())) continue;
    f.Select();
    f.Delete();
  }
  word::ShapeRange shapes = section.ShapeRange();
  for (int i = shapes.Count(); i >= 1; --i) {
    word::Shape s = shapes(i);
    if (IsCoverTextBox(s)) {
      // The box's bookmarks go with its text.
      for (auto& b : s.TextFrame().TextRange().Bookmarks().All()) b.Delete();
      s.Delete();
    } else if (IsCoverRule(s)) {
      s.Delete();
    }
  }
  section.Select();
}

void WriteBackCoverNumber(word::Application& app, TextView number) {
  auto& doc = app.ActiveDocument();
  auto& sel = app.Selection();
  auto& platform = app.Platform();
  auto report = [&platform](const word::Error& e) { platform.MsgBox(word::Num(e.Number()) + e.Description()); };
  // Without its place the number is not written anywhere else.
  if (!word::TryStep([&] { doc.Bookmarks().Item(structure::kBackCoverBookmark).Select(); }, report)) return;
  std::optional<word::Frame> frame;
  word::RunSteps(
      {
          [&] {
            // The frame goes on a new empty paragraph behind the bookmark, so the bookmarked text
            // is not taken into it.
            sel.Collapse(word::wd::kCollapseEnd);
            sel.TypeParagraph();
          },
          [&] {
            frame = word::Frames(&doc).Add(sel.Range());
            ClearFrameBorders(*frame);
            frame->SetTextWrap(0);
            frame->SetWidthRule(0);
            frame->SetHeightRule(0);
            frame->SetHorizontalPosition(word::MillimetersToPoints(196));
            frame->SetRelativeHorizontalPosition(1);
            frame->SetVerticalPosition(word::MillimetersToPoints(25));
            frame->SetRelativeVerticalPosition(1);
            frame->SetHorizontalDistanceFromText(word::MillimetersToPoints(3.2f));
            frame->SetVerticalDistanceFromText(0);
            frame->SetLockAnchor(true);
          },
          [&] {
            // If the frame step failed, this step raises instead of typing the number into the
            // body. RunSteps then reports the error and still runs the bookmark step.
            if (!frame) word::Raise(word::err::kObjectNotSet);
            SelectFrameText(*frame);
            word::FontProps font;
            font.nameFarEast = u"黑体";
            font.nameAscii = u"Times New Roman";
            font.nameOther = u"Times New Roman";
            font.size = 14;
            font.bold = 0;
            word::ParaProps para;
            para.spaceBefore = 0;
            para.spaceAfter = 0;
            para.lineSpacingRule = 0;
            para.disableLineHeightGrid = 1;
            sel.ParagraphFormat().Apply(para);
            sel.Font().Apply(font);
            sel.TypeText(Text(number));
            sel.SetOrientation(2);
          },
          [&] {
            sel.Paragraphs().First().Range().Select();
            doc.Bookmarks().Add(kBackCoverNumberBookmark, sel.Range());
          },
      },
      report);
}

void RewriteBackCoverNumber(word::Document& doc, TextView number) {
  word::Range paragraph = doc.Bookmarks().Item(kBackCoverNumberBookmark).Range().Paragraphs().First().Range();
  // Typing over the whole bookmark would take the paragraph mark, and with it
  // the frame, and join the number to the paragraph behind.
  word::Range text = doc.Range(paragraph.Start(), paragraph.End() - 1);
  text.SetText(Text(number));
  // The bookmark is laid again over the paragraph, so that it once more spans the new number and
  // its mark.
  doc.Bookmarks().Add(kBackCoverNumberBookmark, text.Paragraphs().First().Range());
}

}  // namespace standardinfo
