// What a command decides from the document it decides alike for the document
// in memory and for the same document saved and opened again: each sequence
// runs straight through, again with a save and a reopen before its last
// command, and again with a reopen of a file that lost the numbering's
// template codes (as files saved before the codes were kept, or numbered by
// another writer, have none); all give the same answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "elements/clause_footnotes.h"
#include "elements/examples_dialog.h"
#include "elements/figure_footnotes.h"
#include "elements/list_items.h"
#include "elements/notes_dialog.h"
#include "styles/definers.h"
#include "tests/common/file_bytes.h"
#include "word/model/enums.h"
#include "word/model/font.h"
#include "word/model/footnotes.h"
#include "word/ooxml/package.h"
#include "word/ooxml/parts.h"

namespace elements {
namespace {

using word::Text;

enum class Reopened { kNo, kAsSaved, kWithoutTemplateCodes };

// The package with no template code (w:tmpl) in its numbering: its parts are
// those its content types name, with the relationships.
std::string WithoutTemplateCodes(const std::string& package) {
  word::ooxml::PackageReader reader(package, u"codes.docx");
  const std::string types = reader.Read(word::ooxml::kContentTypesPart);
  std::vector<word::ooxml::PackagePart> parts = {{word::ooxml::kContentTypesPart, types}};
  for (const char* rels : {"_rels/.rels", "word/_rels/document.xml.rels"}) parts.push_back({rels, reader.Read(rels)});
  const std::regex named("PartName=\"/([^\"]+)\"");
  for (std::sregex_iterator m(types.begin(), types.end(), named), end; m != end; ++m) {
    const std::string name = (*m)[1];
    std::string bytes = reader.Read(name);
    if (name == word::ooxml::kNumberingPart) {
      const std::string stripped = std::regex_replace(bytes, std::regex("<w:tmpl [^>]*/>"), "");
      EXPECT_NE(stripped, bytes) << "the numbering held no template code";
      bytes = stripped;
    }
    parts.push_back({name, bytes});
  }
  return word::ooxml::BuildPackage(parts, u"codes.docx");
}

class ReopenedDocumentTest : public testing::ElementTest {
 protected:
  // Chooses the option on paragraph i and presses the dialog's OK button.
  template <class Dialog>
  void Use(const char16_t* option, int i, const char16_t* ok = u"cmdOk") {
    SelectParagraphs(i, i);
    auto& dialog = Open<Dialog>();
    dialog.template Controls<word::OptionButton>(option).SetValue(true);
    dialog.Controls(ok).UserClick();
    EXPECT_FALSE(dialog.Loaded()) << "the dialog stayed";
  }

  // The active document saved, closed and opened again; `how` may take the
  // template codes out of the file in between.
  void Reopen(Reopened how) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("reopened-" + std::to_string(::getpid()) + ".docx");
    Doc().SaveAs(word::FromUtf8(file.string()));
    Doc().Close();
    if (how == Reopened::kWithoutTemplateCodes) {
      const std::string stripped = WithoutTemplateCodes(testing_support::FileBytes(file));
      std::ofstream(file, std::ios::binary | std::ios::trunc) << stripped;
    }
    app.Documents().Open(word::FromUtf8(file.string()));
    std::filesystem::remove(file);
  }

