// Kept content against crafted packages: the parts carried never take a name
// the writer makes, kept XML is written well-formed whatever prefixes its
// writer bound, and reading and writing it cost in proportion to the file,
// within the memory budget; what opens, saves.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/common/peak_memory.h"
#include "tests/common/raised.h"
#include "tests/word/dense_packages.h"
#include "word/model/error.h"
#include "word/model/model_data.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/lookup_steps.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"

// Named apart: a unity build joins this file with others of helpers of the same names.
namespace ooxml_kept_hostile {

using namespace word;

// What opening tells of a part that cannot be carried.
constexpr char16_t kNotCarried[] = u"指向关系部件或内容类型部件的关系";

constexpr char kRelationshipType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Relationship(const std::string& id, const std::string& type, const std::string& target,
                         bool external = false) {
  return "<Relationship Id='" + id + "' Type='" + type + "' Target='" + target + "'" +
         (external ? " TargetMode='External'" : "") + "/>";
}

std::string Saved(const std::string& package) {
  return ooxml::WriteDocx(*ooxml::ReadDocx(package, u"crafted.docx"), u"crafted.docx");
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
    EXPECT_NE(rels.find("/styles\""), std::string::npos) << rels;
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

// The main part of a saved package.
std::string SavedDocument(const std::string& package) {
  ooxml::PackageReader saved(Saved(package), u"saved.docx");
  return saved.Read("word/document.xml");
}

// The namespaces in scope while a tree is walked, as its declarations say.
class Scope {
 public:
  void Enter(pugi::xml_node element) {
    marks_.push_back(bound_.size());
    for (pugi::xml_attribute a : element.attributes()) {
      const std::string_view name = a.name();
      if (name == "xmlns") bound_.emplace_back("", a.value());
      if (name.starts_with("xmlns:")) bound_.emplace_back(name.substr(6), a.value());
    }
  }
  void Leave() {
    bound_.resize(marks_.back());
    marks_.pop_back();
  }
  // "{uri}local", or "" where the prefix is bound to nothing.
  std::string Expanded(std::string_view qualified, bool attribute) const {
    const std::size_t colon = qualified.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? "" : qualified.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
    if (prefix == "xml") return "{xml}" + std::string(local);
    if (prefix.empty() && attribute) return std::string(local);
    for (auto b = bound_.rbegin(); b != bound_.rend(); ++b) {
      if (b->first == prefix) return "{" + b->second + "}" + std::string(local);
    }
    return prefix.empty() ? std::string(local) : "";
  }

 private:
  std::vector<std::pair<std::string, std::string>> bound_;
  std::vector<std::size_t> marks_;
};

// An element as a namespace-aware reader takes it: "{uri}local(attr=value …)[children]",
// the attributes in the order of their expanded names, an attribute of a
// name already given left out (the first stands). "" for an element of
// any unbound prefix.
std::string Expanded(pugi::xml_node element, Scope& scope) {
  scope.Enter(element);
  std::string out = scope.Expanded(element.name(), false);
  std::map<std::string, std::string> attributes;
  bool bound = !out.empty();
  for (pugi::xml_attribute a : element.attributes()) {
    const std::string_view name = a.name();
    if (name == "xmlns" || name.starts_with("xmlns:")) continue;
    const std::string expanded = scope.Expanded(name, true);
    bound = bound && !expanded.empty();
    attributes.try_emplace(expanded, a.value());
  }
  out += "(";
  for (const auto& [name, value] : attributes) out += name + "=" + value + " ";
  out += ")[";
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) out += Expanded(child, scope);
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
  }
  scope.Leave();
  return bound ? out + "]" : "";
}

