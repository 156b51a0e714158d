#include "word/ooxml/deflated_parts.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <system_error>

namespace word::ooxml {
namespace {

// About the compression of zlib's default level (1-2% larger than the archive
// library's own deflate at its best), in well under half its time.
constexpr int kLevel = 6;
// Parts smaller than this are deflated on the calling thread: a thread costs
// more than they take.
constexpr std::size_t kThreadFloor = 256 * 1024;

bool Deflate(std::string_view input, DeflatedPart& out) try {
  struct Free {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
  };
  std::unique_ptr<libdeflate_compressor, Free> compressor(libdeflate_alloc_compressor(kLevel));
  if (!compressor) return false;
  out.data.resize(libdeflate_deflate_compress_bound(compressor.get(), input.size()));
  const std::size_t n = libdeflate_deflate_compress(compressor.get(), input.data(), input.size(),
                                                    out.data.data(), out.data.size());
  if (n == 0) return false;  // the bound is always enough; no other failure is documented
  out.data.resize(n);
  out.data.shrink_to_fit();
  out.size = input.size();
  out.crc = libdeflate_crc32(0, input.data(), input.size());
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

struct Source {
  const DeflatedPart& part;
  std::size_t pos = 0;
  zip_error_t error;
};

zip_int64_t Serve(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  Source& s = *static_cast<Source*>(userdata);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      s.pos = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), s.part.data.size() - s.pos);
      std::memcpy(data, s.part.data.data() + s.pos, n);
      s.pos += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
      st->size = s.part.size;
      st->comp_size = s.part.data.size();
      st->comp_method = ZIP_CM_DEFLATE;
      st->crc = s.part.crc;
      return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&s.error, data, length);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&s.error);
      delete &s;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&s.error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

bool DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out) {
  out.assign(inputs.size(), DeflatedPart{});
  std::vector<std::future<bool>> running;
  bool ok = true;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].size() < kThreadFloor) continue;
    try {
      running.push_back(std::async(std::launch::async, Deflate, inputs[i], std::ref(out[i])));
    } catch (const std::system_error&) {
      ok = ok && Deflate(inputs[i], out[i]);  // no thread to be had: here, then
    }
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].size() < kThreadFloor) ok = ok && Deflate(inputs[i], out[i]);
  }
  for (auto& r : running) ok = r.get() && ok;
  return ok;
}

zip_source_t* DeflatedSource(zip_t* zip, const DeflatedPart& part) {
  auto* source = new Source{part, 0, {}};
  zip_error_init(&source->error);
  zip_source_t* made = zip_source_function(zip, Serve, source);
  if (!made) {
    zip_error_fini(&source->error);
    delete source;
  }
  return made;
}

}  // namespace word::ooxml
