#include "word/ooxml/document_files.h"

#include <filesystem>

#include "word/application.h"
#include "word/document.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/file_io.h"
#include "word/paths.h"

namespace word {

namespace {

// The package reader refuses a larger archive anyway; this spares reading it.
constexpr std::uint64_t kMaxFileBytes = ooxml::PackageLimits{}.max_file_bytes;

std::unique_ptr<model::DocData> ReadFile(const Text& fileName) {
  if (IsBlank(fileName)) ooxml::RaiseUnreadable(fileName, u"未给出文件名。");
  const std::string path = NativePath(fileName);
  return ooxml::ReadDocx(ooxml::ReadWholeFile(path, fileName, kMaxFileBytes), fileName);
}

}  // namespace

void SaveDocumentAs(Document& doc, const Text& fileName, int /*fileFormat*/) {
  if (IsBlank(fileName)) ooxml::RaiseUnsavable(fileName, u"未给出文件名。");
  const std::string bytes = ooxml::WriteDocx(doc.Data(), fileName);
  ooxml::WriteFileAtomically(NativePath(fileName), bytes, fileName);
  doc.SetFullName(fileName);
  doc.SetSaved(true);
}

void SaveDocument(Document& doc) {
  // A new document's name ("文档1") names no file yet.
  const Text& full = doc.FullName();
  const bool hasFile = full.find_first_of(u"/\\") != Text::npos ||
                       (!full.empty() && std::filesystem::exists(NativePath(full)));
  if (!hasFile) ooxml::RaiseUnsavable(doc.Name(), u"文档尚未保存过，请用“另存为”。");
  SaveDocumentAs(doc, doc.FullName());
}

Document& OpenDocument(Application& app, const Text& fileName, bool /*readOnly*/) {
  auto data = ReadFile(fileName);
  Document& doc = app.Documents().Add(std::move(data), fileName);
  doc.SetSaved(true);
  return doc;
}

Document& AddDocumentFromTemplate(Application& app, const Text& templatePath) {
  auto data = ReadFile(templatePath);
  Document& doc = app.Documents().Add(std::move(data));
  doc.SetSaved(true);
  return doc;
}

void Document::SaveAs(const Text& fileName, int fileFormat, bool /*lockComments*/,
                      const Text& password, bool /*addToRecentFiles*/, const Text& writePassword,
                      bool /*readOnlyRecommended*/, bool /*embedTrueTypeFonts*/,
                      bool /*saveNativePictureFormat*/, bool saveFormsData,
                      bool /*saveAsAOCELetter*/) {
  SaveDocumentAs(*this, fileName, fileFormat);
  SetPassword(password);
  SetWritePassword(writePassword);
  SetSaveFormsData(saveFormsData);
}

void Document::Save() { SaveDocument(*this); }

Document& Documents::Add(const Text& templatePath) {
  if (templatePath.empty()) return Add();
  return AddDocumentFromTemplate(app_, templatePath);
}

Document& Documents::Open(const Text& fileName, bool readOnly, const Text& /*passwordDocument*/,
                          const Text& /*passwordTemplate*/, const Text& /*writePasswordDocument*/) {
  return OpenDocument(app_, fileName, readOnly);
}

}  // namespace word
