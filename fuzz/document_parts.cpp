// The XML parts of a document over any text (as fuzz/parts_package.h joins
// them). Whatever the reader accepts must give every list number,
// update its fields, save, and be read back from what was saved; every saved
// part must be XML another reader takes (UTF-8, only characters XML allows).
// The document opened holds at least the characters of the parts' text runs
// (fuzz/text_count.h counts them apart from the reader).
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/fields.h"
#include "word/model/lists.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"
#include "word/model/range.h"
#include "word/model/utf8.h"
#include "fuzz/parts_package.h"
#include "fuzz/text_count.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "document_parts: %s\n", what.c_str());
  std::abort();
}

// Well-formed for any reader: UTF-8, and no control character, raw or as a
// reference, but tab, line feed and carriage return.
void CheckXmlChars(const std::string& name, const std::string& xml) {
  word::Text decoded;
  if (word::DecodeUtf8(xml, decoded) != std::string::npos) Fail(name + " is not UTF-8");
  for (std::size_t i = 0; i < xml.size(); ++i) {
    const auto c = static_cast<unsigned char>(xml[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') Fail(name + " holds a raw control character");
    if (xml.compare(i, 2, "&#") == 0) {
      const long code = std::strtol(xml.c_str() + i + 2, nullptr, 10);
      if (code < 0x20 && code != 9 && code != 10 && code != 13) Fail(name + " holds &#" + std::to_string(code) + ";");
    }
  }
  for (char16_t c : decoded) {
    if (c == 0xFFFE || c == 0xFFFF) Fail(name + " holds a noncharacter");
  }
}

// Every part the save wrote is well-formed for any reader, but a part it
// carried byte for byte as the input held it (endnotes, comments): written
// back as read, it says what the input said.
void CheckSavedParts(const std::string& package, std::string_view joined) {
  const std::vector<std::string_view> pieces = fuzz::JoinedPieces(joined);
  auto carried = [&](const std::string& name, const std::string& bytes) {
    for (std::size_t i = 1; i < pieces.size(); ++i)
      if (name == std::string("word/") + fuzz::kJoinedParts[i].first && bytes == pieces[i]) return true;
    return false;
  };
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (!zip) Fail("the saved package is no archive");
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::string name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!file || zip_fread(file, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
      Fail("cannot read the saved " + name);
    }
    zip_fclose(file);
    if (!carried(name, bytes)) CheckXmlChars(name, bytes);
  }
  zip_discard(zip);
}

// The characters of every story's paragraphs, their marks aside, a kept
// object's character counted as what it holds (with the footnotes its
// references name); each line (a shape without a story) as one character;
// and the text of the endnotes and comments parts carried.
std::int64_t StoriesText(word::Document& doc) {
  const word::model::DocData& d = doc.Data();
  std::int64_t chars = 0;
  for (const word::model::Story* s : doc.Editor().AllStories()) {
    for (int k = 0; k < s->ParaCount(); ++k) {
      for (int p = s->ParaStart(k); p < s->ParaEnd(k) - 1; ++p) {
        const std::uint32_t fmt = s->FmtAt(p);
        const word::model::KeptXml* kept = s->CharAt(p) == word::model::kObjectChar && fmt < d.fonts.size() ? d.fonts[fmt].object.get() : nullptr;
        chars += kept ? fuzz::CountKeptText(kept->xml, kept->level) : 1;
        if (!kept) continue;
        // The footnotes its references name, kept with it.
        for (const auto& note : kept->notes)
          for (const word::model::KeptXml& block : note->content) chars += fuzz::CountKeptText(block.xml, block.level);
      }
    }
  }
  for (const auto& shape : d.shapes) chars += shape->text ? 0 : 1;
  for (const word::model::KeptRelation& r : d.keptDocumentRels) {
    const bool notes = r.type.ends_with("/endnotes") || r.type.ends_with("/comments");
    if (notes && r.part) chars += std::max<std::int64_t>(0, fuzz::CountNotes(r.part->bytes));
  }
  return chars;
}

// What the parts' text runs come to, as fuzz::PartsPackage lays them out.
std::int64_t PartsText(std::string_view joined) {
  const std::vector<std::string_view> pieces = fuzz::JoinedPieces(joined);
  fuzz::TextParts parts;
  parts.document = std::string(pieces[0]);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string id = "rId" + std::to_string(i + 1);
    parts.partIds.push_back(id);
    if (std::string_view(fuzz::kJoinedParts[i].second) == "footnotes") parts.footnotes = std::string(pieces[i]);
    if (std::string_view(fuzz::kJoinedParts[i].second) == "endnotes") parts.endnotes = std::string(pieces[i]);
    if (std::string_view(fuzz::kJoinedParts[i].second) == "comments") parts.comments = std::string(pieces[i]);
    if (std::string_view(fuzz::kJoinedParts[i].second) == "header") {
      parts.header = std::string(pieces[i]);
      parts.headerId = id;
    }
  }
  return fuzz::CountText(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static word::Application app;
  std::string package;
  try {
    package = fuzz::PartsPackage({reinterpret_cast<const char*>(data), size});
  } catch (const word::Error&) {
    return 0;
  }
  std::unique_ptr<word::model::DocData> read;
  try {
    read = word::ooxml::ReadDocx(package, u"fuzz.docx");
  } catch (const word::Error&) {
    return 0;  // refused: as it should be for what the reader cannot take
  }
  word::Document& doc = app.Documents().Add(std::move(read), u"fuzz.docx");
  // Parts that are no XML (a header, the endnotes or comments carried as
  // they are) give no count to hold the document to.
  const std::int64_t held = StoriesText(doc), written = PartsText({reinterpret_cast<const char*>(data), size});
  if (written >= 0 && held < written) {
    Fail("the document opened holds " + std::to_string(held) + " characters of the parts' " + std::to_string(written));
  }
  word::model::Story& main = doc.Data().main;
  for (int k = 0; k < main.ParaCount(); ++k) word::model::NumberOf(doc, main, k);
  try {
    doc.Content().Fields().Update();
  } catch (const word::Error&) {
    // The update may refuse a field it reads (as it tells a user); the save below must hold all the same.
  }
  std::string saved;
  try {
    saved = word::ooxml::WriteDocx(doc.Data(), u"fuzz.docx");
  } catch (const word::Error& e) {
    Fail("a document read could not be saved: " + word::ToUtf8(e.Description()));
  }
  app.Documents().Close(doc);
  CheckSavedParts(saved, {reinterpret_cast<const char*>(data), size});
  try {
    word::ooxml::ReadDocx(saved, u"fuzz.docx");
  } catch (const word::Error& e) {
    Fail("what was saved cannot be read back: " + word::ToUtf8(e.Description()));
  }
  return 0;
}
