#include "host/old_standard_info.h"

#include "host/module.h"
#include "standardinfo/document_variables.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "standardinfo/new_standard_builder.h"
#include "standardinfo/record_reader.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace host {

void bzNewforOld(standardinfo::frmWizD& wizard, word::Document& newDoc) {
  Module* module = wizard.Services().HostModule();
  if (!module) word::Raise(word::err::kObjectNotSet);
  standardinfo::NewforOld(wizard, *module, newDoc);
}

int LoadOldStandardInfo(Module& m, word::Document& newDoc, word::Document& oldDoc, const NewforOldLayout& layout) {
  auto& platform = m.gWordGlobal().Platform();
  int failures = 0;
  const auto report = [&](const word::Error& e) {
    ++failures;
    platform.MsgBox(e.Description());
  };
  standardinfo::frmWizD* wizard = nullptr;
  word::RunSteps({[&] { BeginBusy(m); },
                  [&] { wizard = &platform.Forms().Get<standardinfo::frmWizD>(); },
                  [&] {
                    if (!wizard) word::Raise(word::err::kObjectNotSet);
                    // A variable the old document lacks is reported like any failing read.
                    standardinfo::ReadRecord(standardinfo::DocumentVariables(oldDoc), wizard->Fields(),
                                             standardinfo::RecordReader::kEarlierLayoutLoader,
                                             [&](word::TextView) { report(word::Error(word::err::kVariableMissing)); });
                  },
                  [&] {
                    if (!wizard) word::Raise(word::err::kObjectNotSet);
                    layout(*wizard, newDoc);
                  },
                  [&] { EndBusy(m); }},
                 report);
  return failures;
}

}  // namespace host
