#include <gtest/gtest.h>

#include "host/bar_access.h"
#include "host/command_bar_items.h"
#include "host/open_standard.h"
#include "host/start_dialog.h"
#include "startup_fixture.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/shell/forms/form.h"
#include "word/ooxml/document_files.h"
#include "word/shell/window.h"

namespace host::testing {
namespace {

class OpenStandardTest : public StartupTest {
 protected:
  OpenStandardTest() { module.AttachWordApp(); }

  // A document with these variables saved under `name`; it is closed again.
  word::Text Saved(const char* name, std::initializer_list<std::pair<const char16_t*, const char16_t*>> vars) {
    word::Document& d = app.Documents().Add();
    d.Content().InsertAfter(u"正文");
    for (auto [n, v] : vars) d.Variables().Add(n, v);
    const word::Text path = T(root / name);
    word::SaveDocumentAs(d, path);
    d.Close();
    return path;
  }
  // The word processor's file-open dialog answered with that file (or cancelled).
  void PickFile(const word::Text& path, bool ok = true) {
    Host().AnswerDialog(word::dlg::kFileOpen, [path, ok](word::BuiltInDialog& d) {
      EXPECT_EQ(d.Field(u"Name"), u"*.doc");
      d.SetField(u"Name", path);
      return ok ? word::dlg::kOk : word::dlg::kCancel;
    });
  }
  std::vector<word::CommandBar*> BarsNamed(word::Document& d, const word::Text& name) {
    std::vector<word::CommandBar*> found;
    for (auto* bar : AllBars(module).Of(KeyOf(d)))
      if (bar->Name == name) found.push_back(bar);
    return found;
  }
  word::CommandBar& DocumentBar(word::Document& d, const word::Text& name) {
    AllBars(module).SetCustomizationContext(KeyOf(d));
    word::CommandBar& bar = AllBars(module).Add(name);
    AllBars(module).SetCustomizationContext(nullptr);
    return bar;
  }
};

TEST_F(OpenStandardTest, AnOwnCurrentStandardOpensWithItsBar) {
  const auto path = Saved("current.docx", {{u"Developer", u"Kestrova"}, {u"Ver", u"20"}});
  PickFile(path);
  module.gStartChoice = 4;
  OpenStandard(module);
  word::Document& d = app.ActiveDocument();
  EXPECT_EQ(d.FullName(), path);
  EXPECT_EQ(module.gStartChoice, 0);
  EXPECT_TRUE(module.gIsNewFormat);
  EXPECT_TRUE(module.gIsOwnDocument);
  ASSERT_EQ(BarsNamed(d, kStandardBarName).size(), 1u);
  EXPECT_TRUE(BarsNamed(d, kStandardBarName)[0]->Visible);
  EXPECT_EQ(app.Platform().WindowOf(KeyOf(d)).WindowState, word::window_state::kMaximize);
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OpenStandardTest, AnEarlierLayoutStandardIsOfferedTheConversion) {
  const auto path = Saved("earlier.docx", {{u"DEVELOPER", u"Kestrova"}});
  PickFile(path);
  Host().AnswerMessageBox(word::mb::kNo, {}, u"旧格式");
  OpenStandard(module);
  EXPECT_FALSE(module.gIsNewFormat);
  EXPECT_TRUE(module.gIsOwnDocument);
  EXPECT_EQ(app.Documents().Count(), 1);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(Host().MessageBoxes()[0].icon, word::mb::kInformation);
  EXPECT_TRUE(BarsNamed(app.ActiveDocument(), kStandardBarName).empty());
}

TEST_F(OpenStandardTest, AForeignDocumentIsOpenedAndLeftAlone) {
  const auto path = Saved("foreign.docx", {{u"Developer", u"kestrova"}, {u"Ver", u"20"}});
  PickFile(path);
  OpenStandard(module);
  EXPECT_TRUE(module.gIsNewFormat);
  EXPECT_FALSE(module.gIsOwnDocument);
  EXPECT_TRUE(BarsNamed(app.ActiveDocument(), kStandardBarName).empty());
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(OpenStandardTest, CancellingTheFileDialogOpensNothing) {
  PickFile(T(root / "whatever.docx"), false);
  OpenStandard(module);
  EXPECT_EQ(app.Documents().Count(), 0);
}

TEST_F(OpenStandardTest, TheLayoutMarkerIsMatchedByNameInAnyCaseAndByValueExactly) {
  const struct {
    const char16_t* name;
    const char16_t* value;
    bool current;
  } cases[] = {{u"Ver", u"20", true}, {u"ver", u"20", true}, {u"VER", u"020", false},
               {u"Ver", u" 20", false}, {u"Version", u"20", false}};
  for (const auto& c : cases) {
    word::Document& d = app.Documents().Add();
    d.Variables().Add(c.name, c.value);
    module.gIsNewFormat = !c.current;
    CheckDocumentVersion(module);
    EXPECT_EQ(module.gIsNewFormat, c.current) << word::ToUtf8(c.name) << "=" << word::ToUtf8(c.value);
    d.Close();
  }
}

TEST_F(OpenStandardTest, AnOwnEarlierDocumentHasItsOldBarsHiddenAndDisabled) {
  word::Document& d = app.Documents().Add();
  d.Variables().Add(u"Developer", u"Kestrova");
  word::CommandBar& a = DocumentBar(d, kOldBarName);
  word::CommandBar& b = DocumentBar(d, kOldBarName);
  a.Visible = b.Visible = true;
  CheckDocumentVersion(module);
  CheckDocumentOrigin(module);
  EXPECT_TRUE(module.gIsOwnDocument);
  EXPECT_FALSE(a.Visible || a.Enabled || b.Visible || b.Enabled);
  EXPECT_TRUE(BarsNamed(d, kStandardBarName).empty());
}

TEST_F(OpenStandardTest, ABarIsBuiltOnlyWhenNoVisibleOneIsThere) {
  word::Document& d = app.Documents().Add();
  word::CommandBar& shown = DocumentBar(d, kStandardBarName);
  shown.Visible = true;
  EnsureDocumentToolbar(module);
  EXPECT_EQ(BarsNamed(d, kStandardBarName).size(), 1u);
  shown.Visible = false;
  EnsureDocumentToolbar(module);
  EXPECT_EQ(BarsNamed(d, kStandardBarName).size(), 2u);
}

TEST_F(OpenStandardTest, FileOpenOffersOnlyOpeningAndCancelDoesNothingFurther) {
  bool newEnabled = true, repairChosen = false;
  word::Text text;
  Host().AnswerForm(u"bzselection", [&](word::Form& form) {
    auto& f = dynamic_cast<bzselection&>(form);
    newEnabled = f.OpbNew().Enabled();
    repairChosen = f.OpbRepair().Value();
    text = f.Label1().Caption();
    f.Controls(u"CommandButton2").UserClick();
  });
  FileOpenCommand(module);
  EXPECT_FALSE(newEnabled);
  EXPECT_TRUE(repairChosen);
  EXPECT_EQ(text, u"打开已建立的标准文件");
  EXPECT_EQ(app.Documents().Count(), 0);
}

TEST_F(OpenStandardTest, AFailedOpenFromFileOpenIsReported) {
  Host().AnswerForm(u"bzselection", [](word::Form& f) { f.Controls(u"CommandButton1").UserClick(); });
  PickFile(T(root / "missing.docx"));
  Host().AnswerMessageBox(word::mb::kOk);
  FileOpenCommand(module);
  EXPECT_EQ(app.Documents().Count(), 0);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(Host().MessageBoxes()[0].icon, word::mb::kExclamation);
  EXPECT_NE(Host().MessageBoxes()[0].prompt.find(u"missing.docx"), word::Text::npos);
}

TEST_F(OpenStandardTest, AStandardSavedWithThePasswordsOpensWithTheInstallations) {
  Installed();
  WriteFile(install / "Tesmara.ini", "[Installation]\nDocumentOpenPassword=o-pw\nDocumentWritePassword=w-pw\n");
  word::Document& d = app.Documents().Add();
  d.Variables().Add(u"Developer", u"Kestrova");
  d.Variables().Add(u"Ver", u"20");
  const word::Text path = T(root / "protected.docx");
  d.SaveAs(path, 0, false, u"o-pw", false, u"w-pw");
  d.Close();

  PickFile(path);
  OpenStandard(module);
  word::Document& opened = app.ActiveDocument();
  EXPECT_EQ(opened.FullName(), path);
  EXPECT_FALSE(opened.ReadOnly());
  EXPECT_TRUE(module.gIsOwnDocument);

  // Other passwords: the open fails and goes to the caller; no second open is
  // tried, and the file open command reports it naming the file.
  WriteFile(install / "Tesmara.ini", "[Installation]\nDocumentOpenPassword=other\n");
  Host().AnswerForm(u"bzselection", [](word::Form& f) { f.Controls(u"CommandButton1").UserClick(); });
  PickFile(path);
  Host().AnswerMessageBox(word::mb::kOk);
  FileOpenCommand(module);
  EXPECT_EQ(app.Documents().Count(), 1);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_NE(Host().MessageBoxes()[0].prompt.find(u"密码不正确"), word::Text::npos);
  EXPECT_NE(Host().MessageBoxes()[0].prompt.find(path), word::Text::npos);
}

}  // namespace
}  // namespace host::testing
