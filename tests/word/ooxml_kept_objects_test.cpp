// What a file holds that the model does not edit, kept: wrappers around runs
// written around them again, marks between characters kept in place through
// edits, pictures that take their parts along to another document, the
// namespaces of kept elements declared where they are written, and what
// cannot be kept told on opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "package_counts.h"
#include "tests/common/file_bytes.h"
#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/range.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"
#include "word/ooxml/xml.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

using namespace word;
namespace fs = std::filesystem;

namespace {

constexpr char kNs[] =
    " xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'"
    " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
    " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
    " xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture'"
    " xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'"
    " xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml'"
    " xmlns:foo='urn:example:foo' mc:Ignorable='w14'";

std::string Picture(const char* id) {
  return std::string("<w:r><w:drawing><wp:inline><wp:extent cx='914400' cy='457200'/><wp:docPr id='1' name='p'/>"
                     "<a:graphic><a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'>"
                     "<pic:pic><pic:blipFill><a:blip r:embed='") +
         id + "'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

// A package of one main part with `body`, its relationships and the parts given.
std::string Package(const std::string& body, const std::string& rels,
                    std::vector<ooxml::PackagePart> more = {}) {
  std::vector<ooxml::PackagePart> parts = {
      {"[Content_Types].xml",
       "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
       "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
       "<Default Extension='xml' ContentType='application/xml'/>"
       "<Default Extension='png' ContentType='image/png'/>"
       "<Override PartName='/word/document.xml' "
       "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/>"
       "</Types>"},
      {"_rels/.rels",
       "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
       "<Relationship Id='R1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument'"
       " Target='word/document.xml'/></Relationships>"},
      {"word/_rels/document.xml.rels",
       "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + rels +
           "</Relationships>"},
      {"word/document.xml", std::string("<w:document") + kNs + "><w:body>" + body + "</w:body></w:document>"}};
  for (auto& p : more) parts.push_back(std::move(p));
  return ooxml::BuildPackage(parts, u"kept");
}

std::string Rel(const char* id, const char* kind, const char* target, bool external = false) {
  return std::string("<Relationship Id='") + id + "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
         kind + "' Target='" + target + "'" + (external ? " TargetMode='External'" : "") + "/>";
}

// The saved package's parts, read back raw.
struct SavedPackage {
  explicit SavedPackage(std::string bytes) : package(std::move(bytes), u"saved") {}
  std::string Part(const std::string& name) { return package.Has(name) ? package.Read(name) : std::string(); }
  // The target of relationship `id` of `part`.
  std::string Target(const std::string& part, const std::string& id) {
    pugi::xml_document rels;
    ooxml::ParseXml(rels, Part(ooxml::RelationshipsPartOf(part)), u"saved", "rels");
    for (pugi::xml_node r : rels.document_element().children())
      if (id == r.attribute("Id").value()) return r.attribute("Target").value();
    return "";
  }
  ooxml::PackageReader package;
};

// Every prefix used in the part is declared where it is used.
void ExpectDeclared(const std::string& xml) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  std::vector<std::map<std::string, bool>> scopes;
  auto walk = [&](auto& self, pugi::xml_node n) -> void {
    if (n.type() != pugi::node_element) return;
    scopes.emplace_back();
    for (pugi::xml_attribute a : n.attributes()) {
      const std::string name = a.name();
      if (name.rfind("xmlns:", 0) == 0) scopes.back()[name.substr(6)] = true;
    }
    auto declared = [&](const std::string& qname) {
      const std::size_t colon = qname.find(':');
      if (colon == std::string::npos) return true;
      const std::string prefix = qname.substr(0, colon);
      if (prefix == "xml" || prefix == "xmlns") return true;
      for (const auto& scope : scopes)
        if (scope.count(prefix)) return true;
      return false;
    };
    EXPECT_TRUE(declared(n.name())) << n.name();
    for (pugi::xml_attribute a : n.attributes()) EXPECT_TRUE(declared(a.name())) << n.name() << " " << a.name();
    for (pugi::xml_node c : n.children()) self(self, c);
    scopes.pop_back();
  };
  walk(walk, doc.document_element());
}

TEST(OoxmlKeptObjects, WrappersAroundRunsAreWrittenAroundThemAgain) {
  const std::string body =
      "<w:p><w:hyperlink r:id='h' w:history='1'><w:ins w:id='7' w:author='A'><w:r><w:t>ab</w:t></w:r></w:ins>"
      "</w:hyperlink><w:sdt><w:sdtPr><w:alias w:val='name'/></w:sdtPr><w:sdtContent><w:r><w:t>cd</w:t></w:r>"
      "</w:sdtContent></w:sdt><w:r><w:t>ef</w:t></w:r></w:p>";
  auto d = ooxml::ReadDocx(Package(body, Rel("h", "hyperlink", "http://example.invalid/", true)), u"in.docx");
  EXPECT_EQ(d->main.Slice(0, d->main.Size()), u"abcdef\r");
  SavedPackage saved(ooxml::WriteDocx(*d, u"out.docx"));
  pugi::xml_document doc;
  ooxml::ParseXml(doc, saved.Part("word/document.xml"), u"saved", "document");
  pugi::xml_node p = doc.document_element().child("w:body").child("w:p");
  pugi::xml_node link = p.child("w:hyperlink");
  ASSERT_TRUE(link);
  EXPECT_EQ(saved.Target("word/document.xml", link.attribute("r:id").value()), "http://example.invalid/");
  EXPECT_STREQ(link.attribute("w:history").value(), "1");
  EXPECT_STREQ(link.child("w:ins").attribute("w:author").value(), "A");
  EXPECT_STREQ(link.child("w:ins").child("w:r").child_value("w:t"), "ab");
  pugi::xml_node sdt = p.child("w:sdt");
  EXPECT_STREQ(sdt.child("w:sdtPr").child("w:alias").attribute("w:val").value(), "name");
  EXPECT_STREQ(sdt.child("w:sdtContent").child("w:r").child_value("w:t"), "cd");
  EXPECT_STREQ(sdt.next_sibling().child_value("w:t"), "ef");
}

TEST(OoxmlKeptObjects, KeptElementsDeclareTheirNamespacesWhereTheyAreWritten) {
  // A drawing with an attribute of a namespace the part says may be ignored,
  // an element of another namespace, and a prefix of this layer's bound to
  // another namespace inside it.
  const std::string body =
      "<w:p><w:r><w:drawing><wp:anchor w14:anchorId='1A2B'><wp:extent cx='1' cy='1'/><foo:extra foo:v='1'/>"
      "<a:graphic><a:graphicData uri='urn:x'><w:x xmlns:w='urn:not-word'/></a:graphicData></a:graphic>"
      "</wp:anchor></w:drawing></w:r></w:p>";
  auto d = ooxml::ReadDocx(Package(body, ""), u"in.docx");
  SavedPackage saved(ooxml::WriteDocx(*d, u"out.docx"));
  const std::string xml = saved.Part("word/document.xml");
  ExpectDeclared(xml);
  EXPECT_NE(xml.find("w14:anchorId=\"1A2B\""), std::string::npos);
  EXPECT_NE(xml.find("<foo:extra foo:v=\"1\"/>"), std::string::npos);
  // Read back, the drawing is the same.
  auto again = ooxml::ReadDocx(ooxml::WriteDocx(*d, u"out.docx"), u"out.docx");
  ASSERT_EQ(again->main.CharAt(0), model::kObjectChar);
  EXPECT_EQ(again->fonts[again->main.FmtAt(0)].object->xml, d->fonts[d->main.FmtAt(0)].object->xml);
}

TEST(OoxmlKeptObjects, MarksBetweenCharactersStayWhereTheyStoodThroughEdits) {
  const std::string body =
      "<w:p><w:r><w:t>ab</w:t></w:r><w:commentRangeStart w:id='3'/><w:r><w:t>cd</w:t></w:r>"
      "<w:commentRangeEnd w:id='3'/><w:r><w:commentReference w:id='3'/></w:r></w:p>";
  const std::string comments =
      std::string("<w:comments") + kNs + "><w:comment w:id='3' w:author='A'><w:p><w:r><w:t>note</w:t></w:r></w:p>"
      "</w:comment></w:comments>";
  Application app;
  const fs::path file = fs::temp_directory_path() / ("kept-marks-" + std::to_string(::getpid()) + ".docx");
  testing_support::WriteFileBytes(
      file, Package(body, Rel("c", "comments", "comments.xml"), {{"word/comments.xml", comments}}));
  Document& doc = app.Documents().Open(FromUtf8(file.string()));
  doc.Range(0, 0).InsertBefore(u"xy");  // in front of the range
  doc.Range(5, 5).InsertBefore(u"z");   // inside it
  doc.SaveAs(FromUtf8(file.string()));
  SavedPackage saved(testing_support::FileBytes(file));
  fs::remove(file);
  pugi::xml_document part;
  ooxml::ParseXml(part, saved.Part("word/document.xml"), u"saved", "document");
  std::string seen;  // the text with [ and ] where the range starts and ends, * for the reference
  for (pugi::xml_node n : part.document_element().child("w:body").child("w:p").children()) {
    if (ooxml::Is(n, "w:commentRangeStart")) seen += "[";
    if (ooxml::Is(n, "w:commentRangeEnd")) seen += "]";
    if (n.child("w:commentReference")) seen += "*";
    seen += n.child_value("w:t");
  }
  EXPECT_EQ(seen, "xyab[czd]*");
  // The comments part comes along, named by the main document.
  EXPECT_NE(saved.Part("word/comments.xml").find("note"), std::string::npos);
}

TEST(OoxmlKeptObjects, APicturePastedIntoAnotherDocumentTakesItsPartsAlong) {
  const std::string red = std::string("\x89PNG red", 8), blue = std::string("\x89PNG blue", 9);
  Application app;
  const fs::path folder = fs::temp_directory_path() / ("kept-paste-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto open = [&](const char* name, const std::string& image, const char* text) -> Document& {
    const fs::path file = folder / name;
    testing_support::WriteFileBytes(
        file, Package("<w:p><w:r><w:t>" + std::string(text) + "</w:t></w:r>" + Picture("i") + "</w:p>",
                      Rel("i", "image", "media/image1.png"), {{"word/media/image1.png", image}}));
    return app.Documents().Open(FromUtf8(file.string()));
  };
  Document& from = open("red.docx", red, "r");
  Document& to = open("blue.docx", blue, "b");
  from.Range(1, 2).Copy();
  to.Range(2, 2).Paste();
  // Text typed behind a picture is text, not another picture.
  to.Range(3, 3).InsertBefore(u"t");
  const fs::path file = folder / "both.docx";
  to.SaveAs(FromUtf8(file.string()));
  SavedPackage saved(testing_support::FileBytes(file));
  fs::remove_all(folder);

  pugi::xml_document part;
  ooxml::ParseXml(part, saved.Part("word/document.xml"), u"saved", "document");
  std::vector<std::string> images;
  std::string text;
  for (pugi::xml_node r : part.document_element().child("w:body").child("w:p").children("w:r")) {
    text += r.child_value("w:t");
    const char* id = r.child("w:drawing").first_element_by_path("wp:inline/a:graphic/a:graphicData/pic:pic/pic:blipFill/a:blip")
                         .attribute("r:embed").value();
    if (*id) images.push_back(saved.Part("word/" + saved.Target("word/document.xml", id)));
  }
  EXPECT_EQ(text, "bt");
  EXPECT_EQ(images, (std::vector<std::string>{blue, red}));
}

TEST(OoxmlKeptObjects, ADrawingAnchoredToAParagraphStaysWithIt) {
  const std::string anchored =
      "<w:r><w:drawing><wp:anchor><wp:extent cx='1' cy='1'/><wp:docPr id='1' name='a'/></wp:anchor></w:drawing></w:r>";
  const std::string body = "<w:p><w:r><w:t>ab</w:t></w:r>" + anchored + "<w:r><w:t>cd</w:t></w:r></w:p>"
                           "<w:p><w:r><w:t>ef</w:t></w:r>" + anchored + "</w:p><w:p><w:r><w:t>gh</w:t></w:r></w:p>";
  Application app;
  const fs::path file = fs::temp_directory_path() / ("kept-anchored-" + std::to_string(::getpid()) + ".docx");
  testing_support::WriteFileBytes(file, Package(body, ""));
  Document& doc = app.Documents().Open(FromUtf8(file.string()));
  fs::remove(file);
  const Text object(1, model::kObjectChar);
  doc.Range(1, 4).Delete();  // "b", the drawing's place and "c": the paragraph stays, and the drawing with it
  EXPECT_EQ(doc.Content().Text(), u"a" + object + u"d\ref" + object + u"\rgh\r");
  doc.Range(4, 8).Delete();  // the second paragraph whole: its drawing goes with it
  EXPECT_EQ(doc.Content().Text(), u"a" + object + u"d\rgh\r");
}

TEST(OoxmlKeptObjects, WhatOpeningCannotKeepIsToldBeforeAnySave) {
  const std::string body =
      "<w:sdt><w:sdtPr/><w:sdtContent><w:p><w:r><w:t>in a control</w:t></w:r></w:p></w:sdtContent></w:sdt>"
      "<w:p><w:r><w:t>after</w:t></w:r></w:p>";
  Application app;
  const fs::path file = fs::temp_directory_path() / ("kept-told-" + std::to_string(::getpid()) + ".docx");
  testing_support::WriteFileBytes(file, Package(body, ""));
  app.Platform().Host().AnswerMessageBox(mb::kOk);
  Document& doc = app.Documents().Open(FromUtf8(file.string()));
  fs::remove(file);
  EXPECT_EQ(doc.Content().Text(), u"in a control\rafter\r");
  const auto& boxes = app.Platform().Host().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].prompt.find(u"内容控件"), Text::npos) << ToUtf8(boxes[0].prompt);
  EXPECT_EQ(boxes[0].icon, mb::kInformation);
}

