// The replaced commands: protected bookmarks refuse copy and cut, Save As only
// saves what the user confirmed and always as a package with the passwords,
// the first print dialog offers two-sided printing, and the options dialogs
// leave the document as standards need it whatever the user answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/module.h"
#include "host/replaced_commands.h"
#include "host/user_settings.h"
#include "tests/host/host_fixture.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/shell/forms/form.h"
#include "word/ooxml/encrypted_package.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/model_data.h"
#include "word/model/selection.h"
#include "word/model/tables.h"
#include "word/system/system.h"
#include "word/shell/window.h"

namespace host::testing {
namespace {

namespace fs = std::filesystem;
using word::Text;

class ReplacedCommandsTest : public HostTest {
 protected:
  ReplacedCommandsTest() : unsavedName(doc.FullName()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / (std::string("replaced-") + info->name());
    fs::remove_all(root);
    fs::create_directories(root);
    module.gInstallPath = word::FromUtf8(root.string());
    module.gInstallPathSet = true;
    module.gDocumentOpenPassword = u"open-secret";
    module.gDocumentWritePassword = u"write-secret";
  }
  ~ReplacedCommandsTest() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  Text Setting(const char16_t* key) { return ReadUserSetting(module, key); }
  word::View& View() { return app.Platform().WindowOf(KeyOf(doc)).View(); }
  // Answers the Save As dialog with a name and a format; records the presets.
  void AnswerSaveAs(int result, const Text& name, const Text& format = u"0") {
    Host().AnswerDialog(word::dlg::kFileSaveAs, [=, this](word::BuiltInDialog& d) {
      presetName = d.Field(u"Name");
      presetFormat = d.Field(u"Format");
      d.SetField(u"Name", name);
      d.SetField(u"Format", format);
      return result;
    });
  }

