#pragma once
// The errors a file operation raises: the fixed number with a description that
// names the file and says what was wrong with it.
#include "word/model/error.h"
#include "word/model/text.h"

namespace word::ooxml {

// Reading: err::kFileError, "无法打开文件“name”：reason".
[[noreturn]] void RaiseUnreadable(const Text& file, const Text& reason);
// Writing: err::kSaveFailed, "无法保存文件“name”：reason".
[[noreturn]] void RaiseUnsavable(const Text& file, const Text& reason);

// Reasons shared by the package and XML readers.
namespace reason {
inline constexpr char16_t kNotPackage[] = u"它不是文字处理文档包（不是 ZIP 格式）。";
inline constexpr char16_t kDamaged[] = u"文档包已损坏。";
inline constexpr char16_t kTooLarge[] = u"文档包解压后超出允许的大小。";
inline constexpr char16_t kTooManySections[] = u"文档的分节超过 10000 个。";
inline constexpr char16_t kTooManyEntries[] = u"文档包中的条目过多。";
inline constexpr char16_t kEncrypted[] = u"文档包中的条目已加密。";
inline constexpr char16_t kNotWordDocument[] = u"文档包中没有文字处理主文档部件。";
}  // namespace reason

}  // namespace word::ooxml
