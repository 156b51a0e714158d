#include "word/ooxml/errors.h"

namespace word::ooxml {

void RaiseUnreadable(const Text& file, const Text& why) {
  Raise(err::kFileError, u"无法打开文件“" + file + u"”：" + why);
}

void RaiseUnsavable(const Text& file, const Text& why) {
  Raise(err::kSaveFailed, u"无法保存文件“" + file + u"”：" + why);
}

}  // namespace word::ooxml
