// Encrypted standards read by independent readers: a Python decryptor of the
// format opens ours with the password (and checks its integrity) into a package
// that a Python reader of the format reads; the office suite will not convert
// it without the password, and a package it encrypted (the older standard
// encryption, the one it writes) is refused as encrypted another way, not as
// a wrong password. Each test skips when its reader is not installed on this
// machine (CI installs them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ooxml_document_model.h"
#include "tests/common/raised.h"
#include "tests/common/shell.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/encrypted_package.h"
#include "word/ooxml/file_io.h"

namespace fs = std::filesystem;
using namespace word;
using testing_support::Quoted;
using testing_support::Shell;

namespace {

const Text kPassword = u"开启-Pw1";

class OoxmlEncryptedReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ooxml-encrypted-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    file_ = dir_ / "standard.docx";
    auto doc = ooxml_test::EveryKindOfObject();
    const std::string package = ooxml::WriteDocx(*doc, u"standard.docx");
    ooxml::WriteFileAtomically(file_, ooxml::EncryptPackage(package, kPassword, u"standard.docx"), u"standard.docx");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Decrypts with the password handed over in the environment, never on a
  // command line; prints the paragraphs python-docx reads.
  std::pair<std::string, int> Decrypt(const Text& password) {
    const fs::path script = dir_ / "decrypt.py";
    std::ofstream(script) << R"(import io, os, sys, msoffcrypto, docx
f = msoffcrypto.OfficeFile(open(sys.argv[1], "rb"))
f.load_key(password=os.environ["TESMARA_TEST_PASSWORD"], verify_password=True)
out = io.BytesIO()
f.decrypt(out, verify_integrity=True)
for p in docx.Document(out).paragraphs:
    print("P|" + p.text)
)";
    ::setenv("TESMARA_TEST_PASSWORD", ToUtf8(password).c_str(), 1);
    auto result = Shell(python_ + " " + Quoted(script) + " " + Quoted(file_));
    ::unsetenv("TESMARA_TEST_PASSWORD");
    return result;
  }

  fs::path dir_;
  fs::path file_;
  std::string python_ = testing_support::PythonWith("msoffcrypto, docx");
};

TEST_F(OoxmlEncryptedReaders, PythonDecryptorOpensItWithThePasswordOnly) {
  if (python_.empty()) GTEST_SKIP() << "python3-msoffcrypto-tool or python3-docx is not installed";
  auto [out, status] = Decrypt(kPassword);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("P|范围"), std::string::npos) << out;
  EXPECT_NE(out.find("P|附录标题"), std::string::npos) << out;

  auto [refused, wrongStatus] = Decrypt(u"开启-pw1");
  EXPECT_NE(wrongStatus, 0) << refused;
  EXPECT_EQ(refused.find("P|"), std::string::npos) << refused;
}

TEST_F(OoxmlEncryptedReaders, APackageThePythonToolEncryptedOpensInOurReader) {
  if (python_.empty()) GTEST_SKIP() << "python3-msoffcrypto-tool or python3-docx is not installed";
  // Only later releases of the tool encrypt; Debian's 5.0 decrypts alone.
  if (Shell(python_ + " -c 'import msoffcrypto.format.ooxml as o; assert hasattr(o.OOXMLFile, \"encrypt\")'").second != 0) {
    GTEST_SKIP() << "this python3-msoffcrypto-tool cannot encrypt";
  }
  const fs::path plain = dir_ / "plain.docx";
  const fs::path theirs = dir_ / "theirs.docx";
  auto doc = ooxml_test::EveryKindOfObject();
  ooxml::WriteFileAtomically(plain, ooxml::WriteDocx(*doc, u"plain.docx"), u"plain.docx");
  ::setenv("TESMARA_TEST_PASSWORD", ToUtf8(kPassword).c_str(), 1);
  auto [out, status] = Shell(python_ + " -c 'import os, sys, msoffcrypto.format.ooxml as o; "
                             "o.OOXMLFile(open(sys.argv[1], \"rb\")).encrypt(os.environ[\"TESMARA_TEST_PASSWORD\"], "
                             "open(sys.argv[2], \"wb\"))' " + Quoted(plain) + " " + Quoted(theirs));
  ::unsetenv("TESMARA_TEST_PASSWORD");
  ASSERT_EQ(status, 0) << out;
  Application app;
  Document& opened = app.Documents().Open(FromUtf8(theirs.string()), false, kPassword);
  EXPECT_EQ(ooxml_test::Differences(*doc, opened.Data()), "");
}

