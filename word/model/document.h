#pragma once
// Document and Documents. Documents own their Document objects: a Document's
// address stays valid until it is closed.
#include <functional>
#include <memory>
#include <vector>

#include "word/model/bookmarks.h"
#include "word/model/fields.h"
#include "word/model/footnotes.h"
#include "word/model/frames.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/shapes.h"
#include "word/model/styles.h"
#include "word/model/tables.h"
#include "word/model/toc.h"
#include "word/model/variables.h"

namespace word {

class Application;
class Documents;
namespace model {
struct DocData;
class Editor;
}  // namespace model

class Document {
 public:
  Document(Application& app, std::unique_ptr<model::DocData> data);
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Application& App() const { return app_; }
  word::Text Name() const { return name_; }
  word::Text FullName() const { return fullName_; }
  void SetFullName(const word::Text& fullName);  // the file it was read from or saved to
  bool Saved() const { return saved_; }
  void SetSaved(bool v) { saved_ = v; }
  // Opened read-only (asked for, or without the file's write password): it
  // cannot be saved over the file it came from, only under another name.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  // Form data and the passwords the next save protects the document with
  // ("" for none). Held in memory only; never shown.
  bool PrintFormsData() const { return printFormsData_; }
  void SetPrintFormsData(bool v) { printFormsData_ = v; }
  bool SaveFormsData() const { return saveFormsData_; }
  void SetSaveFormsData(bool v) { saveFormsData_ = v; }
  const word::Text& Password() const { return password_; }
  void SetPassword(const word::Text& v) { password_ = v; }
  const word::Text& WritePassword() const { return writePassword_; }
  void SetWritePassword(const word::Text& v) { writePassword_ = v; }

  // Files (through the application's word::Files): SaveAs writes an Office Open XML
  // package whatever the name's extension, atomically, and takes the file's
  // name and the passwords; Save writes to the file the document has. A
  // document with an open password is written encrypted, one with a write
  // password carries its hash. Raise 5153 on failure.
  void SaveAs(const word::Text& fileName, int fileFormat = 0, bool lockComments = false,
              const word::Text& password = u"", bool addToRecentFiles = true,
              const word::Text& writePassword = u"", bool readOnlyRecommended = false,
              bool embedTrueTypeFonts = false, bool saveNativePictureFormat = false,
              bool saveFormsData = false, bool saveAsAOCELetter = false);
  void Save();

  // The whole main story, or the span [start, end) of it (clamped to the story).
  // A range edits what it spans: a const document hands out none.
  word::Range Range();
  word::Range Range(int start, int end);
  word::Range Content() { return Range(); }

  word::Styles Styles() { return word::Styles(this); }
  word::Paragraphs Paragraphs();
  word::Sections Sections();
  word::Bookmarks Bookmarks() { return word::Bookmarks(this); }
  word::Variables Variables() { return word::Variables(this); }
  word::Fields Fields() { return word::Fields(this); }
  word::Tables Tables() { return word::Tables(this); }
  word::Frames Frames() { return word::Frames(this); }
  word::Shapes Shapes() { return word::Shapes(this); }
  word::Footnotes Footnotes() { return word::Footnotes(this); }
  word::TablesOfContents TablesOfContents() { return word::TablesOfContents(this); }
  // The first section's page setup, acting on all sections when set.
  word::PageSetup PageSetup();
  // The selection of the document's window.
  word::Selection& Selection() { return *selection_; }

  // Makes this the active document.
  void Activate();
  // Closes the document (it leaves Documents; the object is destroyed).
  void Close();

  // Compatibility options (wd::kExpandShiftReturn …), kept with the document.
  bool Compatibility(int type) const;
  void SetCompatibility(int type, bool on);

  // The undo list: every edit adds an entry, the oldest going past
  // model::kMaxUndoEntries; UndoClear empties it.
  void UndoClear();
  int UndoCount() const;

  // Layer internals.
  model::DocData& Data() { return *data_; }
  const model::DocData& Data() const { return *data_; }
  model::Editor& Editor() { return *editor_; }

 private:
  Application& app_;
  std::unique_ptr<model::DocData> data_;
  std::unique_ptr<model::Editor> editor_;
  std::unique_ptr<word::Selection> selection_;
  word::Text name_;
  word::Text fullName_;
  bool saved_ = true;
  bool readOnly_ = false;
  bool printFormsData_ = false;
  bool saveFormsData_ = false;
  word::Text password_;
  word::Text writePassword_;
};

class Documents {
 public:
  explicit Documents(Application& app) : app_(app) {}
  int Count() const { return static_cast<int>(docs_.size()); }
  Document& Item(int index);                 // 1-based; 5941 otherwise
  Document& Item(const word::Text& name);    // by Name or FullName; 5941 otherwise
  Document& operator()(int index) { return Item(index); }
  // A blank document with the built-in styles; it becomes the active one.
  // (A template name is accepted for the record; its file is read by the
  // caller, who copies what it needs.)
  Document& Add();
  // A document made from data (the file reader); it becomes the active one.
  Document& Add(std::unique_ptr<model::DocData> data, const word::Text& fullName = u"");
  // Add(Template:=path): a new unnamed document holding the template file's
  // content and styles (through the application's word::Files); 5174 when unreadable.
  Document& Add(const word::Text& templatePath);
  // Reads a package into a new active document; 5174 when it cannot be read,
  // 5408 when it is encrypted and passwordDocument does not open it. Without
  // the file's write password the document opens read-only.
  Document& Open(const word::Text& fileName, bool readOnly = false,
                 const word::Text& passwordDocument = u"", const word::Text& passwordTemplate = u"",
                 const word::Text& writePasswordDocument = u"");
  void Close(Document& doc);
  Document* Active() const { return active_; }
  void SetActive(Document* doc) { active_ = doc; }
  std::vector<Document*> All() const;

 private:
  Application& app_;
  std::vector<std::unique_ptr<Document>> docs_;
  Document* active_ = nullptr;
  int created_ = 0;
};

}  // namespace word
