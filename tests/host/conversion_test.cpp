#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/conversion.h"
#include "standardinfo/info_host.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/module_info_host.h"
#include "word/shell/forms/forms.h"
#include "startup_fixture.h"
#include "word/model/document.h"
#include "word/model/model_state.h"

namespace host::testing {
namespace {

using word::Text;

struct Para {
  Text text;
  Text style;
  bool newSection = false;  // a section break in front of it
};

// Types the paragraphs into d and gives them their styles and sections.
void Build(word::Document& d, const std::vector<Para>& paras) {
  Text all;
  for (std::size_t i = 0; i < paras.size(); ++i) all += (i ? u"\r" : u"") + paras[i].text;
  d.Content().InsertAfter(all);
  for (std::size_t i = 0; i < paras.size(); ++i)
    if (!paras[i].style.empty()) d.Paragraphs().Item(static_cast<int>(i) + 1).Range().SetStyle(paras[i].style);
  for (std::size_t i = paras.size(); i-- > 0;) {
    if (!paras[i].newSection) continue;
    word::Range at = d.Paragraphs().Item(static_cast<int>(i) + 1).Range();
    at.Collapse(word::wd::kCollapseStart);
    at.Select();
    d.Selection().InsertBreak(2);
  }
}

word::Range ParagraphWith(word::Document& d, const Text& text) {
  word::Paragraphs ps = d.Content().Paragraphs();
  for (int i = 1; i <= ps.Count(); ++i)
    if (ps.Item(i).Range().Text().find(text) != Text::npos) return ps.Item(i).Range();
  throw std::runtime_error("no paragraph with " + word::ToUtf8(text));
}

Text StyleOf(word::Document& d, const Text& text) { return ParagraphWith(d, text).Style().NameLocal(); }

class ConversionTest : public StartupTest {
 protected:
  ConversionTest() {
    module.AttachWordApp();
    old = &app.Documents().Add();
    Build(*old, {
                    {u"封面", u""},
                    {u"前    言", u""},
                    {u"本标准由技术部提出。", u"正文首行缩进", true},
                    {u"企业标准 名称", u"", true},
                    {u"范围", u"标题 1"},
                    {u"本标准规定了产品的要求。", u"正文首行缩进"},
                    {u"规范性引用文件", u"标题 1"},
                    {Text(u"引言前文。") + kOldReferencesLeadIn + u"引言后文。", u"正文首行缩进"},
                    {u"要求", u"标题 1"},
                    {u"外观", u"标题 2"},
                    {u"产品表面应光洁。", u"标题 2"},
                    {u"尺寸", u"标题 3"},
                    {u"长度：见表1。", u"标题 3"},
                    {u"表1 尺寸", u"题注"},
                    {u"图1 外形", u"题注"},
                    {u"封底", u"", true},
                });
    old->Bookmarks().Add(kOldForeword, ParagraphWith(*old, u"本标准由技术部提出"));
    old->Bookmarks().Add(kOldBody, ParagraphWith(*old, u"范围"));
    for (auto [name, value] : {std::pair<const char16_t*, const char16_t*>{u"Developer", u"Kestrova"},
                               {u"SortMark", u"A01 "}, {u"Tag", u"Q/HWT"}, {u"IssueDate", u"2001-08-01"},
                               {u"ImplementDate", u"2001-09-01"}, {u"ParNo", u"Q/HWT 001─2001"},
                               {u"ParName", u"产品"}})
      old->Variables().Add(name, value);
  }

  // What the wizard's layout leaves: cover, foreword heading with an empty
  // paragraph under it, body title with the insertion point below, back cover.
  static void Layout(standardinfo::frmWizD&, word::Document& d) {
    Build(d, {{u"封面", u""},
              {u"前    言", u""},
              {u"", u"段"},
              {u"企业标准 名称", u"", true},
              {u"", u"段"},
              {u"封底", u"", true}});
    // Sections: the foreword page starts at its heading.
    word::Range heading = ParagraphWith(d, u"前    言");
    heading.Collapse(word::wd::kCollapseStart);
    heading.Select();
    d.Selection().InsertBreak(2);
    word::Range body = d.Sections().Item(3).Range().Paragraphs().Item(2).Range();
    body.Collapse(word::wd::kCollapseStart);
    d.Bookmarks().Add(u"DWBzZw", body);
    d.Bookmarks().Add(u"BzSecZW5", d.Sections().Item(3).Range());
  }

