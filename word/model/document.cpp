/*
 * Owns each open document and the data it edits. A Document takes its DocData, builds an Editor
 * and a Selection over it, and registers every anchor the data brought, so that later edits move
 * bookmarks, fields, footnotes, shapes, tables of contents and kept marks. Documents keeps the
 * Document objects in the order they were added and tracks the active one. Reading, writing and
 * templates go through the application's Files object.
 */
#include "word/model/document.h"

#include <algorithm>
#include <utility>

#include "word/model/application.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/files.h"
#include "word/model/model_state.h"

namespace word {

Document::Document(Application& app, std::unique_ptr<model::DocData> data)
    : app_(app), data_(std::move(data)), editor_(std::make_unique<model::Editor>(*this)) {
  // An empty font table gets one default entry and an empty section list gets one section, so
  // format 0 and section index 0 both exist.
  if (data_->fonts.empty()) data_->fonts.emplace_back();
  if (data_->sections.empty()) data_->sections.push_back(std::make_unique<model::SectionData>());
  selection_ = std::make_unique<word::Selection>(this);
  // Anchors that came with the data (bookmarks, fields, …) must follow edits.
  for (auto& b : data_->bookmarks) editor_->Register(b.anchor);
  for (auto& f : data_->fields) editor_->Register(f->result);
  for (auto& f : data_->footnotes) editor_->Register(f->reference);
  for (auto& s : data_->shapes) editor_->Register(s->anchor);
  for (auto& t : data_->tocs) editor_->Register(t->range);
  for (auto& m : data_->keptMarks) editor_->Register(m.anchor);
}

Document::~Document() = default;

void Document::SetFullName(const word::Text& fullName) {
  fullName_ = fullName;
  // Either slash counts. For example, "C:\\a/b.docx" gives "b.docx", and a name with no separator
  // is kept whole.
  auto slash = fullName.find_last_of(u"/\\");
  name_ = slash == word::Text::npos ? fullName : fullName.substr(slash + 1);
}

word::Range Document::Range() { return word::Range(this, &data_->main, 0, data_->main.Size()); }

word::Range Document::Range(int start, int end) {
  int size = data_->main.Size();
  // End is clamped to [start, size]. With size 10, Range(5, 2) gives the empty span [5, 5] and
  // Range(-3, 20) gives [0, 10].
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  return word::Range(this, &data_->main, start, end);
}

word::Paragraphs Document::Paragraphs() {
  return word::Paragraphs(this, &data_->main, 0, data_->main.Size());
}

// Sections are numbered from 1 up to the editor's section count.
word::Sections Document::Sections() { return word::Sections(this, 1, editor_->SectionCount()); }

word::PageSetup Document::PageSetup() { return word::PageSetup(this, 1, editor_->SectionCount()); }

void Document::Activate() { app_.Documents().SetActive(this); }

void Document::Close() { app_.Documents().Close(*this); }

void Document::UndoClear() { editor_->UndoList().clear(); }

bool Document::Compatibility(int type) const { return data_->compatibility.count(type) > 0; }

void Document::SetCompatibility(int type, bool on) {
  if (on) {
    data_->compatibility.insert(type);
  } else {
    data_->compatibility.erase(type);
  }
  // Any call marks the document unsaved, even one that leaves the set unchanged.
  saved_ = false;
}

int Document::UndoCount() const { return static_cast<int>(editor_->UndoList().size()); }

Document& Documents::Item(int index) {
  // Indexes are 1-based, so 0 or anything above Count() raises.
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return *docs_[static_cast<std::size_t>(index) - 1];
}

Document& Documents::Item(const word::Text& name) {
  // The match ignores case and may be on either the short or the full name; the earliest added
  // document wins.
  for (auto& d : docs_)
    if (EqualsNoCase(d->Name(), name) || EqualsNoCase(d->FullName(), name)) return *d;
  Raise(err::kMemberMissing);
}

void Document::SaveAs(const word::Text& fileName, int fileFormat, bool /*lockComments*/,
                      const word::Text& password, bool /*addToRecentFiles*/,
                      const word::Text& writePassword, bool /*readOnlyRecommended*/,
                      bool /*embedTrueTypeFonts*/, bool /*saveNativePictureFormat*/, bool saveFormsData,
                      bool /*saveAsAOCELetter*/) {
  // The passwords are this save's: they protect the file written now. A save
  // that fails leaves the document's own as they were (swapped back: no
  // allocation on the way out).
  word::Text open = password, write = writePassword;
  password_.swap(open);
  writePassword_.swap(write);
  // On success the document keeps this save's passwords and forms-data flag; only the failure path
  // puts the old values back.
  const bool formsData = std::exchange(saveFormsData_, saveFormsData);
  try {
    app_.Files().SaveAs(*this, fileName, fileFormat);
  } catch (...) {
    password_.swap(open);
    writePassword_.swap(write);
    saveFormsData_ = formsData;
    throw;
  }
}

void Document::Save() { app_.Files().Save(*this); }

Document& Documents::Add() {
  auto& doc = Add(model::NewBlankData());
  // Whatever building the blank data recorded is dropped: the document starts with no undo entries
  // and counts as saved.
  doc.UndoClear();
  doc.SetSaved(true);
  return doc;
}

Document& Documents::Add(std::unique_ptr<model::DocData> data, const word::Text& fullName) {
  auto doc = std::make_unique<Document>(app_, std::move(data));
  // created_ grows only for unnamed documents, so they are numbered 1, 2, …, and a number is not
  // reused after a close.
  if (fullName.empty())
    doc->SetFullName(u"文档" + Num(++created_));
  else
    doc->SetFullName(fullName);
  docs_.push_back(std::move(doc));
  active_ = docs_.back().get();
  return *active_;
}

Document& Documents::Add(const word::Text& templatePath) {
  if (templatePath.empty()) return Add();
  return app_.Files().AddFromTemplate(app_, templatePath);
}

Document& Documents::Open(const word::Text& fileName, bool readOnly, const word::Text& passwordDocument,
                          const word::Text& /*passwordTemplate*/, const word::Text& writePasswordDocument) {
  return app_.Files().Open(app_, fileName, readOnly, passwordDocument, writePasswordDocument);
}

void Documents::Close(Document& doc) {
  auto it = std::find_if(docs_.begin(), docs_.end(), [&](auto& d) { return d.get() == &doc; });
  // A document that is not in the list is ignored.
  if (it == docs_.end()) return;
  // This is taken before the erase, which destroys the document.
  bool wasActive = active_ == &doc;
  // Its window and command bars go with it: a later document may get its address.
  app_.Shell().RemoveDocument(&doc);
  docs_.erase(it);
  // The active document falls back to the last one added, or to null when none is left. Closing an
  // inactive document leaves the active one unchanged.
  if (wasActive) active_ = docs_.empty() ? nullptr : docs_.back().get();
}

std::vector<Document*> Documents::All() const {
  std::vector<Document*> out;
  for (auto& d : docs_) out.push_back(d.get());
  return out;
}

}  // namespace word
