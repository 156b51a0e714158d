// The table dialog: the block it builds, and the counts it refuses before the
// document is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "component/module.h"
#include "elements/table_dialog.h"
#include "host/host_services.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/lists.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "word/model/tables.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"

namespace elements {
namespace {

using word::Text;

class TableDialogTest : public ::testing::Test {
 protected:
  TableDialogTest() : m(app) {
    m.AttachWordApp();
    host::AttachHostServices(m);
    app.Documents().Add();
    styles::DefineParaStyle(app);  // the standard's 段, on which the caption styles build
  }
  word::Document& Doc() { return app.ActiveDocument(); }
  tablefrm& Open(int writingMode = 1) {
    auto& f = app.Platform().Forms().Get<tablefrm>();
    f.Attach({&m, [writingMode] { return writingMode; }});
    return f;
  }
  void Fill(tablefrm& f, const Text& rows, const Text& cols) {
    f.Controls<word::TextBox>(u"Textrow").SetText(rows);
    f.Controls<word::TextBox>(u"Textcol").SetText(cols);
  }
  const std::vector<word::MessageBoxRecord>& Boxes() { return app.Platform().Host().MessageBoxes(); }

  word::Application app;
  component::Module m;
};

TEST_F(TableDialogTest, CountsTheTableCannotTakeAreRefusedBeforeTheDocumentIsTouched) {
  struct Case {
    const char16_t* rows;
    const char16_t* cols;
    bool notes;
    Text message;
  };
  const Case cases[] = {
      {u"0", u"3", false, kBadRowCountMessage},      {u"-1", u"3", false, kBadRowCountMessage},
      {u"40000", u"3", false, kBadRowCountMessage},  {u"2.5", u"3", false, kBadRowCountMessage},
      {u"3", u"0", false, kBadColumnCountMessage},   {u"3", u"-2", false, kBadColumnCountMessage},
      {u"1", u"3", true, kNotesNeedTwoRowsMessage},
      // A table the document could no longer be saved with.
      {u"32767", u"23", false, TableTooLargeMessage()},
  };
  Doc().Content().InsertAfter(u"正文");
  for (const Case& c : cases) {
    SCOPED_TRACE(word::ToUtf8(Text(c.rows) + u"×" + c.cols));
    tablefrm& f = Open();
    Fill(f, c.rows, c.cols);
    f.Controls<word::TextBox>(u"Textbt").SetText(u"标题");
    f.Controls<word::CheckBox>(u"Checkzu").SetValue(c.notes);
    const std::size_t before = Boxes().size();
    app.Platform().Host().AnswerMessageBox(word::mb::kOk);
    f.CommandButton1_Click();
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back().prompt, c.message);
    EXPECT_TRUE(f.Loaded());  // the dialog stays for a new count
    EXPECT_EQ(Doc().Content().Text(), u"正文\r");
    EXPECT_EQ(Doc().Tables().Count(), 0);
    f.CommandButton2_Click();
  }
}

TEST_F(TableDialogTest, ALargeTableIsSavedAndOpensAgain) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("table-dialog-" + std::to_string(::getpid()) + ".docx");
  tablefrm& f = Open();
  Fill(f, u"2000", u"23");
  f.Controls<word::TextBox>(u"Textbt").SetText(u"标题");
  f.CommandButton1_Click();
  ASSERT_EQ(Doc().Tables().Count(), 1);
  Doc().SaveAs(word::FromUtf8(file.string()));
  word::Document& again = app.Documents().Open(word::FromUtf8(file.string()));
  std::filesystem::remove(file);
  ASSERT_EQ(again.Tables().Count(), 1);
  EXPECT_EQ(again.Tables().Item(1).Rows().Count(), 2000);
  EXPECT_EQ(again.Tables().Item(1).Rows().Item(1000).Cells().Count(), 23);
}

