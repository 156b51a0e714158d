// Kept content against crafted packages: the parts carried never take a name
// the writer makes, kept XML is written well-formed whatever prefixes its
// writer bound, and reading and writing it cost in proportion to the file,
// within the memory budget; what opens, saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/raised.h"
#include "tests/word/dense_packages.h"
#include "word/model/error.h"
#include "word/model/model_data.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

using namespace word;

namespace {

// What opening tells of a part that cannot be carried.
constexpr char16_t kNotCarried[] = u"指向关系部件或内容类型部件的关系";

constexpr char kRelationshipType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Relationship(const std::string& id, const std::string& type, const std::string& target,
                         bool external = false) {
  return "<Relationship Id='" + id + "' Type='" + type + "' Target='" + target + "'" +
         (external ? " TargetMode='External'" : "") + "/>";
}

Text TextOf(const model::Story& s) { return s.Slice(0, s.Size()); }

// A main part whose section shows a header holding a hyperlink (so that the
// header has relationships of its own), and `more` of the main part's
// relationships.
std::string WithAHeader(const std::string& more) {
  testing_support::PackageParts parts{
      "<w:p><w:r><w:t>body</w:t></w:r></w:p><w:sectPr><w:headerReference w:type='default' r:id='rIdH1'/></w:sectPr>",
      "",
      {"<w:p><w:hyperlink r:id='rIdL'><w:r><w:t>header</w:t></w:r></w:hyperlink></w:p>"}};
  parts.relationships = more;
  parts.more.push_back({"word/_rels/header1.xml.rels",
                        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" +
                            Relationship("rIdL", kRelationshipType + std::string("hyperlink"), "http://example.com/",
                                         true) +
                            "</Relationships>"});
  return testing_support::PackageOf(parts);
}

// The same with the main part at word/main.xml.
std::string WithTheMainPartElsewhere(const std::string& more) {
  const std::string rels = "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>";
  return ooxml::BuildPackage(
      {{"[Content_Types].xml",
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
        "<Default Extension='xml' ContentType='application/xml'/><Override PartName='/word/main.xml' "
        "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/></Types>"},
       {"_rels/.rels", rels + Relationship("rId1", kRelationshipType + std::string("officeDocument"), "word/main.xml") +
                           "</Relationships>"},
       {"word/main.xml",
        "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body><w:p><w:r>"
        "<w:t>body</w:t></w:r></w:p></w:body></w:document>"},
       {"word/_rels/main.xml.rels", rels + more + "</Relationships>"}},
      u"crafted.docx");
}

// A relationship of the main part that names a relationships part, the
// content types or a relationships part of another case (each of another
// writer's kind, which the reader carries) is dropped with the message
// opening gives for what it cannot keep: carried, it took the place of the
// relationships the writer made (the header's, the settings' and the main
// part's lost), or stood beside them in another case (a package no reader
// takes).
TEST(OoxmlKeptHostile, ACarriedPartNeverTakesTheNameOfAPartTheWriterMakes) {
  const std::string custom = "http://example.com/relationships/custom";
  struct Case {
    const char* what;
    std::string package;
    bool header;
  };
  const Case cases[] = {
      {"the main part's relationships", WithAHeader(Relationship("rIdX", custom, "_rels/document.xml.rels")), true},
      {"the package's relationships", WithAHeader(Relationship("rIdX", custom, "../_rels/.rels")), true},
      {"a header's relationships", WithAHeader(Relationship("rIdX", custom, "_rels/header1.xml.rels")), true},
      {"the main part's relationships in capitals", WithAHeader(Relationship("rIdX", custom, "_RELS/Document.xml.rels")),
       true},
      {"the content types", WithAHeader(Relationship("rIdX", custom, "../[Content_Types].xml")), true},
      {"the package's relationships, the main part elsewhere",
       WithTheMainPartElsewhere(Relationship("rIdX", custom, "../_rels/.rels")), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = ooxml::ReadDocx(c.package, u"crafted.docx");
    EXPECT_EQ(read->passedOver, std::vector<Text>{kNotCarried});
    const std::string saved = ooxml::WriteDocx(*read, u"crafted.docx");
    std::unique_ptr<model::DocData> again;
    Text refused;
    EXPECT_EQ(testing_support::Raised([&] { again = ooxml::ReadDocx(saved, u"saved.docx"); }, &refused), 0)
        << ToUtf8(refused);
    if (!again) continue;
    EXPECT_EQ(TextOf(again->main), u"body\r");
    ooxml::PackageReader package(saved, u"saved.docx");
    const std::string rels = package.Read("word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("/settings\""), std::string::npos) << rels;
    EXPECT_EQ(rels.find(custom), std::string::npos) << rels;
    EXPECT_EQ(std::string(package.Read("_rels/.rels")).find("word/main.xml"), std::string::npos);
    if (!c.header) continue;
    const auto& header = again->sections.back()->headersFooters[0];
    EXPECT_TRUE(header && TextOf(*header) == u"header\r");
    EXPECT_NE(std::string(package.Read("word/_rels/header1.xml.rels")).find("http://example.com/"), std::string::npos);
  }
}

// The package writer adds no entry twice, in any case: a later one took the
// place of the first without a word.
TEST(OoxmlKeptHostile, APackageOfTwoEntriesOfOneNameInAnyCaseIsNotBuilt) {
  for (const char* second : {"word/a.xml", "WORD/A.xml"}) {
    SCOPED_TRACE(second);
    Text description;
    EXPECT_EQ(testing_support::Raised([&] {
                ooxml::BuildPackage({{"word/a.xml", "<a/>"}, {second, "<b/>"}}, u"twice.docx");
              }, &description),
              err::kSaveFailed);
    EXPECT_NE(description.find(FromUtf8(second)), Text::npos) << ToUtf8(description);
  }
}

}  // namespace