  // The cursor behind paragraph i's text.
  void ToEndOf(int i) {
    const int end = Para(i).Range().End() - 1;
    Doc().Range(end, end).Select();
  }
};

struct Sequence {
  const char* name;
  std::function<void()> before;  // the commands in front of the last
  std::function<void()> last;
  std::function<Text()> answer;  // what the last command decided
  const char16_t* expected;
};

void DefineElementStyles(word::Application& app) {
  for (auto define : {styles::DefineSLNumStyle, styles::DefineLxLetterStyle, styles::DefineLx2NumStyle,
                      styles::DefineZuNumStyle, styles::DefineFigureFootnoteStyle})
    define(app);
}

TEST_F(ReopenedDocumentTest, TheLastCommandDecidesAlikeInMemoryAndAfterAReopen) {
  const Sequence sequences[] = {
      {"an example continues the examples",
       [this] {
         Use<frmSL>(u"Opt2", 1, u"cmdFinish");
         Use<frmSL>(u"Opt3", 2, u"cmdFinish");
       },
       [this] { Use<frmSL>(u"Opt3", 3, u"cmdFinish"); }, [this] { return ListStringOf(3); },
       u"示例3："},
      {"a letter item continues the letters",
       [this] {
         Use<frmLX>(u"Opt3", 1);
         Use<frmLX>(u"Opt4", 2);
       },
       [this] { Use<frmLX>(u"Opt4", 3); }, [this] { return ListStringOf(3); }, u"c） "},
      {"a digit item continues the digits",
       [this] {
         Use<frmLX>(u"OptT1", 1);
         Use<frmLX>(u"OptT2", 2);
       },
       [this] { Use<frmLX>(u"OptT2", 3); }, [this] { return ListStringOf(3); }, u"3） "},
      {"a note continues the notes",
       [this] {
         Use<frmZu>(u"Opt2", 1);
         Use<frmZu>(u"Opt3", 2);
       },
       [this] { Use<frmZu>(u"Opt3", 3); }, [this] { return ListStringOf(3); }, u"注 3："},
      {"a table footnote continues the letters",
       [this] {
         Use<frmTTJZ>(u"Opt1", 1);
         Use<frmTTJZ>(u"Opt2", 2);
       },
       [this] { Use<frmTTJZ>(u"Opt2", 3); }, [this] { return ListStringOf(3); }, u"c   "},
      {"a new list restarts beside a continued one",
       [this] {
         Use<frmLX>(u"Opt3", 1);
         Use<frmLX>(u"Opt4", 2);
       },
       [this] { Use<frmLX>(u"Opt3", 3); }, [this] { return ListStringOf(3); }, u"a） "},
      {"a line split from a paragraph that ends in a clause footnote is not raised",
       [this] {
         ToEndOf(1);
         InsertClauseFootnote(m);
         Sel().TypeText(u"脚注");
         ToEndOf(1);
         Sel().TypeParagraph();
         Sel().TypeText(u"后文");
       },
       [this] {
         ToEndOf(1);
         Sel().TypeParagraph();
         Sel().TypeText(u"再后");
       },
       [this] {
         const int mark = Para(1).Range().End() - 1;
         return word::Num(Doc().Range(mark, mark + 1).Font().Superscript()) + u"|" +
                word::Num(Para(2).Range().Font().Superscript()) + u"|" + Para(2).Range().Text();
       },
       u"0|0|再后\r"},
      {"a clause footnote in front of the others renumbers them",
       [this] {
         ToEndOf(2);
         InsertClauseFootnote(m);
         ToEndOf(3);
         InsertClauseFootnote(m);
       },
       [this] {
         ToEndOf(1);
         InsertClauseFootnote(m);
       },
       [this] {
         Text marks;
         for (int i = 1; i <= Doc().Footnotes().Count(); ++i) {
           const word::Footnote f = Doc().Footnotes().Item(i);
           marks += f.Reference().Text() + u"|" + f.Range().Paragraphs().Item(1).Range().Text() + u";";
         }
         return marks;
       },
       u"1）|1）\r;2）|2）\r;3）|3）\r;"},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    for (const Reopened how : {Reopened::kNo, Reopened::kAsSaved, Reopened::kWithoutTemplateCodes}) {
      SCOPED_TRACE(how == Reopened::kNo ? "in memory" : how == Reopened::kAsSaved ? "reopened" : "reopened without template codes");
      while (app.Documents().Count() > 0) Doc().Close();
      app.Documents().Add();
      styles::DefineParaStyle(app);
      DefineElementStyles(app);
      Write({u"一", u"二", u"三"});
      s.before();
      if (how != Reopened::kNo) Reopen(how);
      s.last();
      EXPECT_EQ(s.answer(), s.expected);
    }
  }
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace elements
