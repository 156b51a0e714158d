// The clause-writing example from start to end: a standard without the
// workbench's styles gets its chapters, clauses and paragraphs from the command
// bar in each writing mode.
#include <memory>
#include <sstream>
#include <string>

#include "examples/bare_standard.h"
#include "program_run.h"
#include "tesmara/component.h"
#include "tesmara/installation.h"
#include "tesmara/runner.h"
#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/model/document.h"
#include "word/shell/options.h"
#include "word/model/paragraphs.h"
#include "word/shell/platform.h"
#include "word/model/range.h"
#include "word/model/styles.h"
#include "word/system/system.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Count;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using word::Text;

const fs::path kSession = tesmara_test::Example("write-clauses.session");

// Where a paragraph of the example ends up: its style and its number.
struct Styled {
  const char16_t* text;
  const char16_t* style;
  const char16_t* number;
};

// Titled clauses, then untitled ones continuing the same chapter; the annex
// numbers from A whatever its heading.
const Styled kExpected[] = {
    {u"Q/KST 003\u20142026", u"正文", u""},
    {u"产品包装要求", u"正文", u""},
    // The standard's name opening the body is left as it was.
    {u"产品包装要求", u"正文", u""},
    {u"包装要求", u"章", u"1"},
    {u"材料", u"条1", u"1.1"},
    {u"纸箱", u"条2", u"1.1.1"},
    {u"瓦楞纸箱", u"条3", u"1.1.1.1"},
    {u"五层瓦楞纸箱", u"条4", u"1.1.1.1.1"},
    {u"耐破强度", u"条5", u"1.1.1.1.1.1"},
    {u"五层瓦楞纸箱的耐破强度应不低于1500 kPa。", u"段", u""},
    {u"包装应防潮、防震。", u"无题条1", u"1.2"},
    {u"包装箱应便于搬运。", u"无题条2", u"1.2.1"},
    {u"包装箱的提手应牢固。", u"无题条3", u"1.2.1.1"},
    {u"提手应能承受箱重的三倍。", u"无题条4", u"1.2.1.1.1"},
    {u"提手的试验按附录A进行。", u"无题条5", u"1.2.1.1.1.1"},
    {u"其他要求由供需双方商定。", u"段", u""},
    {u"跌落试验", u"附录章", u"A.1"},
    {u"试验设备", u"附录条1", u"A.1.1"},
    {u"跌落试验机", u"附录条2", u"A.1.1.1"},
    {u"试验台面", u"附录条3", u"A.1.1.1.1"},
    {u"台面材料", u"附录条4", u"A.1.1.1.1.1"},
    {u"钢板", u"附录条5", u"A.1.1.1.1.1.1"},
    {u"台面应为厚度不小于10 mm的钢板。", u"段", u""},
    {u"试验前样品应在标准环境中放置24 h。", u"附无题条1", u"A.1.2"},
    {u"跌落高度为800 mm。", u"附无题条2", u"A.1.2.1"},
    {u"每个样品跌落三次。", u"附无题条3", u"A.1.2.1.1"},
    {u"三次跌落分别以底面、侧面和棱着地。", u"附无题条4", u"A.1.2.1.1.1"},
    {u"着地后检查样品的损坏情况。", u"附无题条5", u"A.1.2.1.1.1.1"},
    {u"试验结果记入试验报告。", u"段", u""},
};

