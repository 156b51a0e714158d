#include "word/ooxml/document_files.h"

#include <filesystem>
#include <utility>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/lists.h"
#include "word/model/model_data.h"
#include "word/model/model_state.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/encrypted_package.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/file_io.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/write_protection.h"
#include "word/system/paths.h"

namespace word {

namespace {

// The package reader refuses a larger archive anyway; this spares reading it.
constexpr std::uint64_t kMaxFileBytes = ooxml::kLimits.max_file_bytes;

// The file's model; `encrypted` tells whether the open password was needed.
std::unique_ptr<model::DocData> ReadFile(const Text& fileName, const Text& openPassword,
                                         bool& encrypted) {
  if (IsBlank(fileName)) ooxml::RaiseUnreadable(fileName, u"未给出文件名。");
  const std::string path = NativePath(fileName);
  std::string bytes = ooxml::ReadWholeFile(path, fileName, kMaxFileBytes);
  encrypted = ooxml::IsEncryptedPackage(bytes);
  if (encrypted) bytes = ooxml::DecryptPackage(bytes, openPassword, fileName, kMaxFileBytes);
  return ooxml::ReadDocx(std::move(bytes), fileName);
}

bool SameFile(const Text& a, const Text& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(NativePath(a), NativePath(b), ec);
  return !ec && same;
}

void Save(Document& doc, const Text& fileName) {
  if (IsBlank(fileName)) ooxml::RaiseUnsavable(fileName, u"未给出文件名。");
  if (doc.ReadOnly() && SameFile(fileName, doc.FullName())) {
    ooxml::RaiseUnsavable(fileName, u"文档是以只读方式打开的，请用“另存为”以新的名称保存。");
  }
  // The file keeps the page numbers its pages show.
  model::UpdateHeaderFooterPageFields(doc);
  model::DocData& data = doc.Data();
  data.writeProtection.reset();
  if (!doc.WritePassword().empty()) data.writeProtection = ooxml::MakeWriteProtection(doc.WritePassword());
  std::string bytes = ooxml::WriteDocx(data, fileName);
  if (!doc.Password().empty()) {
    bytes = ooxml::EncryptPackage(bytes, doc.Password(), fileName);
    ooxml::CheckFileWritable(bytes.size(), fileName);
  }
  const std::filesystem::path file = NativePath(fileName);
  ooxml::WriteFileAtomically(file, bytes, fileName);
  if (auto& told = doc.App().Model().fileWritten) told(file);
  doc.SetFullName(fileName);
  doc.SetSaved(true);
  doc.SetReadOnly(false);
}

// Runs a save; one refused is told to whoever watches the model, then raised on.
template <class F>
void Saving(Document& doc, const F& save) {
  try {
    save();
  } catch (const Error& e) {
    if (auto& told = doc.App().Model().saveRefused) told(e);
    throw;
  }
}

}  // namespace

void SaveDocumentAs(Document& doc, const Text& fileName, int /*fileFormat*/) {
  Saving(doc, [&] { Save(doc, fileName); });
}

void SaveDocument(Document& doc) {
  Saving(doc, [&] {
    // A new document's name ("文档1") names no file yet.
    const Text& full = doc.FullName();
    const bool hasFile = full.find_first_of(u"/\\") != Text::npos ||
                         (!full.empty() && std::filesystem::exists(NativePath(full)));
    if (!hasFile) ooxml::RaiseUnsavable(doc.Name(), u"文档尚未保存过，请用“另存为”。");
    Save(doc, full);
  });
}

Document& OpenDocument(Application& app, const Text& fileName, bool readOnly,
                       const Text& openPassword, const Text& writePassword) {
  bool encrypted = false;
  auto data = ReadFile(fileName, openPassword, encrypted);
  const bool protectedFile = data->writeProtection.has_value();
  const bool writable = !protectedFile || ooxml::WritePasswordMatches(*data->writeProtection, writePassword);
  Document& doc = app.Documents().Add(std::move(data), fileName);
  if (const std::vector<Text>& lost = doc.Data().passedOver; !lost.empty()) {
    Text kinds;
    for (const Text& kind : lost) kinds += (kinds.empty() ? u"" : u"、") + kind;
    app.Shell().Notice(u"文档“" + doc.Name() + u"”中的" + kinds + u"不能按原样保留：其中的文字仍在，保存后它们本身将不再保留。");
  }
  // The document as it first shows shows its list numbers: they are counted
  // while it opens, not by the first command that reads them.
  model::NumbersOf(doc, doc.Data().main);
  doc.SetSaved(true);
  if (encrypted) doc.SetPassword(openPassword);
  if (protectedFile && writable) doc.SetWritePassword(writePassword);
  doc.SetReadOnly(readOnly || !writable);
  return doc;
}

Document& AddDocumentFromTemplate(Application& app, const Text& templatePath) {
  bool encrypted = false;
  auto data = ReadFile(templatePath, u"", encrypted);
  data->writeProtection.reset();  // a new document: the template's protection is not its own
  Document& doc = app.Documents().Add(std::move(data));
  doc.SetSaved(true);
  return doc;
}

}  // namespace word
