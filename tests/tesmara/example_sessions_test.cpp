// The example sessions from start to end, as a user runs them, and the
// earlier-layout standard that the conversion example opens.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "program_run.h"
#include "examples/bare_standard.h"
#include "examples/old_standard.h"
#include "host/conversion.h"
#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/styles.h"
#include "word/model/variables.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Example;
using tesmara_test::ExpectInOrder;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

class ExampleSessionTest : public ProgramTest {
 protected:
  fs::path out = root / "out";
};

TEST_F(ExampleSessionTest, ASavedStandardOpensAgainAsAnOwnStandardOfTheCurrentLayout) {
  Result made = RunSession(Example("new-standard.session"));
  ASSERT_EQ(made.status, 0) << made.out;
  // Laying out the temporary installation makes no document in the user's
  // word processor: the first new one is the first it has.
  EXPECT_NE(made.out.find("document created: 文档1\n"), std::string::npos) << made.out;
  const std::string file = (out / "new-standard.docx").string();
  Result r = RunSession(Example("open-standard.session"));
  ExpectInOrder(r, {"dialog shown: Tesmara [bzselection]", "answered: OK 80 FileOpen (Name=" + file,
                    "document opened: " + file + "\n  command bar: 企业标准2\n"});
  // An own standard of the current layout is offered no conversion.
  EXPECT_EQ(r.out.find("message box"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("file written"), std::string::npos) << r.out;
}

// The paragraph whose text is `text`, its mark left aside.
word::Range ParagraphOf(word::Document& d, const Text& text) {
  word::Paragraphs ps = d.Paragraphs();
  for (int i = 1; i <= ps.Count(); ++i) {
    word::Range p = ps.Item(i).Range();
    if (p.Text() == text + u"\r") return p;
  }
  throw std::runtime_error("no paragraph \"" + word::ToUtf8(text) + "\"");
}

bool Inside(const word::Range& inner, const word::Range& outer) {
  return inner.Start() >= outer.Start() && inner.End() <= outer.End();
}

TEST_F(ExampleSessionTest, ATranscriptRedirectedIntoTheOutFolderIsNoFileTheSessionWrote) {
  fs::create_directories(out);
  const fs::path log = out / "transcript.txt";
  Result r = tesmara_test::RunShell("XDG_DATA_HOME='" + (root / "home").string() + "' '" + TESMARA_BINARY_DIR +
                                    "/tesmara/tesmara' run '" + Example("new-standard.session").string() +
                                    "' --out '" + out.string() + "' > '" + log.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(log);
  std::stringstream transcript;
  transcript << in.rdbuf();
  const std::string t = transcript.str();
  EXPECT_EQ(t.find("file written: " + log.string()), std::string::npos) << t;
  const std::string standard = "file written: " + (out / "new-standard.docx").string() + "\n";
  EXPECT_NE(t.find(standard), std::string::npos) << t;
  EXPECT_EQ(t.find("file written: "), t.rfind("file written: ")) << t;
}

TEST_F(ExampleSessionTest, AnEarlierLayoutStandardIsConvertedIntoANewStandard) {
  const fs::path old = Example("old-standard.docx");
  std::ifstream before(old, std::ios::binary);
  const std::string oldBytes((std::istreambuf_iterator<char>(before)), {});

  Result r = RunSession(Example("convert-standard.session"));
  const std::string file = (out / "converted-standard.docx").string();
  ExpectInOrder(r, {"answered: OK 80 FileOpen (Name=" + old.string(), "所打开的文件为旧格式", "answered: Yes",
                    "转换完成！", "answered: OK", "document opened: " + old.string(),
                    "document created: ", "  command bar: 企业标准2\n", "file written: " + file});

  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8(file));
  // Cover, foreword, body and back cover, with the current layout's markers
  // and the earlier document's information.
  EXPECT_EQ(d.Sections().Count(), 4);
  for (auto [name, value] : {std::pair<const char16_t*, Text>{u"Ver", u"20"},
                             {u"Developer", u"Kestrova"},
                             {u"ParNo", u"Q/KST 002\u25002001"},
                             {u"ParName", u"产品包装要求"},
                             {u"ReplaceNo", u"Q/KST 002\u25001998"}}) {
    EXPECT_EQ(d.Variables().Item(name).Value(), value) << word::ToUtf8(name);
  }
  // The earlier foreword and body in their sections, in the mapped styles.
  const word::Range foreword = d.Bookmarks().Item(u"BzSecQY3").Range();
  const word::Range body = d.Bookmarks().Item(u"BzSecZW5").Range();
  EXPECT_EQ(foreword.Start(), d.Sections().Item(2).Range().Start());
  EXPECT_EQ(body.Start(), d.Sections().Item(3).Range().Start());
  struct Case {
    const char16_t* text;
    const char16_t* style;
    bool inForeword;
  };
  for (auto c : {Case{u"本标准由质量管理部提出。", u"段", true},
                 Case{u"本标准起草单位：标准化室。", u"段", true},
                 Case{u"范围", u"章", false},
                 Case{u"本标准规定了产品包装的要求。", u"段", false},
                 Case{u"包装材料", u"条1", false},
                 Case{u"包装材料应符合表1的规定。", u"无题条2", false},
                 Case{u"表1 包装材料", u"标准表题", false},
                 Case{u"图1 包装箱", u"标准图题", false}}) {
    word::Range p = ParagraphOf(d, c.text);
    EXPECT_EQ(p.Style().NameLocal(), c.style) << word::ToUtf8(c.text);
    EXPECT_TRUE(Inside(p, c.inForeword ? foreword : body)) << word::ToUtf8(c.text);
  }
  // The earlier normative-references lead-in gives way to the current one.
  const Text all = d.Content().Text();
  EXPECT_EQ(all.find(host::kOldReferencesLeadIn), Text::npos);
  EXPECT_NE(all.find(host::CurrentReferencesLeadIn()), Text::npos);

  // The earlier document stays as it was.
  std::ifstream after(old, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), oldBytes);
}

