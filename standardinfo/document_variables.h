#pragma once
// The standard's information record in the document's variables: one variable
// set at a time, the whole record written by a form, and the variables read back.
#include <vector>

#include "standardinfo/record_values.h"

namespace word {
class Application;
class Document;
}  // namespace word

namespace standardinfo {

// Sets the variable of the document, adding it when absent. A variable whose
// name differs only in letter case is the same variable (every reader takes it
// so) and takes the value in place. No error handling: a failure goes back.
void SetDocumentVariable(word::Document& doc, word::TextView name, word::TextView value);
// The same on the active document.
void SetDocumentVariable(word::Application& app, word::TextView name, word::TextView value);

// Writes the record into the active document in the given order. A variable
// that cannot be set keeps its old value and the next one is written; no error
// reaches the caller.
void WriteRecord(word::Application& app, const std::vector<Variable>& record);

// The document's variables in collection order, as (name, value).
std::vector<Variable> DocumentVariables(word::Document& doc);

}  // namespace standardinfo
