/*
 * Implements the model's file operations for .docx packages by passing each call unchanged to the
 * free function of the same use in document_files.h; the class keeps no state.
 */
#include "word/ooxml/docx_files.h"

#include "word/ooxml/document_files.h"

namespace word::ooxml {

// fileFormat is passed on as given; the save writes a package whatever its value.
void DocxFiles::SaveAs(Document& doc, const Text& fileName, int fileFormat) const {
  SaveDocumentAs(doc, fileName, fileFormat);
}

void DocxFiles::Save(Document& doc) const { SaveDocument(doc); }

Document& DocxFiles::Open(Application& app, const Text& fileName, bool readOnly, const Text& openPassword,
                          const Text& writePassword) const {
  return OpenDocument(app, fileName, readOnly, openPassword, writePassword);
}

Document& DocxFiles::AddFromTemplate(Application& app, const Text& templatePath) const {
  return AddDocumentFromTemplate(app, templatePath);
}

}  // namespace word::ooxml
