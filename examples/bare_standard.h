#pragma once
// A small standard of the current layout, made by the workbench but carrying
// none of its styles: a cover, a body and an annex, each a section with its
// section bookmark, holding plain paragraphs in the word processor's body
// style, as the examples' clause-writing session opens it.
#include <span>

namespace word {
class Application;
class Document;
}  // namespace word

namespace examples {

struct BarePart {
  const char16_t* bookmark;             // the part's section bookmark
  std::span<const char16_t* const> paragraphs;
};

// The parts in document order, with their paragraphs.
std::span<const BarePart> BareStandardParts();

// Builds the standard in a new document of `app` and returns it (unsaved).
word::Document& MakeBareStandard(word::Application& app);

}  // namespace examples