TEST_F(OoxmlEncryptedReaders, OfficeSuiteWillNotConvertItWithoutThePassword) {
  const std::string office = testing_support::OfficeSuite();
  if (office.empty()) GTEST_SKIP() << "the office suite is not installed";
  const fs::path profile = dir_ / "profile";
  // Headless, it has nobody to ask for the password: the load fails.
  auto [out, status] = Shell("timeout 300 '" + office + "' -env:UserInstallation=file://" + profile.string() +
                             " --headless --norestore --convert-to pdf --outdir " + Quoted(dir_) + " " +
                             Quoted(file_) + " </dev/null");
  EXPECT_NE(status, 124) << "the office suite waited for a password: " << out;
  EXPECT_FALSE(fs::exists(dir_ / "standard.pdf")) << out;
}

// The office suite, driven through its UNO bridge by Debian's Python, saves
// a package with an open password. The bridge is waited for while the suite
// runs, not for a time; the password reaches the script in the environment.
TEST_F(OoxmlEncryptedReaders, APackageTheOfficeSuiteEncryptedIsRefusedAsEncryptedAnotherWay) {
  const std::string office = testing_support::OfficeSuite();
  if (office.empty()) GTEST_SKIP() << "the office suite is not installed";
  const std::string python = testing_support::PythonWith("uno");
  if (python.empty()) GTEST_SKIP() << "python3-uno is not installed";
  const fs::path plain = dir_ / "plain.docx";
  const fs::path theirs = dir_ / "theirs.docx";
  auto doc = ooxml_test::EveryKindOfObject();
  ooxml::WriteFileAtomically(plain, ooxml::WriteDocx(*doc, u"plain.docx"), u"plain.docx");
  const fs::path script = dir_ / "encrypt.py";
  std::ofstream(script) << R"(import os, subprocess, sys, time
import uno
from com.sun.star.beans import NamedValue, PropertyValue
from com.sun.star.connection import NoConnectException

def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p

office, profile, plain, theirs = sys.argv[1:5]
pipe = "tesmara-%d" % os.getpid()
suite = subprocess.Popen([office, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless",
                          "--norestore", "--nologo", "--nodefault", "--accept=pipe,name=%s;urp;" % pipe],
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
ctx = None
while ctx is None:
    try:
        ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    except NoConnectException:
        if suite.poll() is not None:
            sys.exit("the office suite ended before it took the connection")
        time.sleep(0.1)
desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
try:
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(plain), "_blank", 0, (prop("Hidden", True),))
    key = uno.Any("[]com.sun.star.beans.NamedValue", (NamedValue("OOXPassword", os.environ["TESMARA_TEST_PASSWORD"]),
                                                         NamedValue("CryptoType", "StrongEncryptionDataSpace")))
    uno.invoke(doc, "storeToURL", (uno.systemPathToFileUrl(theirs),
                                   (prop("FilterName", "MS Word 2007 XML"), prop("EncryptionData", key))))
    doc.close(True)
finally:
    try:
        desktop.terminate()
    except Exception:
        pass
    suite.wait()
)";
  ::setenv("TESMARA_TEST_PASSWORD", ToUtf8(kPassword).c_str(), 1);
  auto [out, status] = Shell("timeout 300 " + python + " " + Quoted(script) + " " + Quoted(office) + " " +
                             Quoted(dir_ / "profile") + " " + Quoted(plain) + " " + Quoted(theirs) + " </dev/null");
  ::unsetenv("TESMARA_TEST_PASSWORD");
  ASSERT_EQ(status, 0) << out;
  // A compound file, as an encrypted package is, not a zip.
  std::ifstream in(theirs, std::ios::binary);
  std::string magic(4, '\0');
  in.read(magic.data(), 4);
  ASSERT_EQ(magic, "\xD0\xCF\x11\xE0") << "the office suite saved no encrypted package";

  // With the right password and a wrong one alike: the reason, not a wrong password.
  Application app;
  for (const Text& password : {kPassword, Text(u"开启-pw1")}) {
    Text description;
    EXPECT_EQ(testing_support::Raised([&] { app.Documents().Open(FromUtf8(theirs.string()), false, password); },
                                      &description),
              err::kFileError);
    EXPECT_NE(description.find(u"加密方式"), Text::npos) << ToUtf8(description);
  }
}

}  // namespace
