#pragma once
// The contents dialog 目次: how deep clauses and annex clauses are listed and
// which lists of figures and tables follow. OK makes the contents page (or
// clears the contents on the page that exists) and fills it with tables of
// contents built from the standard's own heading and caption styles; opening
// reads the choices back from the tables already in the document.
#include <optional>

#include "structure/page_services.h"
#include "word/shell/forms/form.h"
#include "word/model/range.h"

namespace structure {

// The style list of the main table: pairs of style and level, every level 1.
// clauseDepth and annexClauseDepth 0: no clauses of that kind.
word::Text ContentsStyleList(int clauseDepth, int annexClauseDepth);

class frmAddContent : public word::Form {
 public:
  explicit frmAddContent(word::Application& app);

  void Attach(PageServices services) { services_ = std::move(services); }
  bool UpdateMode() const { return updateMode_; }

  void ChkT_Click();
  void ChkFT_Click();
  void CommandButton1_Click();
  void CommandButton2_Click();

 protected:
  void Initialize() override;

 private:
  // A ticked box enables its level list at the first level; a cleared one
  // empties and disables it.
  void FollowBox(const char16_t* box, const char16_t* levels);
  void ReadPresets();
  // Clears the contents page for new contents and puts the cursor where they go.
  void PrepareUpdate();
  void AddTables();

  PageServices services_;
  bool updateMode_ = false;
  std::optional<word::Range> savedSelection_;
};

}  // namespace structure
