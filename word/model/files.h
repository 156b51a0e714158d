#pragma once
// The files documents are opened from and saved to, as far as the model needs
// them: Document.SaveAs and Save, Documents.Open and Add(Template:=…). The
// model reads and writes no files itself: the .docx files (word/ooxml), a
// layer above it, answer through this interface, which the application is
// given when it is made.
#include "word/model/text.h"

namespace word {

class Application;
class Document;

class Files {
 public:
  virtual ~Files() = default;
  // Writes the document, with its passwords, to fileName and makes that its name.
  virtual void SaveAs(Document& doc, const Text& fileName, int fileFormat) const = 0;
  // Writes the document to the file it came from or was last saved to.
  virtual void Save(Document& doc) const = 0;
  // Reads a file into a new document that becomes the active one.
  virtual Document& Open(Application& app, const Text& fileName, bool readOnly, const Text& openPassword,
                         const Text& writePassword) const = 0;
  // A new, unnamed document holding the template file's content.
  virtual Document& AddFromTemplate(Application& app, const Text& templatePath) const = 0;

 protected:
  Files() = default;
  Files(const Files&) = default;
  Files& operator=(const Files&) = default;
};

}  // namespace word
