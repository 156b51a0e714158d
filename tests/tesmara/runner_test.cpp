/*
 * Drives tesmara::SessionRunner against a real word::Application and checks each run's result, its
 * transcript and its error stream. The fixture registers an automation component under
 * Fake.Component and loads a template whose macros each call one of the component's methods. It
 * also adds a visible bar whose 插入 popup holds a button bound to the Ask macro. Every script opens
 * with a msgbox answer because AutoExec calls start, which asks a Yes/No question at start-up; Yes
 * shows the name form. Repeated Run calls share the application, the log and both streams, so
 * tests clear them between cases.
 */
#include "tesmara/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"
#include "word/model/range.h"
#include "word/system/registry.h"

namespace {

namespace fs = std::filesystem;
using word::Text;

// Form frmName, found by the runner through its control names. Its OK handler refuses an empty
// name and otherwise unloads the form.
class NameForm : public word::Form {
 public:
  explicit NameForm(word::Application& app) : Form(app, u"frmName") {
    SetCaption(u"名称");
    name = &Add<word::TextBox>(u"TxtName");
    kind = &Add<word::ComboBox>(u"CboKind");
    kind->AddItem(u"正文标题");
    kind->AddItem(u"附录标题");
    title = &Add<word::TextBox>(u"TxtTitle");
    title->SetMultiLine(true);  // Enter key behaviour off: Ctrl+Enter starts a line
    count = &Add<word::SpinButton>(u"SpnCount");
    // With steps of 5 up to 20, the spin test reaches 15 but not 7, which lies between steps, or
    // 25, which lies past the maximum.
    count->SetSmallChange(5);
    count->SetMax(20);
    more = &Add<word::CommandButton>(u"CmdMore");
    // Left disabled so that the check of the enabled state can see a false value.
    more->SetEnabled(false);
    ok = &Add<word::CommandButton>(u"CmdOk");
    // As the default button, CmdOk is what the tests' enter step relies on to close the form once
    // a name is set.
    ok->SetDefault(true);
    ok->Click = [this] {
      // On an empty name an exclamation box is shown and the form stays up, so the first test
      // answers that box under its first click and then sets a name before clicking again.
      if (name->Text().empty()) {
        App().Platform().MsgBox(u"请输入名称！", word::mb::kExclamation);
        return;
      }
      Unload();
    };
  }
  word::TextBox* name;
  word::ComboBox* kind;
  word::TextBox* title;
  word::SpinButton* count;
  word::CommandButton* more;
  word::CommandButton* ok;
};

// The component's stand-in: each method does one platform thing.
class FakeComponent : public word::AutomationObject {
 public:
  // Keeps the application and the fixture's log by reference, so both must outlive the component;
  // the registry factory hands in the fixture's own members.
  explicit FakeComponent(word::Application& app, std::vector<Text>& log) : app_(app), log_(log) {}
  // The method name is logged before anything else, so a name with no branch, such as exit, is
  // still recorded and does nothing more; tests read the log for which macros ran and in what
  // order.
  void Invoke(word::TextView method) override {
    auto& p = app_.Platform();
    log_.emplace_back(method);
    if (method == u"start") {
      // The form is shown only after Yes, so scripts opening with msgbox No go straight to their
      // actions.
      if (p.MsgBox(u"开始？", word::mb::kYesNo) == word::mb::kYes) p.Forms().Get<NameForm>().Show();
    } else if (method == u"ask") {
      p.Forms().Get<NameForm>().Show();
      lastName_ = p.Forms().Get<NameForm>().name->Text();
    } else if (method == u"save") {
      auto d = p.Dialogs().Item(word::dlg::kFileSaveAs);
      // The file is written at the dialog's Name field; the first test expects a.docx inside the
      // out folder, so the runner must have placed the relative name there.
      if (d.Display() == word::dlg::kOk) std::ofstream(word::ToUtf8(d.Field(u"Name"))) << "saved";
    } else if (method == u"open") {
      auto d = p.Dialogs().Item(word::dlg::kFileOpen);
      if (d.Display() == word::dlg::kOk) app_.Documents().Open(d.Field(u"Name"));
    } else if (method == u"new") {
      word::Document& doc = app_.Documents().Add();
      // Bars added while the new document is the customization context belong to that document;
      // clearing the context afterwards keeps later bars off it. Only the visible 文档工具 bar is
      // expected in the transcript.
      p.CommandBars().SetCustomizationContext(&doc);
      p.CommandBars().Add(u"文档工具").Visible = true;
      p.CommandBars().Add(u"隐藏工具");
      p.CommandBars().SetCustomizationContext(nullptr);
    } else if (method == u"fail") {
      // The tests expect this raise to be reported as error 4248 at the macro's line, and to stop
      // the session.
      word::Raise(word::err::kNoDocument);
    }
  }

