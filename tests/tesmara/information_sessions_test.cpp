// The sessions of the command bar's last commands, run as a user runs them on
// the standard the main job saves: the information dialog with its edits
// confirmed and cancelled, the wizard's help balloons, the help file and the
// about box.
#include <string>

#include "program_run.h"
#include "tests/common/cover_text.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/frames.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/shapes.h"
#include "word/model/variables.h"

namespace {

using tesmara_test::Example;
using tesmara_test::ExpectInOrder;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunShell;
using testing_support::CoverText;
using word::Text;
namespace fs = std::filesystem;

class InformationSessionTest : public ProgramTest {
 protected:
  fs::path Out(const std::string& name) { return root / "out" / name; }
  void MakeStandard() {
    Result made = RunSession(Example("new-standard.session"));
    ASSERT_EQ(made.status, 0) << made.out;
  }
  // Every part of a package, in archive order, as one text.
  static std::string Parts(const fs::path& file) { return RunShell("unzip -p '" + file.string() + "'").out; }
};

// The body from its first chapter to the back cover, paragraph by paragraph with its style.
std::string BodyAfterTitle(word::Document& d) {
  std::string s;
  word::Paragraphs ps = d.Content().Paragraphs();
  const int backCover = d.Sections().Last().Range().Start();
  bool inBody = false;
  for (int i = 1; i <= ps.Count(); ++i) {
    word::Range p = ps(i).Range();
    if (p.Start() >= backCover) break;
    inBody = inBody || p.Style().NameLocal() == u"章";
    if (inBody) s += word::ToUtf8(p.Style().NameLocal() + u": " + p.Text()) + "\n";
  }
  return s;
}

TEST_F(InformationSessionTest, EditedInformationReachesEveryPlaceAndNothingElse) {
  MakeStandard();
  Result r = RunSession(Example("edit-information.session"));
  ExpectInOrder(r, {"click: 信息", "dialog shown: Tesmara [corpfrm]", "dialog closed: Tesmara",
                    "file written: " + Out("edited-standard.docx").string()});

  word::Application app;
  word::Document& before = app.Documents().Open(word::FromUtf8(Out("new-standard.docx").string()));
  word::Document& d = app.Documents().Open(word::FromUtf8(Out("edited-standard.docx").string()));
  const Text number = u"Q/KST 002.1\u25002026";
  EXPECT_EQ(d.Variables().Item(u"ParNo").Value(), number);
  EXPECT_EQ(d.Variables().Item(u"ParName").Value(), u"企业标准修订示例");
  EXPECT_EQ(d.Variables().Item(u"SequenceNo").Value(), u"002");
  EXPECT_EQ(d.Variables().Item(u"DBPrint").Value(), u"F");
  EXPECT_EQ(d.Variables().Item(u"ICSSortMark").Value(), u"01.020 术语学(原则和协调配合)");
  // The variables the dialog did not change kept their values.
  for (const char16_t* name : {u"ParNameEng", u"IssueDate", u"ImplementDate", u"SortMark", u"ISO", u"ReplaceNo",
                               u"PartNo", u"Tag", u"Developer", u"Ver"})
    EXPECT_EQ(d.Variables().Item(name).Value(), before.Variables().Item(name).Value()) << word::ToUtf8(name);

  const Text cover = CoverText(d);
  EXPECT_NE(cover.find(number), Text::npos);
  EXPECT_NE(cover.find(u"企业标准修订示例"), Text::npos);
  EXPECT_NE(cover.find(u"ICS 01.020"), Text::npos);
  EXPECT_EQ(cover.find(u"Q/KST 001.1"), Text::npos);
  EXPECT_EQ(d.Sections()(2).Headers().Item(word::wd::kHeaderFooterPrimary).Range().Text(), number + u"\r");
  EXPECT_EQ(d.Sections()(2).Headers().Item(word::wd::kHeaderFooterEvenPages).Range().Text(), number + u"\r");
  EXPECT_EQ(d.Sections()(1).PageSetup().MirrorMargins(), 0);
  // The back cover: one frame, the number alone in it, running upwards.
  word::Range back = d.Bookmarks().Item(u"QBzFdbzh").Range();
  EXPECT_EQ(back.Text(), number + u"\r");
  EXPECT_EQ(back.Frames().Count(), 1);
  EXPECT_EQ(d.Sections().Last().Range().Frames().Count(), 1);
  back.Select();
  EXPECT_EQ(d.Selection().Orientation(), 2);
  EXPECT_EQ(d.Bookmarks().Item(u"XBzNmae").Range().Text(), u"企业标准修订示例");
  // Nothing else: the same sections and the same body.
  EXPECT_EQ(d.Sections().Count(), before.Sections().Count());
  EXPECT_EQ(BodyAfterTitle(d), BodyAfterTitle(before));
}

TEST_F(InformationSessionTest, CancelAfterEditsLeavesTheSavedXmlEqual) {
  MakeStandard();
  Result r = RunSession(Example("cancel-information.session"));
  ExpectInOrder(r, {"file written: " + Out("before-cancel.docx").string(), "dialog shown: Tesmara [corpfrm]",
                    "dialog closed: Tesmara", "file written: " + Out("after-cancel.docx").string()});
  const std::string before = Parts(Out("before-cancel.docx"));
  ASSERT_NE(before.find("ParNo"), std::string::npos);
  EXPECT_EQ(Parts(Out("after-cancel.docx")), before);
}

TEST_F(InformationSessionTest, HelpOpensTheInstallationsFileAndAboutShowsTheVersion) {
  MakeStandard();
  Result r = RunSession(Example("help-about.session"));
  ExpectInOrder(r, {"click: 显示帮助", "help opened: /", "/install/Lintavo.hlp\n", "click: 关于模板",
                    "dialog shown: 关于Tesmara [AboutFrm]", "dialog closed: 关于Tesmara"});
}

TEST_F(InformationSessionTest, WizardHelpShowsEachPagesBalloonAndClosesIt) {
  Result r = RunSession(Example("wizard-help.session"));
  const std::string shown = "balloon shown: 企业标准向导 | ";
  const std::string closed = "balloon closed: 企业标准向导";
  ExpectInOrder(r, {shown + "企业标准向导将按国家标准GB/T 1.1—2000", "建立起新的企业标准",
                    closed, shown + "输入标准名称 | 1. 标准名称为必备要素。", "2. 标准的发布与实施日期",
                    closed, shown + "标准编号 | 1. 单独标准：", "3. 代替多个标准时",
                    closed, shown + "分类 | 1. 分类号的选择", closed, shown + "采标情况 | 1. 采标程度分为",
                    closed, shown + "其它 | 1. 对多个提出单位", closed, shown + "完成！\n",
                    closed, "document created: ",
                    // Cancel, then the close box, each with its help on.
                    shown + "企业标准向导将按", closed, "dialog closed: Tesmara向导",
                    shown + "企业标准向导将按", closed, "dialog closed: Tesmara向导"});
}

}  // namespace
