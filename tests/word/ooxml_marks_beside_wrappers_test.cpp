// Bookmarks, fields and footnote references at the edge of a formula stand
// outside it in the saved file, and come back working when it is opened
// again: the bookmark can be gone to, the field is a field, the note a note.
// A document written in one sitting and one saved and opened again between
// its edits have the same document part. Another writer's marks inside a
// formula, and a field's end inside a tracked deletion, are read so that
// they work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/file_bytes.h"
#include "tests/common/package_parts.h"
#include "tests/common/rendered_pages.h"
#include "tests/common/shell.h"
#include "tests/word/kept_edits.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/footnotes.h"
#include "word/model/kept_content.h"
#include "word/model/model_data.h"
#include "word/model/selection.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/package.h"

namespace marks_beside_wrappers {

namespace fs = std::filesystem;
using word::Text;

class OoxmlMarksBesideFormulas : public ::testing::Test {
 protected:
  OoxmlMarksBesideFormulas() {
    folder = fs::temp_directory_path() / ("marks-beside-formulas-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  ~OoxmlMarksBesideFormulas() override { fs::remove_all(folder); }

  // Saves the document under `name` and closes it: its document part.
  std::string SavedAndClosed(word::Document& doc, const std::string& name) {
    const fs::path file = folder / name;
    doc.SaveAs(word::FromUtf8(file.string()));
    doc.Close();
    return word::ooxml::PackageReader(testing_support::FileBytes(file), u"saved").Read("word/document.xml");
  }
  word::Document& Reopened(const std::string& name) {
    return app.Documents().Open(word::FromUtf8((folder / name).string()));
  }

  word::Application app;
  fs::path folder;
};

// What the saved body holds inside its formulas of the marks that must stand
// outside them ("" for none).
std::string MarksInsideFormulas(const std::string& body) {
  std::string found;
  for (std::size_t at = body.find("<m:oMath"); at != std::string::npos; at = body.find("<m:oMath", at + 1)) {
    const std::string formula = body.substr(at, body.find("</m:oMath>", at) - at);
    for (const char* mark : {"w:bookmarkStart", "w:bookmarkEnd", "w:fldChar", "w:instrText", "w:footnoteReference"})
      if (formula.find(mark) != std::string::npos) found += std::string(" ") + mark;
  }
  return found;
}

// The edits of a formula-dense paragraph, each beside a formula: a bookmark
// spanning text made a formula, a PAGE field typed in front of, a footnote
// behind and a bookmark at the end of a formula, and formulas of nothing but
// a field's neighbour.
const std::vector<std::pair<const char*, std::function<void(word::Document&)>>>& Edits() {
  static const std::vector<std::pair<const char*, std::function<void(word::Document&)>>> edits = {
      {"a formula made over the text a bookmark spans",
       [](word::Document& doc) {
         word::Selection& sel = doc.Selection();
         sel.TypeText(u"面积 S=ab。");
         doc.Bookmarks().Add(u"面积公式", doc.Range(3, 7));
         doc.Range(3, 7).Select();
         sel.InsertFormula();
         sel.EndKey();
       }},
      {"a formula typed right in front of a PAGE field",
       [](word::Document& doc) {
         word::Selection& sel = doc.Selection();
         const int at = doc.Content().End() - 1;
         doc.Range(at, at).Select();
         sel.TypeText(u"第页");
         doc.Fields().Add(doc.Range(at + 1, at + 1), 33);
         doc.Range(at + 1, at + 1).Select();
         sel.InsertFormula();
         sel.TypeText(u"n+1");
         sel.EndKey();
       }},
      {"a bookmark and a footnote right behind a formula just typed",
       [](word::Document& doc) {
         word::Selection& sel = doc.Selection();
         const int at = doc.Content().End() - 1;
         doc.Range(at, at).Select();
         sel.TypeText(u"体积");
         sel.InsertFormula();
         sel.TypeText(u"V=abc");
         doc.Bookmarks().Add(u"体积之后", sel.Range());
         doc.Footnotes().Add(sel.Range(), u"1)", u"体积的注。");
         sel.EndKey();
       }},
  };
  return edits;
}

TEST_F(OoxmlMarksBesideFormulas, StandOutsideTheFormulaAndWorkOnceReopened) {
  for (const auto& [what, edit] : Edits()) {
    SCOPED_TRACE(what);
    word::Document& doc = app.Documents().Add();
    edit(doc);
    const std::string body = SavedAndClosed(doc, "one.docx");
    ASSERT_NE(body.find("<m:oMath"), std::string::npos) << body;
    EXPECT_EQ(MarksInsideFormulas(body), "") << body;
  }
  // All of them in one document, opened again: each mark works.
  word::Document& doc = app.Documents().Add();
  for (const auto& edit : Edits()) edit.second(doc);
  SavedAndClosed(doc, "all.docx");
  word::Document& again = Reopened("all.docx");
  ASSERT_TRUE(again.Bookmarks().Exists(u"面积公式"));
  EXPECT_EQ(again.Bookmarks()(u"面积公式").Range().Text(), Text(1, word::model::kObjectChar));
  ASSERT_TRUE(again.Bookmarks().Exists(u"体积之后"));
  const int after = again.Bookmarks()(u"体积之后").Start();
  EXPECT_EQ(again.Range(after - 1, after).Text(), Text(1, word::model::kObjectChar));
  ASSERT_EQ(again.Fields().Count(), 1);
  EXPECT_EQ(again.Fields()(1).Type(), 33);
  EXPECT_EQ(again.Fields()(1).Result().Text(), u"1");
  ASSERT_EQ(again.Footnotes().Count(), 1);
  EXPECT_EQ(again.Footnotes()(1).Range().Text(), u"体积的注。");
  again.Close();
}

TEST_F(OoxmlMarksBesideFormulas, ADocumentWrittenInOneSittingAndOverThreeHasTheSameDocumentPart) {
  word::Document& doc = app.Documents().Add();
  for (const auto& edit : Edits()) edit.second(doc);
  const std::string oneSitting = SavedAndClosed(doc, "one-sitting.docx");
  bool first = true;
  for (const auto& edit : Edits()) {
    word::Document& sitting = first ? app.Documents().Add() : Reopened("sittings.docx");
    first = false;
    edit.second(sitting);
    SavedAndClosed(sitting, "sittings.docx");
  }
  const std::string threeSittings =
      word::ooxml::PackageReader(testing_support::FileBytes(folder / "sittings.docx"), u"saved").Read("word/document.xml");
  EXPECT_EQ(threeSittings, oneSitting);
}

// The other readers: the Python reader finds the bookmarks and the field's
// characters among the paragraph's runs, the converter the formulas, the
// field's result and the note, the office suite draws them.
TEST_F(OoxmlMarksBesideFormulas, OtherReadersShowThemAsTyped) {
  word::Document& doc = app.Documents().Add();
  for (const auto& edit : Edits()) edit.second(doc);
  SavedAndClosed(doc, "edges.docx");
  const fs::path saved = folder / "edges.docx";
  if (const std::string python = testing_support::PythonWith("docx"); !python.empty()) {
    const fs::path script = folder / "marks.py";
    std::ofstream(script) << "import sys, docx\n"
                             "from docx.oxml.ns import qn\n"
                             "p = docx.Document(sys.argv[1]).paragraphs[0]._p\n"
                             "print(' '.join(b.get(qn('w:name')) for b in p.iterchildren(qn('w:bookmarkStart'))))\n"
                             "print(' '.join(c.get(qn('w:fldCharType')) for r in p.iterchildren(qn('w:r'))\n"
                             "               for c in r.iterchildren(qn('w:fldChar'))))\n";
    const auto [read, status] =
        testing_support::Shell(python + " " + testing_support::Quoted(script) + " " + testing_support::Quoted(saved));
    ASSERT_EQ(status, 0) << read;
    EXPECT_EQ(read, "面积公式 体积之后\nbegin separate end\n");
  }
  if (testing_support::Shell("command -v pandoc").second == 0) {
    const auto [markdown, status] = testing_support::Shell("pandoc -t markdown " + testing_support::Quoted(saved));
    ASSERT_EQ(status, 0) << markdown;
    for (const char* shown : {"面积 $S = ab$。", "第$n + 1$", "1页体积$V = abc$[^1]", "[^1]: ^1)^体积的注。"})
      EXPECT_NE(markdown.find(shown), std::string::npos) << shown << " in\n" << markdown;
  }
  if (!testing_support::CanRenderPages()) return;
  std::string pages;
  for (const std::string& page : testing_support::RenderedPages(saved, folder / "pages")) pages += page;
  for (const char* shown : {"S=ab", "n+1", "体积的注"})
    EXPECT_NE(pages.find(shown), std::string::npos) << shown << " in\n" << pages;
}

class OoxmlMarksInsideKeptContent : public testing_support::KeptEdits {};

TEST_F(OoxmlMarksInsideKeptContent, AnotherWritersMarksInsideFormulasWork) {
  word::Document& doc = Open("hand-marks-in-formulas.docx");
  EXPECT_TRUE(doc.Data().passedOver.empty());  // at the formulas' edges, they stand as they stood
  const Text formula(1, word::model::kObjectChar);
  ASSERT_TRUE(doc.Bookmarks().Exists(u"Area"));
  EXPECT_EQ(doc.Bookmarks()(u"Area").Range().Text(), formula);
  ASSERT_TRUE(doc.Bookmarks().Exists(u"Volume"));
  EXPECT_EQ(doc.Bookmarks()(u"Volume").Range().Text(), u"The volume reads" + formula);
  ASSERT_EQ(doc.Fields().Count(), 1);
  EXPECT_EQ(doc.Fields()(1).Type(), 33);
  const int page = doc.Fields()(1).Result().Start();
  EXPECT_EQ(doc.Range(page - 1, page + 1).Text(), formula + u"1");
  SavedTwice(doc);
  EXPECT_EQ(MarksInsideFormulas(word::ooxml::PackageReader(saved, u"saved").Read("word/document.xml")), "");
  EXPECT_EQ(Count("document: equations (m:oMath)"), Original("document: equations (m:oMath)"));
}

TEST_F(OoxmlMarksInsideKeptContent, AFieldWhoseEndIsDeletedKeepsItsCode) {
  word::Document& doc = Open("hand-field-end-deleted.docx");
  ASSERT_EQ(doc.Fields().Count(), 1);
  EXPECT_EQ(doc.Fields()(1).Code(), u" DATE \\@ \"yyyy-MM-dd\" ");
  EXPECT_EQ(doc.Fields()(1).Result().Text(), u"2024-03-01" + Text(1, word::model::kObjectChar));
  SavedTwice(doc);
  EXPECT_EQ(Count("document: field code characters (w:instrText, w:fldSimple)"), 22);
  EXPECT_EQ(Count("document: field ends without a begin"), 0);
  EXPECT_EQ(Count("document: deleted characters (w:delText)"), 21);
  EXPECT_EQ(Count("document: deletions (w:del)"), 1);  // the end back in the deletion it was read in

  // The deleted words removed, the end stands in a deletion of its own.
  word::Document& edited = Open("hand-field-end-deleted.docx");
  const int end = edited.Fields()(1).Result().End();
  edited.Range(end - 1, end).Delete();
  SavedTwice(edited);
  EXPECT_EQ(Count("document: deleted characters (w:delText)"), 0);
  EXPECT_EQ(Count("document: deletions (w:del)"), 1);
  EXPECT_EQ(Count("document: field ends without a begin") + Count("document: fields never ended"), 0);
  const std::string body = word::ooxml::PackageReader(saved, u"saved").Read("word/document.xml");
  EXPECT_NE(body.find("w:fldCharType=\"end\"/></w:r></w:del>"), std::string::npos) << body;
}

// Marks read beside a revision or a formula where they cannot stand as they
// stood are told on opening: a field begun in a deletion and ended outside
// it is a field, no longer deleted at its begin; a bookmark begun amid a
// formula takes in the whole formula. A field wholly deleted stays in its
// deletion, as read, and marks at a formula's edge stand as they stood.
TEST(OoxmlMarksInsideRevisions, WhatCannotStandAsItStoodIsToldOnOpening) {
  const std::string del = "<w:del w:id='7' w:author='A' w:date='2024-03-01T10:00:00Z'>";
  const std::string begin = "<w:r><w:fldChar w:fldCharType='begin'/></w:r>"
                            "<w:r><w:delInstrText xml:space='preserve'> PAGE </w:delInstrText></w:r>"
                            "<w:r><w:fldChar w:fldCharType='separate'/></w:r>";
  const std::string result = "<w:r><w:t>1</w:t></w:r>", end = "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  auto math = [](const char* text) { return std::string("<m:r><m:t>") + text + "</m:t></m:r>"; };
  const std::string mark = "<w:bookmarkStart w:id='1' w:name='B'/>", markEnd = "<w:bookmarkEnd w:id='1'/>";
  const struct {
    const char* what;
    std::string paragraph;
    std::size_t fields;
    std::vector<Text> told;
  } cases[] = {
      {"a field begun in a deletion", "<w:p>" + del + begin + "</w:del>" + result + end + "</w:p>", 1,
       {u"域开始处的删除或移动修订"}},
      {"a field wholly deleted", "<w:p>" + del + begin + "<w:r><w:delText>1</w:delText></w:r>" + end + "</w:del></w:p>",
       0, {}},
      {"a bookmark begun amid a formula",
       "<w:p><m:oMath>" + math("a") + mark + math("b") + "</m:oMath>" + markEnd + "</w:p>", 0,
       {u"公式或修订中间的书签和域的位置"}},
      {"a bookmark at a formula's edges", "<w:p><m:oMath>" + mark + math("ab") + markEnd + "</m:oMath></w:p>", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::PackageParts parts;
    parts.body = c.paragraph;
    const auto read = word::ooxml::ReadDocx(testing_support::PackageOf(parts), u"t.docx");
    EXPECT_EQ(read->passedOver, c.told);
    ASSERT_EQ(read->fields.size(), c.fields);
    for (const auto& field : read->fields) EXPECT_EQ(field->code, u" PAGE ");
    if (c.paragraph.find("w:bookmarkStart") == std::string::npos) continue;
    ASSERT_EQ(read->bookmarks.size(), 1u);
    EXPECT_EQ(read->bookmarks[0].anchor->Start(), 0);  // the formula's character
    EXPECT_EQ(read->bookmarks[0].anchor->End(), 1);
  }
}

}  // namespace marks_beside_wrappers
