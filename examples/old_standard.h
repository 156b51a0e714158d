#pragma once
// A small standard of the earlier layout, as the examples' conversion session
// opens it: the earlier variables, the bookmarks of its foreword and body, and
// the word processor's own heading, indented-body and caption styles.
namespace word {
class Application;
class Document;
}  // namespace word

namespace examples {

// Builds the standard in a new document of `app` and returns it (unsaved).
word::Document& MakeOldStandard(word::Application& app);

}  // namespace examples
