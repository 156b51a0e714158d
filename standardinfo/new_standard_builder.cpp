#include "standardinfo/new_standard_builder.h"

#include <filesystem>
#include <optional>

#include "component/busy.h"
#include "component/module.h"
#include "standardinfo/cover_assembly.h"
#include "standardinfo/front_matter.h"
#include "standardinfo/frm_wiz_d.h"
#include "standardinfo/info_host.h"
#include "standardinfo/wizard_assistant.h"
#include "structure/end_line.h"
#include "structure/headers_footers.h"
#include "structure/page_skeleton.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/ooxml/document_files.h"
#include "word/system/paths.h"
#include "word/shell/platform.h"
#include "word/model/scope_guard.h"
#include "word/model/steps.h"
#include "word/shell/window.h"

namespace standardinfo {

using word::Text;

Text TemplatePath(const Text& installPath) {
  if (installPath.empty()) return {};
  return installPath + u"\\" + kTemplateFileName;
}

namespace {

bool TemplateExists(const Text& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(word::NativePath(path), ec);
}

ForewordNames ForewordNamesOf(frmWizD& w) {
  ForewordNames n;
  n.proposers = w.Controls<word::TextBox>(u"txtSenderunit").Text();
  n.units = w.Controls<word::TextBox>(u"txtCompany").Text();
  n.authors = w.Controls<word::TextBox>(u"txtMainer").Text();
  n.replaces = w.Fields().ChkDt.Value();
  n.replacedNumbers = w.Fields().TextDtbzh.Text();
  return n;
}

}  // namespace

word::Document& AddStandardDocument(component::Module& m) {
  word::Application& app = m.gWordApp();
  Text path = TemplatePath(m.gInstallPath);
  if (TemplateExists(path)) {
    word::Document& doc = word::AddDocumentFromTemplate(app, path);
    doc.Activate();
    return doc;
  }
  word::Document& doc = app.Documents().Add();
  doc.Activate();
  styles::DefineAllStyles(m.gWordGlobal());
  return doc;
}

void BuildNewStandard(frmWizD& w) {
  word::Application& app = w.App();
  component::Module* module = w.Services().HostModule();
  if (!module) word::Raise(word::err::kObjectNotSet);
  component::Module& m = *module;
  auto& platform = app.Platform();
  auto report = [&platform](const word::Error& e) { platform.MsgBox(word::Num(e.Number()) + e.Description()); };

  // The assistant's balloon goes before the build; its failure is only reported.
  word::TryStep(
      [&] {
        if (w.tglAssistant().Value()) CloseWizardBalloon(w);
      },
      report);

  // The bracket is closed on every way out; the build's last steps close it
  // themselves as well (closing twice is harmless).
  std::optional<component::BusyBracket> busy;
  word::TryStep([&] { busy.emplace(m); }, report);

  // The rest works on the active document: without a new one it must not run.
  word::Document* created = nullptr;
  if (!word::TryStep([&] { created = &AddStandardDocument(m); }, report)) return;
  word::Document& doc = *created;
  LayOutStandard(w, m, doc, LayoutRoad::kNewStandard, report);
}

void LayOutStandard(frmWizD& w, component::Module& m, word::Document& doc, LayoutRoad road,
                    const word::ErrorReport& report) {
  word::Application& app = w.App();
  auto& platform = app.Platform();
  const bool converting = road == LayoutRoad::kConversion;
  auto& sel = app.Selection();

  const InfoFieldValues values = w.Fields().Values();
  const bool doubleSided = values.OptDouble;
  const Text number = values.Textbzh;
  Text icsCode;
  int bodyParagraphs = 0;
  auto body = [&doc] { return doc.Sections()(3).Range(); };
  auto bodyStart = [&] {
    body().Paragraphs()(bodyParagraphs - 1).Range().Select();
    sel.Collapse(word::wd::kCollapseStart);
  };

  std::vector<word::Step> steps{
          [&] { structure::SetupDocumentPage(m, doubleSided); },
          // The annex headings' and the contents' lines that end in a line
          // break stand as typed, not stretched across the justified line.
          [&] { doc.SetCompatibility(word::wd::kExpandShiftReturn, true); },
          [&] { structure::CreateStandardSections(m); },
          [&] { structure::SetupCoverSection(m); },
          [&] { structure::SetupBackCoverSection(m); },
          [&] { WriteBackCoverNumber(app, number); },
          [&] { structure::UnlinkBackCoverHeadersFooters(m); },
          [&] { structure::SetupFrontMatterHeadersFooters(m, number, doubleSided); },
          [&] {
            body().Select();
            structure::SetSectionPageNumbers(m, false, doubleSided, false);
          },
          [&] {
            if (auto code = IcsCodeOf(values.cmbIcstext)) icsCode = *code;
          },
          [&] { InsertCoverContent(app, doc, CoverArgsFrom(values, icsCode, w.mEnterpriseName)); },
          [&] {
            doc.Sections()(2).Range().Select();
            WriteForewordHeading(app);
          },
          [&] {
            if (!converting) InsertForewordClosingLines(app, !w.Fields().OptStruction1.Value(), ForewordNamesOf(w));
          },
          [&] { body().Paragraphs()(1).Range().Select(); },
          [&] { AddBodyTitleFrame(app); },
          [&] { WriteBodyTitle(app, values.TextBzmc); },
          [&] {
            bodyParagraphs = body().Paragraphs().Count();
            bodyStart();
            doc.Bookmarks().Add(kBodyTextBookmark, sel.Range());
          },
          [&] {
            // A converted standard gets its earlier body at DWBzZw instead.
            if (converting) return;
            bool isPart = values.OptStruction2;
            Text prefix = isPart ? word::Trim(values.TextDh) + u" " + word::Trim(values.TxtBzNo) : Text();
            WriteBodySkeleton(app, isPart, prefix);
          },
          [&] {
            doc.Range(body().Paragraphs()(1).Range().Start(), body().End() - 1).Select();
            sel.Collapse(word::wd::kCollapseEnd);
            structure::InsertLastLine(m);
          },
          [&] {
            body().Select();
            doc.Bookmarks().Add(kBodySectionBookmark);
          },
          [&] { w.SetBzDocVariables(); },
          [&] {
            doc.Activate();
            platform.WindowOf(&doc).WindowState = word::window_state::kMaximize;
          },
          [&] { m.Host().BuildCommandBar(doc); },
          [&] { m.Host().ApplyDocumentViewOptions(); },
          [&] { w.Hide(); },
          [&] { bodyStart(); },
      };
  if (converting) {
    // The conversion's own handler takes the first failure; its undo list is
    // cleared once the earlier text is in.
    for (const auto& step : steps) step();
    w.Unload();
    platform.SetScreenUpdating(true);
    return;
  }
  steps.insert(steps.end(), {[&] { doc.UndoClear(); }, [&] { component::EndBusy(m); }, [&] { w.Unload(); }});
  word::RunSteps(steps, report);
}

void NewforOld(frmWizD& w, component::Module& m, word::Document& doc) {
  auto& platform = w.App().Platform();
  platform.SetScreenUpdating(false);
  // Screen updating comes back on every way out, not only when all went well.
  word::ScopeGuard screen([&platform] { platform.SetScreenUpdating(true); });
  doc.Activate();
  LayOutStandard(w, m, doc, LayoutRoad::kConversion, {});
}

void MakeStandardTemplate(word::Application& app, const Text& path) {
  word::Document* before = app.Documents().Active();
  word::Document& doc = app.Documents().Add();
  doc.Activate();
  word::ScopeGuard restore([&doc, before] {
    doc.Close();
    if (before) before->Activate();
  });
  styles::DefineAllStyles(app);
  doc.Bookmarks().Add(kParkingBookmark, doc.Range(0, 0));
  word::SaveDocumentAs(doc, path);
}

}  // namespace standardinfo
