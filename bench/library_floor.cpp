#include "bench/library_floor.h"

#include <zip.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "word/ooxml/file_io.h"

namespace bench {

namespace {

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

bool IsXml(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

std::string ReadPart(zip_t* zip, zip_uint64_t index) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) throw std::runtime_error("unreadable part");
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!file) throw std::runtime_error("unreadable part");
  std::string bytes(static_cast<std::size_t>(st.size), '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
    throw std::runtime_error("short part");
  return bytes;
}

// The part parsed and written again as the program's XML helpers do.
std::string Reserialised(const std::string& bytes) {
  pugi::xml_document doc;
  const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute |
                           pugi::parse_ws_pcdata_single | pugi::parse_doctype;
  if (!doc.load_buffer(bytes.data(), bytes.size(), options)) throw std::runtime_error("malformed part");
  StringWriter writer;
  writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.out);
}

}  // namespace

std::size_t LibraryFloorOpenSave(const std::string& path, const std::string& out) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
  if (!zip) throw std::runtime_error("unreadable package " + path);
  // The package is built in memory and then written as the program writes a
  // file (a new file flushed to disk and renamed over the old one).
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!sink) throw std::runtime_error("out of memory");
  zip_source_keep(sink);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(sink, zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> written(zip_open_from_source(sink, ZIP_TRUNCATE, &ze), zip_discard);
  zip_error_fini(&ze);
  if (!written) throw std::runtime_error("cannot build a package");
  // The parts stay alive until the archive is closed, which deflates them.
  std::vector<std::string> parts;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  parts.reserve(static_cast<std::size_t>(count));
  std::size_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* name = zip_get_name(zip.get(), index, 0);
    const std::string bytes = ReadPart(zip.get(), index);
    parts.push_back(IsXml(name) ? Reserialised(bytes) : bytes);
    total += parts.back().size();
    zip_source_t* source = zip_source_buffer(written.get(), parts.back().data(), parts.back().size(), 0);
    const zip_int64_t added = source ? zip_file_add(written.get(), name, source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
      zip_source_free(source);
      throw std::runtime_error("cannot add a part");
    }
    zip_set_file_compression(written.get(), static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE,
                             static_cast<zip_uint32_t>(kWriterDeflateLevel));
  }
  if (zip_close(written.get()) != 0) throw std::runtime_error("cannot build a package");
  written.release();
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(sink, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(sink) != 0)
    throw std::runtime_error("cannot read the package back");
  std::string package(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t got = zip_source_read(sink, package.data(), package.size());
  zip_source_close(sink);
  if (got != static_cast<zip_int64_t>(package.size())) throw std::runtime_error("cannot read the package back");
  word::ooxml::WriteFileAtomically(out, package, word::FromUtf8(out));
  return total;
}

}  // namespace bench
