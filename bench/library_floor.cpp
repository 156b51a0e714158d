#include "bench/library_floor.h"

#include <zip.h>
#include <zlib.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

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

// Raw deflate, as a zip entry holds it.
std::size_t Deflated(const std::string& bytes) {
  z_stream z{};
  if (deflateInit2(&z, kWriterDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflate");
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  deflateEnd(&z);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate");
  return z.total_out;
}

}  // namespace

std::size_t LibraryFloorOpenSave(const std::string& path) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
  if (!zip) throw std::runtime_error("unreadable package " + path);
  std::size_t total = 0;
  const zip_int64_t parts = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < parts; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const std::string bytes = ReadPart(zip.get(), index);
    total += Deflated(IsXml(zip_get_name(zip.get(), index, 0)) ? Reserialised(bytes) : bytes);
  }
  return total;
}

}  // namespace bench