// What keeps a part from being namespace-well-formed XML: "" when nothing
// does. Every prefix bound, no element with two attributes of one name or
// one expanded name, no character XML forbids.
std::string WellFormedness(const std::string& part) {
  for (const unsigned char c : part) {
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return "a control character";
  }
  pugi::xml_document doc;
  if (!doc.load_buffer(part.data(), part.size())) return "no XML";
  std::string fault;
  Scope scope;
  auto check = [&](auto& self, pugi::xml_node element) -> void {
    scope.Enter(element);
    if (scope.Expanded(element.name(), false).empty()) fault += std::string(element.name()) + " unbound; ";
    std::set<std::string> names, expanded;
    for (pugi::xml_attribute a : element.attributes()) {
      const std::string_view name = a.name();
      if (!names.insert(std::string(name)).second) fault += std::string(name) + " twice; ";
      if (name == "xmlns" || name.starts_with("xmlns:")) continue;
      const std::string e = scope.Expanded(name, true);
      if (e.empty()) fault += std::string(name) + " unbound; ";
      if (!e.empty() && !expanded.insert(e).second) fault += e + " twice; ";
    }
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) self(self, child);
    }
    scope.Leave();
  };
  check(check, doc.document_element());
  return fault;
}

// The first element of the part, in document order, named {uri}local, as Expanded gives it.
std::string FindExpanded(const std::string& part, const std::string& name) {
  pugi::xml_document doc;
  doc.load_buffer(part.data(), part.size());
  Scope scope;
  std::string found;
  auto walk = [&](auto& self, pugi::xml_node element) -> void {
    if (!found.empty()) return;
    scope.Enter(element);
    if (scope.Expanded(element.name(), false) == name) {
      scope.Leave();
      Scope own = scope;
      found = Expanded(element, own);
      return;
    }
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) self(self, child);
    }
    scope.Leave();
  };
  walk(walk, doc.document_element());
  return found;
}

