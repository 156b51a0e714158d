// Sections, page setup, headers and footers, bookmarks, variables.
#include <gtest/gtest.h>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/frames.h"
#include "word/model/model_data.h"
#include "word/model/sections.h"
#include "word/model/tables.h"

namespace {

struct Structure : ::testing::Test {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  word::Selection& sel = doc.Selection();
};

TEST_F(Structure, SectionBreakEndsAParagraphAndItsSection) {
  sel.TypeText(u"cover");
  sel.InsertBreak(2);
  EXPECT_EQ(doc.Range().Text(), u"cover\x0c\r");
  EXPECT_EQ(doc.Sections().Count(), 2);
  EXPECT_EQ(doc.Paragraphs().Count(), 2);
  EXPECT_EQ(doc.Sections()(1).Range().Text(), u"cover\x0c");
  EXPECT_EQ(doc.Sections()(2).Range().Text(), u"\r");
  EXPECT_EQ(sel.Start(), 6);
  // A section that holds only its break has one paragraph.
  sel.InsertBreak(2);
  EXPECT_EQ(doc.Sections()(2).Range().Text(), u"\x0c");
  EXPECT_EQ(doc.Sections()(2).Range().Paragraphs().Count(), 1);
  EXPECT_EQ(sel.Sections()(1).Index(), 3);
}

TEST_F(Structure, PageBreakIsInlineAndReplacesTheSelection) {
  sel.TypeText(u"abc");
  sel.SetRange(1, 2);
  sel.InsertBreak(7);
  EXPECT_EQ(doc.Range().Text(), u"a\x0c" u"c\r");
  EXPECT_EQ(doc.Paragraphs().Count(), 1);
  EXPECT_EQ(doc.Sections().Count(), 1);
}

TEST_F(Structure, SplitGivesTheSecondHalfTheBreakTypeAndLinkedHeaders) {
  auto s1 = doc.Sections()(1);
  s1.PageSetup().SetTopMargin(50);
  s1.Footers()(1).PageNumbers().SetNumberStyle(1);
  s1.Headers()(1).Range().SetText(u"H1");
  sel.TypeText(u"ab");
  struct Case {
    int type, start;
  };
  for (auto c : {Case{2, 2}, Case{4, 3}, Case{5, 4}}) {
    doc.Sections()(1).PageSetup().SetSectionStart(0);
    sel.SetRange(1, 1);
    sel.InsertBreak(c.type);
    auto first = doc.Sections()(1), second = doc.Sections()(2);
    EXPECT_EQ(first.PageSetup().SectionStart(), 0);
    EXPECT_EQ(second.PageSetup().SectionStart(), c.start);
    EXPECT_EQ(second.PageSetup().TopMargin(), 50);
    EXPECT_EQ(second.Footers()(1).PageNumbers().NumberStyle(), 1);
    EXPECT_FALSE(first.Headers()(1).LinkToPrevious());
    EXPECT_TRUE(second.Headers()(1).LinkToPrevious());
    EXPECT_EQ(second.Headers()(1).Range().Text(), u"H1\r");
    doc.Range(1, 2).Delete();  // take the break out again
    ASSERT_EQ(doc.Sections().Count(), 1);
  }
}

TEST_F(Structure, LinkedHeadersReadAndWriteTheOwnerUntilUnlinked) {
  sel.InsertBreak(2);
  sel.InsertBreak(2);
  ASSERT_EQ(doc.Sections().Count(), 3);
  auto h3 = doc.Sections()(3).Headers()(1);
  h3.Range().SetText(u"shared");  // writes section 1's header
  EXPECT_EQ(doc.Sections()(1).Headers()(1).Range().Text(), u"shared\r");
  doc.Sections()(2).Headers()(1).SetLinkToPrevious(false);
  doc.Sections()(2).Headers()(1).Range().SetText(u"own");
  EXPECT_EQ(h3.Range().Text(), u"own\r");  // the nearest previous owner
  EXPECT_EQ(doc.Sections()(1).Headers()(1).Range().Text(), u"shared\r");
  doc.Sections()(2).Headers()(1).SetLinkToPrevious(true);
  EXPECT_EQ(h3.Range().Text(), u"shared\r");
  EXPECT_THROW(doc.Sections()(4), word::Error);
}

TEST_F(Structure, UnlinkedFooterOwnsCopiesOfItsFramesAndFields) {
  sel.InsertBreak(2);
  auto first = doc.Sections()(1).Footers()(1);
  first.PageNumbers().Add(2);
  first.PageNumbers().Item(1).SetAlignment(0);
  auto second = doc.Sections()(2).Footers()(1);
  second.SetLinkToPrevious(false);
  ASSERT_EQ(second.PageNumbers().Count(), 1);
  EXPECT_EQ(second.Range().Fields().Count(), 1);
  EXPECT_EQ(second.PageNumbers().Item(1).Alignment(), 0);
  // The copy's number moves and goes on its own.
  second.PageNumbers().Item(1).SetAlignment(1);
  EXPECT_EQ(first.PageNumbers().Item(1).Alignment(), 0);
  second.PageNumbers().Item(1).Delete();
  EXPECT_EQ(second.PageNumbers().Count(), 0);
  EXPECT_EQ(second.Range().Text(), u"\r");
  ASSERT_EQ(first.PageNumbers().Count(), 1);
  EXPECT_EQ(first.Range().Fields().Count(), 1);
  EXPECT_EQ(first.Range().Frames().Count(), 1);
  // Linked again, the section shows the first footer, with one number; a
  // bookmark in the dropped copy goes with it.
  doc.Bookmarks().Add(u"InCopy", second.Range());
  second.SetLinkToPrevious(true);
  EXPECT_FALSE(doc.Bookmarks().Exists(u"InCopy"));
  EXPECT_EQ(second.PageNumbers().Count(), 1);
  EXPECT_EQ(doc.Fields().Count(), 1);
}

TEST_F(Structure, FrameAndTableDataGoWithTheLastParagraphHoldingThem) {
  const auto& data = doc.Data();
  sel.TypeText(u"body\r");
  auto t = doc.Tables().Add(sel.Range(), 2, 1);
  doc.Range(t.Cell(1, 1).Range().Start(), t.Cell(1, 1).Range().End()).Delete();
  EXPECT_EQ(data.tables.count(t.Id()), 1u);  // a row is left
  doc.Range(t.Range().Start(), t.Range().End()).Delete();
  EXPECT_EQ(data.tables.count(t.Id()), 0u);
  auto f = doc.Frames().Add(doc.Range(0, 5));
  doc.Range(f.Range().Start(), f.Range().End()).Delete();
  EXPECT_EQ(data.frames.count(f.Id()), 0u);
  // A footer linked again drops its copy's frame; the one it shows keeps its own.
  sel.InsertBreak(2);
  auto first = doc.Sections()(1).Footers()(1);
  first.PageNumbers().Add(2);
  auto second = doc.Sections()(2).Footers()(1);
  second.SetLinkToPrevious(false);
  int own = second.Range().Frames()(1).Id();
  int shown = first.Range().Frames()(1).Id();
  ASSERT_NE(own, shown);
  second.SetLinkToPrevious(true);
  EXPECT_EQ(data.frames.count(own), 0u);
  EXPECT_EQ(data.frames.count(shown), 1u);
}

TEST_F(Structure, DeletingAWholeSectionLeavesNeighboursTheirOwn) {
  sel.TypeText(u"A");
  sel.InsertBreak(2);
  sel.TypeText(u"B");
  sel.InsertBreak(4);
  sel.TypeText(u"C");
  doc.Sections()(1).PageSetup().SetLeftMargin(11);
  doc.Sections()(2).PageSetup().SetLeftMargin(22);
  doc.Sections()(3).PageSetup().SetLeftMargin(33);
  doc.Sections()(2).Range().Delete();
  ASSERT_EQ(doc.Sections().Count(), 2);
  EXPECT_EQ(doc.Range().Text(), u"A\x0c" u"C\r");
  EXPECT_EQ(doc.Sections()(1).PageSetup().LeftMargin(), 11);
  EXPECT_EQ(doc.Sections()(2).PageSetup().LeftMargin(), 33);
  EXPECT_EQ(doc.Sections()(2).PageSetup().SectionStart(), 3);
}

TEST_F(Structure, OddEvenAndMirrorAreDocumentWide) {
  sel.InsertBreak(2);
  doc.Sections()(2).PageSetup().SetOddAndEvenPagesHeaderFooter(1);
  doc.Sections()(2).PageSetup().SetMirrorMargins(1);
  EXPECT_EQ(doc.Sections()(1).PageSetup().OddAndEvenPagesHeaderFooter(), 1);
  EXPECT_EQ(doc.Sections()(1).PageSetup().MirrorMargins(), 1);
}

TEST_F(Structure, BookmarksMatchWithoutCaseAndMoveWhenAddedAgain) {
  sel.TypeText(u"0123456789");
  doc.Bookmarks().Add(u"BzSecZW5", doc.Range(2, 4));
  EXPECT_TRUE(doc.Bookmarks().Exists(u"bzseczw5"));
  doc.Bookmarks().Add(u"BZSECZW5", doc.Range(5, 5));
  EXPECT_EQ(doc.Bookmarks().Count(), 1);
  EXPECT_EQ(doc.Bookmarks()(u"BzSecZW5").Range().Start(), 5);
  EXPECT_TRUE(doc.Bookmarks()(u"BzSecZW5").Empty());
  sel.SetRange(1, 3);
  doc.Bookmarks().Add(u"Dw前言");  // without a range: the selection
  EXPECT_EQ(doc.Bookmarks()(u"Dw前言").Range().Text(), u"12");
  EXPECT_THROW(doc.Bookmarks()(u"missing"), word::Error);
  EXPECT_THROW(doc.Bookmarks().Add(u"1bad"), word::Error);
  // Document order is by name; a range's bookmarks by place.
  EXPECT_EQ(doc.Bookmarks()(1).Name(), u"BzSecZW5");
  doc.Range(0, 10).Select();
  EXPECT_EQ(sel.Bookmarks()(1).Name(), u"Dw前言");
  doc.Range(1, 3).Select();
  EXPECT_TRUE(sel.Bookmarks().Exists(u"Dw前言"));  // equal to the selection
  EXPECT_FALSE(sel.Bookmarks().Exists(u"BzSecZW5"));
}

TEST_F(Structure, BookmarksWhollyInsideADeletionGo) {
  sel.TypeText(u"0123456789");
  doc.Bookmarks().Add(u"inside", doc.Range(3, 5));
  doc.Bookmarks().Add(u"point", doc.Range(4, 4));
  doc.Bookmarks().Add(u"edge", doc.Range(2, 2));
  doc.Bookmarks().Add(u"over", doc.Range(1, 8));
  doc.Range(2, 6).Delete();
  EXPECT_FALSE(doc.Bookmarks().Exists(u"inside"));
  EXPECT_FALSE(doc.Bookmarks().Exists(u"point"));
  EXPECT_TRUE(doc.Bookmarks().Exists(u"edge"));
  EXPECT_EQ(doc.Bookmarks()(u"over").Range().Text(), u"167");
}

TEST_F(Structure, VariablesKeepOrderMatchNamesWithoutCase) {
  doc.Variables().Add(u"ParNo", u"Q/HWT");
  doc.Variables().Add(u"Ver", u"20");
  EXPECT_EQ(doc.Variables()(u"parno").Value(), u"Q/HWT");
  EXPECT_EQ(doc.Variables()(2).Name(), u"Ver");
  doc.Variables()(u"VER").SetValue(u" 21 ");
  EXPECT_EQ(doc.Variables()(u"Ver").Value(), u" 21 ");
  try {
    doc.Variables()(u"Developer").Value();
    FAIL();
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kVariableMissing);
  }
  EXPECT_THROW(doc.Variables().Add(u"ver"), word::Error);
}

