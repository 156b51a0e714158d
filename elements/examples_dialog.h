#pragma once
// Examples: the only example of a clause, labelled 示例：, or one of several,
// numbered 示例1：, 示例2： … from a new start or continued; on request the
// example's text goes on a line of its own in 其它段.
#include "elements/option_dialog.h"
#include "word/model/text.h"

namespace elements {

inline constexpr const char16_t* kSingleExampleStyle = u"示例：";
inline constexpr const char16_t* kNumberedExampleStyle = u"示例×";
inline constexpr const char16_t* kOtherParaStyle = u"其它段";
inline constexpr int kExampleTemplate = 2;

// Gives the selection's paragraphs the style and the numbering of the template.
void bzInsertSL(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious);

// The dialog 示例. On a failure other than a missing style it reports and
// stays open, so the user may choose again or cancel.
class frmSL : public OptionDialog {
 public:
  explicit frmSL(word::Application& app);
  void cmdFinish_Click();
};

}  // namespace elements
