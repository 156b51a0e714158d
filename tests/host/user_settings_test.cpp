/*
 * Tests how SetupDocumentFolders picks the user document folder and the standards folder from the
 * documents path, the stored settings file and the install folder, and how AutoExitCommand gives
 * them back at exit. The UserState key carries the run state. Setup always leaves it at B, and a
 * clean exit writes A. Any other stored value makes the next setup take both folders from the file
 * instead of the documents path. ExitTest runs one setup and then points the documents path at the
 * standards folder, which is the state exit is expected to undo. Tests that expect message boxes
 * queue one answer per box beforehand and count the boxes through Boxes().
 */
#include <gtest/gtest.h>

#include "host/registration.h"
#include "host/startup.h"
#include "word/model/error.h"
#include "host/user_settings.h"
#include "startup_fixture.h"
#include "word/shell/addins.h"
#include "word/shell/commandbars.h"

namespace host::testing {
namespace {

class UserSettingsTest : public StartupTest {
 protected:
  // Every test starts with two real folders under root and the documents path on my-docs, so a
  // first start sees my-docs as the user's folder.
  UserSettingsTest() {
    module.AttachWordApp();
    Installed();
    fs::create_directories(root / "my-docs");
    fs::create_directories(root / "standards");
    myDocs = T(root / "my-docs");
    standards = T(root / "standards");
    SetDocumentsPath(myDocs);
  }
  // The dizo folder under the install path, in backslash form. Tests expect it as the standards
  // folder whenever it exists and nothing else is stored.
  word::Text Dizo() { return T(install) + u"\\dizo"; }
  word::Text myDocs, standards;
};

// On a first start nothing is stored. The user folder comes from the documents path, and the
// standards folder falls back to dizo. All three keys are written, UserState ends as B, and no box
// is shown.
TEST_F(UserSettingsTest, FirstStartTakesTheDocumentsPathAndStoresAllThreeKeys) {
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
  EXPECT_EQ(module.gStandardsFolder, Dizo());
  EXPECT_EQ(Setting(u"FilePathForDoc"), Dizo());
  EXPECT_EQ(Setting(u"UserDocument"), myDocs);
  EXPECT_EQ(Setting(u"UserState"), u"B");
  EXPECT_EQ(Boxes(), 0u);
}

// Without dizo, the standards fallback is the user's own folder, and that fallback is also what
// gets stored in FilePathForDoc.
TEST_F(UserSettingsTest, FirstStartWithoutDizoUsesTheUsersFolder) {
  fs::remove_all(install / "dizo");
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gStandardsFolder, myDocs);
  EXPECT_EQ(Setting(u"FilePathForDoc"), myDocs);
}

// With UserState A, the stored standards folder is used while the user folder still comes from the
// documents path. That path then overwrites the stored value "elsewhere".
TEST_F(UserSettingsTest, CleanRestartReadsTheStoredFolderAndKeepsItWhenItIsGone) {
  SetSetting(u"UserState", u"A");
  SetSetting(u"FilePathForDoc", standards);
  SetSetting(u"UserDocument", u"elsewhere");
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gStandardsFolder, standards);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
  EXPECT_EQ(Setting(u"UserDocument"), myDocs);
  EXPECT_EQ(Setting(u"UserState"), u"B");

  // The stored folder deleted: the fallback stands in, the file keeps the folder.
  SetSetting(u"UserState", u"A");
  // Once the stored folder is deleted, dizo is used for the run, but FilePathForDoc still names
  // the deleted folder.
  fs::remove_all(root / "standards");
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gStandardsFolder, Dizo());
  EXPECT_EQ(Setting(u"FilePathForDoc"), standards);
}

TEST_F(UserSettingsTest, UncleanEndTakesBothFoldersFromTheFileNotFromTheDocumentsPath) {
  // After an unclean end the documents path still points at the standards folder.
  SetDocumentsPath(standards);
  // Only an exact A counts as clean. B, lowercase a and x all take the unclean path, so the
  // documents path, now on the standards folder, is ignored.
  for (const char16_t* state : {u"B", u"a", u"x"}) {
    SetSetting(u"UserState", state);
    SetSetting(u"FilePathForDoc", standards);
    SetSetting(u"UserDocument", myDocs);
    SetupDocumentFolders(module);
    EXPECT_EQ(module.gUserDocFolder, myDocs) << word::ToUtf8(state);
    EXPECT_EQ(module.gStandardsFolder, standards);
    EXPECT_EQ(Setting(u"UserState"), u"B");
  }
}

TEST_F(UserSettingsTest, UncleanEndWithAnEmptyStoredUserFolderFallsBack) {
  SetSetting(u"UserState", u"B");
  WriteUserSetting(module, u"UserDocument", u"");
  // An empty value is stored and read back as a tilde.
  EXPECT_EQ(ReadUserSetting(module, u"UserDocument"), u"~");
  SetupDocumentFolders(module);
  // The tilde is not taken as a folder. The user folder falls back to a fixed path rather than to
  // the documents path, which here still points at my-docs.
  EXPECT_EQ(module.gUserDocFolder, u"C:\\My Documents");
  // No stored standards folder: dizo.
  EXPECT_EQ(module.gStandardsFolder, Dizo());
}

