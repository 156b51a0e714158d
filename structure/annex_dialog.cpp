/*
 * Runs the annex dialog BzInsertFrm. BuildLayout creates its controls. Initialize counts the annex
 * headings already present and derives the next free letter from that count; the letter box and
 * the spin button then keep the placement options in step with the letter. OK checks the title and
 * picks one of three insertions: the first annex, an append after the last one, or an insertion in
 * front of the chosen letter's heading. Each of these writes the heading through AddBzfl.
 * Afterwards the fields are updated, the page numbering is continued, the annex part is marked
 * again, and the annex page's insert and delete items are set.
 */
#include "structure/annex_dialog.h"

#include <optional>
#include <vector>

#include "component/busy.h"
#include "structure/annex_heading.h"
#include "structure/bookmark_names.h"
#include "structure/end_line.h"
#include "structure/form_placement.h"
#include "structure/headers_footers.h"
#include "structure/optional_page.h"
#include "structure/page_section.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/model_data.h"
#include "word/model/paragraphs.h"
#include "word/shell/platform.h"
#include "word/model/scope_guard.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/tables.h"

namespace structure {

namespace {

using word::Text;

// An annex heading is a list paragraph of this list type. CountAnnexes matches only the start of
// its list string, while InsertBeforeAnnex matches kAnnexLetterPrefix followed by the letter.
constexpr int kOutlineNumbered = 4;
constexpr char16_t kPageBreak = word::model::kBreakChar;
constexpr const char16_t* kAnnexNumberPrefix = u"附　录";
constexpr const char16_t* kAnnexLetterPrefix = u"附　录　";
constexpr const char16_t* kNoBodyBookmarkQuestion =
    u"因未知原因，标准中相应的书签丢失，不能自动插入!\r\n是否仍要在当前位置插入附录页?（附录页应在正文页后）";

// Left takes three characters, the length of kAnnexNumberPrefix, so any letter after the prefix
// counts.
bool IsAnnexHeading(const word::Paragraph& p) {
  word::ListFormat list = p.Range().ListFormat();
  return list.ListType() == kOutlineNumbered && word::Left(list.ListString(), 3) == kAnnexNumberPrefix;
}

void BuildLayout(word::Form& f) {
  auto& frame1 = f.Add<word::FormFrame>(u"Frame1");
  frame1.SetCaption(u"附录设置");
  PlaceMm(frame1, 4, 3, 110, 42);
  auto& label2 = f.Add<word::Label>(u"Label2", &frame1);
  label2.SetCaption(u"附录编号");
  PlaceMm(label2, 4, 6, 16, 5);
  // TextBox2 holds a single character and starts at A; UpDown1 beside it steps the same letter.
  auto& letter = f.Add<word::TextBox>(u"TextBox2", &frame1);
  letter.SetText(u"A");
  letter.SetMaxLength(1);
  PlaceMm(letter, 21, 5, 8, 6, 1);
  PlaceMm(f.Add<word::SpinButton>(u"UpDown1", &frame1), 29, 5, 4, 6, 2);
  auto& label1 = f.Add<word::Label>(u"Label1", &frame1);
  label1.SetCaption(u"附录类型");
  PlaceMm(label1, 42, 6, 16, 5);
  auto& type = f.Add<word::ComboBox>(u"ComboBox1", &frame1);
  type.SetStyle(word::ComboStyle::kDropDownList);
  PlaceMm(type, 59, 5, 45, 6, 3);
  auto& label3 = f.Add<word::Label>(u"Label3", &frame1);
  label3.SetCaption(u"附录标题");
  PlaceMm(label3, 4, 16, 16, 5);
  auto& title = f.Add<word::TextBox>(u"TextBox1", &frame1);
  title.SetMultiLine(true);
  title.SetEnterKeyBehavior(false);
  PlaceMm(title, 21, 15, 83, 22, 0);

  auto& frame2 = f.Add<word::FormFrame>(u"Frame2");
  frame2.SetCaption(u"附录添置方式");
  PlaceMm(frame2, 4, 48, 110, 14, 4);
  const std::pair<const char16_t*, const char16_t*> options[] = {
      {u"OptionButton1", u"另起一面"}, {u"OptionButton2", u"与上一附录接排"}, {u"OptionButton3", u"与下一附录接排"}};
  int at = 0;
  for (auto [name, caption] : options) {
    auto& option = f.Add<word::OptionButton>(name, &frame2);
    option.SetCaption(caption);
    // The three options are spaced 35 apart, at x 4, 39 and 74, each 33 wide, and their trailing
    // argument is their index 0 to 2.
    PlaceMm(option, 4 + 35 * at, 5, 33, 6, at);
    ++at;
  }
  f.Controls<word::OptionButton>(u"OptionButton1").SetValue(true);

  auto& ok = f.Add<word::CommandButton>(u"cmdOk");
  ok.SetCaption(u"确定");
  PlaceMm(ok, 60, 66, 24, 7, 5);
  auto& cancel = f.Add<word::CommandButton>(u"CmdCancel");
  cancel.SetCaption(u"取消");
  PlaceMm(cancel, 88, 66, 24, 7, 6);
}

}  // namespace

int CountAnnexes(word::Document& doc) {
  // Without the annex bookmark in the main text the count is 0. Otherwise the loop stops at
  // kMaxAnnexCount, so 30 headings still give 25 and NextLetter gives Z.
  const Text bookmark = SectionBookmark(SectionRole::Annexes);
  const std::optional<word::Range> section = MainTextBookmark(doc, bookmark);
  if (!section) return 0;
  word::Paragraphs list = section->ListParagraphs();
  int count = 0;
  for (int i = 1; i <= list.Count() && count < kMaxAnnexCount; ++i) {
    if (IsAnnexHeading(list.Item(i))) ++count;
  }
  return count;
}

// Each control event is routed to its member handler through a lambda that captures this.
BzInsertFrm::BzInsertFrm(word::Application& app) : word::Form(app, u"BzInsertFrm") {
  SetCaption(u"附录");
  BuildLayout(*this);
  Controls(u"TextBox2").Change = [this] { TextBox2_Change(); };
  Controls(u"UpDown1").Change = [this] { UpDown1_Change(); };
  Controls(u"cmdOk").Click = [this] { cmdOk_Click(); };
  Controls(u"CmdCancel").Click = [this] { CmdCancel_Click(); };
}

void BzInsertFrm::Initialize() {
  word::Document& doc = App().ActiveDocument();
  // count_ must be set before any NextLetter call below. With two annexes, A and B, the spin runs
  // from A to C and starts at C, which means appending; A or B means inserting in front of that
  // annex.
  count_ = CountAnnexes(doc);
  auto& type = Controls<word::ComboBox>(u"ComboBox1");
  type.AddItem(kNormativeAnnex);
  type.AddItem(kInformativeAnnex);
  type.SetListIndex(0);
  auto& spin = Controls<word::SpinButton>(u"UpDown1");
  spin.SetMin(u'A');
  spin.SetMax(NextLetter());
  spin.SetValue(NextLetter());
  Controls<word::TextBox>(u"TextBox2").SetText(Text(1, NextLetter()));
  OfferPlacements(NextLetter());
  Controls(u"TextBox1").SetFocus();
}

// An empty box reads as A.
char16_t BzInsertFrm::Letter() const {
  const Text& t = Controls<word::TextBox>(u"TextBox2").Text();
  return t.empty() ? u'A' : t[0];
}

// Running on after the previous annex needs a previous one, so A excludes it. Running on before
// the next annex needs a next one, so only letters below NextLetter allow it. With two annexes, A
// offers a new page or before-next, and C offers a new page or after-previous. A new page is
// selected again on every call, so any change of letter resets the choice.
void BzInsertFrm::OfferPlacements(char16_t letter) {
  Controls(u"OptionButton1").SetEnabled(true);
  Controls(u"OptionButton2").SetEnabled(letter != u'A');
  Controls(u"OptionButton3").SetEnabled(letter < NextLetter());
  Controls<word::OptionButton>(u"OptionButton1").SetValue(true);
}

void BzInsertFrm::TextBox2_Change() {
  auto& box = Controls<word::TextBox>(u"TextBox2");
  Text wanted = word::UCase(word::Trim(box.Text()));
  // After trimming and upper-casing, only a single letter from A to NextLetter is kept. With two
  // annexes, " b " becomes B, while "D" or "AB" becomes A.
  bool offered = wanted.size() == 1 && wanted[0] >= u'A' && wanted[0] <= NextLetter();
  box.SetText(offered ? wanted : Text(u"A"));
  OfferPlacements(Letter());
}

void BzInsertFrm::UpDown1_Change() {
  // The spin value is a character code between A and NextLetter, and it is written back as one
  // character.
  auto value = static_cast<char16_t>(Controls<word::SpinButton>(u"UpDown1").Value());
  Controls<word::TextBox>(u"TextBox2").SetText(Text(1, value));
  OfferPlacements(value);
}

void BzInsertFrm::cmdOk_Click() {
  const Text title = word::Trim(Controls<word::TextBox>(u"TextBox1").Text());
  // A blank title keeps the dialog open and returns the focus to the title box.
  if (title.empty()) {
    App().Platform().MsgBox(kEmptyAnnexTitleMessage, word::mb::kInformation);
    Controls(u"TextBox1").SetFocus();
    return;
  }
  // Whatever happens, the dialog goes and the busy bracket ends; a failure is
  // shown, and the document stays as far as the insertion got.
  word::ScopeGuard unload([this] { Unload(); });
  // busy lives only inside the try block, so it ends before the error message shows; the guard
  // unloads the dialog after the catch.
  try {
    component::BusyBracket busy(ModuleOf(services_));
    InsertAnnex(title);
  } catch (const word::Error& e) {
    App().Platform().MsgBox(e.Description());
  }
}

void BzInsertFrm::InsertAnnex(const Text& title) {
  word::Document& doc = App().ActiveDocument();
  word::Selection& sel = App().Selection();
  component::Module& m = ModuleOf(services_);
  std::optional<word::Range> insertion;
  // InsertFirstAnnex may decline, and then nothing after it runs. A letter at NextLetter appends,
  // and a lower letter inserts in front of that annex.
  if (count_ == 0) {
    word::Range at = doc.Content();
    if (!InsertFirstAnnex(title, at)) return;
    insertion = at;
  } else if (Letter() >= NextLetter()) {
    insertion = AppendAnnex(title);
  } else {
    insertion = InsertBeforeAnnex(title, Letter());
  }
  // The fields are updated first, so the sequence fields written by AddBzfl show their values. The
  // insertion is selected again after ContinuePageNumbering and MarkPart, then collapsed to its
  // start, so the caret ends where the heading left it.
  doc.Fields().Update();
  insertion->Select();
  ContinuePageNumbering(m);
  MarkPart(doc, SectionRole::Annexes);
  insertion->Select();
  sel.Collapse(word::wd::kCollapseStart);
  const auto& info = InfoOf(OptionalPage::Annexes);
  // Both the insert tag and the delete tag of the annex page's entry are set to true with an empty
  // text.
  services_.setInsertItemState(info.pageWord, info.insertTag, true, u"");
  services_.setInsertItemState(info.pageWord, info.deleteTag, true, u"");
}

namespace {

// Writes the heading at the selection and returns the insertion point.
word::Range WriteHeading(word::Application& app, const Text& type, const Text& title, bool newPage,
                         char16_t letter) {
  AddBzfl(app, type, title, newPage, letter);
  // AddBzfl ends on the paragraph holding the annex's position bookmark, styled as body text, and
  // that is the range returned.
  return app.Selection().Range();
}

// Takes the end line away at its place, leaving the selection there.
void TakeEndLineAway(word::Document& doc) {
  // The rows covered by the end-line bookmark are deleted, leaving the caret where they were.
  doc.Bookmarks().Item(kLastLineBookmark).Range().Select();
  doc.Selection().Range().Rows().Delete();
}

}  // namespace

bool BzInsertFrm::InsertFirstAnnex(const Text& title, word::Range& insertion) {
  word::Document& doc = App().ActiveDocument();
  component::Module& m = ModuleOf(services_);
  const Text type = Controls<word::ComboBox>(u"ComboBox1").Text();
  // The annexes get a section of their own as an optional page does, so that
  // deleting them gives the text around them back as it was.
  if (!PartPresent(doc, SectionRole::Body)) {
    // Declining, or a cursor where CursorCanTakeAPage says no, returns false. Otherwise a section
    // is opened at the cursor and the heading is written without a page break.
    if (App().Platform().MsgBox(kNoBodyBookmarkQuestion, word::mb::kYesNo | word::mb::kInformation) !=
            word::mb::kYes ||
        !CursorCanTakeAPage(App()))
      return false;
    OpenSectionAtCursor(m, doc);
    insertion = WriteHeading(App(), type, title, false, Letter());
    return true;
  }
  // This is read before OpenSectionBehind, while the body part is still as it was. An end line
  // found in the body is drawn again behind the new annex heading.
  const bool endLineInBody = PartHoldsBookmark(doc, SectionRole::Body, kLastLineBookmark);
  GoToLastSectionOfPart(doc, SectionRole::Body);
  word::Range body = PartText(doc);
  OpenSectionBehind(doc, body);
  insertion = WriteHeading(App(), type, title, false, Letter());
  if (endLineInBody) {
    TakeEndLineAway(doc);
    insertion.Select();
    DrawEndLineAtEndOfPart(m);
  }
  // The body's bookmark covers the body's own section again.
  body.Collapse(word::wd::kCollapseStart);
  body.Select();
  MarkPart(doc, SectionRole::Body);
  return true;
}

word::Range BzInsertFrm::AppendAnnex(const Text& title) {
  word::Document& doc = App().ActiveDocument();
  word::Selection& sel = App().Selection();
  const Text type = Controls<word::ComboBox>(u"ComboBox1").Text();
  // Here Letter() equals NextLetter, because both the box and the spin stop there.
  const bool newPage = Controls<word::OptionButton>(u"OptionButton1").Value();
  // When the end line sits in the annex part, it is removed, the heading is written in its place,
  // and the end line is drawn again one paragraph further on. Otherwise the heading goes after the
  // end of the last annex section's text.
  if (PartHoldsBookmark(doc, SectionRole::Annexes, kLastLineBookmark)) {
    TakeEndLineAway(doc);
    sel.TypeParagraph();
    sel.Collapse(word::wd::kCollapseEnd);
    word::Range insertion = WriteHeading(App(), type, title, newPage, Letter());
    sel.TypeParagraph();
    InsertLastLine(ModuleOf(services_));
    return insertion;
  }
  GoToLastSectionOfPart(doc, SectionRole::Annexes);
  PartText(doc).Select();
  sel.Collapse(word::wd::kCollapseEnd);
  sel.TypeParagraph();
  sel.Collapse(word::wd::kCollapseEnd);
  return WriteHeading(App(), type, title, newPage, Letter());
}

word::Range BzInsertFrm::InsertBeforeAnnex(const Text& title, char16_t letter) {
  word::Document& doc = App().ActiveDocument();
  const Text type = Controls<word::ComboBox>(u"ComboBox1").Text();
  GoToLastSectionOfPart(doc, SectionRole::Annexes);
  word::Range section = CurrentSection(doc).Range();
  word::Range heading = section;
  word::Paragraphs list = section.ListParagraphs();
  // Only the annexes' last section is searched. With no match, heading stays the whole section, so
  // the new heading goes to the section's start.
  for (int i = 1; i <= list.Count(); ++i) {
    word::ListFormat format = list.Item(i).Range().ListFormat();
    if (format.ListType() == kOutlineNumbered && format.ListString() == Text(kAnnexLetterPrefix) + letter) {
      heading = list.Item(i).Range();
      break;
    }
  }
  // The new heading goes in front of the old one, which keeps its hidden
  // fields. A heading on a new page of its own begins with a page break: run
  // on before the next annex, the new heading takes that break and the old
  // annex follows it on the same page.
  const int at = heading.Start();
  const bool pageBreakInFront = !heading.Text().empty() && heading.Text()[0] == kPageBreak;
  const bool newPage = Controls<word::OptionButton>(u"OptionButton1").Value();
  const bool runOnBeforeNext = Controls<word::OptionButton>(u"OptionButton3").Value();
  const bool firstInSection = at == section.Start();
  // In the run-on-before-next case with a break in front, the old break is deleted and the heading
  // is written with a break of its own, so the break now stands before the new annex.
  const bool takesOldBreak = runOnBeforeNext && pageBreakInFront;
  if (takesOldBreak) doc.Range(at, at + 1).Delete();
  doc.Range(at, at).Select();
  // The first annex begins its section's page: a new one in front of it takes
  // that page, and the old annex begins a new one.
  word::Range insertion = WriteHeading(App(), type, title, (newPage && !firstInSection) || takesOldBreak, letter);
  // Next of the insertion's first paragraph is the old heading, which was pushed down by the two
  // paragraphs that AddBzfl types.
  if (newPage && firstInSection) {
    word::Range old = insertion.Paragraphs().Item(1).Next().Range();
    doc.Range(old.Start(), old.Start()).InsertBefore(Text(1, kPageBreak));
  }
  return insertion;
}

}  // namespace structure
