// Documents saved with an open password and a write password: encrypted on
// disk, the write password kept only as a salted hash, and read back only
// with the right passwords.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ooxml_document_model.h"
#include "tests/common/file_bytes.h"
#include "tests/common/raised.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/ooxml/compound_file.h"
#include "word/ooxml/crypto.h"
#include "word/ooxml/document_files.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/encrypted_package.h"
#include "word/ooxml/file_io.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/package.h"
#include "word/ooxml/write_protection.h"

namespace fs = std::filesystem;
using namespace word;
using testing_support::Raised;

namespace {

const Text kOpen = u"开启-Pw1";
const Text kWrite = u"写入-Pw2";

std::string Utf16le(const Text& t) {
  std::string out;
  for (char16_t c : t) {
    out.push_back(static_cast<char>(c & 0xff));
    out.push_back(static_cast<char>(c >> 8));
  }
  return out;
}

// Neither password, in either encoding, stands anywhere in the bytes.
void ExpectNoPassword(const std::string& bytes) {
  for (const Text& pw : {kOpen, kWrite}) {
    EXPECT_EQ(bytes.find(ToUtf8(pw)), std::string::npos);
    EXPECT_EQ(bytes.find(Utf16le(pw)), std::string::npos);
  }
}

class OoxmlPasswordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("ooxml-passwords-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A document of every kind of object saved with the passwords given.
  Text Saved(const std::string& name, const Text& open, const Text& write) {
    const Text file = FromUtf8((dir_ / name).string());
    Document& doc = app_.Documents().Add(ooxml_test::EveryKindOfObject());
    doc.SaveAs(file, 0, false, open, false, write);
    original_ = ooxml_test::EveryKindOfObject();
    return file;
  }

  Application app_;
  fs::path dir_;
  std::unique_ptr<model::DocData> original_;
};

TEST_F(OoxmlPasswordFiles, TheRightPasswordsOpenAnEqualWritableModel) {
  const Text file = Saved("both.docx", kOpen, kWrite);
  const std::string bytes = testing_support::FileBytes(ToUtf8(file));
  EXPECT_TRUE(ooxml::IsEncryptedPackage(bytes));
  ExpectNoPassword(bytes);

  Document& doc = app_.Documents().Open(file, false, kOpen, kOpen, kWrite);
  EXPECT_FALSE(doc.ReadOnly());
  auto expected = ooxml_test::EveryKindOfObject();
  expected->writeProtection = doc.Data().writeProtection;  // the salt is new with each save
  EXPECT_EQ(ooxml_test::Differences(*expected, doc.Data()), "");
  // The opened document keeps its passwords: saving it again keeps it protected.
  EXPECT_EQ(doc.Password(), kOpen);
  EXPECT_EQ(doc.WritePassword(), kWrite);
  doc.Save();
  EXPECT_TRUE(ooxml::IsEncryptedPackage(testing_support::FileBytes(ToUtf8(file))));
  EXPECT_FALSE(app_.Documents().Open(file, false, kOpen, kOpen, kWrite).ReadOnly());
}

TEST_F(OoxmlPasswordFiles, AMissingOrWrongOpenPasswordIsRefusedNamingTheFile) {
  const Text file = Saved("both.docx", kOpen, kWrite);
  for (const Text& tried : {Text(), Text(u"开启-pw1"), kWrite}) {
    Text description;
    EXPECT_EQ(Raised([&] { app_.Documents().Open(file, false, tried, tried, kWrite); }, &description),
              err::kBadPassword);
    EXPECT_NE(description.find(file), Text::npos) << ToUtf8(description);
    ExpectNoPassword(ToUtf8(description));
  }
  EXPECT_EQ(app_.Documents().Count(), 1);  // only the document that was saved
}

TEST_F(OoxmlPasswordFiles, WithoutTheWritePasswordTheDocumentOpensReadOnly) {
  const Text file = Saved("both.docx", kOpen, kWrite);
  for (const Text& tried : {Text(), Text(u"wrong")}) {
    Document& doc = app_.Documents().Open(file, false, kOpen, kOpen, tried);
    EXPECT_TRUE(doc.ReadOnly());
    EXPECT_EQ(doc.WritePassword(), u"");
    // Not over its own file; under another name it may be saved.
    EXPECT_EQ(Raised([&] { doc.Save(); }), err::kSaveFailed);
    EXPECT_EQ(Raised([&] { doc.SaveAs(file, 0, false, kOpen, false, tried); }), err::kSaveFailed);
    const Text copy = FromUtf8((dir_ / "copy.docx").string());
    doc.SaveAs(copy, 0, false, kOpen, false, kWrite);
    EXPECT_FALSE(doc.ReadOnly());
  }
  // Asked for read-only, it is read-only even with the write password.
  EXPECT_TRUE(app_.Documents().Open(file, true, kOpen, kOpen, kWrite).ReadOnly());
}

TEST_F(OoxmlPasswordFiles, AFailedSaveAsLeavesThePasswordsNameAndStateAsTheyWere) {
  const Text file = Saved("both.docx", kOpen, kWrite);
  Document& doc = app_.Documents().Open(file, false, kOpen, kOpen, kWrite);
  doc.Content().InsertAfter(u"改");
  const Text nowhere = FromUtf8((dir_ / "missing" / "other.docx").string());
  EXPECT_EQ(Raised([&] { doc.SaveAs(nowhere, 0, false, u"其他", false, u"其他写入"); }), err::kSaveFailed);
  EXPECT_EQ(doc.Password(), kOpen);
  EXPECT_EQ(doc.WritePassword(), kWrite);
  EXPECT_EQ(doc.FullName(), file);
  EXPECT_FALSE(doc.Saved());
  // Saved where it came from, the file keeps the passwords it had.
  doc.Save();
  EXPECT_EQ(Raised([&] { app_.Documents().Open(file, false, u"其他", u"其他", u"其他写入"); }), err::kBadPassword);
  EXPECT_FALSE(app_.Documents().Open(file, false, kOpen, kOpen, kWrite).ReadOnly());
}

TEST_F(OoxmlPasswordFiles, AWritePasswordAloneLeavesThePackagePlainAndKeepsOnlyAHash) {
  const Text file = Saved("write-only.docx", u"", kWrite);
  const std::string bytes = testing_support::FileBytes(ToUtf8(file));
  ASSERT_FALSE(ooxml::IsEncryptedPackage(bytes));
  ooxml::PackageReader package(bytes, file);
  const std::string settings = package.Read("word/settings.xml");
  EXPECT_NE(settings.find("<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""),
            std::string::npos);
  // In the newer attributes and in the older ones alike.
  for (const char* attribute : {"<w:writeProtection ", " w:algorithmName=\"SHA-512\" w:hashValue=\"",
                                "w:saltValue=\"", "w:spinCount=\"100000\"", " w:cryptAlgorithmSid=\"14\"",
                                " w:cryptSpinCount=\"100000\"", " w:hash=\"", " w:salt=\""}) {
    EXPECT_NE(settings.find(attribute), std::string::npos) << attribute << "\n" << settings;
  }
  ExpectNoPassword(bytes);
  EXPECT_FALSE(app_.Documents().Open(file, false, u"", u"", kWrite).ReadOnly());
  EXPECT_TRUE(app_.Documents().Open(file).ReadOnly());
  // Saved again without a write password, the protection goes.
  Document& doc = app_.Documents().Open(file, false, u"", u"", kWrite);
  doc.SaveAs(file, 0, false, u"", false, u"");
  EXPECT_FALSE(app_.Documents().Open(file).ReadOnly());
}

TEST(OoxmlWriteProtection, OnlyThePasswordItWasMadeFromMatches) {
  const model::WriteProtectionData made = ooxml::MakeWriteProtection(kWrite);
  EXPECT_TRUE(ooxml::WritePasswordMatches(made, kWrite));
  EXPECT_NE(ooxml::MakeWriteProtection(kWrite).saltValue, made.saltValue);
  for (const Text& other : {Text(), Text(u"写入-pw2"), kOpen}) {
    EXPECT_FALSE(ooxml::WritePasswordMatches(made, other));
  }
  // A record this layer cannot check, or one that asks for endless rounds, matches nothing.
  model::WriteProtectionData legacy = made;
  legacy.algorithm = "";
  model::WriteProtectionData endless = made;
  endless.spinCount = 4000000000u;
  model::WriteProtectionData damaged = made;
  damaged.hashValue = "not base64!";
  model::WriteProtectionData costly = made;  // past what writers use
  costly.spinCount = 100001;
  for (const auto& p : {legacy, endless, damaged, costly}) EXPECT_FALSE(ooxml::WritePasswordMatches(p, kWrite));
}

TEST(OoxmlEncryptedPackage, DamageAndOversizeAreRefusedAsFileErrors) {
  auto doc = ooxml_test::EveryKindOfObject();
  const std::string package = ooxml::WriteDocx(*doc, u"t.docx");
  const std::string file = ooxml::EncryptPackage(package, kOpen, u"t.docx");
  EXPECT_EQ(ooxml::DecryptPackage(file, kOpen, u"t.docx", 256u << 20), package);

  // Any changed byte of the encrypted stream fails the integrity check (or
  // breaks the container).
  std::string tampered = file;
  tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 0x01);
  EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(tampered, kOpen, u"t.docx", 256u << 20); }), err::kFileError);
  // The package it holds counts against the reader's size limit.
  EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(file, kOpen, u"t.docx", package.size() - 1); }), err::kFileError);
  // A compound file that holds no encrypted package (a document of the older
  // binary kind) and a truncated one.
  const std::string other = ooxml::BuildCompoundFile({{"WordDocument", std::string(600, 'x')}}, u"t.doc");
  EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(other, kOpen, u"t.doc", 256u << 20); }), err::kFileError);
  EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(file.substr(0, 700), kOpen, u"t.docx", 256u << 20); }),
            err::kFileError);
}

