/*
 * Builds the standard number text and turns typed hyphens into the number dash.
 */
#include "standardinfo/number_rules.h"

namespace standardinfo {

using word::Text;

// For example, " Q/X ", "001", part "1", 2001 gives "Q/X 001.1─2001".
Text ComposeStandardNumber(word::TextView code, word::TextView sequence, bool isPart, word::TextView part,
                           int issueYear) {
  Text number = word::Trim(code) + u" " + word::Trim(sequence);
  if (isPart) number += u"." + word::Trim(part);
  number += kNumberDash;
  number += word::Num(issueYear);
  return number;
}

Text ReplaceHyphens(word::TextView numbers) {
  Text out(numbers);
  for (auto& c : out)
    if (c == u'-') c = kNumberDash;
  return out;
}

}  // namespace standardinfo
