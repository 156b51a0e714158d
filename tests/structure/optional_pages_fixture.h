#pragma once
// A standard built the builder's way (cover, foreword, body with its end line,
// back cover; every part bookmarked and the page-title styles defined) with
// its command bar, and a reader's view of its sections.
#include <algorithm>
#include <string>

#include "host/bar_access.h"
#include "host/command_bar.h"
#include "host/command_bar_items.h"
#include "standard_fixture.h"
#include "structure/annex_heading.h"
#include "structure/bookmark_names.h"
#include "structure/end_line.h"
#include "structure/headers_footers.h"
#include "structure/optional_page.h"
#include "structure/page_procedures.h"
#include "structure/page_section.h"
#include "structure/parts.h"
#include "styles/definers.h"
#include "word/shell/commandbars.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"
#include "word/system/system.h"
#include "word/model/tables.h"

namespace structure::testing {

inline constexpr char16_t kNumber[] = u"Q/KST 001\u20142026";

class OptionalPagesTest : public NewDocumentTest {
 protected:
  void SetUp() override {
    BuildStandard(kNumber, true);
    if (WithPageStyles())
      for (auto define : {styles::DefineParaStyle, styles::DefineQYTitleStyle, styles::DefineMcTitleStyle,
                          styles::DefineRefTitleStyle})
        define(app);
    WriteAtStartOf(1, u"企业标准");
    MarkPart(Doc(), SectionRole::Cover);
    WriteAtStartOf(2, u"前    言\r本标准由质量管理部提出。");
    MarkPart(Doc(), SectionRole::Foreword);
    WriteAtStartOf(3, u"正文一\r正文二\r正文三");
    MarkPart(Doc(), SectionRole::Body);
    DrawEndLineIn(SectionRole::Body);
    host::BuildCommandBar(m, Doc());
  }

  // Whether the document has 段 and the page-title styles from the start.
  virtual bool WithPageStyles() const { return true; }

  void WriteAtStartOf(int section, const word::Text& text) {
    word::Range at = Doc().Sections().Item(section).Range();
    at.Collapse(word::wd::kCollapseStart);
    at.Select();
    Sel().TypeText(text);
  }
  // A section of annexes behind the body, as the annex dialog makes it.
  void AddAnnexes() {
    GoToPart(Doc(), SectionRole::Body);
    word::Range body = PartText(Doc());
    OpenSectionBehind(Doc(), body);
    const int heading = Sel().Start();
    Sel().TypeText(u"附录A\r附录正文\r");
    styles::DefineAnnexStyles(app);
    CurrentSection(Doc()).Range().Paragraphs().Item(1).SetStyle(u"附录标题");
    // The heading's hidden fields stand at the start of the annex section.
    for (int i = 2; i >= 0; --i) Doc().Fields().Add(Doc().Range(heading, heading), -1, kAnnexSequenceFields[i]);
    MarkPart(Doc(), SectionRole::Annexes);
    ContinuePageNumbering(m);
    body.Select();
    MarkPart(Doc(), SectionRole::Body);
  }
  // The annex headings' hidden fields in the document.
  int AnnexFields() {
    int n = 0;
    for (const word::Field& f : Doc().Fields().All()) n += f.Code().starts_with(u"SEQ 附录") ? 1 : 0;
    return n;
  }
  void RemoveEndLine() {
    if (Doc().Bookmarks().Exists(kLastLineBookmark))
      Doc().Bookmarks().Item(kLastLineBookmark).Range().Rows().Delete();
  }
  // The end line at the end of the part's text, gone from where it was; the
  // back cover stands for "no end line at all".
  void DrawEndLineIn(SectionRole role) {
    RemoveEndLine();
    if (role == SectionRole::BackCover) return;
    GoToPart(Doc(), role);
    word::Range end = PartText(Doc());
    end.Collapse(word::wd::kCollapseEnd);
    end.Select();
    InsertLastLine(m);
  }

  // The last section of the part's bookmark range: the one that holds its
  // last character.
  word::Range LastSectionOf(SectionRole role) {
    word::Range b = Doc().Bookmarks().Item(SectionBookmark(role)).Range();
    const int last = std::max(b.Start(), b.End() - 1);
    return Doc().Range(last, last).Sections().Item(1).Range();
  }
  // Text typed into the part's last paragraph, in front of its closing break.
  void TypeInLastParagraphOf(SectionRole role, const word::Text& text) {
    const int at = LastSectionOf(role).End() - 1;
    Doc().Range(at, at).Select();
    Sel().TypeText(text);
  }
  // The part's bookmark stretched back over the section in front of it, as
  // a page put in front of the part at the cursor leaves it.
  void SpanSectionInFront(SectionRole role) {
    const word::Text name = SectionBookmark(role);
    word::Range b = Doc().Bookmarks().Item(name).Range();
    word::Range before = Doc().Sections().Item(b.Sections().Item(1).Index() - 1).Range();
    Doc().Bookmarks().Add(name, Doc().Range(before.Start(), b.End()));
  }

