#pragma once
// What the two information forms do alike around their field rules: the pick
// lists they fill when they open, the busy state of their long steps, and the
// record they write from their fields.
#include "standardinfo/info_fields.h"
#include "standardinfo/record_values.h"
#include "word/model/scope_guard.h"
#include "word/model/steps.h"

namespace word {
class Application;
class Platform;
}

namespace standardinfo {

// The three adoption degrees.
void FillAdoptionDegrees(InfoFields& fields);
// The CCS classes and the ICS fields.
void FillClassLists(InfoFields& fields);

// Writes the 21 variables from the fields into the active document, with the
// form's copy of the enterprise name and the installation's enterprise code.
void WriteInfoRecord(word::Application& app, const InfoFields& fields, const word::Text& enterpriseName,
                     const word::Text& enterpriseCode, WriterOrder order);

// Reports a failed step as the builder does: its number, then its description.
word::ErrorReport NumberAndDescription(word::Platform& platform);

// The wait cursor and the screen held still, both given back on every way out.
class FormBusy {
 public:
  explicit FormBusy(word::Application& app);

 private:
  word::ScopeGuard restore_;
};

}  // namespace standardinfo
