// The benchmarks of the dialogs: the wizard's Finish building a new standard
// and saving it, and the catalogues filling the class boxes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "catalogues/ccs.h"
#include "catalogues/ics.h"
#include "host/host_services.h"
#include "host/module.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/sections.h"
#include "word/ooxml/document_files.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/controls.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace {

using word::Text;

class FixedHost : public standardinfo::InfoHost {
 public:
  Text EnterpriseName() const override { return u"华威电子有限公司"; }
  Text EnterpriseCode() const override { return u"HWT"; }
  standardinfo::CalendarDate Today() const override { return {2024, 5, 17}; }
  component::Module* HostModule() const override { return module; }
  component::Module* module = nullptr;
};

// A word processor with the component, in an install folder of its own, and
// the wizard filled with a single standard's required fields.
struct WizardSession {
  word::Application app;
  host::Module module{app};
  FixedHost services;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tesmara-bench-wizard";

  WizardSession() {
    module.AttachWordApp();
    host::AttachHostServices(module);
    services.module = &module;
    standardinfo::AttachInfoHost(app, &services);
    std::filesystem::create_directories(folder);
    module.gInstallPath = word::FromUtf8(folder.string());
    standardinfo::InfoFields& f = app.Platform().Forms().Get<standardinfo::frmWizD>().Fields();
    f.TextBzmc.SetText(u"企业标准编写规则");
    f.TxtBzNo.SetText(u"002");
    f.OptStruction1.SetValue(true);
    f.CmbDr.SetListIndex(0);
    f.textfl.SetListIndex(0);
  }
  ~WizardSession() { standardinfo::AttachInfoHost(app, nullptr); }

  // Finish; false when it left no new standard of four sections or had
  // something to say.
  bool Finish() {
    app.Platform().Forms().Get<standardinfo::frmWizD>().cmdFinish_Click();
    return app.Documents().Count() == 1 && app.ActiveDocument().Sections().Count() == 4 &&
           app.Platform().Host().MessageBoxes().empty();
  }
};

void WizardFinish(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<WizardSession>();
    state.ResumeTiming();
    if (!session->Finish()) state.SkipWithError("Finish left no new standard");
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
}

void WizardSave(benchmark::State& state) {
  WizardSession session;
  if (!session.Finish()) state.SkipWithError("Finish left no new standard");
  const Text file = word::FromUtf8((session.folder / "new-standard.docx").string());
  for (auto _ : state) word::SaveDocumentAs(session.app.ActiveDocument(), file);
}

// Every class letter and field code in turn; the time is per item filled.
void CatalogueFill(benchmark::State& state) {
  word::ComboBox box(u"box");
  long items = 0;
  for (auto _ : state) {
    for (const auto& cls : catalogues::CcsCatalogue()) {
      catalogues::FillCcsSubclasses(box, cls.key);
      items += box.ListCount();
    }
    for (const auto& field : catalogues::IcsCatalogue()) {
      catalogues::FillIcsGroups(box, field.key);
      items += box.ListCount();
    }
  }
  state.SetItemsProcessed(items);
}

BENCHMARK(WizardFinish)->Name("wizard finish")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(WizardSave)->Name("wizard save")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(CatalogueFill)->Name("catalogue fill")->Unit(benchmark::kMillisecond);

}  // namespace
