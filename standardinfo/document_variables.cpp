/*
 * Reads and writes the document's variable collection by 1-based index. SetDocumentVariable
 * updates the first name that matches ignoring case, or adds a new variable. WriteRecord calls
 * SetDocumentVariable once per pair.
 */
#include "standardinfo/document_variables.h"

#include "word/application.h"
#include "word/document.h"
#include "word/steps.h"

namespace standardinfo {

void SetDocumentVariable(word::Document& doc, word::TextView name, word::TextView value) {
  auto vars = doc.Variables();
  for (int i = 1; i <= vars.Count(); ++i) {
    auto v = vars.Item(i);
    if (word::EqualsNoCase(v.Name(), name)) {
      v.SetValue(word::Text(value));
      return;
    }
  }
  vars.Add(word::Text(name), word::Text(value));
}

void SetDocumentVariable(word::Application& app, word::TextView name, word::TextView value) {
  SetDocumentVariable(app.ActiveDocument(), name, value);
}

void WriteRecord(word::Application& app, const std::vector<Variable>& record) {
  // Each pair runs inside its own TryStep, so one failed set does not stop the pairs after it.
  for (const auto& [name, value] : record) word::TryStep([&, &n = name, &v = value] { SetDocumentVariable(app, n, v); });
}

std::vector<Variable> DocumentVariables(word::Document& doc) {
  std::vector<Variable> out;
  auto vars = doc.Variables();
  for (int i = 1; i <= vars.Count(); ++i) {
    auto v = vars.Item(i);
    out.emplace_back(v.Name(), v.Value());
  }
  return out;
}

}  // namespace standardinfo
