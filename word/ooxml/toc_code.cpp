/*
 * Builds and parses a table of contents field code. TocFieldCode writes switches from TocData,
 * ReadTocFieldCode sets TocData from a code's switches, and TocWrittenCode chooses between the
 * code read from a file and a freshly built one. headingStyles holds the \t entries first and the
 * \o levels' entries last. HeadingEntries counts the \o entries, so only the others are written
 * under \t.
 */
#include "word/ooxml/toc_code.h"

#include <algorithm>

namespace word::ooxml {

namespace {

// The heading styles the \o switch stands for, at the end of the list.
std::size_t HeadingEntries(const model::TocData& t) {
  if (!t.useHeadingStyles) return 0;
  // Levels are clamped to 1–9. Upper 2 with lower 4 gives 3 entries, and a lower below the upper
  // gives 0.
  const int upper = std::max(1, t.upperHeadingLevel);
  const int lower = std::min(9, t.lowerHeadingLevel);
  return lower >= upper ? static_cast<std::size_t>(lower - upper + 1) : 0;
}

struct Switch {
  // `| 0x20` lowers the letter, so \O and \o match.
  char16_t name;  // in lower case
  Text arg;
  // to leaves out trailing spaces, so the slice can be copied back as it stood.
  std::size_t from, to;  // where it stands in the code
};

// The switches of a code: each backslash letter with its argument, if any.
std::vector<Switch> Switches(const Text& code) {
  std::vector<Switch> out;
  std::size_t i = 0;
  while (i < code.size()) {
    // A backslash at the end of the code starts no switch.
    if (code[i] != u'\\' || i + 1 >= code.size()) {
      ++i;
      continue;
    }
    const std::size_t from = i;
    const char16_t name = static_cast<char16_t>(code[i + 1] | 0x20);
    i += 2;
    while (i < code.size() && code[i] == u' ') ++i;
    Text arg;
    if (i < code.size() && code[i] == u'"') {
      // An unclosed quote takes the argument to the end of the code. i then moves past the closing
      // quote.
      const std::size_t close = code.find(u'"', i + 1);
      const std::size_t end = close == Text::npos ? code.size() : close;
      arg = code.substr(i + 1, end - i - 1);
      i = std::min(end + 1, code.size());
    } else {
      while (i < code.size() && code[i] != u' ' && code[i] != u'\\') arg += code[i++];
    }
    std::size_t to = i;
    while (to > from && code[to - 1] == u' ') --to;
    out.push_back({name, std::move(arg), from, to});
  }
  return out;
}

// Switches a table's settings hold.
bool Held(char16_t name) { return name == u'o' || name == u't' || name == u'f' || name == u'n' || name == u'p'; }

}  // namespace

Text TocFieldCode(const model::TocData& t) {
  Text code = u" TOC";
  if (t.useHeadingStyles) {
    code += u" \\o \"" + Num(t.upperHeadingLevel) + u"-" + Num(t.lowerHeadingLevel) + u"\"";
  }
  // With five styles and \o "1-3", the last three are heading entries, so two are written under
  // \t.
  const std::size_t added = t.headingStyles.size() - std::min(t.headingStyles.size(), HeadingEntries(t));
  if (added > 0) {
    code += u" \\t \"";
    for (std::size_t i = 0; i < added; ++i) {
      if (i) code += u",";
      code += t.headingStyles[i].first + u"," + Num(t.headingStyles[i].second);
    }
    code += u"\"";
  }
  if (t.useFields) code += u" \\f";
  if (!t.includePageNumbers) code += u" \\n";
  if (!t.rightAlignPageNumbers) code += u" \\p \" \"";
  // The code begins and ends with a space.
  return code + u" ";
}

void ReadTocFieldCode(const Text& code, model::TocData& t) {
  // Flags reset to what the code means when its switch is absent.
  t.useHeadingStyles = false;
  t.useFields = false;
  t.includePageNumbers = true;
  t.rightAlignPageNumbers = true;
  std::vector<std::pair<Text, int>> added;
  for (const Switch& s : Switches(code)) {
    const char16_t name = s.name;
    const Text& arg = s.arg;
    if (name == u'o') {
      t.useHeadingStyles = true;
      const std::size_t dash = arg.find(u'-');
      long long upper = 1, lower = 9;
      // Levels change only when both halves parse, so a bare \o keeps the levels t held before.
      if (dash != Text::npos && ParseInt(arg.substr(0, dash), upper) && ParseInt(arg.substr(dash + 1), lower)) {
        t.upperHeadingLevel = static_cast<int>(std::clamp(upper, 1LL, 9LL));
        t.lowerHeadingLevel = static_cast<int>(std::clamp(lower, 1LL, 9LL));
      }
    } else if (name == u't') {
      // "style,level,style,level…"; some writers separate with ';'.
      std::vector<Text> parts;
      Text part;
      for (char16_t c : arg) {
        if (c == u',' || c == u';') {
          parts.push_back(part);
          part.clear();
        } else {
          part += c;
        }
      }
      parts.push_back(part);
      // Parts are taken in pairs and an unpaired last part is dropped. Entries with an empty style
      // or a level outside 1–9 are skipped: "A,1;B,x" keeps only A at level 1.
      for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        long long level = 1;
        if (!parts[i].empty() && ParseInt(Trim(parts[i + 1]), level) && level >= 1 && level <= 9) {
          added.emplace_back(parts[i], static_cast<int>(level));
        }
      }
    } else if (name == u'f') {
      t.useFields = true;
    } else if (name == u'n') {
      t.includePageNumbers = false;
    } else if (name == u'p') {
      t.rightAlignPageNumbers = false;
    }
  }
  // The \t entries come first and the \o levels last, the layout HeadingEntries expects.
  t.headingStyles = added;
  if (t.useHeadingStyles) {
    // The name of each level's entry is a fixed prefix followed by the level number.
    for (int l = t.upperHeadingLevel; l <= t.lowerHeadingLevel; ++l) t.headingStyles.emplace_back(u"标题 " + Num(l), l);
  }
}

}  // namespace word::ooxml

namespace word::ooxml {

Text TocWrittenCode(const model::TocData& t) {
  if (t.codeRead.empty()) return TocFieldCode(t);
  model::TocData read;
  ReadTocFieldCode(t.codeRead, read);
  Text made = TocFieldCode(t);
  // When the read code and the model build the same code, nothing in the model has changed since
  // reading, so the file's text is kept byte for byte.
  if (made == TocFieldCode(read)) return t.codeRead;
  // Otherwise the switches this code does not hold are appended after the built code, in their
  // order, each followed by a space.
  for (const Switch& s : Switches(t.codeRead))
    if (!Held(s.name)) made += t.codeRead.substr(s.from, s.to - s.from) + u" ";
  return made;
}

}  // namespace word::ooxml
