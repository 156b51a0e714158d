/*
 * Turns input bytes into edits made through a document's selection, and checks the document after
 * each one. ApplyEdit reads one byte to choose among the first `edits` edits. ApplyEditOf then
 * reads the bytes that edit uses from the same EditBytes, so the order of Next calls fixes how
 * every later byte of an input is read. Goto and HeaderFooter decode a single byte into a caret
 * move or a header or footer change. CheckAfterEdit runs the model's invariants over every story,
 * checks the footnotes against their references, and calls Fail, which prints and aborts, on the
 * first breach.
 */
#include "fuzz/user_edits.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "word/model/bookmarks.h"
#include "word/model/editor.h"
#include "word/model/footnotes.h"
#include "word/model/invariants.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/tables.h"

namespace fuzz {

namespace {

// What typing can put in: letters, a blank, Chinese, a tab, a line break, a
// page break and a paragraph mark.
constexpr char16_t kKeys[] = {u'a', u'b', u'Z', u' ', u'1', u'中', u'文', u'\t', 11, 12, u'\r', u'。'};
// Picked by one byte modulo the table's size, as kKeys is.
constexpr const char16_t* kStyles[] = {u"正文", u"标题 1", u"标题 2", u"标题 3", u"题注", u"脚注文本"};
constexpr const char16_t* kCaptionLabels[] = {u"图", u"表"};

// how % 6 picks the move; for a bookmark, how / 6 picks which one. For example, how = 17 with 3
// bookmarks gives 17 % 6 = 5 and 17 / 6 % 3 + 1 = 3. With no bookmarks the selection stays where
// it is.
void Goto(word::Document& doc, word::Selection& sel, std::uint8_t how) {
  switch (how % 6) {
    case 0: sel.HomeKey(word::wd::kStory); break;
    case 1: sel.EndKey(word::wd::kStory); break;
    case 2: sel.HomeKey(word::wd::kParagraph); break;
    case 3: sel.EndKey(word::wd::kParagraph); break;
    case 4: sel.GoToNextParagraph(); break;
    default: {
      const int count = doc.Bookmarks().Count();
      if (count == 0) break;
      doc.Bookmarks().Item(how / 6 % count + 1).Range().Select();
      sel.Collapse(word::wd::kCollapseStart);
    }
  }
}

// The low bits pick the section by modulo, bit 7 picks footers over headers, and bits 4 up pick
// item 1 to 3. For example, which = 0x93 with 2 sections gives 147 % 2 + 1 = 2, footers, and 9 % 3
// + 1 = 1.
void HeaderFooter(word::Document& doc, std::uint8_t which, bool link) {
  const int sections = doc.Sections().Count();
  const word::Section section = doc.Sections().Item(which % sections + 1);
  const word::HeadersFooters all = which & 0x80 ? section.Footers() : section.Headers();
  word::HeaderFooter item = all.Item((which >> 4) % 3 + 1);
  if (link) {
    item.SetLinkToPrevious(!item.LinkToPrevious());
    return;
  }
  word::Range start = item.Range();
  start.Collapse(word::wd::kCollapseStart);
  start.Select();
}

}  // namespace

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckAfterEdit(word::Document& doc, std::uint8_t edit) {
  for (word::model::Story* s : doc.Editor().AllStories()) word::model::CheckInvariants(*s, 0, -1, &doc.Data());
  // The footnotes stand in the order of their references (the file keeps
  // them so, and the model relies on it).
  int previous = 0;
  // previous starts at 0, so each reference start is compared with the one before it; equal starts
  // pass.
  for (const auto& f : doc.Data().footnotes) {
    const word::model::Anchor& r = *f->reference;
    if (r.Start() < previous)
      Fail("the footnotes left the order of their references",
           "after edit " + std::to_string(edit) + ": a reference at " + std::to_string(r.Start()) + " behind one at " +
               std::to_string(previous));
    previous = r.Start();
    // Only an unnumbered footnote must show its own mark text at its reference.
    if (!f->numbered && r.story->Slice(r.Start(), r.End()) != f->mark)
      Fail("a footnote's reference lost its mark", "after edit " + std::to_string(edit) + ": " +
                                                      word::ToUtf8(r.story->Slice(r.Start(), r.End())) + " for " +
                                                      word::ToUtf8(f->mark));
  }
}

Edit ApplyEdit(word::Document& doc, word::Selection& sel, EditBytes& in, std::uint8_t edits) {
  // For example, with edits = 18 a byte of 20 gives 20 % 18 = 2, kBackspace.
  const auto edit = static_cast<Edit>(in.Next() % edits);
  ApplyEditOf(doc, sel, edit, in);
  return edit;
}

void ApplyEditOf(word::Document& doc, word::Selection& sel, Edit edit, EditBytes& in) {
  switch (edit) {
    case kType: {
      word::Text text;
      // One byte gives 1 to 6 keys, then one byte per key; 0x08 types 8 % 6 + 1 = 3 keys.
      for (int n = in.Next() % 6 + 1; n > 0; --n) text += kKeys[in.Next() % std::size(kKeys)];
      sel.TypeText(text);
      break;
    }
    case kEnter: sel.TypeParagraph(); break;
    case kBackspace: sel.TypeBackspace(); break;
    case kDelete: sel.Delete(1, 1); break;
    case kSelectParagraph: sel.Range().Paragraphs().First().Range().Select(); break;
    case kSelectCell: sel.Range().Cells().Item(1).Select(); break;
    case kSelectAll: doc.Content().Select(); break;
    case kCut: sel.Cut(); break;
    case kCopy: sel.Copy(); break;
    case kPaste: sel.Paste(); break;
    case kGoto: Goto(doc, sel, in.Next()); break;
    case kMove: {
      const std::uint8_t how = in.Next();
      // Bit 0 picks the unit, bit 1 extend, bits 2 and 3 the direction, bits 4 and 5 the count
      // less one. For example, 0x35 moves right 4 times in unit 4 without extending.
      const int unit = how & 1 ? 4 : 1, count = how >> 4 & 3, extend = how >> 1 & 1;
      switch (how >> 2 & 3) {
        case 0: sel.MoveLeft(unit, count + 1, extend); break;
        case 1: sel.MoveRight(unit, count + 1, extend); break;
        case 2: sel.MoveUp(unit, count + 1, extend); break;
        default: sel.MoveDown(unit, count + 1, extend); break;
      }
      break;
    }
    case kTable: {  // as the table dialog: the rows, then a notes row merged into one cell
      const std::uint8_t size = in.Next();
      // For example, size = 200 gives 3 rows and 66 % 4 + 1 = 3 columns, and bit 7 set adds a
      // fourth row that is merged.
      const int rows = size % 3 + 1, columns = size / 3 % 4 + 1;
      const bool notes = size & 0x80;
      // Collapsing first makes the table go in at an empty range at the selection's start.
      sel.Collapse(word::wd::kCollapseStart);
      word::Table t = doc.Tables().Add(sel.Range(), rows + (notes ? 1 : 0), columns);
      if (notes) t.Rows().Last().Cells().Merge();
      word::Range first = t.Cell(1, 1).Range();
      first.Collapse(word::wd::kCollapseStart);
      first.Select();
      break;
    }
    case kCaption: {
      const std::uint8_t which = in.Next();
      // Bit 0 picks the label, bit 1 the title text, and bit 2 the third argument.
      sel.InsertCaption(kCaptionLabels[which % 2], which & 2 ? u"  示意图" : u"", which >> 2 & 1);
      break;
    }
    case kFootnote: {
      // The mark follows the count, so with two footnotes the next mark is "3)".
      const int n = doc.Footnotes().Count() + 1;
      doc.Footnotes().Add(sel.Range(), word::FromUtf8(std::to_string(n) + ")"), u"脚注");
      break;
    }
    case kSectionBreak: sel.InsertBreak(in.Next() % 2 ? 3 : 2); break;
    case kStyle: sel.Range().SetStyle(kStyles[in.Next() % std::size(kStyles)]); break;
    case kDeleteRow: sel.Range().Rows().First().Delete(); break;
    case kHeaderFooter: HeaderFooter(doc, in.Next(), false); break;
    case kLinkToPrevious: HeaderFooter(doc, in.Next(), true); break;
    default: break;
  }
}

}  // namespace fuzz