// Nothing writes A between the two calls, so the second start is treated as unclean. It still
// reads back the same two folders the first start stored.
TEST_F(UserSettingsTest, TwoStartsWithoutExitTakeTheUncleanPath) {
  SetupDocumentFolders(module);
  SetDocumentsPath(module.gStandardsFolder);  // what start-up does
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
  EXPECT_EQ(module.gStandardsFolder, Dizo());
}

TEST_F(UserSettingsTest, AnUnwritableFileCostsAMessagePerWriteAndTheFoldersAreStillChosen) {
  // A directory at the settings file's path makes every settings write fail. The test expects
  // three boxes, one per key written, and setup still chooses both folders.
  fs::create_directories(install / "BzReg.txt");  // a folder where the file should be
  // One OK answer is queued for each expected box.
  for (int i = 0; i < 3; ++i) Host().AnswerMessageBox(word::mb::kOk);
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
  EXPECT_EQ(module.gStandardsFolder, Dizo());
  ASSERT_EQ(Boxes(), 3u);
  for (const auto& box : Host().MessageBoxes()) {
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.title, u"Tesmara");
  }
}

// With an empty install path, setup chooses both folders in memory, shows no box and creates no
// file. A direct write then throws word::Error.
TEST_F(UserSettingsTest, WithoutAnInstallFolderNothingIsWrittenAnywhere) {
  module.gInstallPath.clear();
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
  EXPECT_EQ(module.gStandardsFolder, myDocs);
  EXPECT_EQ(Boxes(), 0u);
  // Checks that the empty install path did not lead to a settings file at the filesystem root.
  EXPECT_FALSE(fs::exists("/BzReg.txt"));
  EXPECT_THROW(WriteUserSetting(module, u"UserState", u"A"), word::Error);
}

class ExitTest : public UserSettingsTest {
 protected:
  // Registers the global template as an add-in, then runs a first setup and points the documents
  // path at the standards folder, as start-up does.
  ExitTest() {
    app.Platform().AddIns().Add(host::kGlobalTemplateName, host::GlobalTemplateMacros());
    SetupDocumentFolders(module);
    SetDocumentsPath(module.gStandardsFolder);
  }
  word::CommandBars& Bars() { return app.Platform().CommandBars(); }
};

TEST_F(ExitTest, GivesBackTheFolderAndTheBarsAndMarksTheRunClean) {
  // Eight visible bars besides the menu bar: all hidden, all shown again at exit.
  for (int i = 1; i <= 6; ++i) Bars().Add(u"bar" + word::Num(i)).Visible = true;
  HideUserToolbars(module);
  EXPECT_EQ(module.gHiddenBarNames.size(), 8u);
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Bars().Item(u"bar" + word::Num(i)).Visible);
  EXPECT_TRUE(Bars().Item(u"Formatting").Visible);
  EXPECT_TRUE(Bars().Item(u"Standard").Visible);
  EXPECT_TRUE(Bars().Item(u"Menu Bar").Visible);

  // Exit sets the documents path back to the user folder and writes UserState A. That A is what
  // lets the next setup take the clean path.
  AutoExitCommand(module);
  EXPECT_EQ(DocumentsPath(), myDocs);
  EXPECT_EQ(Setting(u"UserState"), u"A");
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Bars().Item(u"bar" + word::Num(i)).Visible) << i;
  // Exit shows only the bars whose names were remembered, so Text Box stays hidden.
  EXPECT_FALSE(Bars().Item(u"Text Box").Visible);
  // The system stays registered for the next start, and the word processor is
  // not told to quit from inside its own exit.
  EXPECT_EQ(app.Platform().AddIns().Count(), 1);
  EXPECT_FALSE(app.Platform().QuitRequested());
  EXPECT_EQ(Boxes(), 0u);

  // The next start takes the clean path.
  SetupDocumentFolders(module);
  EXPECT_EQ(module.gUserDocFolder, myDocs);
}

// Names are matched exactly. Both bars called twin are shown, and neither the empty name nor TWIN
// makes exit fail.
TEST_F(ExitTest, ARememberedNameShowsEveryHiddenBarOfThatName) {
  auto& a = Bars().Add(u"twin");
  auto& b = Bars().Add(u"twin");
  module.gHiddenBarNames = {u"twin", u"", u"TWIN"};
  AutoExitCommand(module);
  EXPECT_TRUE(a.Visible);
  EXPECT_TRUE(b.Visible);
}

TEST_F(ExitTest, FailuresArePassedOverWithoutAWord) {
  // The install folder is replaced by a directory at the settings file's path, so writing A fails.
  // No box appears, and the documents path and the remembered bar are still restored.
  fs::remove_all(install);
  fs::create_directories(install / "BzReg.txt");
  module.gHiddenBarNames = {u"Standard"};
  Bars().Item(u"Standard").Visible = false;
  AutoExitCommand(module);
  EXPECT_EQ(DocumentsPath(), myDocs);
  EXPECT_TRUE(Bars().Item(u"Standard").Visible);
  EXPECT_EQ(Boxes(), 0u);
}

}  // namespace
}  // namespace host::testing