  word::Document& Convert(const NewforOldLayout& layout = Layout) {
    Host().AnswerMessageBox(word::mb::kYes, {}, u"旧格式");
    Host().AnswerMessageBox(word::mb::kOk, {}, u"转换");
    OfferConversion(module, *old, layout);
    return app.ActiveDocument();
  }

  word::Document* old = nullptr;
};

TEST_F(ConversionTest, ForewordAndBodyLandInTheNewStandardWithMappedStyles) {
  const Text oldText = old->Content().Text();
  word::Document& d = Convert();
  ASSERT_NE(&d, old);
  EXPECT_EQ(old->Content().Text(), oldText);
  EXPECT_EQ(app.Documents().Count(), 2);

  // Foreword under its heading, in 段.
  EXPECT_EQ(StyleOf(d, u"本标准由技术部提出。"), u"段");
  ASSERT_TRUE(d.Bookmarks().Exists(u"BzSecQY3"));
  EXPECT_NE(d.Bookmarks().Item(u"BzSecQY3").Range().Text().find(u"本标准由技术部提出。"), Text::npos);

  // Body at the insertion point, mapped.
  const std::pair<const char16_t*, const char16_t*> mapped[] = {
      {u"范围", u"章"},         {u"本标准规定了", u"段"},   {u"外观", u"条1"},
      {u"产品表面应光洁。", u"无题条1"}, {u"尺寸", u"条2"}, {u"长度：见表1。", u"无题条2"},
      {u"表1 尺寸", u"标准表题"}, {u"图1 外形", u"标准图题"},
  };
  for (auto [text, style] : mapped) EXPECT_EQ(StyleOf(d, text), style) << word::ToUtf8(text);
  ASSERT_TRUE(d.Bookmarks().Exists(u"BzSecZW5"));
  EXPECT_NE(d.Bookmarks().Item(u"BzSecZW5").Range().Text().find(u"范围"), Text::npos);
  EXPECT_EQ(d.Bookmarks().Item(u"BzSecZW5").Range().Text().find(u"封底"), Text::npos);

  // The earlier lead-in alone is replaced; the rest of its paragraph stays.
  const Text leadIn = ParagraphWith(d, u"引言前文").Text();
  EXPECT_NE(leadIn.find(u"引言前文。" + CurrentReferencesLeadIn() + u"引言后文。"), Text::npos);
  EXPECT_EQ(d.Content().Text().find(kOldReferencesLeadIn), Text::npos);

  // A single standard keeps 本标准; the undo list starts empty.
  EXPECT_NE(d.Content().Text().find(u"本标准规定了"), Text::npos);
  EXPECT_EQ(d.UndoCount(), 0);
  const auto& end = Host().MessageBoxes().back();
  EXPECT_EQ(end.prompt.find(u"转换完成！"), 0u);
  EXPECT_EQ(end.icon, word::mb::kInformation);
}

TEST_F(ConversionTest, TheWizardLaysOutTheConvertedStandard) {
  standardinfo::ModuleInfoHost services(module);
  standardinfo::AttachInfoHost(app, &services);
  word::Document& d = Convert(bzNewforOld);
  standardinfo::AttachInfoHost(app, nullptr);
  ASSERT_NE(&d, old);
  EXPECT_EQ(d.Sections().Count(), 4);
  for (const char16_t* name : {u"BzSecFM1", u"BzSecQY3", u"BzSecZW5", u"DWBzZw", u"XBzLastLine"})
    EXPECT_TRUE(d.Bookmarks().Exists(name)) << word::ToUtf8(name);
  // The earlier foreword and body, not the new standard's own placeholders.
  EXPECT_NE(d.Bookmarks().Item(u"BzSecQY3").Range().Text().find(u"本标准由技术部提出。"), Text::npos);
  EXPECT_EQ(d.Content().Text().find(u"[插入提出单位名称]"), Text::npos);
  EXPECT_EQ(StyleOf(d, u"范围"), u"章");
  EXPECT_EQ(d.Variables().Item(u"Developer").Value(), u"Kestrova");
  EXPECT_EQ(Host().MessageBoxes().back().prompt.find(u"转换完成！"), 0u);
  EXPECT_FALSE(app.Platform().Forms().IsLoaded<standardinfo::frmWizD>());
}

TEST_F(ConversionTest, ABodyThatEndsTheDocumentKeepsItsLastParagraph) {
  // No back cover: the body's last paragraph holds the document's final mark.
  word::Document& last = app.Documents().Add();
  Build(last, {{u"前    言", u""},
               {u"本标准由技术部提出。", u"正文首行缩进"},
               {u"范围", u"标题 1", true},
               {u"表1 尺寸", u"题注"},
               {u"图1 外形", u"题注"}});
  last.Bookmarks().Add(kOldForeword, ParagraphWith(last, u"本标准由技术部提出"));
  last.Bookmarks().Add(kOldBody, ParagraphWith(last, u"范围"));
  for (int i = 1; i <= old->Variables().Count(); ++i)
    last.Variables().Add(old->Variables().Item(i).Name(), old->Variables().Item(i).Value());
  old = &last;
  const Text oldText = last.Content().Text();
  word::Document& d = Convert();
  EXPECT_EQ(StyleOf(d, u"表1 尺寸"), u"标准表题");
  EXPECT_EQ(StyleOf(d, u"图1 外形"), u"标准图题");
  EXPECT_EQ(ParagraphWith(d, u"图1 外形").Text(), u"图1 外形\r");
  EXPECT_EQ(last.Content().Text(), oldText);
}

TEST_F(ConversionTest, APartStandardSaysThisPart) {
  old->Variables().Item(u"ParNo").SetValue(u"Q/HWT 001.1─2001");
  word::Document& part = Convert();
  EXPECT_EQ(part.Content().Text().find(u"本标准"), Text::npos);
  EXPECT_NE(part.Content().Text().find(u"本部分规定了"), Text::npos);
}

TEST_F(ConversionTest, AStandardWithoutANumberStaysASingleStandard) {
  old->Variables().Item(u"ParNo").Delete();
  Host().AnswerMessageBox(word::mb::kYes, {}, u"旧格式");
  Host().AnswerMessageBox(word::mb::kOk, {}, u"文档变量");  // the loader's notice of the missing number
  Host().AnswerMessageBox(word::mb::kOk);
  OfferConversion(module, *old, Layout);
  word::Document& single = app.ActiveDocument();
  EXPECT_NE(single.Content().Text().find(u"本标准规定了"), Text::npos);
}

TEST_F(ConversionTest, WhenTheNewDocumentCannotBeMadeNothingIsDoneToTheEarlierOne) {
  Installed();
  WriteFile(install / "BzTemplate.dot", "not a package");
  const Text oldText = old->Content().Text();
  Host().AnswerMessageBox(word::mb::kYes, {}, u"旧格式");
  Host().AnswerMessageBox(word::mb::kOk);
  OfferConversion(module, *old, Layout);
  EXPECT_EQ(app.Documents().Count(), 1);
  EXPECT_EQ(old->Content().Text(), oldText);
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_EQ(Host().MessageBoxes()[1].icon, word::mb::kExclamation);
  EXPECT_EQ(Host().MessageBoxes()[1].prompt.find(u"转换完成"), Text::npos);
}

TEST_F(ConversionTest, TheUsersClipboardIsKept) {
  word::Document& other = app.Documents().Add();
  other.Content().InsertAfter(u"用户复制的内容");
  other.Content().Copy();
  old->Activate();
  Convert();
  word::Document& target = app.Documents().Add();
  target.Content().Paste();
  EXPECT_NE(target.Content().Text().find(u"用户复制的内容"), Text::npos);
}

TEST_F(ConversionTest, NoTellsNothingMore) {
  Host().AnswerMessageBox(word::mb::kNo, {}, u"旧格式");
  OfferConversion(module, *old, Layout);
  EXPECT_EQ(app.Documents().Count(), 1);
  EXPECT_EQ(Boxes(), 1u);
}

TEST_F(ConversionTest, AFailedStepIsNotReportedAsACompleteConversion) {
  Host().AnswerMessageBox(word::mb::kYes, {}, u"旧格式");
  // The layout fails: its failure is shown, and later steps that need it too.
  for (int i = 0; i < 30; ++i) Host().AnswerMessageBox(word::mb::kOk);
  OfferConversion(module, *old, [](standardinfo::frmWizD&, word::Document&) { word::Raise(word::err::kNotImplemented); });
  Host().ClearAnswers();
  const auto& end = Host().MessageBoxes().back();
  EXPECT_EQ(end.prompt.find(u"转换完成！"), Text::npos);
  EXPECT_NE(end.prompt.find(u"出错"), Text::npos);
  EXPECT_EQ(end.icon, word::mb::kExclamation);
}

}  // namespace
}  // namespace host::testing
