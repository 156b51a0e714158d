#pragma once
// The application's document-model state: documents, galleries, clipboard.
#include <filesystem>
#include <functional>
#include <memory>

#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/list_galleries.h"
#include "word/model/model_data.h"

namespace word::model {

// Formatted content taken by Copy or Cut.
struct Fragment {
  Text text;
  std::vector<std::uint32_t> fmt;       // one per code unit
  std::vector<std::pair<int, ParaData>> paras;  // end and record of each whole paragraph
  bool endsOpen = true;                 // the last paragraph record is not a whole paragraph
  std::vector<FontProps> fonts;         // fmt indexes into these
  std::vector<ParaProps> paraFormats;   // the paragraphs' paraFormat indexes into these
  std::vector<std::unique_ptr<StyleData>> styles;   // definitions of the styles used
  std::vector<std::pair<Text, std::pair<int, int>>> bookmarks;
  std::vector<std::pair<FieldData, std::pair<int, int>>> fields;  // the field (its anchor not held), its result's span
  bool valid = false;
};

struct ModelState {
  explicit ModelState(Application& app) : documents(app) {}
  word::Documents documents;
  word::ListGalleries galleries;
  Fragment clipboard;
  word::CaptionLabels captionLabels;
  // Told of each file a save writes, whole, so that a caller watching for
  // written files need not look through folders.
  std::function<void(const std::filesystem::path&)> fileWritten;
  // Told of each save refused, with why, before the error goes to whoever
  // called the save: a caller learns of it though a macro reports it in a
  // message box and goes on.
  std::function<void(const Error&)> saveRefused;
};

}  // namespace word::model
