#pragma once
// The contents page as the contents dialog needs it: a new section in front of
// the foreword with the title "目    次", an empty paragraph under DWMC for the
// contents and the section bookmark BzSecMC2.
// (Stand-in until the optional pages' own procedure joins it; same name and
// behaviour on the main path, without its retries for missing styles.)
namespace host {
class Module;
}
namespace word {
class Application;
}

namespace structure {

// Inserts the page before the foreword (after a question when the foreword's
// bookmark is missing) and leaves the cursor at DWMC. Passes no error on.
void InsertContentsPage(host::Module& m);

// From the start of the page's only paragraph, the one that carries its
// section break: the title paragraph, then an empty paragraph, both in front
// of it; the cursor ends at the start of the empty paragraph.
void WriteContentsPageTitle(word::Application& app);

}  // namespace structure
