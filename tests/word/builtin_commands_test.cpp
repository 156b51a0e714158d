// The command bar's built-in buttons do what the word processor's commands
// do: 上标 and 下标 raise and lower the selection, or what is typed next at
// an insertion point; 公式编辑 makes a formula that what is typed goes into
// until the cursor leaves it, saved in the format's formula markup and read
// back as the formulas of other writers' files; what a button cannot do is said.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/font.h"
#include "word/model/kept_content.h"
#include "word/model/selection.h"
#include "word/ooxml/package.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace builtin_commands {

namespace fs = std::filesystem;
using word::Text;

class BuiltInCommands : public ::testing::Test {
 protected:
  BuiltInCommands() {
    folder = fs::temp_directory_path() / ("builtin-commands-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto& bar = app.Platform().CommandBars().Add(u"企业标准2");
    bar.Visible = true;
    for (int id : {word::cb::kEquationEditor, word::cb::kSuperscript, word::cb::kSubscript})
      buttons.push_back(&bar.Controls().Add(word::cb::kButton, id));
  }
  ~BuiltInCommands() override { fs::remove_all(folder); }

  void Click(int id) {
    for (word::CommandBarControl* b : buttons)
      if (b->Id() == id) b->UserClick();
  }
  // The document's saved body, and the document opened from that save.
  std::string Saved(word::Document& doc, const char* name = "saved.docx") {
    const fs::path file = folder / name;
    doc.SaveAs(word::FromUtf8(file.string()));
    return word::ooxml::PackageReader(testing_support::FileBytes(file), u"saved").Read("word/document.xml");
  }
  word::Selection& Sel() { return app.Selection(); }
  const std::vector<word::MessageBoxRecord>& Boxes() { return app.Platform().Host().MessageBoxes(); }

  word::Application app;
  fs::path folder;
  std::vector<word::CommandBarControl*> buttons;
};

// Superscript and subscript of each character of the text before its mark: ^ raised, _ lowered, . neither.
std::string Raised(word::Document& doc) {
  std::string out;
  const int end = doc.Content().End() - 1;
  for (int i = 0; i < end; ++i) {
    const word::Font f = doc.Range(i, i + 1).Font();
    out += f.Superscript() == 1 ? (f.Subscript() == 1 ? '!' : '^') : f.Subscript() == 1 ? '_' : '.';
  }
  return out;
}

// The text of the first run whose properties hold `property`.
std::string RunTextWith(const std::string& body, const std::string& property) {
  const std::size_t at = body.find(property);
  if (at == std::string::npos) return "(none)";
  const std::size_t text = body.find("<w:t>", at), end = body.find("</w:t>", at);
  return text == std::string::npos || end == std::string::npos ? "(none)" : body.substr(text + 5, end - text - 5);
}

TEST_F(BuiltInCommands, SuperscriptAndSubscriptTurnOnAndOffAsTheWordProcessorsCommands) {
  struct Case {
    const char* what;
    int from, to;  // the selection over "m2 a1"
    bool partlyRaised;  // its second character raised before
    std::vector<int> clicks;
    const char* raised;
  } cases[] = {
      {"上标 over a selection", 1, 2, false, {57}, ".^..."},
      {"下标 over a selection", 4, 5, false, {58}, "...._"},
      {"上标 twice: off again", 1, 2, false, {57, 57}, "....."},
      {"下标 after 上标: lowered only", 1, 2, false, {57, 58}, "._..."},
      {"上标 over what is partly raised: all of it raised", 0, 2, true, {57}, "^^..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = app.Documents().Add();
    Sel().TypeText(u"m2 a1");
    if (c.partlyRaised) doc.Range(1, 2).Font().SetSuperscript(1);
    doc.Range(c.from, c.to).Select();
    for (int id : c.clicks) Click(id);
    EXPECT_EQ(Raised(doc), c.raised);
    doc.Close();
  }
  // At an insertion point, for what is typed next; saved as raised and lowered runs.
  word::Document& doc = app.Documents().Add();
  Sel().TypeText(u"m");
  Click(57);
  Sel().TypeText(u"2");
  Click(57);
  Sel().TypeText(u" a");
  Click(58);
  Sel().TypeText(u"1");
  EXPECT_EQ(Raised(doc), ".^.._");
  const std::string body = Saved(doc);
  EXPECT_EQ(RunTextWith(body, "<w:vertAlign w:val=\"superscript\"/>"), "2") << body;
  EXPECT_EQ(RunTextWith(body, "<w:vertAlign w:val=\"subscript\"/>"), "1") << body;
  EXPECT_TRUE(Boxes().empty());
}

// Turned off where the paragraph's style raises (or lowers) nothing, 上标 and
// 下标 leave no setting of their own on what is typed next: a style applied
// to the paragraph later keeps the raised characters, and the file says
// nothing of the rest. Where the style raises it, off stays off.
TEST_F(BuiltInCommands, SuperscriptAndSubscriptTurnedOffLeaveNothingBehind) {
  struct Case {
    const char* what;
    int button;
    bool styleRaises;  // the paragraph's style gives what the button gives
    const char* raised;
  } cases[] = {
      {"上标 in a plain style", word::cb::kSuperscript, false, ".^......"},
      {"下标 in a plain style", word::cb::kSubscript, false, "._......"},
      {"上标 in a raised style", word::cb::kSuperscript, true, "^.^^^^^^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = app.Documents().Add();
    word::Style style = doc.Styles().Add(u"注");
    if (c.styleRaises) style.Font().SetSuperscript(1);
    Sel().SetStyle(u"注");
    Sel().TypeText(u"m");
    Click(c.button);
    Sel().TypeText(u"2");
    Click(c.button);
    Sel().TypeText(u"，较长的句子");
    EXPECT_EQ(Raised(doc), c.raised);
    const std::string body = Saved(doc);
    EXPECT_EQ(body.find("baseline") != std::string::npos, c.styleRaises) << body;
    doc.Content().Select();
    Sel().SetStyle(u"注");
    EXPECT_EQ(Raised(doc), c.raised);
    doc.Close();
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BuiltInCommands, AFormulaTakesWhatIsTypedUntilTheCursorLeavesAndReadsBackAsAFormula) {
  struct Case {
    const char* what;
    std::function<void(word::Selection&)> steps;  // clicking 公式编辑 on the way
    const char* text;                             // the paragraph as saved: [formula]
  } cases[] = {
      {"at an insertion point, left by a move",
       [this](word::Selection& sel) {
         sel.TypeText(u"面积 ");
         Click(26);
         sel.TypeText(u"S=a");
         sel.TypeBackspace();
         sel.TypeText(u"ab");
         sel.EndKey();
         sel.TypeText(u"。");
       },
       "面积 [S=ab]。"},
      {"over selected text",
       [this](word::Selection& sel) {
         sel.TypeText(u"面积 S=ab。");
         sel.SetRange(3, 7);
         Click(26);
         sel.Collapse(word::wd::kCollapseEnd);
         sel.TypeText(u"，");
       },
       "面积 [S=ab]，。"},
      {"typed into in the middle",
       [this](word::Selection& sel) {
         Click(26);
         sel.TypeText(u"Sb");
         sel.HomeKey();
         sel.TypeText(u"面积 ");
         sel.SetRange(4, 4);
         sel.TypeText(u"=a");
       },
       "面积 [S=ab]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = app.Documents().Add();
    c.steps(Sel());
    const std::string body = Saved(doc);
    // The formula's runs are the formula markup's own, its namespace declared by the part.
    EXPECT_NE(body.substr(0, body.find('>', body.find("<w:document"))).find(
                  "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""),
              std::string::npos);
    const std::size_t at = body.find("<m:oMath>");
    ASSERT_NE(at, std::string::npos) << body;
    const std::size_t end = body.find("</m:oMath>", at);
    ASSERT_NE(end, std::string::npos) << body;
    const std::string formula = body.substr(at, end - at);
    EXPECT_NE(formula.find("<m:r>"), std::string::npos) << formula;
    EXPECT_NE(formula.find("<m:t>S=ab</m:t>"), std::string::npos) << formula;
    EXPECT_EQ(formula.find("<w:r>"), std::string::npos) << formula;
    EXPECT_EQ(body.find("<m:oMath", end), std::string::npos) << body;
    doc.Close();

    // Opened again, the formula is one object, as another writer's, and saved again as it was.
    word::Document& again = app.Documents().Open(word::FromUtf8((folder / "saved.docx").string()));
    Text shown = again.Range(0, again.Content().End() - 1).Text();
    const std::size_t object = shown.find(word::model::kObjectChar);
    ASSERT_NE(object, Text::npos);
    shown.replace(object, 1, u"[S=ab]");
    EXPECT_EQ(word::ToUtf8(shown), c.text);
    const std::string resaved = Saved(again, "again.docx");
    EXPECT_NE(resaved.find("<m:t>S=ab</m:t>"), std::string::npos) << resaved;
    again.Close();
  }
  EXPECT_TRUE(Boxes().empty());
}

// The formulas of a saved body, each in brackets, their markup made short:
// runs as their text, <m:X> … </m:X> as X( … ); what stands between them as "|".
std::string Formulas(const std::string& body) {
  std::string out;
  for (std::size_t at = body.find("<m:oMath>"); at != std::string::npos; at = body.find("<m:oMath>", at)) {
    const std::size_t end = body.find("</m:oMath>", at);
    if (end == std::string::npos) break;
    const std::string xml = body.substr(at + 9, end - at - 9);
    out += out.empty() ? "[" : "|[";
    for (std::size_t i = 0; i < xml.size();) {
      const std::size_t close = xml.find('>', i);
      if (xml[i] != '<') {
        const std::size_t next = xml.find('<', i);
        out += xml.substr(i, next - i);
        i = next;
        continue;
      }
      const std::string tag = xml.substr(i + 1, close - i - 1);
      i = close + 1;
      if (tag == "w:rPr") {
        i = xml.find("</w:rPr>", i) + 8;
        if (xml.substr(close + 1, i - close - 1).find("vertAlign") != std::string::npos) out += "(raised run)";
      } else if (tag.starts_with("m:") && tag != "m:r" && tag != "m:t" && tag.back() != '/') {
        out += tag.substr(2) + "(";
      } else if (tag.starts_with("m:") && tag.back() == '/') {
        out += tag.substr(2, tag.size() - 3) + "()";
      } else if (tag.starts_with("/m:") && tag != "/m:r" && tag != "/m:t") {
        out += ")";
      }
    }
    out += "]";
    at = end;
  }
  return out;
}

// In a formula 上标 and 下标 give the formula's own superscript and subscript
// on the letters, digits or bracketed group in front; a tab or a line break
// typed in a formula ends it; 公式编辑 over formulas and text makes one.
TEST_F(BuiltInCommands, AFormulaHoldsItsScriptsAndNothingItCannotShow) {
  struct Case {
    const char* what;
    std::function<void(word::Selection&)> steps;  // clicking 公式编辑 on the way
    const char* formulas;
    const char* text;  // the paragraph as typed
  } cases[] = {
      {"上标 on a letter",
       [this](word::Selection& sel) {
         Click(26);
         sel.TypeText(u"σ=F/z");
         Click(57);
         sel.TypeText(u"3");
         Click(57);
         sel.TypeText(u"w");
       },
       "[σ=F/sSup(e(z)sup(3))w]", "σ=F/z3w"},
      {"下标 on a letter, 上标 on digits and on a group",
       [this](word::Selection& sel) {
         Click(26);
         sel.TypeText(u"H");
         Click(58);
         sel.TypeText(u"2");
         Click(58);
         sel.TypeText(u"O+10");
         Click(57);
         sel.TypeText(u"-3");
         Click(57);
         sel.TypeText(u"·(a+b)");
         Click(57);
         sel.TypeText(u"2");
       },
       "[sSub(e(H)sub(2))O+sSup(e(10)sup(-3))·sSup(e((a+b))sup(2))]", "H2O+10-3·(a+b)2"},
      {"上标 first",
       [this](word::Selection& sel) {
         Click(26);
         Click(57);
         sel.TypeText(u"2");
       },
       "[sSup(e()sup(2))]", "2"},
      {"a tab and a line break end the formula",
       [this](word::Selection& sel) {
         Click(26);
         sel.TypeText(u"a=b\tc");
         sel.TypeText(u"d");
         Click(26);
         sel.TypeText(u"e");
         sel.InsertBreak(6);
         sel.TypeText(u"f");
       },
       "[a=b]|[e]", "a=b\tcde\vf"},
      {"over text and a formula in it",
       [this](word::Selection& sel) {
         sel.TypeText(u"S=");
         Click(26);
         sel.TypeText(u"a");
         sel.EndKey();
         sel.TypeText(u"×b");
         sel.SetRange(0, 5);
         Click(26);
       },
       "[S=a×b]", "S=a×b"},
      {"over text and part of a formula",
       [this](word::Selection& sel) {
         sel.TypeText(u"S=");
         Click(26);
         sel.TypeText(u"a×b");
         sel.SetRange(0, 3);
         Click(26);
       },
       "[S=a×b]", "S=a×b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = app.Documents().Add();
    c.steps(Sel());
    EXPECT_EQ(word::ToUtf8(doc.Range(0, doc.Content().End() - 1).Text()), c.text);
    EXPECT_EQ(Formulas(Saved(doc)), c.formulas) << Saved(doc);
    doc.Close();
  }
  // A formula read from a file, an object, is taken into a new one as one typed here is.
  word::Document& doc = app.Documents().Add();
  Sel().TypeText(u"S=×b");
  Sel().SetRange(2, 2);
  Click(26);
  Sel().TypeText(u"a");
  Click(57);
  Sel().TypeText(u"2");
  Saved(doc);
  doc.Close();
  word::Document& again = app.Documents().Open(word::FromUtf8((folder / "saved.docx").string()));
  again.Range(0, again.Content().End() - 1).Select();
  Click(26);
  EXPECT_EQ(Formulas(Saved(again, "again.docx")), "[S=sSup(e(a)sup(2))×b]");
  again.Close();
  EXPECT_TRUE(Boxes().empty());
}

// A paragraph style given to a paragraph with a formula does the same whether
// the formula was typed in this session or read from the file (an object
// there): the formula counts for no text the style's rule weighs.
TEST_F(BuiltInCommands, AStyleDoesTheSameBesideAFormulaTypedOrOpened) {
  word::Document& doc = app.Documents().Add();
  doc.Styles().Add(u"注");
  Sel().TypeText(u"甲乙丙丁");
  Click(26);
  Sel().TypeText(u"x+y=z+w+v+u+t");
  doc.Range(0, 4).Font().SetBold(1);
  Saved(doc);
  word::Document& again = app.Documents().Open(word::FromUtf8((folder / "saved.docx").string()));
  for (word::Document* d : {&doc, &again}) {
    d->Paragraphs()(1).Range().SetStyle(u"注");
    EXPECT_EQ(d->Range(0, 4).Font().Bold(), 0);
  }
  again.Close();
  doc.Close();
}

TEST_F(BuiltInCommands, WhatAButtonCannotDoIsSaid) {
  // A formula of the text of two paragraphs, or of text with a tab, and a button without a document.
  for (const char16_t* text : {u"甲\r乙", u"甲\t乙"}) {
    word::Document& doc = app.Documents().Add();
    Sel().TypeText(text);
    doc.Content().Select();
    app.Platform().Host().AnswerMessageBox(word::mb::kOk);
    Click(26);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().prompt.find(u"公式"), Text::npos) << word::ToUtf8(Boxes().back().prompt);
    EXPECT_EQ(Saved(doc).find("m:oMath"), std::string::npos);
    doc.Close();
  }
  app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  Click(57);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_NE(Boxes()[2].prompt.find(u"没有打开的文档"), Text::npos) << word::ToUtf8(Boxes()[2].prompt);
}

}  // namespace builtin_commands