// Kept elements whose writer bound prefixes as it liked, standing between the
// runs of a paragraph, are written as well-formed XML that names what they
// named: this layer's own prefixes bound elsewhere (the names of each became
// "_", an attribute twice), "_" itself, a prefix bound again inside, an
// attribute given twice or by two prefixes of one namespace (the first
// stands), prefixes bound to nothing, and a control character in a CDATA
// section. Saved again after an open, they stay as they are. (A writer that
// binds "w" elsewhere and "_w" beside it gives two namespaces one prefix:
// the part stays well-formed.)
TEST(OoxmlKeptHostile, KeptXmlIsWrittenWellFormedWhateverPrefixesItsWriterBound) {
  struct Case {
    const char* what;
    std::string element;
    const char* expanded;  // of {urn:a}foo as the save should write it; "" to check well-formedness alone
  };
  const Case cases[] = {
      {"this layer's prefixes bound elsewhere", "<w:foo xmlns:w='urn:a' xmlns:r='urn:b' w:id='1' r:id='2'/>",
       "{urn:a}foo({urn:a}id=1 {urn:b}id=2 )[]"},
      {"a prefix of this layer's and _", "<x:foo xmlns:x='urn:a' xmlns:w='urn:b' xmlns:_='urn:c' w:id='1' _:id='2'/>",
       "{urn:a}foo({urn:b}id=1 {urn:c}id=2 )[]"},
      {"a prefix bound again inside",
       "<w:foo xmlns:w='urn:a' w:a='1'><w:bar xmlns:w='urn:c' w:a='2'/><w:baz w:a='3'/></w:foo>",
       "{urn:a}foo({urn:a}a=1 )[{urn:c}bar({urn:c}a=2 )[]{urn:a}baz({urn:a}a=3 )[]]"},
      {"an attribute twice", "<x:foo xmlns:x='urn:a' x:id='1' x:id='2'/>", "{urn:a}foo({urn:a}id=1 )[]"},
      {"two prefixes of one namespace", "<x:foo xmlns:x='urn:a' xmlns:y='urn:a' x:id='1' y:id='2'/>",
       "{urn:a}foo({urn:a}id=1 )[]"},
      {"prefixes bound to nothing", "<x:foo xmlns:x='urn:a' p:id='1' q:id='2'><w:x p:id='3'/></x:foo>", ""},
      {"a prefix of this layer's bound elsewhere beside itself with _",
       "<x:foo xmlns:x='urn:a' xmlns:w='urn:b' xmlns:_w='urn:c' w:id='1' _w:id='2'/>", ""},
      {"a control character in a CDATA section", "<x:foo xmlns:x='urn:a'><![CDATA[a\x01" "b]]></x:foo>",
       "{urn:a}foo()[ab]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string package =
        testing_support::PackageOf({"<w:p><w:r><w:t>a</w:t></w:r>" + c.element + "</w:p>", "", {}});
    const std::string document = SavedDocument(package);
    EXPECT_EQ(WellFormedness(document), "") << document;
    if (*c.expanded) {
      EXPECT_EQ(FindExpanded(document, "{urn:a}foo"), c.expanded) << document;
    }
    const std::string again = SavedDocument(Saved(package));
    EXPECT_EQ(WellFormedness(again), "") << again;
    EXPECT_EQ(FindExpanded(again, "{urn:a}foo"), FindExpanded(document, "{urn:a}foo"));
  }
}

// The lookups of kept content's namespaces and relationships (and the
// renaming of every name to this layer's prefixes) take steps in proportion
// to the file: many declarations on the root that kept elements do not use,
// many prefixes each naming a kept element, many hyperlinks each naming a
// relationship of its own. Eight times as many of each take at most about
// eight times the steps (a search of all the declarations or relationships
// for each element took 64 times).
TEST(OoxmlKeptHostile, NamespacesAndRelationshipsAreLookedUpInStepsInProportionToTheFile) {
  const std::string type = kRelationshipType + std::string("hyperlink");
  auto unused = [](int n) {
    testing_support::PackageParts parts{"", "", {}};
    for (int i = 0; i < n; ++i) parts.declarations += " xmlns:p" + std::to_string(i) + "='urn:p" + std::to_string(i) + "'";
    for (int i = 0; i < n; ++i) parts.body += "<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p>";
    return testing_support::PackageOf(parts);
  };
  auto distinct = [](int n) {
    testing_support::PackageParts parts{"", "", {}};
    for (int i = 0; i < n; ++i) {
      const std::string p = "p" + std::to_string(i);
      parts.declarations += " xmlns:" + p + "='urn:" + p + "'";
      parts.body += "<w:p><w:r><w:t>a</w:t></w:r><" + p + ":x " + p + ":a='1'/></w:p>";
    }
    return testing_support::PackageOf(parts);
  };
  auto hyperlinks = [&](int n) {
    testing_support::PackageParts parts{"", "", {}};
    for (int i = 0; i < n; ++i) {
      const std::string id = "rIdL" + std::to_string(i);
      parts.body += "<w:p><w:hyperlink r:id='" + id + "'><w:r><w:t>x</w:t></w:r></w:hyperlink></w:p>";
      parts.relationships += Relationship(id, type, "http://example.com/" + std::to_string(i), true);
    }
    return testing_support::PackageOf(parts);
  };
  // A part large enough to be renamed on all cores, whose root has many
  // declarations and as many children.
  auto rootChildren = [](int n) {
    testing_support::PackageParts parts{"<w:p/>", "", {}};
    for (int i = 0; i < n; ++i) {
      parts.declarations += " xmlns:p" + std::to_string(i) + "='urn:p" + std::to_string(i) + "'";
      parts.beforeBody += "<w:x><w:y/></w:x>";
    }
    return testing_support::PackageOf(parts);
  };
  auto steps = [](const std::string& package) {
    const std::uint64_t before = ooxml::LookupStepsSoFar();
    Saved(package);
    return ooxml::LookupStepsSoFar() - before;
  };
  for (const auto& [what, make] : {std::pair<const char*, std::function<std::string(int)>>{"unused declarations", unused},
                                   {"distinct prefixes", distinct},
                                   {"hyperlinks", hyperlinks},
                                   {"a large part's root children", rootChildren}}) {
    SCOPED_TRACE(what);
    const int n = std::string_view(what) == "a large part's root children" ? 30000 : 1000;
    const std::uint64_t small = steps(make(n)), large = steps(make(8 * n));
    EXPECT_GT(small, 0u);
    EXPECT_LT(large, 12 * small) << small;
  }
}

// The holes left for relationship ids in a kept element are cut out without
// copies of its text: an element of a long run of U+007F and many ids
// (each hole was marked by a fence longer than any such run) is read within
// a few times its size.
TEST(OoxmlKeptHostile, AKeptElementsRelationshipIdsCostNoMoreThanItsText) {
  std::string element = "<w:del w:id='1'><w:r><w:delText>" + std::string(1 << 20, '\x7F') + "</w:delText></w:r>";
  for (int i = 0; i < 250; ++i) element += "<w:r><w:object><v:shape r:id='rIdL'/></w:object></w:r>";
  element += "</w:del>";
  testing_support::PackageParts parts{"<w:p>" + element + "</w:p>", "", {}};
  parts.relationships = Relationship("rIdL", kRelationshipType + std::string("hyperlink"), "http://example.com/", true);
  const std::string package = testing_support::PackageOf(parts);
  const std::string saved = Saved(package);
  const std::string document = ooxml::PackageReader(saved, u"saved.docx").Read("word/document.xml");
  EXPECT_NE(document.find(std::string(1 << 20, '\x7F')), std::string::npos);
  if (!testing_support::kMemoryIsMeasured) GTEST_SKIP() << "memory is not measured under AddressSanitizer";
  const std::int64_t peak = testing_support::PeakMemoryOf([&] { ooxml::ReadDocx(package, u"crafted.docx"); });
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, std::int64_t{64} << 20);
}

}  // namespace ooxml_kept_hostile

