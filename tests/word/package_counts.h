#pragma once
// What a word-processing package holds that a reader sees, counted by a walk
// of its own over the raw XML (namespaces resolved, not prefixes), so that a
// package opened and saved can be held against the one it was read from
// without trusting the reader that read it. Parts are counted by their kind
// (the type of the relationship that names them), not by name: a saved
// package may call header1.xml header3.xml.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// "document: text characters (w:t)" -> 1234; no key counts zero.
using PackageCounts = std::map<std::string, long long>;

struct CountedPackage {
  PackageCounts counts;
  std::set<std::string> styleNames;    // every style's w:name in the styles part
  std::set<std::string> drawingNames;  // every drawing's name (wp:docPr)
};

// Counts a package's content. Styles' names and languages and drawings' names
// are counted for those the `original` package names alone when it is given
// (the package a saved one was read from: the program's own styles may carry
// a language of their own, its own shapes names of their own).
CountedPackage CountPackage(const std::string& bytes, const CountedPackage* original = nullptr);

// The keys whose counts differ, one a line: "key: N in the original, M saved".
std::string CountDifferences(const PackageCounts& original, const PackageCounts& saved);

// The main document's paragraphs as text, with "[drawing]", "[picture]",
// "[object]" and "[formula]" where those stand (a table's paragraphs among
// them, in order).
std::vector<std::string> MainParagraphs(const std::string& bytes);

}  // namespace testing_support
