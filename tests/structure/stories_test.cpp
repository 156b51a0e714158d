// Each story keeps to itself: with the cursor in a footnote, a header, a
// footer, a text box or a table cell, no page, annex, caption or element command
// changes the main text but where its part or element goes; a part's bookmark
// that stands outside the main text marks no part.
#include <gtest/gtest.h>

#include <functional>

#include "elements/captions.h"
#include "elements/clause_footnotes.h"
#include "elements/examples_dialog.h"
#include "elements/list_items.h"
#include "elements/notes_dialog.h"
#include "styles/definers.h"
#include "structure/annex_dialog.h"
#include "word/shell/forms/forms.h"
#include "optional_pages_fixture.h"
#include "word/model/footnotes.h"
#include "word/model/shapes.h"
#include "tests/common/raised.h"

namespace structure {
namespace {

using testing::OptionalPagesTest;
using word::Text;

constexpr char16_t kOutsideMainText[] =
    u"光标不在文档的正文中（而在脚注、页眉、页脚或文本框中），不能在当前位置插入！";
constexpr char16_t kInTable[] = u"光标在表格中，不能在当前位置插入！";

// A standard that can be built afresh for each case of a table.
class Standard : public OptionalPagesTest {
 public:
  Standard() { SetUp(); }
  void TestBody() override {}
  using OptionalPagesTest::Boxes;
  using OptionalPagesTest::Doc;
  using OptionalPagesTest::Host;
  using OptionalPagesTest::Layout;
  using OptionalPagesTest::m;
  using OptionalPagesTest::Sel;
  using OptionalPagesTest::app;