TEST_F(TableDialogTest, TheBlockHasItsCaptionUnitLineBordersAndNumberedNotesRow) {
  const auto defaults = app.Platform().Options();
  styles::DefineZuNumStyle(app);
  tablefrm& f = Open();
  Fill(f, u"4", u"3");
  f.Controls<word::TextBox>(u"Textbt").SetText(u"钢材成分");
  f.Controls<word::TextBox>(u"TxtUnit").SetText(u" 毫米 ");
  f.Controls<word::CheckBox>(u"Checkzu").SetValue(true);
  f.Checkzu_Click();
  f.Controls<word::OptionButton>(u"OpbLot").SetValue(true);
  f.CommandButton1_Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(Boxes().empty()) << word::ToUtf8(Boxes().front().prompt);

  word::Paragraph caption = Doc().Paragraphs().Item(1);
  EXPECT_EQ(caption.Range().Text(), u"表 1  钢材成分\r");
  EXPECT_EQ(caption.Style().NameLocal(), u"标准表题");
  word::Paragraph unit = caption.Next();
  EXPECT_EQ(unit.Range().Text(), u"单位为毫米\r");
  EXPECT_EQ(unit.Range().ParagraphFormat().Alignment(), 2);

  ASSERT_EQ(Doc().Tables().Count(), 1);
  word::Table t = Doc().Tables().Item(1);
  EXPECT_EQ(t.Rows().Count(), 4);
  EXPECT_EQ(t.ColumnCount(), 3);
  for (int side : {-1, -2, -3, -4}) {
    EXPECT_EQ(t.Borders().Item(side).LineWidth(), 8) << side;
    EXPECT_EQ(t.Borders().Item(side).ColorIndex(), 1) << side;
  }
  for (int inside : {-5, -6}) EXPECT_EQ(t.Borders().Item(inside).LineWidth(), 4) << inside;
  EXPECT_EQ(t.Rows().Last().Cells().Count(), 1);
  EXPECT_EQ(t.Rows().Last().Range().ListFormat().ListString(), u"注 1：");
  EXPECT_EQ(t.Rows().Last().Range().Paragraphs().Item(1).Style().NameLocal(), u"注×：");
  // The application's default borders are as they were.
  EXPECT_EQ(app.Platform().Options().DefaultBorderLineWidth, defaults.DefaultBorderLineWidth);
  EXPECT_EQ(app.Platform().Options().DefaultBorderColorIndex, defaults.DefaultBorderColorIndex);
}

TEST_F(TableDialogTest, ASingleNoteRowBehindTheTextOfTheParagraph) {
  styles::DefineZuLabelStyle(app);
  Doc().Content().InsertAfter(u"正文");
  app.Selection().EndKey(word::wd::kStory);
  tablefrm& f = Open();
  Fill(f, u"2", u"1");
  f.Controls<word::CheckBox>(u"Checkzu").SetValue(true);
  f.Checkzu_Click();
  f.CommandButton1_Click();
  EXPECT_TRUE(Boxes().empty());
  // The paragraph's text stays; the block starts in a new paragraph below it.
  EXPECT_EQ(Doc().Paragraphs().Item(1).Range().Text(), u"正文\r");
  EXPECT_EQ(Doc().Paragraphs().Item(2).Range().Text(), u"表 1\r");
  ASSERT_EQ(Doc().Tables().Count(), 1);
  word::Table t = Doc().Tables().Item(1);
  EXPECT_EQ(t.Rows().Last().Range().ListFormat().ListString(), u"注：");
  EXPECT_EQ(t.Rows().Last().Range().Paragraphs().Item(1).Style().NameLocal(), u"注：");
  // The caret waits in the notes cell.
  EXPECT_TRUE(app.Selection().InRange(t.Rows().Last().Range()));
}

// Without a document every step fails on its own and is reported, none
// escapes, and the busy state and the dialog end.
TEST_F(TableDialogTest, WithoutADocumentEachFailingStepIsReportedAndTheDialogCloses) {
  Doc().Close();
  tablefrm& f = Open();
  Fill(f, u"1", u"1");
  for (int i = 0; i < 20; ++i) app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_NO_THROW(f.CommandButton1_Click());
  EXPECT_FALSE(f.Loaded());
  EXPECT_TRUE(app.Platform().ScreenUpdating());
  ASSERT_GE(Boxes().size(), 2u);
  for (const auto& box : Boxes()) {
    EXPECT_TRUE(box.prompt.starts_with(u"4248") || box.prompt.starts_with(u"5941")) << word::ToUtf8(box.prompt);
  }
}

TEST_F(TableDialogTest, TheBoxesFollowTheirRules) {
  tablefrm& f = Open();
  auto& rows = f.Controls<word::TextBox>(u"Textrow");
  auto& cols = f.Controls<word::TextBox>(u"Textcol");
  cols.SetText(u"30");
  f.Textcol_BeforeUpdate();
  EXPECT_EQ(cols.Text(), u"23");
  rows.SetText(u"abc");
  f.Textrow_BeforeUpdate();
  EXPECT_EQ(rows.Text(), u"1");
  EXPECT_FALSE(f.Controls(u"Checkzu").Enabled());
  rows.SetText(u"10");
  f.Textrow_BeforeUpdate();
  EXPECT_TRUE(f.Controls(u"Checkzu").Enabled());
  // The spin button keeps its own value.
  f.Controls<word::SpinButton>(u"SpinButton1").UserSpinUp();
  EXPECT_EQ(rows.Text(), u"2");
  EXPECT_EQ(BoxNumber(u" 1,000 "), 1000.0);
  EXPECT_EQ(BoxNumber(u""), std::nullopt);
  EXPECT_EQ(BoxNumber(u"0x10"), std::nullopt);
}

}  // namespace
}  // namespace elements