// The encrypted file again with its description changed by `edit`.
std::string WithInfo(const std::string& file, const std::function<void(std::string&)>& edit) {
  ooxml::CompoundFileReader reader(file, u"t.docx");
  std::string info = *reader.Read("EncryptionInfo", 1 << 20);
  edit(info);
  return ooxml::BuildCompoundFile({{"EncryptionInfo", info}, {"EncryptedPackage", *reader.Read("EncryptedPackage", UINT64_MAX)}},
                                  u"t.docx");
}

void Replace(std::string& s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
}

TEST(OoxmlEncryptedPackage, EachRefusalNamesItsCause) {
  const std::string package = ooxml::WriteDocx(*ooxml_test::EveryKindOfObject(), u"t.docx");
  const std::string file = ooxml::EncryptPackage(package, kOpen, u"t.docx");
  struct Case {
    const char* what;
    std::function<void(std::string&)> edit;
    const char16_t* reason;
  } cases[] = {
      {"spin count not a number", [](std::string& i) { Replace(i, "spinCount=\"100000\"", "spinCount=\"x100\""); }, u"已损坏"},
      {"spin count missing", [](std::string& i) { Replace(i, "spinCount=\"100000\"", "spinKount=\"100000\""); }, u"已损坏"},
      {"spin count past what writers use",
       [](std::string& i) { Replace(i, "spinCount=\"100000\"", "spinCount=\"10000000\""); }, u"迭代次数"},
      {"salt size disagrees", [](std::string& i) { Replace(i, "saltSize=\"16\"", "saltSize=\"17\""); }, u"已损坏"},
      {"another cipher", [](std::string& i) { Replace(i, "ChainingModeCBC", "ChainingModeCFB"); }, u"加密方式"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string changed = WithInfo(file, c.edit);
    Text description;
    const std::uint64_t rounds = ooxml::crypto::HashRoundsSoFar();
    EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(changed, kOpen, u"t.docx", 256u << 20); }, &description),
              err::kFileError);
    EXPECT_NE(description.find(c.reason), Text::npos) << ToUtf8(description);
    // No more work than one key at the largest count allowed.
    EXPECT_LE(ooxml::crypto::HashRoundsSoFar() - rounds, ooxml::kMaxSpinCount);
  }
  // A compound file whose package stream has lost its description is damaged,
  // not another kind of file.
  ooxml::CompoundFileReader reader(file, u"t.docx");
  const std::string headless =
      ooxml::BuildCompoundFile({{"EncryptedPackage", *reader.Read("EncryptedPackage", UINT64_MAX)}}, u"t.docx");
  Text description;
  EXPECT_EQ(Raised([&] { ooxml::DecryptPackage(headless, kOpen, u"t.docx", 256u << 20); }, &description),
            err::kFileError);
  EXPECT_NE(description.find(u"已损坏"), Text::npos) << ToUtf8(description);
  EXPECT_EQ(description.find(u"ZIP"), Text::npos) << ToUtf8(description);
}