 private:
  word::Application& app_;
  std::vector<Text>& log_;
  Text lastName_;
};

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() {
    // The test name together with the process id keeps concurrent runs and separate tests apart;
    // the folder is emptied before use and removed in the destructor.
    out = fs::temp_directory_path() /
          ("tesmara-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    auto& p = app.Platform();
    // The factory captures this, so each component it creates logs into this fixture's vector.
    p.Registry().Register(u"Fake.Component", [this] { return std::make_unique<FakeComponent>(app, log); });
    auto macro = [](const char16_t* name, const char16_t* method) {
      return word::TemplateMacro{name, u"Fake.Component", {method}};
    };
    // The first test's log begins with start and ends with exit, so the runner calls AutoExec
    // before the script and AutoExit after it.
    p.AddIns().Add(u"FAKE.DOT", {macro(u"AutoExec", u"start"), macro(u"AutoExit", u"exit"),
                                 macro(u"Ask", u"ask"), macro(u"Save", u"save"), macro(u"Fail", u"fail"),
                                 macro(u"Open", u"open"), macro(u"New", u"new")});
    auto& bar = p.CommandBars().Add(u"工具");
    bar.Visible = true;
    // The cast assumes that adding a kPopup control yields a CommandBarPopup; the script reaches
    // the button as click 插入 > 名称.
    auto& popup = dynamic_cast<word::CommandBarPopup&>(bar.Controls().Add(word::cb::kPopup));
    popup.Caption = u"插入";
    auto& item = popup.Controls().Add(word::cb::kButton);
    item.Caption = u"名称";
    item.OnAction = u"Ask";
  }
  ~RunnerTest() override { fs::remove_all(out); }

  bool Run(const std::string& text, const std::string& file = "t.session") {
    // A fresh runner is built on each call. It writes into the fixture's streams, which keep
    // growing until a test resets them.
    tesmara::SessionRunner runner(app, {out, false}, transcript, errors);
    // The file name prefixes every error, as in t.session:3, and gives the folder used to find
    // files to open.
    return runner.Run(tesmara::ParseScript(text, file));
  }

  word::Application app;
  std::vector<Text> log;
  fs::path out;
  std::ostringstream transcript;
  std::ostringstream errors;
};

TEST_F(RunnerTest, StartUpActionsAndExitWithTheirAnswers) {
  bool clean = Run(
      "msgbox Yes 开始\n"
      "dialog frmName\n"
      "  click CmdOk\n"
      "    msgbox OK 请输入名称\n"
      "  set TxtName = 张三\n"
      "  pick CboKind = 附录标题\n"
      "  expect CboKind = 附录标题\n"
      "  click CmdOk\n"
      "end\n"
      "click 插入 > 名称\n"
      "  dialog *\n"
      "    set TxtName = 李四\n"
      "    enter\n"
      "  end\n"
      "macro Save\n"
      "  builtin 84 OK Name=a.docx\n");
  // The error stream is printed on failure, so the runner's message is shown.
  EXPECT_TRUE(clean) << errors.str();
  // ask comes from the popup click, and exit from AutoExit after the last step.
  EXPECT_EQ(log, (std::vector<Text>{u"start", u"ask", u"save", u"exit"}));
  EXPECT_TRUE(fs::exists(out / "a.docx"));
  std::string t = transcript.str();
  for (const char* line : {"message box Tesmara: 开始？ {Yes/No}\n  answered: Yes\n",
                           "message box [warning] Tesmara: 请输入名称！ {OK}\n  answered: OK\n",
                           "dialog shown: 名称 [frmName]\n", "click: 名称\n",
                           "built-in dialog shown: 84 FileSaveAs", "file written: "}) {
    EXPECT_NE(t.find(line), std::string::npos) << line << "\n--- transcript:\n" << t;
  }
  // find and rfind meet only when there is a single file-written entry, so the save is reported
  // once.
  EXPECT_EQ(t.find("file written: "), t.rfind("file written: ")) << t;
}

TEST_F(RunnerTest, DialogStepsTypeLineBreaksAndCheckWhetherAControlIsEnabled) {
  std::vector<Text> titles;
  // Replaces CmdOk's handler so the title box's text is recorded before the form unloads.
  app.Platform().Forms().Get<NameForm>().ok->Click = [&] {
    auto& f = app.Platform().Forms().Get<NameForm>();
    titles.push_back(f.title->Text());
    f.Unload();
  };
  bool clean = Run(
      "msgbox Yes\n"
      "dialog frmName\n"
      "  set TxtTitle = \"钢材\\n  成分\"\n"
      "  expect TxtTitle = \"钢材\\n  成分\"\n"
      "  expect CmdMore enabled = false\n"
      "  expect CmdOk enabled = true\n"
      "  click CmdOk\n"
      "end\n");
  EXPECT_TRUE(clean) << errors.str();
  // The script's escaped \n arrives in the multi-line box as a CR LF pair, and the leading spaces
  // are kept.
  EXPECT_EQ(titles, (std::vector<Text>{u"钢材\r\n  成分"}));

  struct Case {
    const char* step;
    const char* error;
  };
  for (const Case& c : {Case{"expect CmdMore enabled = true", "t.session:3: error: control 'CmdMore': disabled, expected enabled"},
                        Case{"expect CmdOk enabled = false", "t.session:3: error: control 'CmdOk': enabled, expected disabled"},
                        Case{"set TxtName = \"a\\nb\"", "control 'TxtName': takes no line break"}}) {
    errors.str("");
    EXPECT_FALSE(Run(std::string("msgbox Yes\ndialog frmName\n  ") + c.step + "\n  escape\nend\n")) << c.step;
    EXPECT_NE(errors.str().find(c.error), std::string::npos) << errors.str();
  }
}

TEST_F(RunnerTest, ASpinButtonIsSpunOnlyToAValueItsStepsReach) {
  EXPECT_TRUE(Run("msgbox Yes\ndialog frmName\n  set SpnCount = 15\n  expect SpnCount = 15\n  close\nend\n"))
      << errors.str();
  // Steps of 5 pass 7, and 25 lies past the maximum.
  for (const char* value : {"7", "25"}) {
    errors.str("");
    EXPECT_FALSE(Run(std::string("msgbox Yes\ndialog frmName\n  set SpnCount = ") + value + "\n  escape\nend\n"));
    EXPECT_NE(errors.str().find(std::string("t.session:3: error: control 'SpnCount': cannot reach ") + value),
              std::string::npos)
        << errors.str();
    // Unloads any form so that the next value starts with none shown.
    app.Platform().Forms().UnloadAll();
  }
}

TEST_F(RunnerTest, ASessionStopsAtWhatItDidNotAnswer) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (auto c : {
           Case{"msgbox No\nmacro Ask\n", "t.session:2: error: dialog '名称' (frmName) appeared with no answer waiting"},
           Case{"msgbox No\nmacro Fail\n  msgbox OK\n", "t.session:2: error: error 4248"},
           Case{"msgbox No\nmacro Ask\n  dialog frmName\n    set Missing = 1\n  end\n",
                "t.session:4: error: dialog 'frmName' has no control 'Missing'"},
           Case{"msgbox Yes 别的\n", "t.session: start-up: error: message box \"开始？\" is not the one the answer (line 1)"},
           Case{"msgbox No\nclick 插入 > 附录\n", "t.session:2: error: popup '插入' has no control '附录'"},
           Case{"msgbox No\nmacro Nope\n", "t.session:2: error: no loaded template has the macro 'Nope'"},
       }) {
    errors.str("");
    // Cleared because the component appends to the log on every run.
    log.clear();
    EXPECT_FALSE(Run(c.script)) << c.script;
    EXPECT_NE(errors.str().find(c.error), std::string::npos) << errors.str();
    app.Platform().Forms().UnloadAll();
  }
}

