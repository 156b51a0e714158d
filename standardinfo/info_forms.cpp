/*
 * Holds what both information forms do alike around InfoFields: filling the adoption-degree and
 * class pick lists, writing the record, reporting a failed step, and FormBusy's wait state.
 * WriteInfoRecord takes the fields' Values, adds the enterprise name and code, which the controls
 * do not hold, and passes the result through ComposeRecord to WriteRecord.
 */
#include "standardinfo/info_forms.h"

#include "catalogues/ccs.h"
#include "catalogues/ics.h"
#include "standardinfo/document_variables.h"
#include "word/model/application.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace standardinfo {

void FillAdoptionDegrees(InfoFields& f) {
  for (auto item : kAdoptionDegrees) f.cmbCycd.AddItem(word::Text(item));
}

void FillClassLists(InfoFields& f) {
  catalogues::FillCcsMajorClasses(f.CmbDr);
  catalogues::FillIcsFields(f.cmbIcsDl);
}

void WriteInfoRecord(word::Application& app, const InfoFields& f, const word::Text& enterpriseName,
                     const word::Text& enterpriseCode, WriterOrder order) {
  InfoFieldValues values = f.Values();
  // The enterprise name and code come from the caller and replace whatever Values left in these
  // two fields.
  values.mEnterpriseName = enterpriseName;
  values.gEnterpriseCode = enterpriseCode;
  WriteRecord(app, ComposeRecord(values, order));
}

word::ErrorReport NumberAndDescription(word::Platform& platform) {
  // The number is followed directly by the description, with no separator. The platform is
  // captured by reference, so the reporter must not outlive it.
  return [&platform](const word::Error& e) { platform.MsgBox(word::Num(e.Number()) + e.Description()); };
}

// The guard is armed first, so that a start that fails half-way is undone too.
FormBusy::FormBusy(word::Application& app)
    : restore_([&platform = app.Platform()] {
        platform.System().SetCursor(word::cursor::kNormal);
        platform.SetScreenUpdating(true);
      }) {
  app.Platform().System().SetCursor(word::cursor::kWait);
  app.Platform().SetScreenUpdating(false);
}

}  // namespace standardinfo
