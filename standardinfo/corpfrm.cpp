#include "standardinfo/corpfrm.h"

#include "standardinfo/corpfrm_layout.h"
#include "standardinfo/cover_assembly.h"
#include "standardinfo/cover_tables.h"
#include "standardinfo/date_rules.h"
#include "standardinfo/document_variables.h"
#include "standardinfo/front_matter.h"
#include "standardinfo/info_forms.h"
#include "standardinfo/info_host.h"
#include "standardinfo/record_reader.h"
#include "standardinfo/required_doors.h"
#include "structure/headers_footers.h"
#include "structure/section_role.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/shell/platform.h"
#include "word/model/sections.h"
#include "word/model/steps.h"
#include "word/shell/window.h"

namespace standardinfo {

using word::Text;

namespace {

// The component's state, which the headers and footers are written with.
component::Module& ModuleOf(const InfoHost& services) {
  component::Module* m = services.HostModule();
  if (!m) word::Raise(word::err::kObjectNotSet);
  return *m;
}

void Maximise(word::Platform& platform, const word::Document& doc) {
  platform.WindowOf(&doc).WindowState = word::window_state::kMaximize;
}

// The front matter's pages that number in Roman numerals from section 2 on.
bool HoldsFrontMatter(const word::Range& r) {
  using structure::SectionRole;
  for (SectionRole role : {SectionRole::Contents, SectionRole::Foreword, SectionRole::Introduction})
    if (r.Bookmarks().Exists(structure::SectionBookmark(role))) return true;
  return false;
}

}  // namespace

corpfrm::corpfrm(word::Application& app) : corpfrm(app, NoInfoHost()) {}

corpfrm::corpfrm(word::Application& app, InfoHost& services) : word::Form(app, u"corpfrm"), services_(services) {
  SetCaption(kInfoDialogCaption);
  BuildLayout(*this, InfoDialogLayout());
  fields_.emplace(*this, [this] { return services_.Today(); }, [this] { mInfoChanged = true; });
  Controls(u"CommandButton1").Click = [this] { CommandButton1_Click(); };
  Controls(u"CommandButton2").Click = [this] { CommandButton2_Click(); };
}

void corpfrm::Initialize() {
  word::Application& app = App();
  mEnterpriseName = services_.EnterpriseName();
  // A step that fails is passed over; the busy state ends whatever failed.
  FormBusy busy(app);
  auto& f = Fields();
  word::RunSteps({
      [&] { FillAdoptionDegrees(f); },
      [&] { Controls(u"qbzJgmctext").SetCaption(mEnterpriseName + kInfoDialogHeadingSuffix); },
      [&] { mSavedRange = app.Selection().Range(); },
      [&] { FillClassLists(f); },
      [&] {
        // Every box filled raises its rule, so the number is composed again from its parts.
        RecordAsRead asRead = ReadRecord(DocumentVariables(app.ActiveDocument()), f, RecordReader::kInfoDialog);
        mOldNumber = asRead.mOldNumber;
        mOldDoubleSided = asRead.mOldDoubleSided;
      },
      // The composed dates follow the boxes as they stand, whatever the
      // reading managed (without a document the boxes keep their first dates).
      [&] { f.TxtTempFbrq_Change(); },
      [&] { f.TxtTempSsrq_Change(); },
      [&] { f.cmbCycd_Change(); },
      [&] { f.ChkDt_Click(); },
      [&] { f.ChkBah_Click(); },
      [&] {
        if (mSavedRange) mSavedRange->Select();
      },
  });
  mInfoChanged = false;
}

bool corpfrm::IssueDateGiven() {
  if (ParseJoinedDate(Fields().TxtTempFbrq.Text())) return true;
  App().Platform().MsgBox(kIssueDateMissing, word::mb::kOkOnly | word::mb::kExclamation);
  word::TryStep([&] { Fields().TxtFbYear.SetFocus(); });
  return false;
}

void corpfrm::CommandButton1_Click() {
  if (!DecideOk(Fields(), *this)) return;
  if (!IssueDateGiven()) return;
  word::Application& app = App();
  auto& platform = app.Platform();
  // Every failing step is reported and the next one runs.
  auto report = NumberAndDescription(platform);
  const bool numberChanged = Fields().Textbzh.Text() != mOldNumber;
  const bool printChanged = Fields().OptDouble.Value() != mOldDoubleSided;
  {
    FormBusy busy(app);
    // Without a document every step on it is passed over, silently: there
    // is nothing to carry the information into, and the dialog closes.
    word::Document* doc = nullptr;
    word::RunSteps(
        {
            [&] {
              if (app.Documents().Count() == 0) return;
              doc = &app.Selection().Document();
              Maximise(platform, *doc);
            },
            [&] {
              if (doc) RewriteNumberAndHeaders(*doc, numberChanged, printChanged);
            },
            [&] {
              if (doc && printChanged) RenumberPages(*doc);
            },
            [&] {
              // The cover shows the number too: it follows whatever changed the number.
              if (doc && (mInfoChanged || numberChanged)) RebuildCoverAndTitle(*doc);
            },
            [&] {
              if (doc) SetBzDocVariables();
            },
            [&] {
              if (doc && mSavedRange) mSavedRange->Select();
            },
        },
        report);
  }
  word::RunSteps({[&] { Hide(); }, [&] { Unload(); }, [&] { Maximise(platform, app.ActiveDocument()); }});
}

void corpfrm::RewriteNumberAndHeaders(word::Document& doc, bool numberChanged, bool printChanged) {
  auto report = NumberAndDescription(App().Platform());
  const Text number = word::Trim(Fields().Textbzh.Text());
  word::RunSteps(
      {
          [&] {
            if (numberChanged && doc.Bookmarks().Exists(kBackCoverNumberBookmark)) RewriteBackCoverNumber(doc, number);
          },
          [&] {
            // The headers carry the number; the even pages follow the print mode.
            if (!numberChanged && !printChanged) return;
            auto& sel = App().Selection();
            doc.Sections()(2).Range().Select();
            sel.Collapse(word::wd::kCollapseStart);
            structure::SetSectionHeaders(ModuleOf(services_), false, Fields().OptDouble.Value(), number);
          },
      },
      report);
}

void corpfrm::RenumberPages(word::Document& doc) {
  auto report = NumberAndDescription(App().Platform());
  auto& sel = App().Selection();
  const bool doubleSided = Fields().OptDouble.Value();
  const Text body = structure::SectionBookmark(structure::SectionRole::Body);
  word::RunSteps(
      {
          [&] {
            doc.Sections()(2).Range().Select();
            if (!HoldsFrontMatter(sel.Range())) return;
            sel.Collapse(word::wd::kCollapseStart);
            structure::SetSectionPageNumbers(ModuleOf(services_), false, doubleSided, true);
          },
          [&] {
            if (doc.Bookmarks().Exists(body)) {
              doc.Bookmarks().Item(body).Select();
            } else if (doc.Bookmarks().Exists(kBodyTitleBookmark)) {
              doc.Bookmarks().Item(kBodyTitleBookmark).Select();
              sel.Sections().First().Range().Select();
            } else {
              return;  // the body keeps its page numbers
            }
            sel.Collapse(word::wd::kCollapseStart);
            structure::SetSectionPageNumbers(ModuleOf(services_), false, doubleSided, false);
          },
          // Mirror margins belong to the whole document.
          [&] { sel.PageSetup().SetMirrorMargins(doubleSided); },
      },
      report);
}

void corpfrm::RebuildCoverAndTitle(word::Document& doc) {
  word::Application& app = App();
  auto& platform = app.Platform();
  auto report = NumberAndDescription(platform);
  auto& sel = app.Selection();
  bool cover = false;
  word::RunSteps(
      {
          [&] {
            if (doc.Bookmarks().Exists(cover::kCoverSection)) {
              doc.Bookmarks().Item(cover::kCoverSection).Select();
            } else if (HoldsCoverBookmark(doc.Sections()(1).Range())) {
              doc.Sections()(1).Range().Select();
            } else {
              // A first section without cover pieces is the user's: nothing is built over it.
              platform.MsgBox(kCoverMissing, word::mb::kOkOnly | word::mb::kInformation);
              return;
            }
            sel.Sections().First().Range().Select();
            cover = true;
          },
          [&] {
            if (!cover) return;
            DeleteCoverContent(app);
            sel.Collapse(word::wd::kCollapseStart);
          },
          [&] {
            if (auto code = IcsCodeOf(Fields().cmbIcstext.Text())) mIcsCode = *code;
          },
          [&] {
            if (!cover) return;
            sel.Sections().First().Range().Paragraphs().First().Range().Select();
            sel.Collapse(word::wd::kCollapseStart);
            InsertCoverContent(app, doc, CoverArgsFrom(Fields().Values(), mIcsCode, mEnterpriseName));
          },
          [&] {
            if (!doc.Bookmarks().Exists(kBodyTitleBookmark)) return;
            const int start = doc.Bookmarks().Item(kBodyTitleBookmark).Start();
            doc.Bookmarks().Item(kBodyTitleBookmark).Select();
            sel.Delete();
            sel.TypeText(Fields().TextBzmc.Text());
            doc.Range(start, sel.End()).Select();
            doc.Bookmarks().Add(kBodyTitleBookmark, sel.Range());
          },
      },
      report);
}

void corpfrm::SetBzDocVariables() { WriteInfoRecord(App(), Fields(), mEnterpriseName, services_.EnterpriseCode(), WriterOrder::InfoDialog); }

void corpfrm::CommandButton2_Click() {
  word::RunSteps({[&] { Hide(); }, [&] { Unload(); }});
}

}  // namespace standardinfo
