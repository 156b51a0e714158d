#include "host/old_standard_info.h"

#include <vector>

#include "host/busy.h"
#include "host/module.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "standardinfo/new_standard_builder.h"
#include "standardinfo/record_reader.h"
#include "word/application.h"
#include "word/document.h"
#include "word/error.h"
#include "word/forms/forms.h"
#include "word/platform.h"
#include "word/steps.h"

namespace host {

void bzNewforOld(standardinfo::frmWizD& wizard, word::Document& newDoc) {
  Module* module = standardinfo::InfoHostOf(wizard.App()).HostModule();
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
                    std::vector<standardinfo::Variable> variables;
                    word::Variables vars = oldDoc.Variables();
                    for (int i = 1; i <= vars.Count(); ++i) variables.emplace_back(vars.Item(i).Name(), vars.Item(i).Value());
                    // A variable the old document lacks is reported like any failing read.
                    standardinfo::ReadRecord(variables, wizard->Fields(), standardinfo::RecordReader::kEarlierLayoutLoader,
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
