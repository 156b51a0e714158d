#pragma once
// The five parts that are inserted and deleted on demand. Each is known by its
// page word, which is also the caption of its sub-popup under "插入" and the
// first argument of the command bar's item-state setter.
#include <span>
#include <vector>

#include "structure/section_role.h"
#include "word/model/text.h"

namespace structure {

enum class OptionalPage { Contents, Introduction, Annexes, Bibliography, Index };

// One candidate place for a new part: next to a neighbour, in front or behind.
// Candidates are tried in order; the first neighbour present decides.
enum class Side { InFront, Behind };
struct PlaceNextTo {
  SectionRole neighbour;
  Side side;
};

// The captions of the contents page's insert item (目次1): it adds the page,
// or, once the page is there, updates its contents.
inline constexpr char16_t kAddContentsCaption[] = u"增加目次页及内容";
inline constexpr char16_t kUpdateContentsCaption[] = u"更新目次内容";

struct OptionalPageInfo {
  OptionalPage page;
  SectionRole role;
  const char16_t* pageWord;
  // Position bookmark marking where the part's own text begins; for annexes the
  // prefix to which the annex letter is appended.
  const char16_t* positionBookmark;
  const char16_t* insertTag;  // page word + "1"
  const char16_t* deleteTag;  // page word + "2"
  std::vector<PlaceNextTo> places;
  // The page as its procedure writes it: title, title style, and the style of
  // its empty body paragraph (empty for the annexes, whose headings are their own).
  const char16_t* title;
  const char16_t* titleStyle;
  const char16_t* bodyStyle;
  // The deletion's refusal when the part is missing, and its question.
  const char16_t* missingMessage;
  const char16_t* deleteQuestion;
};

std::span<const OptionalPageInfo> OptionalPages();
const OptionalPageInfo& InfoOf(OptionalPage page);

// The parts that a new page of `page` is put behind, nearest first: where the
// end line goes back to when the page goes with it.
std::vector<SectionRole> PartsBefore(OptionalPage page);

// The position bookmark of the annex with the given letter: DWFLA, DWFLB, ...
word::Text AnnexPositionBookmark(char16_t letter);

}  // namespace structure
