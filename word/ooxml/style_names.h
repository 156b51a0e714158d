#pragma once
// The names styles are known by in a package: each as a saved part carries it
// (the rule of savable characters, the format's names of built-in styles read
// as their local names), and told apart from the names before it, so that
// styles that would read back under one name (a control character left out,
// a user's style named as a built-in one is in the format, two styles of one
// name in another writer's file) stay as many as they were, each with its
// format. The reader takes names by it, and the writer writes by it what the
// reader will take, so a name once told apart reads back as written.
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "word/model/text.h"

namespace word::ooxml {

// The local name of a name a part gives a style, read as a saved part can
// carry it.
Text StyleNameRead(std::string_view utf8);

class StyleNames {
 public:
  // `name` when no earlier style took it; otherwise (or when it is empty) the
  // name followed by " (2)", " (3)" … (样式 when empty), the first no earlier
  // style took. No built-in style's name has such an ending.
  Text Take(Text name);

 private:
  std::unordered_set<Text> taken_;
  std::unordered_map<Text, int> next_;  // per name, the number to try first
};

}  // namespace word::ooxml