TEST_F(ProgramTest, ClausesAreWrittenInEachWritingModeOnAStandardWithoutTheStyles) {
  const fs::path out = root / "out";
  Result r = RunSession(kSession);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
  // The warning comes only where the cursor lies outside the picked mode's
  // part: on the cover for the body, in the body for the annex.
  const std::string body = "pick: 选择 = 正文标题\nmessage box [warning] Tesmara: 注意！命令栏中章、条现设置为适用于正文 {OK}\n";
  const std::string annex = "pick: 选择 = 附录标题\nmessage box [warning] Tesmara: 注意！命令栏中章、条现设置为适用于附录 {OK}\n";
  for (const std::string& line : {"  command bar: 企业标准2\n" + body, annex, std::string("pick: 选择 = 正文无标题\nclick: 条1\n"),
                                  std::string("pick: 选择 = 附录无标题\nclick: 条1\n"),
                                  "file written: " + (out / "clauses.docx").string() + "\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n--- transcript:\n" << r.out;
  }
  EXPECT_EQ(Count(r.out, "message box"), 2u) << r.out;

  word::Application app;
  word::Document& d = app.Documents().Open(word::FromUtf8((out / "clauses.docx").string()));
  word::Paragraphs ps = d.Paragraphs();
  std::size_t next = 0;
  for (int i = 1; i <= ps.Count() && next < std::size(kExpected); ++i) {
    word::Range p = ps.Item(i).Range();
    const Styled& e = kExpected[next];
    if (p.Text() != Text(e.text) + u"\r") continue;
    ++next;
    EXPECT_EQ(word::ToUtf8(p.Style().NameLocal()), word::ToUtf8(e.style)) << word::ToUtf8(e.text);
    EXPECT_EQ(word::ToUtf8(word::Trim(p.ListFormat().ListString())), word::ToUtf8(e.number)) << word::ToUtf8(e.text);
  }
  EXPECT_EQ(next, std::size(kExpected)) << "missing, or out of order: " << word::ToUtf8(kExpected[next].text);
}

// The example's actions up to the first pick after `picks` picks: the session
// as it stands while the clauses of that mode are written.
tesmara::Script UpToPick(const tesmara::Script& whole, int picks) {
  tesmara::Script part = whole;
  auto it = part.actions.begin();
  for (int seen = 0; it != part.actions.end(); ++it)
    if (it->verb == "pick" && seen++ == picks) break;
  part.actions.erase(it, part.actions.end());
  return part;
}

// Runs a session in this process on a fresh installation, so that the bar can
// be looked at afterwards.
class InProcessSession {
 public:
  explicit InProcessSession(const fs::path& root) : root_(root) {
    auto& platform = app.Platform();
    for (const char* folder : {"system", "windows", "documents", "out"}) fs::create_directories(root / folder);
    platform.Folders().SetSystemFolder(word::FromUtf8((root / "system").string()));
    platform.Folders().SetWindowsFolder(word::FromUtf8((root / "windows").string()));
    platform.Options().SetDefaultFilePath(word::path::kDocuments, word::FromUtf8((root / "documents").string()));
    tesmara::Install(platform, root / "install");
    component_ = std::make_unique<tesmara::LoadedComponent>(app);
  }
  bool Run(const tesmara::Script& script) {
    tesmara::SessionRunner runner(app, {root_ / "out", false}, transcript, errors);
    return runner.Run(script);
  }
  word::CommandBar& StandardBar() {
    return app.Platform().CommandBars().Item(u"企业标准2", &app.ActiveDocument());
  }

  word::Application app;
  std::ostringstream transcript, errors;

 private:
  fs::path root_;
  std::unique_ptr<tesmara::LoadedComponent> component_;
};

TEST_F(ProgramTest, TheClauseButtonsTellWhatTheyWriteInEachWritingMode) {
  const tesmara::Script whole = tesmara::LoadScript(kSession.string());
  struct Mode {
    const char16_t* item;
    bool titled;
  };
  const Mode modes[] = {{u"正文标题", true}, {u"正文无标题", false}, {u"附录标题", true}, {u"附录无标题", false}};
  for (int m = 0; m < 4; ++m) {
    const Mode& mode = modes[m];
    InProcessSession s(root / std::to_string(m));
    ASSERT_TRUE(s.Run(UpToPick(whole, m + 1))) << s.errors.str() << s.transcript.str();
    word::CommandBar& bar = s.StandardBar();
    SCOPED_TRACE(word::ToUtf8(mode.item));
    auto* combo = dynamic_cast<word::CommandBarComboBox*>(bar.Controls().Find(u"选择"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->List(combo->ListIndex()), mode.item);
    // No chapters without titles: 章 cannot be clicked there.
    EXPECT_EQ(bar.Controls().Find(u"章")->Enabled, mode.titled);
    for (int level = 1; level <= 5; ++level) {
      const Text tip = bar.Controls().Find(u"条" + word::Num(level))->TooltipText;
      SCOPED_TRACE(word::ToUtf8(tip));
      EXPECT_NE(tip.find(u"第" + word::Num(level) + u"层次"), Text::npos);
      EXPECT_NE(tip.find(mode.titled ? u"有标题条" : u"无标题条"), Text::npos);
      EXPECT_EQ(tip.find(mode.titled ? u"无标题条" : u"有标题条"), Text::npos);
    }
  }
}

}  // namespace
