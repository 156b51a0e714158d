#pragma once
// Documents on disk: what Document.SaveAs / Save, Documents.Open and
// Documents.Add(Template:=…) do with files. Every file is an Office Open XML
// word-processing package, whatever its name's extension; a document with an
// open password is stored encrypted, one with a write password carries a
// hash of it. No password is ever written into a file.
#include "word/model/text.h"

namespace word {

class Application;
class Document;

// SaveAs: writes the document, with its passwords, to fileName atomically and
// makes that its name. Every format writes a package (format 0 is the only one
// the layer knows; others are written the same way). A read-only document is
// not written over the file it came from. Raises err::kSaveFailed with the reason.
void SaveDocumentAs(Document& doc, const Text& fileName, int fileFormat = 0);
// Save: to the file the document came from or was last saved to; a document
// never saved raises err::kSaveFailed.
void SaveDocument(Document& doc);

// Open: reads the package into a new document that becomes the active one.
// An encrypted package needs its open password (err::kBadPassword naming the
// file otherwise); without the file's write password the document is
// read-only. The passwords that opened it stay with it for its next save.
// Raises err::kFileError with the reason when the file cannot be read.
Document& OpenDocument(Application& app, const Text& fileName, bool readOnly = false,
                       const Text& openPassword = u"", const Text& writePassword = u"");

// Add(Template:=path): a new, unnamed document holding the template's content,
// styles, lists, sections and variables.
Document& AddDocumentFromTemplate(Application& app, const Text& templatePath);

}  // namespace word
