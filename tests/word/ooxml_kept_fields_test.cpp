// Fields as other writers leave them: a field nested in another's code stays
// in that code with its result, and an update computes the outer field from
// the inner's value; locks, dirty marks and form fields' data come back and
// rule the updates; the contents field keeps the switches its settings do
// not hold.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/word/dense_packages.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/field_codes.h"
#include "word/model/field_formulas.h"
#include "word/model/range.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

// A namespace of its own: a unity build joins this file with others.
namespace ooxml_kept_fields {
using namespace word;
using namespace word::model;

namespace {

std::string P(const std::string& inside, const std::string& props = "") {
  return "<w:p>" + (props.empty() ? "" : "<w:pPr>" + props + "</w:pPr>") + inside + "</w:p>";
}
std::string T(const std::string& text) { return "<w:r><w:t xml:space='preserve'>" + text + "</w:t></w:r>"; }
std::string Char(const std::string& type, const std::string& attributes = "", const std::string& inside = "") {
  return "<w:r><w:fldChar w:fldCharType='" + type + "'" + attributes +
         (inside.empty() ? "/>" : ">" + inside + "</w:fldChar>") + "</w:r>";
}
std::string Code(const std::string& code) { return "<w:r><w:instrText xml:space='preserve'>" + code + "</w:instrText></w:r>"; }
// begin, the code's runs, separate, the result's runs, end.
std::string Field(const std::string& code, const std::string& result, const std::string& attributes = "",
                  const std::string& data = "") {
  return Char("begin", attributes, data) + code + Char("separate") + result + Char("end");
}
const std::string kPage = Field(Code(" PAGE "), T("1"));
// A section of the body whose pages are numbered from 5.
const std::string kFromFive = "<w:sectPr><w:pgNumType w:start='5'/></w:sectPr>";

std::string Saved(const DocData& d) { return ooxml::WriteDocx(d, u"fields.docx"); }
std::string DocumentXml(const std::string& package) {
  ooxml::PackageReader saved(package, u"saved");
  return saved.Read("word/document.xml");
}
std::string ResultOf(const FieldData& f) { return ToUtf8(f.result->story->Slice(f.result->Start(), f.result->End())); }

// Opens a package as a document of the application.
Document& Open(Application& app, const testing_support::PackageParts& parts) {
  return app.Documents().Add(ooxml::ReadDocx(testing_support::PackageOf(parts), u"fields.docx"), u"fields.docx");
}

struct NestedCase {
  const char* name;
  std::string paragraph;
  std::u16string code;  // the outer field's, its nested fields in it
  std::string result;
};

TEST(OoxmlKeptFields, AFieldNestedInAnotherFieldsCodeStaysInThatCodeWithItsResult) {
  const std::vector<NestedCase> cases = {
      {"IF { PAGE } = 1", Field(Code(" IF ") + kPage + Code(" = 1 \"first\" \"other\" "), T("first")),
       u" IF \x13 PAGE \x14" u"1\x15 = 1 \"first\" \"other\" ", "first"},
      {"a simple field in a code", Field(Code("=") + "<w:fldSimple w:instr='PAGE'>" + T("1") + "</w:fldSimple>" +
                                             Code("+100"), T("101")),
       u"=\x13PAGE\x14" u"1\x15+100", "101"},
      {"two deep, the inner without a separate",
       Field(Code("IF ") + Field(Code("= ") + Char("begin") + Code("PAGE") + Char("end") + Code(" + 1"), T("2")) +
                 Code(" = 2 yes no"),
             T("yes")),
       u"IF \x13= \x13PAGE\x15 + 1\x14" u"2\x15 = 2 yes no", "yes"},
  };
  for (const NestedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const testing_support::PackageParts parts{P(T("a ") + c.paragraph + T(" b"))};
    const auto d = ooxml::ReadDocx(testing_support::PackageOf(parts), u"fields.docx");
    ASSERT_EQ(d->fields.size(), 1u);
    EXPECT_EQ(d->fields[0]->code, c.code);
    EXPECT_EQ(ResultOf(*d->fields[0]), c.result);
    EXPECT_EQ(ToUtf8(d->main.Slice(0, d->main.Size() - 1)), "a " + c.result + " b");
    const auto back = ooxml::ReadDocx(Saved(*d), u"saved.docx");
    EXPECT_EQ(ooxml_test::Differences(*d, *back), "");
  }
}

// A field nested in another's code is text of that code: its lock, dirty
// mark and form data are not kept, which opening tells (the outer field's
// are kept, and nothing is told of them).
TEST(OoxmlKeptFields, TheMarksOfAFieldNestedInACodeAreToldOnOpening) {
  const std::u16string kTold = u"域代码中的域的锁定、更新标记或窗体数据";
  const struct {
    const char* name;
    std::string paragraph;
    bool told;
  } cases[] = {
      {"locked", Field(Code(" IF ") + Field(Code(" PAGE "), T("1"), " w:fldLock='1'") + Code(" = 1 a b "), T("a")), true},
      {"dirty", Field(Code(" = ") + Field(Code(" PAGE "), T("1"), " w:dirty='true'") + Code(" + 1 "), T("2")), true},
      {"form data",
       Field(Code(" IF ") + Field(Code(" FORMTEXT "), T("x"), "", "<w:ffData><w:name w:val='F'/></w:ffData>") +
                 Code(" = x a b "),
             T("a")),
       true},
      {"no marks", Field(Code(" IF ") + kPage + Code(" = 1 a b "), T("a")), false},
      {"the outer field's", Field(Code(" IF ") + kPage + Code(" = 1 a b "), T("a"), " w:fldLock='1' w:dirty='1'"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = ooxml::ReadDocx(testing_support::PackageOf({P(c.paragraph)}), u"fields.docx");
    const bool told = std::find(d->passedOver.begin(), d->passedOver.end(), kTold) != d->passedOver.end();
    EXPECT_EQ(told, c.told);
  }
}

TEST(OoxmlKeptFields, UpdatingAFieldUsesTheValuesOfTheFieldsInItsCode) {
  Application app;
  const std::string choice = Field(Code("IF ") + kPage + Code(" = 5 \"fifth\" \"other\""), T("first"));
  const std::string sum = Field(Code("= ") + kPage + Code(" * 2 + 1"), T("3"));
  const std::string locked = Field(Code("= ") + kPage + Code(" + 1"), T("2"), " w:fldLock='1'");
  const std::string unknown = Field(Code("= SUM(") + kPage + Code(")"), T("1"));
  Document& doc = Open(app, {P(choice) + P(sum) + P(locked) + P(unknown) + kFromFive});
  doc.Content().Fields().Update();
  std::vector<std::string> results;
  for (const auto& f : doc.Data().fields) results.push_back(ResultOf(*f));
  EXPECT_EQ(results, (std::vector<std::string>{"fifth", "11", "2", "1"}));
  EXPECT_EQ(doc.Data().fields[0]->code, u"IF \x13 PAGE \x14" u"5\x15 = 5 \"fifth\" \"other\"");
  EXPECT_EQ(doc.Data().fields[2]->code, u"= \x13 PAGE \x14" u"1\x15 + 1");  // locked: as read

  // In a header, the page number is that of the first page it stands on,
  // a PAGE field's code spaced or not.
  const std::string unspaced = "<w:fldSimple w:instr='PAGE'>" + T("1") + "</w:fldSimple>";
  const std::string header = P(Field(Code(" = ") + kPage + Code(" + 100 "), T("101"))) +
                             P(Field(Code("=") + unspaced + Code("+200"), T("201")));
  Document& headed = Open(app, {P(T("body")) + "<w:sectPr><w:headerReference w:type='default' r:id='rIdH1'/>"
                                                   "<w:pgNumType w:start='5'/></w:sectPr>",
                                {}, {header}});
  UpdateHeaderFooterPageFields(headed);
  ASSERT_EQ(headed.Data().fields.size(), 2u);
  EXPECT_EQ(ResultOf(*headed.Data().fields[0]), "105");
  EXPECT_EQ(ResultOf(*headed.Data().fields[1]), "205");
}

// A page number nested `depth` deep in the codes of macro buttons in a
// footer, each button showing a letter and the value of the one inside it.
testing_support::PackageParts PageInButtons(int depth) {
  std::string footer = "<w:p>";
  for (int i = 0; i < depth; ++i) footer += Char("begin") + Code("MACROBUTTON m x");
  footer += Char("begin") + Code(" PAGE ") + Char("end");
  for (int i = 0; i < depth; ++i) footer += Char("end");
  testing_support::PackageParts parts{
      P(T("body")) + "<w:sectPr><w:footerReference w:type='default' r:id='rIdF1'/></w:sectPr>"};
  parts.relationships = std::string("<Relationship Id='rIdF1' Type='") + testing_support::kOfficeRelationshipType +
                        "footer' Target='footer1.xml'/>";
  parts.more.push_back({"word/footer1.xml", std::string("<w:ftr") + testing_support::kPackagePartNamespaces + ">" +
                                                footer + "</w:p></w:ftr>"});
  return parts;
}

// The text of a part's runs, as a reader that knows no fields reads it.
std::string RunsText(const std::string& xml) {
  pugi::xml_document part;
  part.load_string(xml.c_str());
  std::string out;
  for (const pugi::xpath_node& t : part.select_nodes("//*[name()='w:t']")) out += t.node().text().get();
  return out;
}

// Fields nested in codes are computed from the values of the fields nested
// in them, carried up to a bound, and a macro button nested in a code keeps
// the result it has (none here: its text stands in its code): however deep
// they nest, a save (which updates the page numbers of footers) writes each
// once, and the file grows as the fields.
TEST(OoxmlKeptFields, FieldsNestedDeepInAFootersCodeAreSavedAsTheyGrow) {
  const struct {
    int depth;
    const char* shown;  // the outermost button's text
  } cases[] = {{3, "xxx1"}, {2000, ""}, {16000, ""}};
  std::vector<std::size_t> footerBytes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    Application app;
    Document& doc = Open(app, PageInButtons(c.depth));
    UpdateHeaderFooterPageFields(doc);
    ASSERT_EQ(doc.Data().fields.size(), 1u);
    const std::string shown = ResultOf(*doc.Data().fields[0]);
    EXPECT_TRUE(shown == c.shown) << shown.size() << " characters shown";
    std::string saved;
    ASSERT_NO_THROW(saved = Saved(doc.Data()));
    const std::string footer = ooxml::PackageReader(saved, u"saved").Read("word/footer1.xml");
    footerBytes.push_back(footer.size());
    // The page number's result, and the outermost button's where it has one.
    EXPECT_EQ(RunsText(footer), std::string("1") + c.shown);
    const auto back = ooxml::ReadDocx(saved, u"saved.docx");
    EXPECT_EQ(ooxml_test::Differences(doc.Data(), *back), "");
  }
  EXPECT_LT(footerBytes[2], 12 * footerBytes[1]) << footerBytes[1] << " bytes at 2,000 deep";
}

TEST(OoxmlKeptFields, FormulasAndComparisonsGiveWhatIsCertainAndNothingElse) {
  struct Case {
    const char16_t* code;
    std::optional<std::string> result;
  };
  const std::vector<Case> cases = {
      {u"= 1 + 100", "101"},         {u" = (2 + 3) * -4 ", "-20"},      {u"= 3 \\* MERGEFORMAT", "3"},
      {u"= 7 / 2", std::nullopt},    {u"= 1 / 0", std::nullopt},        {u"= SUM(ABOVE)", std::nullopt},
      {u"= 3 \\# \"0.00\"", std::nullopt}, {u"= ((((1", std::nullopt},
      {u"IF 1 = 1 \"a\" \"b\"", "a"}, {u"IF 2 > 10 \"a\" \"b\"", "b"},  {u"IF 2.5 <= 2.5 yes", "yes"},
      {u"IF x = x yes no", "yes"},    {u"IF x <> y \"a\"", "a"},        {u"IF x = y \"a\"", ""},
      {u"IF x < y a b", std::nullopt}, {u"IF x = x* a b", std::nullopt}, {u"IF 1 =1 a b", std::nullopt},
      {u"IF 1 = 1 a b \\# 0", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<Text> result = FormulaResult(c.code);
    if (!result) result = ComparisonResult(c.code);
    EXPECT_EQ(result ? std::optional<std::string>(ToUtf8(*result)) : std::nullopt, c.result) << ToUtf8(c.code);
  }
}

TEST(OoxmlKeptFields, LocksDirtyMarksAndFormDataComeBackAndRuleTheUpdate) {
  Application app;
  const std::string box = "<w:ffData><w:name w:val='Weighed'/><w:checkBox><w:default w:val='1'/></w:checkBox></w:ffData>";
  Document& doc = Open(app, {P(Field(Code(" PAGE "), T("7"), " w:fldLock='1'")) +
                             P(Field(Code(" SEQ x "), T("9"), " w:dirty='true'")) +
                             P(Field(Code(" DATE "), T("2001"), " w:dirty='1'")) +
                             P(Char("begin", "", box) + Code(" FORMCHECKBOX ") + Char("end")) +
                             P("<w:fldSimple w:instr=' DATE ' w:fldLock='1'>" + T("1999") + "</w:fldSimple>")});
  const auto& fields = doc.Data().fields;
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_TRUE(fields[0]->marks.locked && fields[4]->marks.locked);
  EXPECT_TRUE(fields[1]->marks.dirty && fields[2]->marks.dirty);
  ASSERT_EQ(fields[3]->marks.data.size(), 1u);

  doc.Content().Fields().Update();
  EXPECT_EQ(ResultOf(*fields[0]), "7");  // locked: not updated
  EXPECT_EQ(ResultOf(*fields[1]), "1");
  EXPECT_FALSE(fields[1]->marks.dirty);  // updated
  EXPECT_TRUE(fields[2]->marks.dirty);   // this layer does not compute a date
  const std::string xml = DocumentXml(Saved(doc.Data()));
  EXPECT_NE(xml.find("<w:fldChar w:fldCharType=\"begin\" w:fldLock=\"1\"/>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<w:fldChar w:fldCharType=\"begin\" w:dirty=\"1\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Weighed\"/>"), std::string::npos);
  const auto back = ooxml::ReadDocx(Saved(doc.Data()), u"saved.docx");
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), *back), "");