  // Every bookmark of the document with its span, one a line.
  std::string BookmarkSpans() {
    std::string out;
    for (const word::Bookmark& b : Doc().Bookmarks().All())
      out += word::ToUtf8(b.Name()) + " " + std::to_string(b.Start()) + "-" + std::to_string(b.End()) + "\n";
    return out;
  }
  // What a page inserted and deleted again has to give back: the sections with
  // their paragraphs, their layout and numbering, and every bookmark.
  std::string Snapshot() { return Layout() + "--\n" + Numbering() + "--\n" + BookmarkSpans(); }

  // Each section on a line: the section bookmark that spans it exactly (a
  // bookmark that begins there with another span is marked "!"), then its
  // paragraphs' texts; the end line reads "终结线".
  std::string Layout() {
    std::string out;
    word::Document& d = Doc();
    const int count = d.Sections().Count();
    for (int i = 1; i <= count; ++i) {
      word::Range section = d.Sections().Item(i).Range();
      std::string name = i == count ? "封底" : "?", wrong;
      for (const SectionRoleInfo& role : SectionRoles()) {
        if (!*role.bookmark || !d.Bookmarks().Exists(role.bookmark)) continue;
        word::Range b = d.Bookmarks().Item(role.bookmark).Range();
        if (b.Start() != section.Start()) continue;
        if (b.IsEqual(section))
          name = word::ToUtf8(role.bookmark);
        else
          wrong = word::ToUtf8(role.bookmark) + "!";
      }
      if (name == "?" && !wrong.empty()) name = wrong;
      out += name + ":";
      if (i == 1 || i == count) {  // the cover and back cover are the builder's
        out += "\n";
        continue;
      }
      word::Paragraphs ps = section.Paragraphs();
      for (int k = 1; k <= ps.Count(); ++k) {
        word::Range p = ps.Item(k).Range();
        if (p.Information(word::wd::kWithInTable)) {
          word::Range table = p.Tables().Item(1).Range();
          bool endLine = d.Bookmarks().Exists(kLastLineBookmark) &&
                         d.Bookmarks().Item(kLastLineBookmark).Range().InRange(table);
          out += endLine ? "|终结线" : "|表";
          while (k < ps.Count() && ps.Item(k + 1).Range().Start() < table.End()) ++k;
          continue;
        }
        word::Text text = p.Text();
        while (!text.empty() && (text.back() == u'\r' || text.back() == u'\f')) text.pop_back();
        out += "|" + word::ToUtf8(text);
      }
      out += "\n";
    }
    return out;
  }

  // Each section's start (odd, even, next), whether its headers and footers
  // are its own or linked, and its page numbers: R or A, "1" restarting at 1,
  // "+" going on.
  std::string Numbering() {
    std::string out;
    word::Document& d = Doc();
    for (int i = 1; i <= d.Sections().Count(); ++i) {
      word::Section s = d.Sections().Item(i);
      int start = s.PageSetup().SectionStart();
      out += start == 4 ? "odd" : start == 3 ? "even" : start == 2 ? "next" : "?";
      bool headerLinked = s.Headers().Item(1).LinkToPrevious() && s.Headers().Item(3).LinkToPrevious();
      bool footerLinked = s.Footers().Item(1).LinkToPrevious() && s.Footers().Item(3).LinkToPrevious();
      out += headerLinked ? " link" : " own";
      out += footerLinked ? " link " : " own ";
      word::PageNumbers numbers = s.Footers().Item(1).PageNumbers();
      out += numbers.NumberStyle() == 1 ? "R" : "A";
      out += numbers.RestartNumberingAtSection() ? std::to_string(numbers.StartingNumber()) : "+";
      out += "\n";
    }
    return out;
  }

  // What each section's primary header shows.
  std::string HeaderText(int section) {
    return word::ToUtf8(Doc().Sections().Item(section).Headers().Item(1).Range().Text());
  }

  word::CommandBarControl& PageItem(const word::Text& pageWord, const word::Text& tag) {
    auto& bar = app.Platform().CommandBars().Item(host::kStandardBarName, host::KeyOf(Doc()));
    auto& page = host::ControlsOf(host::ControlsOf(bar.Controls().Item(host::kInsertPopup)).Item(pageWord));
    return *host::FindByTag(page, tag);
  }
  word::CommandBarControl& EndLineItem() {
    auto& bar = app.Platform().CommandBars().Item(host::kStandardBarName, host::KeyOf(Doc()));
    return host::ControlsOf(bar.Controls().Item(host::kOtherStylePopup)).Item(host::kLastLineCaption);
  }
  // The busy bracket is closed: normal cursor, screen updating on.
  bool BusyClosed() {
    return app.Platform().System().Cursor() == word::cursor::kNormal && app.Platform().ScreenUpdating();
  }
  int SelectionAt() { return Sel().Start(); }
  int BookmarkAt(const word::Text& name) { return Doc().Bookmarks().Item(name).Range().Start(); }
};

}  // namespace structure::testing
