#pragma once
// What a user feels: a fresh process opens a standard, types 2,000 keys in
// the middle of its body, pastes 10,000 characters, adds the contents page
// and inserts an annex in front of the first, each command timed on its own.
// Prints a line for each kind of command: count, median, slowest, quickest.
#include "word/model/text.h"

namespace bench {

int RunUserSession(const word::Text& path);

}  // namespace bench
