// The wizard's Finish end to end: the document it leaves behind, in both
// wordings, on the template and on a blank document; the template itself; and
// a template that cannot be read.
#include <fstream>

#include "builder_fixture.h"
#include "standardinfo/new_standard_builder.h"
#include "standardinfo/record_values.h"
#include "word/model/fields.h"
#include "word/ooxml/document_files.h"

namespace {

using builder_test::BuilderTest;
using word::Text;

struct Branch {
  bool part;
  bool onTemplate;
};

class FinishTest : public BuilderTest, public ::testing::WithParamInterface<Branch> {
 protected:
  word::Document& Finish() {
    Wizard().cmdFinish_Click();
    return app.ActiveDocument();
  }
  static std::vector<Text> ParagraphTexts(const word::Range& r) {
    std::vector<Text> out;
    auto paras = r.Paragraphs();
    for (int i = 1; i <= paras.Count(); ++i) {
      Text t = paras(i).Range().Text();
      if (!t.empty()) t.pop_back();
      out.push_back(t);
    }
    return out;
  }
  static bool Spans(word::Document& doc, const char16_t* bookmark, const word::Range& r) {
    auto b = doc.Bookmarks().Item(bookmark).Range();
    return b.Start() == r.Start() && b.End() == r.End();
  }
};

TEST_P(FinishTest, LeavesACompleteUnsavedStandard) {
  const Branch branch = GetParam();
  if (branch.onTemplate) standardinfo::MakeStandardTemplate(app, word::FromUtf8(TemplateFile().string()));
  branch.part ? FillPart() : FillSingle();
  word::Document& doc = Finish();

  EXPECT_TRUE(Boxes().empty()) << word::ToUtf8(Boxes().empty() ? Text() : Boxes()[0].prompt);
  EXPECT_FALSE(app.Platform().Forms().IsLoaded<standardinfo::frmWizD>());
  EXPECT_EQ(app.Documents().Count(), 1);
  ASSERT_EQ(doc.Sections().Count(), 4);
  // The template branch keeps the template's parking bookmark; the blank one has none.
  EXPECT_EQ(doc.Bookmarks().Exists(standardinfo::kParkingBookmark), branch.onTemplate);

  for (const char16_t* name : {u"BzSecFM1", u"BzSecQY3", u"BzSecZW5", u"DWBzZw", u"XBzLastLine", u"QBzFmBj",
                               u"QBzFmIcs", u"QBzFmQYMC", u"QBzFmBh", u"QBzFmBzName", u"QBzFmFbRq", u"QBzFmSsRq",
                               u"QBzFmBzFbName", u"QBzFmFBMC", u"DWBzFd", u"QBzFdbzh", u"QBzBzZwName", u"XBzNmae"})
    EXPECT_TRUE(doc.Bookmarks().Exists(name)) << word::ToUtf8(name);
  EXPECT_TRUE(Spans(doc, u"BzSecFM1", doc.Sections()(1).Range()));
  EXPECT_TRUE(Spans(doc, u"BzSecQY3", doc.Sections()(2).Range()));
  EXPECT_TRUE(Spans(doc, u"BzSecZW5", doc.Sections()(3).Range()));
  EXPECT_EQ(doc.Bookmarks().Item(u"QBzFdbzh").Range().Information(word::wd::kActiveEndSectionNumber), 4);

  // Foreword: heading, an empty paragraph, the closing lines, and the
  // section's own last paragraph.
  auto foreword = ParagraphTexts(doc.Sections()(2).Range());

  ASSERT_GE(foreword.size(), 5u);
  EXPECT_EQ(foreword[0], u"前    言");
  EXPECT_EQ(doc.Sections()(2).Range().Paragraphs()(1).Style().NameLocal(), u"前言标题");
  EXPECT_EQ(foreword[1], u"");
  // Body: the title in its frame, then the chapters.
  // The name is typed unchanged: its line break and blanks stay.
  EXPECT_EQ(doc.Bookmarks().Item(u"XBzNmae").Range().Text(),
            branch.part ? Text(u"电子元器件\r  检验规则") : Text(u"企业标准编写规则"));
  EXPECT_EQ(doc.Bookmarks().Item(u"XBzNmae").Range().Font().Size(), 16.0f);
  auto bodyStart = doc.Bookmarks().Item(u"DWBzZw").Range();
  EXPECT_EQ(bodyStart.Paragraphs()(1).Range().Text(), u"范围\r");
  auto body = ParagraphTexts(doc.Sections()(3).Range());
  for (const char16_t* chapter : {u"范围", u"规范性引用文件", u"要求", u"试验方法", u"标志、标签和包装"})
    EXPECT_NE(std::find(body.begin(), body.end(), Text(chapter)), body.end()) << word::ToUtf8(chapter);

  if (branch.part) {
    EXPECT_EQ(foreword[2], u"本部分由华威电子有限公司技术部提出。");
    EXPECT_EQ(foreword[3], u"本部分起草单位：华威电子有限公司。");
    EXPECT_EQ(foreword[4], u"本部分主要起草人：张三、李四。");
    ASSERT_EQ(foreword.size(), 8u);
    EXPECT_EQ(foreword[5], u"本部分所代替标准的历次版本发布情况为：");
    EXPECT_EQ(foreword[6], u"\u2500\u2500Q/HWT 001─2010。");
    EXPECT_NE(std::find(body.begin(), body.end(), Text(u"Q/HWT 001的本部分规定了……。")), body.end());
  } else {
    // Empty boxes give placeholder fields between the fixed start and end.
    EXPECT_EQ(foreword.size(), 6u);
    auto fields = doc.Sections()(2).Range().Fields();
    ASSERT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields(1).Code(), u"MACROBUTTON EmptyMacro [插入提出单位名称]");
    EXPECT_EQ(foreword[2].substr(0, 4), u"本标准由");
    EXPECT_NE(std::find(body.begin(), body.end(), Text(u"本标准规定了……。")), body.end());
  }

