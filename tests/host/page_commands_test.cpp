// The page and end-line commands of the class: their questions, and what each
// passes on to the page procedures.
#include <gtest/gtest.h>

#include "host/bz_bas_part20.h"
#include "host_fixture.h"
#include "word/model/bookmarks.h"

namespace host::testing {
namespace {

class PageCommandsTest : public HostTest {
 protected:
  // The box shown n-th, as "icon|buttons|text".
  std::string Box(std::size_t n) {
    const auto& boxes = Host().MessageBoxes();
    if (n >= boxes.size()) return "none";
    const auto& b = boxes[n];
    EXPECT_EQ(b.title, u"Tesmara");
    return word::ToUtf8(word::IconName(b.icon) + u"|" + word::ButtonsName(b.buttons) + u"|" + b.prompt);
  }
  std::size_t BoxCount() { return Host().MessageBoxes().size(); }
  bzBasPart20 component{module};
};

TEST_F(PageCommandsTest, EachInsertCommandAsksFirstAndNoLeavesTheDocumentAlone) {
  const struct {
    void (bzBasPart20::*method)();
    const char* question;
  } commands[] = {{&bzBasPart20::gInsertYYPage, "确定要增加引言页吗？"},
                  {&bzBasPart20::gInsertWXPage, "确定要增加参考文献页吗？"},
                  {&bzBasPart20::gInsertSYPage, "确定要增加索引页吗？"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.question);
    const std::size_t before = BoxCount();
    Host().AnswerMessageBox(word::mb::kNo);
    (component.*c.method)();
    EXPECT_EQ(BoxCount(), before + 1);
    EXPECT_EQ(Box(before), std::string("warning|Yes/No|") + c.question);
    EXPECT_EQ(Host().MessageBoxes()[before].defaultButton, 1);
    EXPECT_EQ(doc.Sections().Count(), 1);
  }
}

TEST_F(PageCommandsTest, YesRunsThePageProcedureWithItsOwnQuestions) {
  Host().AnswerMessageBox(word::mb::kYes);
  Host().AnswerMessageBox(word::mb::kOk);
  component.gInsertYYPage();
  EXPECT_EQ(Box(1), "information|OK|找不到前言页标签，不能插入引言页！");

  Host().AnswerMessageBox(word::mb::kYes);
  Host().AnswerMessageBox(word::mb::kNo);
  component.gInsertWXPage();
  EXPECT_EQ(Box(3), "information|Yes/No|因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当前位置插入参考文献页?");

  Host().AnswerMessageBox(word::mb::kYes);
  Host().AnswerMessageBox(word::mb::kNo);
  component.gInsertSYPage();
  EXPECT_EQ(Box(5), "information|Yes/No|因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当前位置插入索引页?");
  EXPECT_EQ(BoxCount(), 6u);
  EXPECT_EQ(doc.Sections().Count(), 1);
}

TEST_F(PageCommandsTest, EachDeleteCommandLeavesTheQuestionToItsProcedure) {
  const struct {
    void (bzBasPart20::*method)();
    const char* missing;
  } commands[] = {{&bzBasPart20::gDeleteMcPage, "目次页不存在，不能删除！"},
                  {&bzBasPart20::gDeleteYYPage, "引言页不存在，不能删除！"},
                  {&bzBasPart20::gDeleteFLPage, "附录页不存在，不能删除！"},
                  {&bzBasPart20::gDeleteWXPage, "参考文献页不存在，不能删除！"},
                  {&bzBasPart20::gDeleteSYPage, "索引页不存在，不能删除！"}};
  for (const auto& c : commands) {
    const std::size_t before = BoxCount();
    Host().AnswerMessageBox(word::mb::kOk);
    (component.*c.method)();
    EXPECT_EQ(Box(before), std::string("warning|OK|") + c.missing);
    EXPECT_EQ(BoxCount(), before + 1);
  }
}

TEST_F(PageCommandsTest, TheEndLineIsDrawnAfterItsQuestionOnlyWhileThereIsNone) {
  Host().AnswerMessageBox(word::mb::kNo);
  component.gApplyLastLine();
  EXPECT_EQ(Box(0), "warning|Yes/No|确定要在此处插入终结线吗？\r\n终结线应画在标准的最后一个要素之后。");
  EXPECT_FALSE(doc.Bookmarks().Exists(u"XBzLastLine"));

  Host().AnswerMessageBox(word::mb::kYes);
  component.gApplyLastLine();
  EXPECT_TRUE(doc.Bookmarks().Exists(u"XBzLastLine"));

  component.gApplyLastLine();  // no question: there is an end line
  EXPECT_EQ(BoxCount(), 2u);
}

}  // namespace
}  // namespace host::testing
