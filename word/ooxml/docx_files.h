#pragma once
// The model's files (word::Files) as .docx packages: what Document.SaveAs and
// Save, Documents.Open and Add(Template:=…) do, by word/ooxml/document_files.h.
#include "word/model/files.h"

namespace word::ooxml {

class DocxFiles final : public Files {
 public:
  void SaveAs(Document& doc, const Text& fileName, int fileFormat) const override;
  void Save(Document& doc) const override;
  Document& Open(Application& app, const Text& fileName, bool readOnly, const Text& openPassword,
                 const Text& writePassword) const override;
  Document& AddFromTemplate(Application& app, const Text& templatePath) const override;
};

}  // namespace word::ooxml
