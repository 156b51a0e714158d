// The example session that saves a standard with the installation's document
// passwords and opens it again; neither password is left in the transcript or
// in any file of the run but the installation's settings file.
#include <fstream>
#include <string>

#include "program_run.h"
#include "tests/common/file_bytes.h"
#include "word/ooxml/encrypted_package.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;

const std::string kOpen = "Open-7f3kQ";
const std::string kWrite = "Write-9q2zR";

std::string Utf16le(const std::string& ascii) {
  std::string out;
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

class ProtectedSessionTest : public ProgramTest {
 protected:
  // The installation's settings, as its administrator writes them.
  void SetPasswords(const std::string& write) {
    std::ofstream(root / "install" / "Tesmara.ini", std::ios::trunc)
        << "[Installation]\nEnterpriseCode=KST\nDocumentOpenPassword=" << kOpen
        << "\nDocumentWritePassword=" << write << "\n";
  }
};

TEST_F(ProtectedSessionTest, SavedWithBothPasswordsItOpensAgainAndNoFileOrLineHoldsThem) {
  Result installed =
      tesmara_test::RunTesmara("install '" + (root / "install").string() + "' --enterprise-code KST", root / "home");
  ASSERT_EQ(installed.status, 0) << installed.out;
  SetPasswords(kWrite);
  Result r = RunSession(Example("protected-standard.session"));
  const fs::path file = root / "out" / "protected-standard.docx";
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("document opened: " + file.string() + "\n"), std::string::npos) << r.out;
  EXPECT_TRUE(word::ooxml::IsEncryptedPackage(testing_support::FileBytes(file)));

  // With another write password the same standard opens read-only.
  SetPasswords("Write-other");
  const fs::path reopen = root / "reopen.session";
  std::ofstream(reopen) << "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\n"
                           "builtin 80 OK Name=protected-standard.docx\n"
                           "command save-as\n  builtin 84 Cancel Password=typed-1 WritePassword=typed-2\n";
  Result again = RunSession(reopen);
  EXPECT_EQ(again.status, 0) << again.out;
  EXPECT_NE(again.out.find("document opened: " + file.string() + " (read-only)\n"), std::string::npos)
      << again.out;
  // Passwords typed into a dialog are not shown either.
  EXPECT_NE(again.out.find("Password=(hidden), WritePassword=(hidden)"), std::string::npos) << again.out;
  EXPECT_EQ(again.out.find("typed-"), std::string::npos) << again.out;

  for (const std::string& pw : {kOpen, kWrite}) {
    EXPECT_EQ(r.out.find(pw), std::string::npos);
    EXPECT_EQ(again.out.find(pw), std::string::npos);
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file() || e.path() == root / "install" / "Tesmara.ini") continue;
      const std::string bytes = testing_support::FileBytes(e.path());
      EXPECT_EQ(bytes.find(pw), std::string::npos) << e.path();
      EXPECT_EQ(bytes.find(Utf16le(pw)), std::string::npos) << e.path();
    }
  }
}

}  // namespace
