#pragma once
// Documents on disk: what Document.SaveAs / Save, Documents.Open and
// Documents.Add(Template:=…) do with files. Every file is an Office Open XML
// word-processing package, whatever its name's extension.
#include "word/model/text.h"

namespace word {

class Application;
class Document;

// SaveAs: writes the document to fileName atomically and makes that its name.
// Every format writes a package (format 0 is the only one the layer knows;
// others are written the same way). Raises err::kSaveFailed with the reason.
void SaveDocumentAs(Document& doc, const Text& fileName, int fileFormat = 0);
// Save: to the file the document came from or was last saved to; a document
// never saved raises err::kSaveFailed.
void SaveDocument(Document& doc);

// Open: reads the package into a new document that becomes the active one.
// The passwords are accepted for the caller's sake; packages are not encrypted.
// Raises err::kFileError with the reason.
Document& OpenDocument(Application& app, const Text& fileName, bool readOnly = false);

// Add(Template:=path): a new, unnamed document holding the template's content,
// styles, lists, sections and variables.
Document& AddDocumentFromTemplate(Application& app, const Text& templatePath);

}  // namespace word