namespace ooxml_kept_hostile {

// What a save counts of a document it opened is what reading charged: a
// reader allowed one byte less than the count refuses the file, so no
// unedited save is refused over what opened (each kept object's format was
// counted twice, once as a format and once with the object: 100,000 comments
// opened and could not be saved), and one allowed a little more (the blank
// model's paragraph and section that the file's replace, the reader's
// tables of what it met) reads it.
TEST(OoxmlKeptHostile, ASaveCountsWhatOpeningChargedOfKeptContent) {
  const std::string image = kRelationshipType + std::string("image");
  const std::string picture =
      "<w:r><w:drawing><wp:inline><wp:extent cx='1' cy='1'/><a:graphic><a:graphicData uri='p'><pic:pic>"
      "<pic:blipFill><a:blip r:embed='rIdI'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>"
      "</w:drawing></w:r>";
  auto repeated = [](const std::string& what, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += what;
    return out;
  };
  struct Case {
    const char* what;
    testing_support::PackageParts parts;
  };
  Case cases[] = {
      {"pictures naming one media part", {"<w:p>" + repeated(picture, 50) + "</w:p>", "", {}}},
      {"comments", {"", "", {}}},
      {"formulas, hyperlinks and deleted text",
       {repeated("<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath><w:hyperlink r:id='rIdL'><w:r><w:t>y</w:t></w:r>"
                 "</w:hyperlink><w:del w:id='1'><w:r><w:delText>z</w:delText></w:r></w:del></w:p>",
                 50),
        "",
        {}}},
  };
  cases[0].parts.relationships = Relationship("rIdI", image, "media/image1.png");
  cases[0].parts.more.push_back({"word/media/image1.png", std::string(64, 'p')});
  for (int i = 0; i < 50; ++i) {
    const std::string id = std::to_string(i);
    cases[1].parts.body += "<w:p><w:commentRangeStart w:id='" + id + "'/><w:r><w:t>a</w:t></w:r><w:commentRangeEnd w:id='" +
                           id + "'/><w:r><w:commentReference w:id='" + id + "'/></w:r></w:p>";
  }
  cases[1].parts.relationships = Relationship("rIdC", kRelationshipType + std::string("comments"), "comments.xml");
  cases[1].parts.more.push_back(
      {"word/comments.xml", "<w:comments xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'/>"});
  cases[2].parts.relationships =
      Relationship("rIdL", kRelationshipType + std::string("hyperlink"), "http://example.com/", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string package = testing_support::PackageOf(c.parts);
    const std::uint64_t counted = ooxml::CountModel(*ooxml::ReadDocx(package, u"crafted.docx")).bytes;
    ooxml::PackageLimits limits;
    limits.max_model_bytes = counted - 1;
    Text refused;
    EXPECT_EQ(testing_support::Raised([&] { ooxml::ReadDocx(package, u"crafted.docx", limits); }, &refused),
              err::kFileError);
    EXPECT_NE(refused.find(u"对象"), Text::npos) << ToUtf8(refused);
    limits.max_model_bytes = counted + 4096;
    EXPECT_EQ(testing_support::Raised([&] { ooxml::ReadDocx(package, u"crafted.docx", limits); }), 0);
  }
}

}  // namespace ooxml_kept_hostile