// A file may hold names that differ only in letter case: each taken by its
// index is that one, not the first of its name.
TEST_F(Structure, AVariableTakenByIndexIsThatVariable) {
  doc.Data().variables = {{u"ReplaceNo", u"Q/HWT 1—2001"}, {u"REPLACENO", u"Q/HWT 2—2002"}};
  word::Variable second = doc.Variables()(2);
  EXPECT_EQ(second.Name(), u"REPLACENO");
  EXPECT_EQ(second.Value(), u"Q/HWT 2—2002");
  EXPECT_EQ(second.Index(), 2);
  second.SetValue(u"changed");
  EXPECT_EQ(doc.Variables()(1).Value(), u"Q/HWT 1—2001");
  second.Delete();
  ASSERT_EQ(doc.Variables().Count(), 1);
  EXPECT_EQ(doc.Variables()(1).Name(), u"ReplaceNo");
  // By name, the first that matches without regard to case.
  EXPECT_EQ(doc.Variables()(u"REPLACENO").Value(), u"Q/HWT 1—2001");
}

TEST_F(Structure, NoDocumentRaises4248) {
  word::Application other;
  try {
    other.Selection();
    FAIL();
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kNoDocument);
    EXPECT_FALSE(e.Description().empty());
  }
}

}  // namespace
