#pragma once
// The skeleton of a new standard: the standard page on the whole one-section
// document, the four sections (cover, foreword, body, back cover), and the
// cover's and back cover's own pages. Called in this order on a new document.
namespace component {
class Module;
}

namespace structure {

// The standard page on the section of the document's first paragraph, which it
// leaves selected. doubleSided: printed on both sides (mirror margins).
// Failures pass to the caller.
void SetupDocumentPage(component::Module& m, bool doubleSided);

// Splits a document whose first paragraph is empty into cover, foreword (odd
// page), body (odd page) and back cover (even page); leaves the insertion point
// at the start of the document. Failures pass to the caller.
void CreateStandardSections(component::Module& m);

// The cover's page on section 1, whose first paragraph it leaves selected.
// Failures pass to the caller.
void SetupCoverSection(component::Module& m);

// The back cover's page on section 4 and the bookmark over its first paragraph,
// which it leaves selected. Reports each failing step itself and never passes
// one on; with no fourth section it formats nothing.
void SetupBackCoverSection(component::Module& m);

}  // namespace structure