namespace ooxml_kept_hostile {

const std::string kPicture =
    "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1' cy='1'/><a:graphic><a:graphicData uri='p'><pic:pic>"
    "<pic:blipFill><a:blip r:embed='rIdI'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>"
    "</w:drawing></w:r></w:p>";

// A carried part whose name holds what a reader may take for a scheme, a
// drive or the end of a path ("word/C:x.png", "word/media/a b#c.png"), a
// look-alike of a dot or a slash ("．．／", "‥∕", which a reader that
// normalises names takes for "../") or a dot that ends a folder's or the
// file's name (which file systems drop) is written under a name of none of
// those, which its relationship names: the office suite loads no package of
// an entry named so, and a reference "C:x.png" reads as a scheme. A target
// holding a control character, raw or as a reference, names the part of its
// name without it, which the package holds (the part was left out, its
// picture naming nothing, without a word). Nothing is dropped, and opening
// tells nothing.
TEST(OoxmlKeptHostile, ACarriedPartTakesANameEveryReaderReadsAsOnePart) {
  for (const auto& [target, name] :
       {std::pair{"/word/C:x.png", "word/C:x.png"}, std::pair{"C:x.png", "word/C:x.png"},
        std::pair{"media/a b#c[1]?.png", "word/media/a b#c[1]?.png"},
        std::pair{"media/\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8F" "a.png",  // ．．／
                  "word/media/\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8F" "a.png"},
        std::pair{"media/\xE2\x80\xA5\xE2\x88\x95" "a.png", "word/media/\xE2\x80\xA5\xE2\x88\x95" "a.png"},  // ‥∕
        std::pair{"media/a.png.", "word/media/a.png."}, std::pair{"media./a.png", "word/media./a.png"},
        std::pair{"media/a\x01" "b.png", "word/media/ab.png"}, std::pair{"media/a&#2;b.png", "word/media/ab.png"}}) {
    SCOPED_TRACE(target);
    testing_support::PackageParts parts{kPicture, "", {}};
    parts.relationships = Relationship("rIdI", kRelationshipType + std::string("image"), target);
    parts.more.push_back({name, "image bytes"});
    auto read = ooxml::ReadDocx(testing_support::PackageOf(parts), u"crafted.docx");
    EXPECT_TRUE(read->passedOver.empty());
    const std::string saved = ooxml::WriteDocx(*read, u"crafted.docx");
    ooxml::PackageReader package(saved, u"saved.docx");
    const std::string rels = package.Read("word/_rels/document.xml.rels");
    pugi::xml_document doc;
    doc.load_buffer(rels.data(), rels.size());
    pugi::xml_node image = doc.document_element().find_child([](pugi::xml_node r) {
      return std::string_view(r.attribute("Type").value()).ends_with("/image");
    });
    const std::string written = image.attribute("Target").value();
    EXPECT_EQ(written.find_first_of(": #?[]"), std::string::npos) << written;
    EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char c) { return c > 0x20 && c < 0x7F; })) << written;
    EXPECT_EQ(written.find("./"), std::string::npos) << written;
    EXPECT_NE(written.back(), '.') << written;
    std::string part;
    ASSERT_TRUE(ooxml::ResolveTarget("word/document.xml", written, part)) << written;
    EXPECT_EQ(std::string(package.Read(part)), "image bytes");
    auto again = ooxml::ReadDocx(saved, u"saved.docx");
    EXPECT_EQ(again->main.CharAt(0), model::kObjectChar);
    EXPECT_EQ(std::string(ooxml::PackageReader(Saved(saved), u"again.docx").Read(part)), "image bytes");
  }
}