  // A footnote behind the body's first paragraph (section 3).
  word::Range Footnote() {
    word::Range at = Doc().Sections().Item(3).Range().Paragraphs().Item(1).Range();
    at.SetRange(at.End() - 1, at.End() - 1);
    return Doc().Footnotes().Add(at, u"1）", u"脚注").Range();
  }
};

enum class Place { Footnote, Header, Footer, TextBox, TableCell };
constexpr Place kPlaces[] = {Place::Footnote, Place::Header, Place::Footer, Place::TextBox, Place::TableCell};
const char* NameOf(Place p) {
  switch (p) {
    case Place::Footnote: return "footnote";
    case Place::Header: return "header";
    case Place::Footer: return "footer";
    case Place::TextBox: return "text box";
    case Place::TableCell: return "table cell";
  }
  return "";
}

// Puts the cursor at the end of the place's text (a footnote, the body's
// header or footer, a text box on the cover, the end line's cell).
void PutCursorIn(Standard& s, Place place) {
  word::Document& doc = s.Doc();
  word::Range r = doc.Range(0, 0);
  switch (place) {
    case Place::Footnote: r = s.Footnote(); break;
    case Place::Header: r = doc.Sections().Item(3).Headers().Item(1).Range(); break;
    case Place::Footer: r = doc.Sections().Item(3).Footers().Item(1).Range(); break;
    case Place::TextBox: {
      word::Shape box = doc.Shapes().AddTextbox(1, 10, 10, 100, 40);
      box.TextFrame().TextRange().SetText(u"框");
      r = box.TextFrame().TextRange();
      break;
    }
    case Place::TableCell: r = doc.Bookmarks().Item(kLastLineBookmark).Range(); break;
  }
  r.Collapse(word::wd::kCollapseStart);
  r.Select();
}

struct Command {
  const char* name;
  // The answers its questions get, in order; the refusal's OK comes after.
  std::vector<int> answers;
  // Prepares the standard (bookmarks taken away for a page at the cursor).
  std::function<void(Standard&)> prepare;
  std::function<void(Standard&)> run;
  // It places its part by a bookmark, wherever the cursor is.
  bool byBookmark;
  // It works at the cursor, where the element goes into the cursor's story.
  bool intoCursorsStory;
};

void Without(Standard& s, SectionRole role) { s.Doc().Bookmarks().Item(SectionBookmark(role)).Delete(); }

// One annex through the annex dialog, on a new page.
void AddAnnex(Standard& s) {
  auto& f = s.app.Platform().Forms().Get<BzInsertFrm>();
  f.Attach({&s.m, [](const Text&, const Text&, bool, const Text&) {}});
  f.Controls<word::OptionButton>(u"OptionButton1").SetValue(true);
  f.Controls<word::TextBox>(u"TextBox1").SetText(u"规则");
  f.cmdOk_Click();
}

// The element styles defined beforehand, as a standard built by the wizard has them.
void Styled(Standard& s) { styles::DefineAllStyles(s.app); }

const std::vector<Command>& Commands() {
  using mb = std::vector<int>;
  constexpr int kYes = word::mb::kYes, kOk = word::mb::kOk;
  static const std::vector<Command> commands = {
      {"introduction", {}, {}, [](Standard& s) { InsertIntroductionPage(s.m); }, true, false},
      {"bibliography", {}, {}, [](Standard& s) { InsertBibliographyPage(s.m); }, true, false},
      {"index", {}, {}, [](Standard& s) { InsertIndexPage(s.m); }, true, false},
      {"contents", {}, {}, [](Standard& s) { InsertContentsPage(s.m); }, true, false},
      {"bibliography at the cursor",
       mb{kYes},
       [](Standard& s) { Without(s, SectionRole::Body); },
       [](Standard& s) { InsertBibliographyPage(s.m); },
       false,
       false},
      {"index at the cursor",
       mb{kYes},
       [](Standard& s) { Without(s, SectionRole::Body); },
       [](Standard& s) { InsertIndexPage(s.m); },
       false,
       false},
      {"contents at the cursor",
       mb{kYes},
       [](Standard& s) { Without(s, SectionRole::Foreword); },
       [](Standard& s) { InsertContentsPage(s.m); },
       false,
       false},
      {"annex", {}, {}, AddAnnex, true, false},
      {"annex at the cursor", mb{kYes}, [](Standard& s) { Without(s, SectionRole::Body); }, AddAnnex, false, false},
      {"delete the body's neighbour",
       mb{kYes},
       [](Standard& s) { InsertIndexPage(s.m); },
       [](Standard& s) { DeleteOptionalPage(s.m, OptionalPage::Index); },
       true,
       false},
      {"delete a missing page", mb{kOk}, {}, [](Standard& s) { DeleteOptionalPage(s.m, OptionalPage::Index); }, true, false},
      {"figure caption", {}, {}, [](Standard& s) { elements::InsertFigureCaption(s.app); }, false, true},
      {"table caption", {}, {}, [](Standard& s) { elements::InsertTableCaption(s.app); }, false, true},
      {"list item",
       {},
       Styled,
       [](Standard& s) { elements::bzInsertLxNum(s.app, u"列项a", elements::kLetterItemTemplate, false); },
       false,
       true},
      {"notes",
       {},
       Styled,
       [](Standard& s) {
         elements::ApplyNoteNumbering(s.app, elements::kNumberedNoteStyle, elements::kNoteNumberingTemplate, false);
       },
       false,
       true},
      {"example",
       {},
       Styled,
       [](Standard& s) { elements::bzInsertSL(s.app, elements::kNumberedExampleStyle, elements::kExampleTemplate, false); },
       false,
       true},
  };
  return commands;
}

// The main text as a reader sees it: its sections and their paragraphs.
std::string MainText(Standard& s) { return s.Layout() + word::ToUtf8(s.Doc().Content().Text()); }

// Each paragraph of the main text with its style and its number or label.
std::string MainParagraphs(Standard& s) {
  std::string out;
  word::Paragraphs paragraphs = s.Doc().Content().Paragraphs();
  for (int i = 1; i <= paragraphs.Count(); ++i) {
    word::Range r = paragraphs.Item(i).Range();
    out += word::ToUtf8(r.Style().NameLocal() + u"|" + r.ListFormat().ListString()) + "\n";
  }
  return out;
}

// Runs the command on a fresh standard with the cursor in the place, or, with
// `fromBody`, with the place made and the cursor then at the body's start.
struct Outcome {
  std::string main;
  std::string paragraphsBefore, paragraphsAfter;
  Text before, after;
  int cellStart = 0, cellEnd = 0;
  std::vector<word::MessageBoxRecord> boxes;
};
Outcome RunWithCursorIn(const Command& c, Place place, bool fromBody) {
  Standard s;
  if (c.prepare) c.prepare(s);
  PutCursorIn(s, place);
  if (fromBody) {
    s.Doc().Sections().Item(3).Range().Select();
    s.Sel().Collapse(word::wd::kCollapseStart);
  }
  Outcome out;
  const word::Range cell = s.Doc().Bookmarks().Item(kLastLineBookmark).Range();
  out.cellStart = cell.Start();
  out.cellEnd = cell.End();
  out.before = s.Doc().Content().Text();
  out.paragraphsBefore = MainParagraphs(s);
  const std::size_t shown = s.Boxes().size();
  for (int a : c.answers) s.Host().AnswerMessageBox(a);
  if (!fromBody && !c.byBookmark && !c.intoCursorsStory) s.Host().AnswerMessageBox(word::mb::kOk);
  c.run(s);
  EXPECT_EQ(s.Host().Waiting(), 0u);
  out.after = s.Doc().Content().Text();
  out.main = MainText(s);
  out.paragraphsAfter = MainParagraphs(s);
  out.boxes.assign(s.Boxes().begin() + static_cast<std::ptrdiff_t>(shown), s.Boxes().end());
  return out;
}

TEST(Stories, NoCommandChangesTheMainTextButWhereItsPartOrElementGoes) {
  for (const Command& c : Commands()) {
    for (Place place : kPlaces) {
      SCOPED_TRACE(std::string(c.name) + " in a " + NameOf(place));
      const Outcome o = RunWithCursorIn(c, place, false);
      if (c.byBookmark) {
        // The part goes where its neighbour's bookmark says, as from the body.
        EXPECT_EQ(o.main, RunWithCursorIn(c, place, true).main);
        if (std::string(c.name) != "delete a missing page") {
          EXPECT_NE(o.after, o.before);
        }
      } else if (c.intoCursorsStory && place == Place::TableCell) {
        // The element goes into the cell; everything around the cell stays.
        const auto start = static_cast<std::size_t>(o.cellStart), end = static_cast<std::size_t>(o.cellEnd);
        EXPECT_EQ(o.after.substr(0, start), o.before.substr(0, start));
        ASSERT_GE(o.after.size(), o.before.size() - end);
        EXPECT_EQ(o.after.substr(o.after.size() - (o.before.size() - end)), o.before.substr(end));
        EXPECT_TRUE(o.after != o.before || o.paragraphsAfter != o.paragraphsBefore) << "nothing went into the cell";
      } else {
        EXPECT_EQ(o.after, o.before);
        // Nor are the main text's paragraphs styled or numbered.
        EXPECT_EQ(o.paragraphsAfter, o.paragraphsBefore);
      }
      if (!c.byBookmark && !c.intoCursorsStory) {
        ASSERT_FALSE(o.boxes.empty());
        EXPECT_EQ(o.boxes.back().prompt, place == Place::TableCell ? kInTable : kOutsideMainText);
        EXPECT_EQ(o.boxes.back().icon, word::mb::kInformation);
      }
    }
  }
}

// A clause footnote goes into the main text only where the cursor stands in
// it (a table cell); anywhere else it is refused and nothing changes.
TEST(Stories, AClauseFootnoteGoesOnlyIntoTheMainText) {
  for (Place place : kPlaces) {
    SCOPED_TRACE(NameOf(place));
    Standard s;
    Styled(s);
    PutCursorIn(s, place);
    const int notes = s.Doc().Footnotes().Count();
    const word::Range cell = s.Doc().Bookmarks().Item(kLastLineBookmark).Range();
    const int cellStart = cell.Start();
    const Text before = s.Doc().Content().Text();
    const bool inMainText = place == Place::TableCell;
    if (!inMainText) s.Host().AnswerMessageBox(word::mb::kOk, {}, elements::kFootnoteInFootnoteMessage);
    elements::InsertClauseFootnote(s.m);
    EXPECT_EQ(s.Host().Waiting(), 0u);
    const Text after = s.Doc().Content().Text();
    if (inMainText) {
      EXPECT_EQ(s.Doc().Footnotes().Count(), notes + 1);
      const word::Range mark = s.Doc().Footnotes().Item(notes + 1).Reference();
      EXPECT_EQ(mark.Start(), cellStart);
      EXPECT_EQ(after.substr(0, static_cast<std::size_t>(cellStart)), before.substr(0, static_cast<std::size_t>(cellStart)));
      EXPECT_EQ(after.substr(static_cast<std::size_t>(mark.End())), before.substr(static_cast<std::size_t>(cellStart)));
    } else {
      EXPECT_EQ(s.Doc().Footnotes().Count(), notes);
      EXPECT_EQ(after, before);
    }
  }
}

TEST(Stories, APageAtTheCursorInAFootnoteIsRefusedAndTheCoverStaysWhole) {
  // The bibliography exists behind the body; the user asks for a second one
  // at the cursor, which stands in a footnote's text.
  Standard s;
  InsertBibliographyPage(s.m);
  s.Footnote().Select();
  s.Sel().Collapse(word::wd::kCollapseEnd);
  const std::string before = s.Layout();
  const Text main = s.Doc().Content().Text();
  s.Host().AnswerMessageBox(word::mb::kYes, {}, u"参考文献页已存在!,是否仍要在当前位置插入参考文献页?");
  s.Host().AnswerMessageBox(word::mb::kOk, {}, kOutsideMainText);
  InsertBibliographyPage(s.m);
  EXPECT_EQ(s.Host().Waiting(), 0u);
  EXPECT_EQ(s.Layout(), before);
  EXPECT_EQ(s.Doc().Content().Text(), main);
}

TEST(Stories, APartsBookmarkOutsideTheMainTextMarksNoPartAndDeletesNothing) {
  for (Place place : {Place::Footnote, Place::Header, Place::TextBox}) {
    SCOPED_TRACE(NameOf(place));
    Standard s;
    PutCursorIn(s, place);
    s.Doc().Bookmarks().Add(SectionBookmark(SectionRole::Index), s.Sel().Range());
    const std::string before = s.Layout();
    const Text main = s.Doc().Content().Text();
    EXPECT_FALSE(PartPresent(s.Doc(), SectionRole::Index));
    EXPECT_EQ(testing_support::Raised([&] { GoToPart(s.Doc(), SectionRole::Index); }), word::err::kMemberMissing);
    s.Host().AnswerMessageBox(word::mb::kOk);
    DeleteOptionalPage(s.m, OptionalPage::Index);
    ASSERT_EQ(s.Boxes().size(), 1u);
    EXPECT_EQ(s.Boxes()[0].prompt, u"索引页不存在，不能删除！");
    EXPECT_EQ(s.Layout(), before);
    EXPECT_EQ(s.Doc().Content().Text(), main);
  }
}

}  // namespace
}  // namespace structure