  const Text unsavedName;
  fs::path root;
  Text presetName, presetFormat;
};

// --- copy and cut -------------------------------------------------------

struct MarkCase {
  const char* label;
  std::vector<const char16_t*> names;  // laid side by side over "world"
  bool refused;
};

TEST(ReplacedCopyCut, ProtectedBookmarksRefuseCopyAndCut) {
  const MarkCase cases[] = {
      {"cover bookmark QBz", {u"QBzBzmc"}, true},
      {"frm in lower case", {u"frmName"}, true},
      {"name shorter than a prefix", {u"FR"}, false},
      {"unprotected first, protected later", {u"Plain", u"QBZ9"}, true},
      {"unprotected only", {u"Plain"}, false},
      {"no bookmark", {}, false},
  };
  for (const MarkCase& c : cases) {
    for (bool cut : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (cut ? " / cut" : " / copy"));
      word::Application app;
      Module module(app);
      module.AttachWordApp();
      word::Document& doc = app.Documents().Add();
      doc.Content().InsertBefore(u"Hello world");
      doc.Range(0, 5).Copy();  // what the clipboard held before
      int at = 6;
      for (std::size_t i = 0; i < c.names.size(); ++i) {
        const int end = i + 1 == c.names.size() ? 11 : at + 2;
        doc.Bookmarks().Add(c.names[i], doc.Range(at, end));
        at = end;
      }
      doc.Selection().SetTo(doc.Range(6, 11));

      cut ? EditCutCommand(module) : EditCopyCommand(module);

      word::Document& other = app.Documents().Add();
      other.Content().Paste();
      const Text pasted = other.Range(0, other.Content().End() - 1).Text();
      doc.Activate();
      if (c.refused) {
        EXPECT_EQ(pasted, u"Hello");
        EXPECT_EQ(doc.Range(0, 11).Text(), u"Hello world");
        EXPECT_EQ(doc.Selection().Start(), 11);
        EXPECT_EQ(doc.Selection().End(), 11);
      } else {
        EXPECT_EQ(pasted, u"world");
        EXPECT_EQ(doc.Range(0, 6).Text() + (cut ? Text() : doc.Range(6, 11).Text()),
                  cut ? Text(u"Hello ") : Text(u"Hello world"));
      }
      EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
    }
  }
}

TEST(ReplacedCopyCut, WithoutADocumentNothingHappens) {
  word::Application app;
  Module module(app);
  module.AttachWordApp();
  EditCopyCommand(module);
  EditCutCommand(module);
  EXPECT_TRUE(app.Platform().Host().MessageBoxes().empty());
}

// A cut the word processor refuses (the first row of a merge down whose cell
// holds text, which would go with it) is said, and changes nothing; copying
// the same rows is no refusal.
TEST(ReplacedCopyCut, ACutTheWordProcessorRefusesIsSaid) {
  for (bool cut : {true, false}) {
    SCOPED_TRACE(cut ? "cut" : "copy");
    word::Application app;
    Module module(app);
    module.AttachWordApp();
    word::Document& doc = app.Documents().Add();
    word::Table table = doc.Tables().Add(doc.Range(0, 0), 3, 2);
    auto& cells = doc.Data().tables.at(table.Id()).cells;
    cells[0][0].vMerge = word::model::VMerge::Restart;
    cells[1][0].vMerge = word::model::VMerge::Continue;
    table.Cell(1, 1).Range().InsertBefore(u"合并");
    const Text before = doc.Content().Text();
    table.Rows()(1).Select();
    if (cut) app.Platform().Host().AnswerMessageBox(word::mb::kOk);

    cut ? EditCutCommand(module) : EditCopyCommand(module);

    EXPECT_EQ(doc.Content().Text(), before);
    const auto& boxes = app.Platform().Host().MessageBoxes();
    if (cut) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].prompt.find(u"合并"), Text::npos) << word::ToUtf8(boxes[0].prompt);
      EXPECT_EQ(boxes[0].icon, word::mb::kExclamation);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

// --- Save As --------------------------------------------------------------

TEST_F(ReplacedCommandsTest, SaveAsCancelledWritesNothingAndShowsNothing) {
  const fs::path target = root / "cancelled.docx";
  AnswerSaveAs(word::dlg::kCancel, word::FromUtf8(target.string()));
  FileSaveAsCommand(module);
  EXPECT_EQ(presetName, u".doc");
  EXPECT_EQ(presetFormat, u"0");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(doc.FullName(), unsavedName);
  EXPECT_TRUE(Host().MessageBoxes().empty());
}

TEST_F(ReplacedCommandsTest, SaveAsWritesAPackageWithThePasswordsWhateverFormatWasChosen) {
  doc.Content().InsertBefore(u"正文");
  const fs::path target = root / "typed-name.txt";
  AnswerSaveAs(word::dlg::kOk, word::FromUtf8(target.string()), u"2");  // plain text picked
  FileSaveAsCommand(module);
  ASSERT_TRUE(fs::exists(target));
  std::ifstream in(target, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // A package encrypted with the open password, whatever format was picked.
  EXPECT_TRUE(word::ooxml::IsEncryptedPackage(bytes));
  EXPECT_EQ(bytes.find("secret"), std::string::npos);
  EXPECT_EQ(doc.FullName(), word::FromUtf8(target.string()));
  EXPECT_EQ(doc.Password(), u"open-secret");
  EXPECT_EQ(doc.WritePassword(), u"write-secret");
  EXPECT_FALSE(doc.SaveFormsData());
  EXPECT_TRUE(Host().MessageBoxes().empty());
  word::Document& reread =
      app.Documents().Open(word::FromUtf8(target.string()), false, u"open-secret", u"", u"write-secret");
  EXPECT_NE(reread.Content().Text().find(u"正文"), Text::npos);
  EXPECT_FALSE(reread.ReadOnly());
}

TEST_F(ReplacedCommandsTest, SaveAsFailureIsShownAsAWarningAndTheDocumentStaysUnsaved) {
  doc.Content().InsertBefore(u"x");
  doc.SetSaved(false);
  AnswerSaveAs(word::dlg::kOk, word::FromUtf8((root / "no-such-folder" / "a.docx").string()));
  Host().AnswerMessageBox(word::mb::kOk);
  FileSaveAsCommand(module);
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  const auto& box = Host().MessageBoxes()[0];
  EXPECT_EQ(box.title, u"Tesmara");
  EXPECT_EQ(box.icon, word::mb::kExclamation);
  EXPECT_EQ(box.buttons, word::mb::kOkOnly);
  EXPECT_EQ(box.prompt.find(u"secret"), Text::npos);
  EXPECT_FALSE(doc.Saved());
  EXPECT_EQ(doc.FullName(), unsavedName);
}

TEST_F(ReplacedCommandsTest, SaveAsWithSettingsThatCouldNotBeReadIsRefusedNotWrittenPlain) {
  module.gDocumentOpenPassword.clear();
  module.gDocumentWritePassword.clear();
  module.gSettingsFault = u"无法读取设置文件“/inst/Tesmara.ini”：没有访问权限。";
  const fs::path target = root / "plain.docx";
  AnswerSaveAs(word::dlg::kOk, word::FromUtf8(target.string()));
  Host().AnswerMessageBox(word::mb::kOk);
  FileSaveAsCommand(module);
  ASSERT_EQ(Host().MessageBoxes().size(), 1u);
  EXPECT_NE(Host().MessageBoxes()[0].prompt.find(u"/inst/Tesmara.ini"), Text::npos);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(doc.FullName(), unsavedName);
}

TEST_F(ReplacedCommandsTest, SaveAsWhoseDialogCannotBeShownSavesNothing) {
  module.ReleaseWordApp();
  Host().AnswerMessageBox(word::mb::kOk);
  Host().AnswerMessageBox(word::mb::kOk);
  FileSaveAsCommand(module);
  EXPECT_EQ(Host().MessageBoxes().size(), 2u);  // taking it, then displaying it
  EXPECT_EQ(doc.FullName(), unsavedName);
  EXPECT_TRUE(fs::is_empty(root));
}

// --- printing ---------------------------------------------------------------

TEST_F(ReplacedCommandsTest, OnlyTheFirstPrintDialogOffersTwoSidedPrinting) {
  module.gFirstPrintPending = true;
  FilePrintDefaultCommand(module);  // prints, and leaves the preset for the dialog
  ASSERT_EQ(app.Platform().PrintJobs().size(), 1u);
  EXPECT_FALSE(app.Platform().PrintJobs()[0].duplex);

  std::vector<Text> duplexShown;
  auto answer = [&](int result) {
    Host().AnswerDialog(word::dlg::kFilePrint, [&duplexShown, result](word::BuiltInDialog& d) {
      duplexShown.push_back(d.Field(u"duplexprint"));
      return result;
    });
  };
  answer(word::dlg::kCancel);  // the first one cancelled still uses the preset up
  FilePrintCommand(module);
  answer(word::dlg::kOk);
  FilePrintCommand(module);
  EXPECT_EQ(duplexShown, (std::vector<Text>{u"1", u"0"}));
  EXPECT_FALSE(module.gFirstPrintPending);
  ASSERT_EQ(app.Platform().PrintJobs().size(), 2u);
  EXPECT_FALSE(app.Platform().PrintJobs()[1].duplex);
}

// --- options ------------------------------------------------------------------

TEST_F(ReplacedCommandsTest, OptionsCancelledStillRestoresViewPasswordsAndStoresTheDocumentsPath) {
  app.Platform().Options().SetDefaultFilePath(word::path::kDocuments, u"D:\\标准");
  View().ShowFieldCodes = true;
  View().ShowBookmarks = true;
  doc.SetPassword(u"other");
  doc.SetWritePassword(u"");
  const Text standardsBefore = module.gStandardsFolder = u"E:\\dizo";
  Host().AnswerDialog(word::dlg::kToolsOptions, [](word::BuiltInDialog&) { return word::dlg::kCancel; });
  ToolsOptionsCommand(module);
  EXPECT_FALSE(View().ShowFieldCodes);
  EXPECT_FALSE(View().ShowBookmarks);
  EXPECT_EQ(doc.Password(), u"open-secret");
  EXPECT_EQ(doc.WritePassword(), u"write-secret");
  EXPECT_EQ(Setting(kStandardsFolderKey), u"D:\\标准");
  EXPECT_EQ(module.gStandardsFolder, standardsBefore);
  EXPECT_TRUE(Host().MessageBoxes().empty());
}

TEST_F(ReplacedCommandsTest, OptionsStoreTheFolderChosenInTheDialog) {
  Host().AnswerDialog(word::dlg::kToolsOptions, [](word::BuiltInDialog& d) {
    d.SetField(u"DocumentsPath", Text(u"F:\\新"));
    return word::dlg::kOk;
  });
  ToolsOptionsCommand(module);
  EXPECT_EQ(Setting(kStandardsFolderKey), u"F:\\新");
}

TEST_F(ReplacedCommandsTest, SaveOptionsSwitchFormDataOffAndWorkWithoutADocument) {
  doc.SetSaveFormsData(true);
  Host().AnswerDialog(word::dlg::kToolsOptionsSave, [](word::BuiltInDialog&) { return word::dlg::kCancel; });
  ToolsOptionsSaveCommand(module);
  EXPECT_FALSE(doc.SaveFormsData());
  EXPECT_EQ(doc.Password(), u"open-secret");

  doc.Close();
  app.Platform().Options().SetDefaultFilePath(word::path::kDocuments, u"G:\\docs");
  Host().AnswerDialog(word::dlg::kToolsOptionsSave, [](word::BuiltInDialog&) { return word::dlg::kCancel; });
  ToolsOptionsSaveCommand(module);
  EXPECT_EQ(Setting(kStandardsFolderKey), u"G:\\docs");
  EXPECT_TRUE(Host().MessageBoxes().empty());
}

// --- new documents ------------------------------------------------------------------

TEST_F(ReplacedCommandsTest, NewCommandsShowTheWizardAndMakeNoBlankDocument) {
  const int before = app.Documents().Count();
  for (auto* command : {&FileNewCommand, &FileNewDefaultCommand}) {
    bool shown = false;
    Host().AnswerForm(u"frmWizD", [&shown](word::Form& f) {
      shown = true;
      f.Hide();
    });
    command(module);
    EXPECT_TRUE(shown);
  }
  EXPECT_EQ(app.Documents().Count(), before);
}

}  // namespace
}  // namespace host::testing
