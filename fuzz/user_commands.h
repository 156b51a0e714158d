#pragma once
// The workbench's element commands read from bytes, for the fuzz targets that
// edit: each takes one byte naming it and one choosing its options. They are
// the commands that decide from the document what to do (which list to
// continue, which mark comes next), so that a document opened from its file
// must give them the same answers as the one kept in memory.
#include <cstdint>

#include "component/module.h"
#include "fuzz/user_edits.h"
#include "word/model/application.h"

namespace fuzz {

inline constexpr std::uint8_t kCommands = 7;

// A word processor with the workbench attached, as a user starts it.
struct Workbench {
  word::Application app;
  component::Module module{app};
  Workbench();
};

// Applies the next command of `in` through the module's application.
void ApplyCommand(component::Module& m, EditBytes& in);

// Applies the next step of `in`: one of the first `edits` edits or, past
// them, one of the commands. Returns the step's number.
std::uint8_t ApplyStep(Workbench& w, word::Document& doc, EditBytes& in, std::uint8_t edits);

}  // namespace fuzz