TEST_F(RunnerTest, AnAnswerLeftOverIsAnError) {
  // New shows no message box, so the answer written under it is never used, and the run fails for
  // it.
  EXPECT_FALSE(Run("msgbox No\nmacro New\n  msgbox OK\n"));
  EXPECT_NE(errors.str().find("t.session:2: error: an answer for a message box (line 3) is left over"),
            std::string::npos)
      << errors.str();
}

// An error of the word processor stops the session where it happened: the
// steps behind it would type and save on a state the script did not expect.
TEST_F(RunnerTest, TheFirstErrorStopsTheSessionBeforeItSavesOverAFile) {
  struct Case {
    const char* step;
    const char* error;
  };
  for (const Case& c : {Case{"goto bookmark Nowhere", "t.session:5: error: error 5941"},
                        Case{"macro Fail", "t.session:5: error: error 4248"}}) {
    SCOPED_TRACE(c.step);
    // The file's old content lets the test see that the final Save never overwrote it.
    std::ofstream(out / "a.docx") << "the user's";
    errors.str("");
    log.clear();
    EXPECT_FALSE(Run(std::string("msgbox No\nmacro New\ntype 一\ngoto start\n") + c.step +
                     "\ntype 二\nmacro Save\n  builtin 84 OK Name=a.docx\n"));
    const std::string e = errors.str();
    // find and rfind meet only if the stream holds exactly one error, the one that stopped the
    // session.
    EXPECT_EQ(e.find("error:"), e.rfind("error:")) << e;
    EXPECT_NE(e.find(c.error), std::string::npos) << e;
    // Only 一 and its paragraph mark: the stop came before 二 was typed.
    EXPECT_EQ(word::ToUtf8(app.ActiveDocument().Content().Text()), "一\r");
    std::ifstream saved(out / "a.docx");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "the user's");
    // The word processor closes after the stop as after a clean end.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), u"exit");
    EXPECT_EQ(std::count(log.begin(), log.end(), u"save"), 0);
  }
}