  // The 21 variables, the caret at chapter 1's title, nothing to undo.
  EXPECT_EQ(doc.Variables().Count(), 21);
  EXPECT_EQ(doc.Variables()(u"Developer").Value(), standardinfo::kDeveloperValue);
  EXPECT_EQ(doc.Variables()(u"PartNo").Value(), branch.part ? u"1" : u"");
  EXPECT_EQ(doc.Variables()(u"ParNo").Value(), branch.part ? u"Q/HWT 001.1─2024" : u"Q/ 002─2024");
  auto& sel = app.Selection();
  EXPECT_EQ(sel.Start(), sel.End());
  EXPECT_EQ(sel.Paragraphs()(1).Range().Text(), u"范围\r");
  EXPECT_EQ(sel.Paragraphs()(1).Style().NameLocal(), u"章");
  EXPECT_EQ(doc.UndoCount(), 0);

  // The new standard saves as it stands.
  const auto saved = installDir / "new-standard.docx";
  word::SaveDocumentAs(doc, word::FromUtf8(saved.string()));
  EXPECT_GT(std::filesystem::file_size(saved), 0u);
}

INSTANTIATE_TEST_SUITE_P(WordingsAndBranches, FinishTest,
                         ::testing::Values(Branch{false, false}, Branch{true, false}, Branch{false, true},
                                           Branch{true, true}),
                         [](const auto& param) {
                           return std::string(param.param.part ? "Part" : "Single") +
                                  (param.param.onTemplate ? "OnTemplate" : "OnBlank");
                         });

TEST_F(BuilderTest, TemplateCarriesTheCatalogueAndTheParkingBookmark) {
  auto path = word::FromUtf8(TemplateFile().string());
  standardinfo::MakeStandardTemplate(app, path);
  EXPECT_EQ(app.Documents().Count(), 0);
  word::Document& doc = word::AddDocumentFromTemplate(app, path);
  EXPECT_TRUE(doc.Bookmarks().Exists(standardinfo::kParkingBookmark));
  for (const char16_t* style : {u"段", u"章", u"前言标题", u"条1", u"附录章"})
    EXPECT_NO_THROW(doc.Styles()(style)) << word::ToUtf8(style);
}

TEST_F(BuilderTest, TemplatePathNeedsAnInstallFolder) {
  EXPECT_EQ(standardinfo::TemplatePath(u""), u"");
  EXPECT_EQ(standardinfo::TemplatePath(u"/opt/tesmara"), u"/opt/tesmara\\BzTemplate.dot");
}

TEST_F(BuilderTest, TemplateUnderAnotherLetterCaseIsNotTaken) {
  std::ofstream(installDir / "bztemplate.dot") << "not a template";
  FillSingle();
  Wizard().cmdFinish_Click();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(app.ActiveDocument().Bookmarks().Exists(standardinfo::kParkingBookmark));
  EXPECT_EQ(app.ActiveDocument().Sections().Count(), 4);
}

TEST_F(BuilderTest, UnreadableTemplateStopsTheBuildWithoutTouchingTheOpenDocument) {
  word::Document& other = app.Documents().Add();
  other.Range().InsertAfter(u"用户正在写的文件");
  const int undo = other.UndoCount();
  std::ofstream(TemplateFile()) << "not a package";
  FillSingle();
  Host().AnswerMessageBox(word::mb::kOk);
  Wizard().cmdFinish_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt.substr(0, 4), word::Num(word::err::kFileError));
  EXPECT_EQ(app.Documents().Count(), 1);
  EXPECT_EQ(&app.ActiveDocument(), &other);
  EXPECT_EQ(other.Range().Text(), u"用户正在写的文件\r");
  EXPECT_EQ(other.UndoCount(), undo);
  EXPECT_EQ(other.Sections().Count(), 1);
  // The wizard stays open with what was typed.
  EXPECT_TRUE(app.Platform().Forms().IsLoaded<standardinfo::frmWizD>());
  EXPECT_EQ(F().TxtBzNo.Text(), u"002");
}

}  // namespace
