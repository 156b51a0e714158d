#pragma once
// The standard-information dialog: opens on the active standard with its
// stored information; OK carries the changes into the document (the back-cover
// number, the headers, the page numbers and mirror margins on a change of the
// print mode, the cover, the body's title) and writes the record again; Cancel
// and the close box change nothing.
#include <optional>

#include "standardinfo/info_fields.h"
#include "standardinfo/info_host.h"
#include "word/shell/forms/form.h"
#include "word/model/range.h"

namespace standardinfo {

// The refusal of OK while the issue date forms no date: the standard number
// would end in a year of 0.
inline constexpr char16_t kIssueDateMissing[] = u"请输入正确的发布日期！";
// Neither the cover's bookmark nor a cover in the first section: the cover is
// not rebuilt over whatever that section holds.
inline constexpr char16_t kCoverMissing[] = u"找不到封面页标签，不能重建封面！";

class corpfrm : public word::Form {
 public:
  explicit corpfrm(word::Application& app);
  corpfrm(word::Application& app, InfoHost& services);

  InfoFields& Fields() { return *fields_; }
  const InfoFields& Fields() const { return *fields_; }

  // --- form-level state ---
  word::Text mEnterpriseName;
  std::optional<word::Range> mSavedRange;
  word::Text mOldNumber;
  bool mOldDoubleSided = true;
  bool mInfoChanged = false;
  word::Text mIcsCode;

  void CommandButton1_Click();  // OK
  void CommandButton2_Click();  // Cancel
  // Writes the 21 variables of the standard's information into the active document.
  void SetBzDocVariables();

 protected:
  void Initialize() override;

 private:
  // True when the issue date forms a date; otherwise says so and focuses the year.
  bool IssueDateGiven();
  void RewriteNumberAndHeaders(word::Document& doc, bool numberChanged, bool printChanged);
  void RenumberPages(word::Document& doc);
  void RebuildCoverAndTitle(word::Document& doc);

  InfoHost& services_;
  std::optional<InfoFields> fields_;
};

}  // namespace standardinfo