// A picture whose relationship names a part the package lacks, or names its
// part otherwise than the package does (a tab written as such in the
// relationship, which XML reads as a blank), names nothing in the next save:
// opening says so.
TEST(OoxmlKeptHostile, ARelationshipToAPartThePackageLacksIsToldOnOpening) {
  for (const auto& [target, name] : {std::pair{"media/gone.png", "word/media/there.png"},
                                     std::pair{"media/a\tb.png", "word/media/a\tb.png"}}) {
    SCOPED_TRACE(target);
    testing_support::PackageParts parts{kPicture, "", {}};
    parts.relationships = Relationship("rIdI", kRelationshipType + std::string("image"), target);
    parts.more.push_back({name, "image bytes"});
    auto read = ooxml::ReadDocx(testing_support::PackageOf(parts), u"crafted.docx");
    EXPECT_EQ(read->passedOver, std::vector<Text>{u"指向文档包中缺少的部件的关系"});
  }
}

}  // namespace ooxml_kept_hostile

namespace ooxml_kept_hostile {

// A kept relationship's type and outside address, and a carried part's
// content type, are read as a save can write them again: a control character
// in one (which a save leaves out) made the document saved and opened again
// another than the one kept in memory (found by the open_edit_save fuzz target).
TEST(OoxmlKeptHostile, AKeptRelationshipIsReadAsASaveWritesIt) {
  testing_support::PackageParts parts{"<w:p><w:r><w:t>a</w:t></w:r></w:p>", "", {}};
  parts.relationships = Relationship("rIdX", kRelationshipType + std::string("custom&#24;kind"), "custom.xml") +
                        Relationship("rIdY", kRelationshipType + std::string("hyper&#24;link"), "http://example.com/&#24;x", true);
  parts.more.push_back({"word/custom.xml", "<custom/>"});
  auto read = ooxml::ReadDocx(testing_support::PackageOf(parts), u"crafted.docx");
  auto again = ooxml::ReadDocx(ooxml::WriteDocx(*read, u"crafted.docx"), u"saved.docx");
  ASSERT_EQ(read->keptDocumentRels.size(), 2u);
  ASSERT_EQ(again->keptDocumentRels.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again->keptDocumentRels[i].type, read->keptDocumentRels[i].type);
    EXPECT_EQ(again->keptDocumentRels[i].external, read->keptDocumentRels[i].external);
    if (read->keptDocumentRels[i].external) {
      EXPECT_EQ(again->keptDocumentRels[i].target, read->keptDocumentRels[i].target);
    }
  }
}

}  // namespace ooxml_kept_hostile

namespace ooxml_kept_hostile {

// A style's id that makes no UTF-8, or holds a control character, is kept as
// a save writes it: written as read, the saved styles were no UTF-8 (found
// by the document_parts fuzz target). Its paragraph keeps its style.
TEST(OoxmlKeptHostile, AStylesIdIsKeptAsASaveWritesIt) {
  testing_support::PackageParts parts{"<w:p><w:pPr><w:pStyle w:val='He\xEA" "ading&#1;2'/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>", "", {}};
  parts.styles = "<w:style w:type='paragraph' w:styleId='He\xEA" "ading&#1;2'><w:name w:val='H2'/>"
                 "<w:pPr><w:jc w:val='center'/></w:pPr></w:style>";
  const std::string saved = Saved(testing_support::PackageOf(parts));
  EXPECT_EQ(WellFormedness(ooxml::PackageReader(saved, u"saved.docx").Read("word/styles.xml")), "");
  Text decoded;
  EXPECT_EQ(DecodeUtf8(std::string(ooxml::PackageReader(saved, u"saved.docx").Read("word/styles.xml")), decoded),
            std::string::npos);
  auto again = ooxml::ReadDocx(saved, u"saved.docx");
  EXPECT_EQ(again->main.Para(0).style->name, u"H2");
  EXPECT_EQ(again->main.Para(0).style->para.alignment, 1);
}

}  // namespace ooxml_kept_hostile
