#pragma once
// Packages that repeat one kind of element up to the reader's limits: the
// files that cost a reader most for the bytes they take. Made here, never
// kept in the source tree (each inflates to some 16 MiB and packs to a few
// dozen KiB).
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct DensePackage {
  std::string name;   // the element kind it repeats
  std::string bytes;  // the .docx
};

// The insides of a package's parts; "" leaves a part out.
struct PackageParts {
  std::string body{};                  // the inside of w:body
  std::string footnotes{};             // the inside of w:footnotes
  std::vector<std::string> headers{};  // the inside of each w:hdr, as header1.xml, header2.xml … (rIdH1, rIdH2 …)
  std::string styles{};                // the inside of w:styles
  std::string numbering{};             // the inside of w:numbering
  std::string relationships{};         // more of the main part's relationships, behind those of the parts above
  std::string settings{};              // the inside of w:settings
  std::vector<std::pair<std::string, std::string>> more{};  // more parts, by name
  std::string declarations{};          // more namespace declarations on the main part's root
  std::string beforeBody{};            // more children of the main part's root, in front of w:body
};
std::string PackageOf(const PackageParts& parts);

// One package per kind: empty paragraphs, sections (past the reader's bound
// and at it), a header per section, one large header all sections show,
// bookmarks, fields (side by side, at one place, nested in results and in
// codes), footnotes and deleted text referring to one footnote,
// styles, list templates linked to styles, frames, one-cell tables, table rows,
// kept objects (formulas, pictures, hyperlinks, comments' marks), kept
// content's namespaces (declarations unused, prefixes each naming an
// element), pictures naming relationships of their own and one media part,
// comments, a kept element of a long run and many relationship ids, a kept
// property element of many children, and text boxes.
// `share` scales every count and size (1: up to the limits).
std::vector<DensePackage> DensePackages(double share = 1);

// A package of `breaks` section breaks (breaks + 1 sections).
std::string SectionBreaksPackage(int breaks);

}  // namespace testing_support
