#include "word/layout/text_measure.h"

namespace word::layout {

bool NoLineStart(char16_t c) {
  switch (c) {
    case u'，': case u'。': case u'、': case u'；': case u'：': case u'？': case u'！':
    case u'）': case u'」': case u'』': case u'》': case u'〉': case u'】': case u'”': case u'’':
    case u',': case u'.': case u';': case u':': case u'?': case u'!': case u')':
      return true;
    default:
      return false;
  }
}

}  // namespace word::layout
