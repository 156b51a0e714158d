/*
 * Builds a standard's document from the information form's fields. AddStandardDocument makes the
 * new document and activates it, either from the install folder's template or as a blank document
 * whose styles are then defined. StandardLayout turns the layout into a list of steps that share a
 * field snapshot, the ICS code and the body's paragraph count. LayOutStandard runs those steps on
 * one of two roads: for a new standard it adds closing steps and reports each failure in turn, and
 * for a conversion the first failure leaves to the caller. BuildNewStandard and NewforOld are the
 * two entry points, and MakeStandardTemplate writes the template that AddStandardDocument looks
 * for.
 */
#include "standardinfo/new_standard_builder.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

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

// For example, "D:\Std" gives "D:\Std\BzTemplate.dot".
Text TemplatePath(const Text& installPath) {
  if (installPath.empty()) return {};
  return installPath + u"\\" + kTemplateFileName;
}

namespace {

// The error_code overload turns a missing or unreadable path into false instead of an exception; a
// folder of that name also gives false.
bool TemplateExists(const Text& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(word::NativePath(path), ec);
}

// Reads the live controls when the foreword step runs, because the snapshot in values_ has no
// field for these names.
ForewordNames ForewordNamesOf(frmWizD& w) {
  ForewordNames n;
  n.proposers = w.Controls<word::TextBox>(u"txtSenderunit").Text();
  n.units = w.Controls<word::TextBox>(u"txtCompany").Text();
  n.authors = w.Controls<word::TextBox>(u"txtMainer").Text();
  n.replaces = w.Fields().ChkDt.Value();
  n.replacedNumbers = w.Fields().TextDtbzh.Text();
  return n;
}

// The steps that lay a standard out, in order, sharing what the earlier ones
// found: the page and its sections, the cover, the foreword, the body, then
// the document shown with its command bar.
class StandardLayout {
 public:
  // values_ is copied once here, so every step sees the fields as they stood when the layout
  // began, whatever later steps do to the form.
  StandardLayout(frmWizD& w, component::Module& m, word::Document& doc, bool converting)
      : w_(w), m_(m), doc_(doc), app_(w.App()), sel_(app_.Selection()), converting_(converting),
        values_(w.Fields().Values()) {}

  // The steps capture this, so the layout object must outlive their running; LayOutStandard keeps
  // it local and runs them before it returns.
  std::vector<word::Step> Steps() {
    std::vector<word::Step> steps;
    for (auto part : {&StandardLayout::PageAndSections, &StandardLayout::Cover, &StandardLayout::Foreword,
                      &StandardLayout::Body, &StandardLayout::Shown}) {
      for (auto& step : (this->*part)()) steps.push_back(std::move(step));
    }
    return steps;
  }

 private:
  // The body is section number 3 of the document's sections; the foreword is number 2.
  word::Range BodySection() { return doc_.Sections()(3).Range(); }
  // Needs bodyParagraphs_ from the Body step. With 5 paragraphs counted after the title, for
  // example, the caret goes to the start of paragraph 4. The last step of Shown reuses the same
  // count to bring the caret back there.
  void ToBodyStart() {
    BodySection().Paragraphs()(bodyParagraphs_ - 1).Range().Select();
    sel_.Collapse(word::wd::kCollapseStart);
  }

  std::vector<word::Step> PageAndSections() {
    return {
        [this] { structure::SetupDocumentPage(m_, values_.OptDouble); },
        // The annex headings' and the contents' lines that end in a line
        // break stand as typed, not stretched across the justified line.
        [this] { doc_.SetCompatibility(word::wd::kExpandShiftReturn, true); },
        [this] { structure::CreateStandardSections(m_); },
        [this] { structure::SetupCoverSection(m_); },
        [this] { structure::SetupBackCoverSection(m_); },
        [this] { WriteBackCoverNumber(app_, values_.Textbzh); },
        [this] { structure::UnlinkBackCoverHeadersFooters(m_); },
        [this] { structure::SetupFrontMatterHeadersFooters(m_, values_.Textbzh, values_.OptDouble); },
        [this] {
          // The body section is selected before its page numbers are set, after the front matter's
          // headers and footers are in place.
          BodySection().Select();
          structure::SetSectionPageNumbers(m_, false, values_.OptDouble, false);
        },
    };
  }

  std::vector<word::Step> Cover() {
    return {
        [this] {
          // icsCode_ stays empty when no code is found. This step must come before the cover step,
          // which reads it.
          if (auto code = IcsCodeOf(values_.cmbIcstext)) icsCode_ = *code;
        },
        [this] { InsertCoverContent(app_, doc_, CoverArgsFrom(values_, icsCode_, w_.mEnterpriseName)); },
    };
  }

  std::vector<word::Step> Foreword() {
    return {
        [this] {
          // The foreword heading goes into section 2.
          doc_.Sections()(2).Range().Select();
          WriteForewordHeading(app_);
        },
        [this] {
          // The first argument is true when OptStruction1 is not set.
          if (!converting_)
            InsertForewordClosingLines(app_, !w_.Fields().OptStruction1.Value(), ForewordNamesOf(w_));
        },
    };
  }

