#pragma once
// The commands of the 插入 popup's page items and the end-line item: the
// insert commands ask first and run the page procedure on Yes, the delete
// commands leave the question to the procedure. Nothing here handles a
// failure: one that reaches a command goes back to the calling macro.
#include "host/module.h"

namespace structure {
enum class OptionalPage;
}

namespace host {


// Introduction, bibliography and index: the page's question, then on Yes its
// procedure. No test of its own whether the page exists.
void InsertPageCommand(Module& m, structure::OptionalPage page);
// Any optional page: its delete procedure, which asks itself.
void DeletePageCommand(Module& m, structure::OptionalPage page);
// The end line, after a question, only while the document has none.
void ApplyLastLineCommand(Module& m);

}  // namespace host
