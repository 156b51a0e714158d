/*
 * Keeps a default folder per kind; only the documents folder is preset, under the default data
 * folder.
 */
#include "word/shell/options.h"

#include "word/system/system.h"

namespace word {

Options::Options() { paths_[path::kDocuments] = Folders::DefaultDataFolder() + u"/documents"; }

Text Options::DefaultFilePath(int kind) const {
  auto it = paths_.find(kind);
  return it == paths_.end() ? Text() : it->second;
}

void Options::SetDefaultFilePath(int kind, Text folder) { paths_[kind] = std::move(folder); }

}  // namespace word