  std::vector<word::Step> Body() {
    return {
        [this] { BodySection().Paragraphs()(1).Range().Select(); },
        [this] { AddBodyTitleFrame(app_); },
        [this] { WriteBodyTitle(app_, values_.TextBzmc); },
        [this] {
          // Counted after the title is written, so the count includes the title's paragraphs.
          bodyParagraphs_ = BodySection().Paragraphs().Count();
          ToBodyStart();
          // The collapsed caret makes the body bookmark an empty mark at the start of the body
          // text.
          doc_.Bookmarks().Add(kBodyTextBookmark, sel_.Range());
        },
        [this] {
          // A converted standard gets its earlier body at DWBzZw instead.
          if (converting_) return;
          bool isPart = values_.OptStruction2;
          // For example, TextDh " Q/X " and TxtBzNo "001 " give the prefix "Q/X 001". A single
          // standard gets no prefix.
          Text prefix = isPart ? word::Trim(values_.TextDh) + u" " + word::Trim(values_.TxtBzNo) : Text();
          WriteBodySkeleton(app_, isPart, prefix);
        },
        [this] {
          // The range stops one character before the section's end, so the collapsed caret stays
          // inside the body section when the last line is inserted.
          doc_.Range(BodySection().Paragraphs()(1).Range().Start(), BodySection().End() - 1).Select();
          sel_.Collapse(word::wd::kCollapseEnd);
          structure::InsertLastLine(m_);
        },
        [this] {
          // Added after the last line, so the section bookmark covers the whole finished body.
          BodySection().Select();
          doc_.Bookmarks().Add(kBodySectionBookmark);
        },
    };
  }

  std::vector<word::Step> Shown() {
    return {
        [this] { w_.SetBzDocVariables(); },
        [this] {
          doc_.Activate();
          // The window of this document, not the active one, is maximised, after the document is
          // activated.
          app_.Platform().WindowOf(&doc_).WindowState = word::window_state::kMaximize;
        },
        [this] { m_.Host().BuildCommandBar(doc_); },
        [this] { m_.Host().ApplyDocumentViewOptions(); },
        [this] { w_.Hide(); },
        [this] { ToBodyStart(); },
    };
  }

  frmWizD& w_;
  component::Module& m_;
  word::Document& doc_;
  word::Application& app_;
  word::Selection& sel_;
  const bool converting_;
  const InfoFieldValues values_;
  Text icsCode_;
  int bodyParagraphs_ = 0;
};

}  // namespace

// When the template file is missing, the blank document is activated before the styles are
// defined, because DefineAllStyles is handed the global object rather than this document.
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

// A missing host module raises here, before any step runs, so the error goes to the caller and
// nothing is touched.
void BuildNewStandard(frmWizD& w) {
  word::Application& app = w.App();
  component::Module* module = w.Services().HostModule();
  if (!module) word::Raise(word::err::kObjectNotSet);
  component::Module& m = *module;
  auto& platform = app.Platform();
  // The message is the error number followed directly by its description.
  auto report = [&platform](const word::Error& e) { platform.MsgBox(word::Num(e.Number()) + e.Description()); };

  // The assistant's balloon goes before the build; its failure is only reported.
  word::TryStep(
      [&] {
        // The balloon is closed only when the assistant toggle is on.
        if (w.tglAssistant().Value()) CloseWizardBalloon(w);
      },
      report);

  // The bracket is closed on every way out; the build's last steps close it
  // themselves as well (closing twice is harmless).
  std::optional<component::BusyBracket> busy;
  // If the bracket cannot be opened, that is reported and the build goes on without it.
  word::TryStep([&] { busy.emplace(m); }, report);

  // The rest works on the active document: without a new one it must not run.
  word::Document* created = nullptr;
  // If the document cannot be made, the function returns here, and the optional bracket closes as
  // it goes out of scope.
  if (!word::TryStep([&] { created = &AddStandardDocument(m); }, report)) return;
  word::Document& doc = *created;
  LayOutStandard(w, m, doc, LayoutRoad::kNewStandard, report);
}

void LayOutStandard(frmWizD& w, component::Module& m, word::Document& doc, LayoutRoad road,
                    const word::ErrorReport& report) {
  // Only the conversion road sets converting, which skips the foreword's closing lines and the
  // body skeleton.
  StandardLayout layout(w, m, doc, road == LayoutRoad::kConversion);
  std::vector<word::Step> steps = layout.Steps();
  if (road == LayoutRoad::kConversion) {
    // The conversion's own handler takes the first failure; its undo list is
    // cleared once the earlier text is in.
    for (const auto& step : steps) step();
    w.Unload();
    w.App().Platform().SetScreenUpdating(true);
    return;
  }
  // Only the new-standard road clears the undo list, ends the busy state and unloads the wizard,
  // each as a step of its own with its failure reported.
  steps.insert(steps.end(), {[&] { doc.UndoClear(); }, [&] { component::EndBusy(m); }, [&] { w.Unload(); }});
  word::RunSteps(steps, report);
}

// Screen updating is off for the whole layout. The empty report is never used, because the
// conversion road does not call it.
void NewforOld(frmWizD& w, component::Module& m, word::Document& doc) {
  auto& platform = w.App().Platform();
  platform.SetScreenUpdating(false);
  // Screen updating comes back on every way out, not only when all went well.
  word::ScopeGuard screen([&platform] { platform.SetScreenUpdating(true); });
  doc.Activate();
  LayOutStandard(w, m, doc, LayoutRoad::kConversion, {});
}

// The guard closes the new document and reactivates the one that was active before, even when
// saving raises. When no document was active, nothing is reactivated.
void MakeStandardTemplate(word::Application& app, const Text& path) {
  word::Document* before = app.Documents().Active();
  word::Document& doc = app.Documents().Add();
  doc.Activate();
  word::ScopeGuard restore([&doc, before] {
    doc.Close();
    if (before) before->Activate();
  });
  styles::DefineAllStyles(app);
  // The parking bookmark is empty, at position 0 of the new document.
  doc.Bookmarks().Add(kParkingBookmark, doc.Range(0, 0));
  word::SaveDocumentAs(doc, path);
}

}  // namespace standardinfo
