#pragma once
// Strict UTF-8: a sequence is taken only when it is the shortest form of a
// scalar value (no overlong forms, no surrogates, nothing above U+10FFFF) and
// every continuation byte is one.
#include <cstddef>
#include <string_view>

#include "word/model/text.h"

namespace word {

// Appends the decoded text of `in` to `out`. Each invalid sequence (its longest
// start that could still have become valid, or else one byte) becomes U+FFFD.
// Returns the byte offset of the first invalid sequence, npos when there is none.
std::size_t DecodeUtf8(std::string_view in, Text& out);

}  // namespace word
