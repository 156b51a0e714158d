// A relationship that names a part of another kind than its own (the styles
// relationship naming the main document, a header relationship naming the
// relationships themselves) is refused with a message naming the part: read
// as missing, the document's styles, lists, variables, footnotes or headers
// would be lost without a word, and commands would fail later.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/raised.h"
#include "tests/word/dense_packages.h"
#include "word/model/error.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"

using namespace word;

namespace {

std::string Relationship(const std::string& id, const std::string& kind, const std::string& target) {
  return "<Relationship Id='" + id + "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
         kind + "' Target='" + target + "'/>";
}

std::string HeaderNamed(const std::string& id) {
  return "<w:p/><w:sectPr><w:headerReference w:type='default' r:id='" + id + "'/></w:sectPr>";
}

TEST(OoxmlRelationshipTargets, APartOfAnotherKindIsRefusedNamingIt) {
  const std::string header = "<w:p><w:r><w:t>header</w:t></w:r></w:p>";
  struct Case {
    const char* name;
    testing_support::PackageParts parts;
    const char16_t* message;
  };
  const Case cases[] = {
      {"styles naming the main document", {"<w:p/>", "", {}, "", "", Relationship("rIdS", "styles", "document.xml")},
       u"“word/document.xml”当作样式部件"},
      {"numbering naming the main document", {"<w:p/>", "", {}, "", "", Relationship("rIdN", "numbering", "document.xml")},
       u"“word/document.xml”当作编号部件"},
      {"footnotes naming the main document", {"<w:p/>", "", {}, "", "", Relationship("rIdF", "footnotes", "document.xml")},
       u"“word/document.xml”当作脚注部件"},
      {"settings naming the main document", {"<w:p/>", "", {}, "", "", Relationship("rIdT", "settings", "document.xml")},
       u"“word/document.xml”当作设置部件"},
      {"styles naming a header", {"<w:p/>", "", {header}, "", "", Relationship("rIdS", "styles", "header1.xml")},
       u"“word/header1.xml”当作样式部件"},
      {"a header naming the main document", {HeaderNamed("rIdX"), "", {}, "", "", Relationship("rIdX", "header", "document.xml")},
       u"“word/document.xml”当作页眉部件"},
      {"a header naming the relationships", {HeaderNamed("rIdX"), "", {}, "", "", Relationship("rIdX", "header", "_rels/document.xml.rels")},
       u"“word/_rels/document.xml.rels”当作页眉部件"},
      {"a footer relationship naming a header", {HeaderNamed("rIdX"), "", {header}, "", "", Relationship("rIdX", "footer", "header1.xml")},
       u"“word/header1.xml”当作页脚部件"},
      {"a header reference naming the styles relationship",
       {HeaderNamed("rIdstyles"), "", {}, "<w:style w:type='paragraph' w:styleId='a'><w:name w:val='A'/></w:style>", ""},
       u"“word/styles.xml”当作页眉部件"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text description;
    EXPECT_EQ(testing_support::Raised([&] { ooxml::ReadDocx(testing_support::PackageOf(c.parts), u"kinds.docx"); }, &description),
              err::kFileError);
    EXPECT_NE(description.find(c.message), Text::npos) << ToUtf8(description);
  }
}

}  // namespace