  // A copy keeps them.
  Story& main = doc.Data().main;
  doc.Range(0, main.ParaEnd(0)).Copy();
  Range end = doc.Range(main.Size() - 1, main.Size() - 1);
  end.Paste();
  ASSERT_EQ(fields.size(), 6u);
  const auto copy = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
    return f.get() != fields[0].get() && f->code == fields[0]->code;
  });
  ASSERT_NE(copy, fields.end());
  EXPECT_TRUE((*copy)->marks.locked);
}

TEST(OoxmlKeptFields, TheContentsFieldKeepsTheSwitchesItsSettingsDoNotHold) {
  const std::string toc = Field(Code(" TOC \\o \"1-3\" \\h \\z \\u "), T("entries"));
  auto d = ooxml::ReadDocx(testing_support::PackageOf({P(toc)}), u"toc.docx");
  ASSERT_EQ(d->tocs.size(), 1u);
  EXPECT_NE(DocumentXml(Saved(*d)).find("> TOC \\o \"1-3\" \\h \\z \\u </w:instrText>"), std::string::npos);
  d->tocs[0]->useFields = true;  // as the contents dialog sets it
  EXPECT_NE(DocumentXml(Saved(*d)).find("> TOC \\o \"1-3\" \\f \\h \\z \\u </w:instrText>"), std::string::npos)
      << DocumentXml(Saved(*d));

  // A locked table is not built again; one built is no longer dirty.
  Application app;
  Document& doc = Open(app, {P("<w:r><w:t>Heading</w:t></w:r>", "<w:pStyle w:val='Heading1'/>") +
                             P(Field(Code(" TOC \\o \"1-3\" "), T("kept entries"), " w:fldLock='1'")) +
                             P(Field(Code(" TOC \\o \"1-3\" "), T("old entries"), " w:dirty='1'")),
                             "", {}, "<w:style w:type='paragraph' w:styleId='Heading1'><w:name w:val='heading 1'/></w:style>"});
  doc.Content().Fields().Update();
  const auto& tocs = doc.Data().tocs;
  ASSERT_EQ(tocs.size(), 2u);
  auto text = [&](const TocData& t) { return ToUtf8(t.range->story->Slice(t.range->Start(), t.range->End())); };
  EXPECT_EQ(text(*tocs[0]), "kept entries\r");
  EXPECT_NE(text(*tocs[1]).find("Heading"), std::string::npos) << text(*tocs[1]);
  EXPECT_FALSE(tocs[1]->marks.dirty);
}

}  // namespace
}  // namespace ooxml_kept_fields