TEST(OoxmlWriteProtection, EitherFormOfTheRecordKeepsTheFileReadOnly) {
  const std::string package = ooxml::WriteDocx(*ooxml_test::EveryKindOfObject(), u"t.docx");
  ooxml::PackageReader reader(package, u"t.docx");
  std::vector<ooxml::PackagePart> parts;
  for (const char* name : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/document.xml",
                           "word/styles.xml", "word/footnotes.xml", "word/numbering.xml"}) {
    parts.push_back({name, reader.Read(name)});
  }
  std::string settings = reader.Read("word/settings.xml");
  Replace(settings, "<w:mirrorMargins/>",
          "<w:writeProtection w:cryptProviderType='rsaAES' w:cryptAlgorithmClass='hash' w:cryptAlgorithmType='typeAny'"
          " w:cryptAlgorithmSid='14' w:cryptSpinCount='100000' w:hash='AAAA' w:salt='AAAA'/><w:mirrorMargins/>");
  parts.push_back({"word/settings.xml", settings});
  auto data = ooxml::ReadDocx(ooxml::BuildPackage(parts, u"t.docx"), u"t.docx");
  ASSERT_TRUE(data->writeProtection.has_value());
  EXPECT_FALSE(ooxml::WritePasswordMatches(*data->writeProtection, kWrite));
  EXPECT_FALSE(ooxml::WritePasswordMatches(*data->writeProtection, u""));
}

}  // namespace