// Alternate content in a run: where the reader keeps what it chose (a
// picture), the block comes back whole, its fallback with it; where it reads
// the choice as text, the rest is not kept and opening says so; a text box
// the model reads is drawn again with the writer's own fallback, which
// needs no word.
TEST(OoxmlKeptObjects, AlternateContentInARunIsKeptWholeOrTold) {
  const std::string vml = "<mc:Fallback><w:pict><v:shape style='width:72pt;height:36pt'/></w:pict></mc:Fallback>";
  const std::string textBox =
      "<w:drawing><wp:anchor><wp:extent cx='914400' cy='457200'/><wp:docPr id='2' name='b'/><a:graphic>"
      "<a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'>"
      "<wps:wsp><wps:cNvSpPr txBox='1'/>"
      "<wps:spPr><a:prstGeom prst='rect'/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p>"
      "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>";
  const std::string picture = Picture("rPic").substr(5, Picture("rPic").size() - 11);  // without its run
  const struct {
    const char* name;
    std::string choice, fallback;
    const char* keptWhole;  // what the saved part holds of the block as read, if kept
    bool told;
  } cases[] = {
      {"a picture", "<mc:Choice Requires='wps'>" + picture + "</mc:Choice>", vml,
       "<w:pict><v:shape style=\"width:72pt;height:36pt\"/></w:pict>", false},
      {"words of a choice not understood", "<mc:Choice Requires='w14'><w:t>chosen</w:t></mc:Choice>",
       "<mc:Fallback><w:t>fallen back</w:t></mc:Fallback>", nullptr, true},
      {"a text box the model reads", "<mc:Choice Requires='wps'>" + textBox + "</mc:Choice>", vml, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body = "<w:p><w:r><w:t xml:space='preserve'>a </w:t><mc:AlternateContent xmlns:v='urn:schemas-"
                             "microsoft-com:vml' xmlns:wps='http://schemas.microsoft.com/office/word/2010/"
                             "wordprocessingShape'>" + c.choice + c.fallback +
                             "</mc:AlternateContent><w:t xml:space='preserve'> b</w:t></w:r></w:p>";
    const auto d = ooxml::ReadDocx(Package(body, Rel("rPic", "image", "media/p.png"), {{"word/media/p.png", "\x89PNG"}}),
                                   u"alternate.docx");
    const std::string document = SavedPackage(ooxml::WriteDocx(*d, u"alternate.docx")).Part("word/document.xml");
    EXPECT_EQ(document.find(c.keptWhole ? c.keptWhole : "<v:shape style=\"width:72pt") != std::string::npos,
              c.keptWhole != nullptr)
        << document;
    EXPECT_EQ(d->passedOver, c.told ? std::vector<Text>{u"替换内容的其他形式（备用内容）"} : std::vector<Text>{});
  }
}

// Footnote references where the model holds no footnote of its own (in
// deleted text, in a text box) are kept, each with its note: after a save
// every reference names the note it named, a copy of one names a note of its
// own, and the notes stand in the file in the order of their references (the
// office suite pairs them by that order). A second reference to one footnote
// cannot be kept: opening says so.
TEST(OoxmlKeptObjects, AFootnoteReferenceKeptNamesItsNoteAfterASave) {
  auto ref = [](int id) { return "<w:r><w:footnoteReference w:id='" + std::to_string(id) + "'/></w:r>"; };
  auto p = [](const std::string& inside) { return "<w:p>" + inside + "</w:p>"; };
  const std::string body =
      p("<w:r><w:t>plain</w:t></w:r>" + ref(1)) +
      p("<w:del w:id='9' w:author='A'><w:r><w:delText>gone</w:delText></w:r>" + ref(2) + "</w:del>") +
      p("<w:r><w:pict><v:shape style='width:90pt;height:30pt'><v:textbox><w:txbxContent>" + p(ref(3)) +
        "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>") +
      p("<w:r><w:t>last</w:t></w:r>" + ref(4) + ref(4));
  std::string notes;
  int id = 0;
  for (const char* text : {"one", "two", "three", "four"})
    notes += "<w:footnote w:id='" + std::to_string(++id) + "'>" + p(std::string("<w:r><w:t>") + text + "</w:t></w:r>") +
             "</w:footnote>";
  Application app;
  Document& doc = app.Documents().Add(
      ooxml::ReadDocx(testing_support::PackageOf({body, notes}), u"notes.docx"), u"notes.docx");
  EXPECT_EQ(doc.Data().passedOver, std::vector<Text>{u"对同一脚注的再次引用"});
  model::Story& main = doc.Data().main;
  doc.Range(main.ParaStart(1), main.ParaEnd(1)).Copy();  // the deleted text
  Range end = doc.Range(main.Size() - 1, main.Size() - 1);
  end.Paste();
  const std::string saved = ooxml::WriteDocx(doc.Data(), u"notes.docx");
  const testing_support::PackageCounts counts = testing_support::CountPackage(saved).counts;
  auto naming = [&](const std::string& text) {
    auto found = counts.find("document: footnote mark naming \"" + text + "\"");
    return found == counts.end() ? 0 : found->second;
  };
  EXPECT_EQ(naming("one"), 1);
  EXPECT_EQ(naming("two"), 2);
  EXPECT_EQ(naming("three"), 1);
  EXPECT_EQ(naming("four"), 1);
  EXPECT_EQ(counts.count("document: footnote mark naming no note"), 0u);
  EXPECT_EQ(counts.at("footnotes: footnotes (w:footnote)"), 5);
  // The ids count up in the order of the references.
  const std::string xml = SavedPackage(saved).Part("word/document.xml");
  std::vector<int> ids;
  for (std::size_t at = xml.find("w:footnoteReference w:id=\""); at != std::string::npos;
       at = xml.find("w:footnoteReference w:id=\"", at + 1))
    ids.push_back(std::stoi(xml.substr(at + 26)));
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 3, 4, 5})) << xml;  // the text box's twice: drawing and VML
}

}  // namespace
