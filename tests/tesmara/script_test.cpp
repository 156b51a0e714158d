/*
 * Checks tesmara::ParseScript. Indented lines turn into start-up answers, actions, answers nested
 * under the step that shows them, and dialog steps. Malformed text, dialogs nested too deep and
 * oversized input are all rejected with a SessionError that carries the line at fault.
 */
#include "tesmara/script.h"

#include <gtest/gtest.h>

namespace {

using tesmara::AnswerKind;
using tesmara::ParseScript;
using tesmara::SessionError;
using word::Text;

TEST(SessionScript, AnswersFollowTheStepThatShowsThem) {
  auto s = ParseScript(
      "# start-up\n"
      "msgbox OK 欢迎\n"
      "click 插入 > 附录 > 插入附录页\n"
      "  dialog BzInsertFrm\n"
      "    set TxtName = \"  两端有空格  \"\n"
      "    click CmdOk\n"
      "      msgbox Yes\n"
      "  end\n"
      "pick 选择 = 附录标题\n"
      "command save-as\n"
      "  builtin 84 OK Name=\"out dir/a.docx\" Format=0\n"
      "type 正文\n",
      "s.session");
  ASSERT_EQ(s.startAnswers.size(), 1u);
  // A message box's OK parses to 1 and its Yes to 6, while OK on a built-in dialog parses to -1.
  EXPECT_EQ(s.startAnswers[0].result, 1);
  EXPECT_EQ(s.startAnswers[0].name, u"欢迎");
  // The four actions are click, pick, command and type. The comment line is skipped, and the
  // msgbox before the first action becomes a start-up answer.
  ASSERT_EQ(s.actions.size(), 4u);
  const auto& click = s.actions[0];
  EXPECT_EQ(click.path, (std::vector<Text>{u"插入", u"附录", u"插入附录页"}));
  ASSERT_EQ(click.answers.size(), 1u);
  const auto& dialog = click.answers[0];
  EXPECT_EQ(dialog.kind, AnswerKind::kDialog);
  EXPECT_EQ(dialog.name, u"BzInsertFrm");
  ASSERT_EQ(dialog.steps.size(), 2u);
  EXPECT_EQ(dialog.steps[0].value, u"  两端有空格  ");
  EXPECT_EQ(dialog.steps[1].answers.at(0).result, 6);
  EXPECT_EQ(dialog.steps[1].answers.at(0).line, 7);
  EXPECT_EQ(s.actions[1].path, (std::vector<Text>{u"选择"}));
  EXPECT_EQ(s.actions[1].value, u"附录标题");
  const auto& save = s.actions[2].answers.at(0);
  EXPECT_EQ(save.number, 84);
  EXPECT_EQ(save.result, -1);
  // Fields keep their order, and a quoted value keeps its inner space.
  EXPECT_EQ(save.fields, (std::vector<std::pair<Text, Text>>{{u"Name", u"out dir/a.docx"}, {u"Format", u"0"}}));
  EXPECT_EQ(s.actions[3].value, u"正文");
}

TEST(SessionScript, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  for (auto c : {Case{"macro A\nfrobnicate\n", 2, "unknown action 'frobnicate'"},
                 Case{"macro A\n dialog X\n  click B\n", 2, "'dialog' without 'end'"},
                 Case{"macro A\ndialog X\n  msgbox OK\nend\n", 3, "must follow the step"},
                 Case{"macro A\nmsgbox Maybe\n", 2, "unknown answer 'Maybe'"},
                 Case{"end\n", 1, "'end' without 'dialog'"},
                 Case{"builtin 84\n", 1, "expected: builtin"},
                 Case{"type \"open\n", 1, "missing closing quote"},
                 Case{"macro A\ndialog X\n  wave\nend\n", 3, "unknown dialog step 'wave'"},
                 Case{"macro A\ndialog X\n  expect B visible = true\nend\n", 3, "expect CONTROL [enabled] = VALUE"},
                 Case{"macro A\ntype \"ab\xE6\"\n", 2, "invalid UTF-8 at byte 9 of the line"},
                 Case{"\xC0\xAF\n", 1, "invalid UTF-8 at byte 1 of the line"}}) {
    try {
      ParseScript(c.text, "s");
      ADD_FAILURE() << c.text;
    } catch (const SessionError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Dialogs answered inside dialogs, `depth` deep.
std::string NestedDialogs(std::size_t depth) {
  std::string text = "macro A\n";
  for (std::size_t i = 0; i < depth; ++i) text += "dialog F\nclick B\n";
  for (std::size_t i = 0; i < depth; ++i) text += "end\n";
  return text;
}

TEST(SessionScript, DialogsNestUpToALimitAndSessionsHaveASize) {
  auto s = ParseScript(NestedDialogs(tesmara::kMaxDialogDepth), "s");
  const tesmara::Step* step = &s.actions.at(0);
  for (std::size_t i = 0; i < tesmara::kMaxDialogDepth; ++i) {
    ASSERT_EQ(step->answers.size(), 1u);
    step = &step->answers[0].steps.at(0);
  }
  EXPECT_TRUE(step->answers.empty());
  for (std::size_t depth : {tesmara::kMaxDialogDepth + 1, std::size_t{30000}}) {
    try {
      ParseScript(NestedDialogs(depth), "s");
      ADD_FAILURE() << depth;
    } catch (const SessionError& e) {
      EXPECT_EQ(e.Line(), static_cast<int>(2 * (tesmara::kMaxDialogDepth + 1)));
      EXPECT_NE(std::string(e.what()).find("dialogs nested deeper than 32"), std::string::npos) << e.what();
    }
  }
  try {
    // One byte over the limit is enough to refuse the script, whatever its content.
    ParseScript(std::string(tesmara::kMaxScriptBytes + 1, '#'), "s");
    ADD_FAILURE();
  } catch (const SessionError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than 4 MiB"), std::string::npos) << e.what();
  }
}

}  // namespace
