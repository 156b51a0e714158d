#pragma once
// The word processor's application object. One per test or per run of the
// program; nothing in the layer is global, so tests start from a clean state.
#include <memory>

#include "word/model/shell_hooks.h"

namespace word {

class Platform;
class Documents;
class Document;
class Selection;
class ListGalleries;
class Options;
class CaptionLabels;
class Pagination;
class Files;
namespace model {
struct ModelState;
}

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The user-interface and system services: dialog host, message boxes, command
  // bars, built-in dialogs, assistant, private-profile files, folders, add-ins.
  class Platform& Platform() { return *platform_; }
  // The same platform as the model sees it.
  ShellHooks& Shell() { return *shell_; }
  // The pages documents are laid out on (the page layout, as the model sees it).
  const Pagination& Pages() const { return *pagination_; }
  // The files documents are opened from and saved to (the .docx files, as the model sees them).
  const class Files& Files() const { return *files_; }

  // --- document model: documents, selection, list galleries, options ---
  class Documents& Documents();
  // The active document; 4248 when no document is open.
  Document& ActiveDocument();
  // The active document window's selection; 4248 when no document is open.
  class Selection& Selection();
  // Application-wide: 1 bullets, 2 numbers, 3 outline numbers.
  class ListGalleries& ListGalleries();
  // Caption labels, kept for the run.
  class CaptionLabels& CaptionLabels();
  model::ModelState& Model() { return *model_; }

 private:
  std::unique_ptr<class Platform> platform_;
  ShellHooks* shell_;
  std::unique_ptr<const Pagination> pagination_;
  std::unique_ptr<const class Files> files_;
  std::unique_ptr<model::ModelState> model_;
};

}  // namespace word
