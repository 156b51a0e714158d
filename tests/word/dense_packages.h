#pragma once
// Packages that repeat one kind of element up to the reader's limits: the
// files that cost a reader most for the bytes they take. Made here, never
// kept in the source tree (each inflates to some 16 MiB and packs to a few
// dozen KiB).
#include <string>
#include <utility>
#include <vector>

#include "tests/common/package_parts.h"

namespace testing_support {

struct DensePackage {
  std::string name;   // the element kind it repeats
  std::string bytes;  // the .docx
};


// One package per kind: empty paragraphs, sections (past the reader's bound
// and at it), a header per section, one large header all sections show,
// bookmarks, fields (side by side, at one place, nested in results and in
// codes, a page number nested in macro buttons' codes), footnotes and deleted
// text referring to one footnote, styles, list templates linked to styles, a
// list's level overridden again and again, lists of one paragraph each, frames,
// runs and paragraphs whose formats differ in one or two fields, one-cell
// tables, table rows,
// kept objects (formulas, pictures, hyperlinks, comments' marks), kept
// content's namespaces (declarations unused, prefixes each naming an
// element), pictures naming relationships of their own and one media part,
// comments, a kept element of a long run and many relationship ids, a kept
// property element of many children, fonts the machine lacks (families each
// asking for a character of every page, runs each naming fonts of their
// own), and text boxes.
// `share` scales every count and size (1: up to the limits).
std::vector<DensePackage> DensePackages(double share = 1);

// A package of `breaks` section breaks (breaks + 1 sections).
std::string SectionBreaksPackage(int breaks);

}  // namespace testing_support
