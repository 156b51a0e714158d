#include "standardinfo/document_variables.h"

#include "wizard_fixture.h"
#include "word/model/document.h"

namespace {

using namespace wizard_test;
using standardinfo::Variable;
using word::Text;

Text ValueOf(word::Document& doc, const Text& name) { return doc.Variables().Item(name).Value(); }

TEST_F(WizardTest, WriterAddsTheRecordOnceAndUpdatesItInPlace) {
  auto& doc = app.Documents().Add();
  doc.Variables().Add(u"Mine", u"kept");
  FillRequired();
  Wizard().SetBzDocVariables();
  auto values = F().Values();
  values.mEnterpriseName = u"华威公司";
  values.gEnterpriseCode = u"HWT";
  auto expected = standardinfo::ComposeRecord(values, standardinfo::WriterOrder::Wizard);
  auto vars = standardinfo::DocumentVariables(doc);
  ASSERT_EQ(vars.size(), 22u);
  EXPECT_EQ(vars[0], (Variable{u"Mine", u"kept"}));
  EXPECT_EQ(std::vector<Variable>(vars.begin() + 1, vars.end()), expected);

  F().TextBzmc.SetText(u"新名称");
  F().Optsingle.SetValue(true);
  Wizard().SetBzDocVariables();
  EXPECT_EQ(doc.Variables().Count(), 22);
  EXPECT_EQ(ValueOf(doc, u"ParName"), u"新名称");
  EXPECT_EQ(ValueOf(doc, u"DBPrint"), u"F");
  EXPECT_EQ(ValueOf(doc, u"Developer"), u"Kestrova");
  EXPECT_EQ(ValueOf(doc, u"Ver"), u"20");
}

TEST_F(WizardTest, VariableStoredInAnotherLetterCaseIsUpdatedNotLost) {
  auto& doc = app.Documents().Add();
  doc.Variables().Add(u"parno", u"Q/OLD 1\u25002000");
  doc.Variables().Add(u"VER", u"10");
  FillRequired();
  Wizard().SetBzDocVariables();
  EXPECT_EQ(doc.Variables().Count(), 21);
  EXPECT_EQ(ValueOf(doc, u"ParNo"), F().Textbzh.Text());
  EXPECT_EQ(ValueOf(doc, u"Ver"), u"20");
}

TEST_F(WizardTest, WriterWithoutDocumentReportsNothing) {
  FillRequired();
  EXPECT_NO_THROW(Wizard().SetBzDocVariables());
  EXPECT_THROW(standardinfo::SetDocumentVariable(app, u"ParNo", u"x"), word::Error);
}

}  // namespace
