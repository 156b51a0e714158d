#pragma once
// Saves a document, closes it and opens the file again in the same
// application, with the selection where it was: what a user does who stops
// for the day and goes on the next.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "word/model/text.h"

namespace word {
class Application;
class Document;
}  // namespace word

namespace fuzz {

// Opens `file` as the program's user does: a notice of what it holds that a
// save cannot keep is read and answered OK. Raises the model's error when
// the file is refused.
word::Document& OpenFile(word::Application& app, const word::Text& file);

// Returns the document opened from `file`; `doc` is closed. Raises the
// model's error when the save or the open fails.
word::Document& SaveAndReopen(word::Document& doc, const std::filesystem::path& file);

}  // namespace fuzz

namespace fuzz {

// Where an input of `steps` steps is split by a save and an open: after 0 to
// `steps` of them, chosen by the input's bytes.
std::size_t SplitPoint(const std::uint8_t* data, std::size_t size, std::size_t steps);

}  // namespace fuzz
