#pragma once
// The annex dialog 附录: the annex's letter, type and title, and how it is
// placed (a new page, run on after the previous annex, run on before the next
// one). The first annex gets a section of its own after the body; later ones
// go after the last annex or in front of the one whose letter is chosen, and
// the later annexes' position bookmarks follow their new letters.
#include "structure/page_services.h"
#include "word/shell/forms/form.h"
#include "word/model/range.h"

namespace structure {

inline constexpr const char16_t* kEmptyAnnexTitleMessage = u"请输入附录标题!";
// The annexes a dialog counts at most, so that the next letter never passes Z.
inline constexpr int kMaxAnnexCount = 25;

// The number of annex headings in the annex section (at most kMaxAnnexCount).
int CountAnnexes(word::Document& doc);

class BzInsertFrm : public word::Form {
 public:
  explicit BzInsertFrm(word::Application& app);

  void Attach(PageServices services) { services_ = std::move(services); }

  int AnnexCount() const { return count_; }

  void TextBox2_Change();
  void UpDown1_Change();
  void cmdOk_Click();
  void CmdCancel_Click() { Unload(); }

 protected:
  void Initialize() override;

 private:
  // Enables the placements that the letter allows and selects a new page.
  void OfferPlacements(char16_t letter);
  char16_t NextLetter() const { return static_cast<char16_t>(u'A' + count_); }
  char16_t Letter() const;
  void InsertAnnex(const word::Text& title);
  // Each writes the heading and gives the insertion point behind it; the
  // first annex gives false when the user declined.
  bool InsertFirstAnnex(const word::Text& title, word::Range& insertion);
  word::Range AppendAnnex(const word::Text& title);
  word::Range InsertBeforeAnnex(const word::Text& title, char16_t letter);

  PageServices services_;
  int count_ = 0;
};

}  // namespace structure