TEST_F(RunnerTest, AFileToOpenIsTakenFromTheOutFolderElseBesideTheSession) {
  const fs::path session = out / "examples" / "t.session";
  fs::create_directories(session.parent_path());
  const auto save = [&](const fs::path& file) {
    word::Document& doc = app.Documents().Add();
    doc.SaveAs(word::FromUtf8(file.string()));
    app.Documents().Close(doc);
  };
  // First pass: the file exists only beside the session. The second pass also saves one in the out
  // folder, which must then be the one opened.
  save(session.parent_path() / "a.docx");
  // Only beside the session, then in both places: the out folder's comes first.
  for (const fs::path& expected : {session.parent_path() / "a.docx", out / "a.docx"}) {
    if (!fs::exists(expected)) save(expected);
    transcript.str("");
    EXPECT_TRUE(Run("msgbox No\nmacro Open\n  builtin 80 OK Name=a.docx\n", session.string())) << errors.str();
    EXPECT_NE(transcript.str().find("document opened: " + expected.string() + "\n"), std::string::npos)
        << transcript.str();
    // Closing every document lets the next pass open its file anew.
    for (word::Document* doc : app.Documents().All()) app.Documents().Close(*doc);
  }
}

TEST_F(RunnerTest, TheTranscriptNamesEachNewDocumentWithItsOwnVisibleBars) {
  EXPECT_TRUE(Run("msgbox No\nmacro New\nmacro Ask\n  dialog frmName\n    set TxtName = x\n    enter\n  end\n"))
      << errors.str();
  const std::string t = transcript.str();
  // The transcript names the document by its full name.
  const std::string created = "document created: " + word::ToUtf8(app.ActiveDocument().FullName()) + "\n";
  // Once, with the document's bar but neither its hidden one nor the application's.
  EXPECT_NE(t.find(created + "  command bar: 文档工具\ndialog shown"), std::string::npos) << t;
  EXPECT_EQ(t.find("document created: "), t.rfind("document created: ")) << t;
  // The hidden bar never appears, not even once.
  EXPECT_EQ(t.find("隐藏工具"), std::string::npos) << t;
}