TEST_F(ExampleSessionTest, ACancelledStartDialogEndsTheRunWithNothingCreated) {
  for (const char* answer : {"click CommandButton2", "close"}) {
    const fs::path session = root / "cancel.session";
    std::ofstream(session) << "dialog bzselection\n  " << answer << "\nend\n";
    Result r = RunSession(session);
    ExpectInOrder(r, {"dialog shown: Tesmara [bzselection]", "dialog closed: Tesmara"});
    EXPECT_EQ(r.out.find("document "), std::string::npos) << answer << "\n" << r.out;
    EXPECT_TRUE(fs::is_empty(out)) << answer << "\n" << r.out;
  }
}

// What a reader sees of a document: its sections, paragraphs with their
// styles, bookmarks with their spans, and variables.
std::string Describe(word::Document& d) {
  std::ostringstream s;
  for (int i = 1; i <= d.Sections().Count(); ++i) s << "section at " << d.Sections().Item(i).Range().Start() << '\n';
  word::Paragraphs ps = d.Paragraphs();
  for (int i = 1; i <= ps.Count(); ++i) {
    word::Range p = ps.Item(i).Range();
    s << word::ToUtf8(p.Style().NameLocal()) << ": " << word::ToUtf8(p.Text()) << '\n';
  }
  for (const word::Bookmark& b : d.Bookmarks().All())
    s << "bookmark " << word::ToUtf8(b.Name()) << ' ' << b.Start() << '-' << b.End() << '\n';
  for (int i = 1; i <= d.Variables().Count(); ++i)
    s << "variable " << word::ToUtf8(d.Variables().Item(i).Name()) << '='
      << word::ToUtf8(d.Variables().Item(i).Value()) << '\n';
  return s.str();
}

// The committed example against a fresh one from its generator, byte for
// byte: a generator writes the same bytes on every run (the zip's fixed
// times, no date of today), so running it as the notes say changes no
// tracked file unless the writer changed, and then the example is written
// again. Also what the fresh one shows a reader.
struct Generated {
  bool same = false;
  std::string described;
};
Generated CommittedAndGenerated(const fs::path& root, const std::string& name,
                                word::Document& (*make)(word::Application&)) {
  word::Application app;
  const fs::path fresh = root / name;
  make(app).SaveAs(word::FromUtf8(fresh.string()));
  const std::string committed = testing_support::FileBytes(Example(name));
  return {!committed.empty() && committed == testing_support::FileBytes(fresh),
          Describe(app.Documents().Open(word::FromUtf8(fresh.string())))};
}

TEST_F(ProgramTest, TheEarlierLayoutExampleIsWhatItsGeneratorWrites) {
  const Generated g = CommittedAndGenerated(root, "old-standard.docx", examples::MakeOldStandard);
  EXPECT_TRUE(g.same) << "run: build/examples/make-old-standard examples/old-standard.docx";
  EXPECT_NE(g.described.find("标题 1: 范围"), std::string::npos) << g.described;
}

TEST_F(ProgramTest, TheExampleWithoutStylesIsWhatItsGeneratorWrites) {
  const Generated g = CommittedAndGenerated(root, "bare-standard.docx", examples::MakeBareStandard);
  EXPECT_TRUE(g.same) << "run: build/examples/make-bare-standard examples/bare-standard.docx";
  EXPECT_NE(g.described.find("bookmark BzSecFL6"), std::string::npos) << g.described;
}

}  // namespace