TEST_F(RunnerTest, NextParagraphGoesToTheStartOfTheParagraphAfterTheCursors) {
  const std::string typed = "msgbox No\nmacro New\ntype 一\nenter\ntype 二\nenter\ntype 三\n";
  // From inside a paragraph, and from a selection of a whole one, whose
  // mark ends at the next paragraph's start.
  EXPECT_TRUE(Run(typed +
                  "goto start\ngoto next-paragraph\ntype 甲\n"
                  "goto start\nselect paragraph\ngoto next-paragraph\ntype 乙\n"))
      << errors.str();
  // Trace: 一\r二\r三\r, next-paragraph from 一 gives 一\r甲二\r三\r. Selecting 一\r puts the selection's
  // end at 甲, and next-paragraph lands there, so 乙 goes in front of 甲.
  EXPECT_EQ(word::ToUtf8(app.ActiveDocument().Content().Text()), "一\r乙甲二\r三\r");
  // Past the last paragraph the script has miscounted: it stops there.
  EXPECT_FALSE(Run(typed + "goto next-paragraph\ntype 丙\n"));
  EXPECT_NE(errors.str().find("t.session:8: error: no paragraph after the cursor's"), std::string::npos)
      << errors.str();
  // The active document is the new one from this second run, and it holds only the typed text.
  EXPECT_EQ(word::ToUtf8(app.ActiveDocument().Content().Text()), "一\r二\r三\r");
}

// The end of a paragraph is in front of its mark in every paragraph, the
// document's last one among them, where the selection keeps off the last mark.
TEST_F(RunnerTest, ParagraphEndGoesInFrontOfTheMarkOfAnyParagraph) {
  struct Case {
    const char* where;  // the goto that puts the cursor into the paragraph
    const char* text;
  } cases[] = {
      {"start", "一甲\r二\r三\r"},
      {"end", "一\r二\r三甲\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // goto end leaves the cursor in the last paragraph, where paragraph-end still stops in front
    // of the final mark, giving 三甲.
    EXPECT_TRUE(Run(std::string("msgbox No\nmacro New\ntype 一\nenter\ntype 二\nenter\ntype 三\ngoto ") + c.where +
                    "\ngoto paragraph-end\ntype 甲\n"))
        << errors.str();
    EXPECT_EQ(word::ToUtf8(app.ActiveDocument().Content().Text()), c.text);
  }
}

// Names of files to save or open are taken inside the --out folder: one that
// leaves it is refused before anything is written.
TEST_F(RunnerTest, AFileNameThatLeavesTheOutFolderIsRefused) {
  const fs::path inside = out / "in";
  fs::create_directories(inside);
  // Each of these names, once resolved, lies outside the in folder; .. names the out folder
  // itself.
  for (const char* name : {"../x.docx", "a/../../x.docx", ".."}) {
    SCOPED_TRACE(name);
    errors.str("");
    tesmara::SessionRunner runner(app, {inside, false}, transcript, errors);
    EXPECT_FALSE(runner.Run(tesmara::ParseScript(
        std::string("msgbox No\nmacro New\nmacro Save\n  builtin 84 OK Name=") + name + "\n", "t.session")));
    EXPECT_NE(errors.str().find("t.session:4: error: "), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("--out"), std::string::npos) << errors.str();
    EXPECT_FALSE(fs::exists(out / "x.docx"));
    // The refused names write nothing, and the out folder is left in place.
    EXPECT_TRUE(fs::is_directory(out));
  }
  // A name that goes down and up again stays inside.
  EXPECT_TRUE(Run("msgbox No\nmacro New\nmacro Save\n  builtin 84 OK Name=a/../x.docx\n")) << errors.str();
  EXPECT_TRUE(fs::exists(out / "x.docx"));
}

}  // namespace
