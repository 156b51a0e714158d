#include "word/ooxml/deflated_parts.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

namespace word::ooxml {
namespace {

// zlib's default level: within 1% of its best on the parts of a large
// document, in well under its time.
constexpr int kLevel = 6;
// The pieces a part is deflated in: large enough that priming each with the
// 32 KB before it costs next to nothing in size, small enough to spread a
// large document over the cores.
constexpr std::size_t kPieceBytes = 1 << 20;
constexpr std::size_t kWindow = 32 * 1024;

struct Piece {
  std::string_view part;  // the whole part
  std::size_t begin, end;
  std::string out;
  std::uint32_t crc = 0;
  bool ok = false;
};

// Deflates one piece: the last of its part ends the stream, the others end
// on a byte boundary (a sync flush) so that the next piece follows them.
bool Deflate(Piece& p) try {
  z_stream z{};
  if (deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  struct End {
    z_stream& z;
    ~End() { deflateEnd(&z); }
  } end{z};
  const auto* bytes = reinterpret_cast<const Bytef*>(p.part.data());
  if (p.begin > 0) {
    const std::size_t primed = std::min(p.begin, kWindow);
    if (deflateSetDictionary(&z, bytes + p.begin - primed, static_cast<uInt>(primed)) != Z_OK) return false;
  }
  const std::size_t n = p.end - p.begin;
  const bool last = p.end == p.part.size();
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  z.next_in = const_cast<Bytef*>(bytes + p.begin);
  z.avail_in = static_cast<uInt>(n);
  p.out.resize(deflateBound(&z, static_cast<uLong>(n)) + 64);
  std::size_t produced = 0;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(p.out.data() + produced);
    z.avail_out = static_cast<uInt>(p.out.size() - produced);
    const int rc = deflate(&z, flush);
    produced = p.out.size() - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
    if (!last && z.avail_in == 0 && z.avail_out != 0) break;  // flushed in full
    p.out.resize(p.out.size() * 2);
  }
  p.out.resize(produced);
  p.crc = static_cast<std::uint32_t>(crc32_z(0, bytes + p.begin, n));
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// Deflates the pieces, on as many threads as there are cores when there is
// enough to share; small packages stay on the calling thread.
void DeflateAll(std::vector<Piece>& pieces, std::size_t total) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < pieces.size();) pieces[i].ok = Deflate(pieces[i]);
  };
  std::size_t threads = total < 2 * kPieceBytes ? 1 : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min(threads, pieces.size());
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the others do the rest
    }
  }
  work();
  for (std::thread& h : helpers) h.join();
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

bool DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out) try {
  std::vector<Piece> pieces;
  std::size_t total = 0;
  for (std::string_view part : inputs) {
    total += part.size();
    std::size_t begin = 0;
    do {
      const std::size_t end = std::min(part.size(), begin + kPieceBytes);
      pieces.push_back({part, begin, end, {}, 0, false});
      begin = end;
    } while (begin < part.size());
  }
  DeflateAll(pieces, total);
  out.assign(inputs.size(), DeflatedPart{});
  std::size_t k = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    DeflatedPart& part = out[i];
    part.size = inputs[i].size();
    std::size_t bytes = 0;
    for (std::size_t j = k; j < pieces.size() && (j == k || pieces[j].begin != 0); ++j) bytes += pieces[j].out.size();
    part.data.reserve(bytes);
    do {
      Piece& p = pieces[k++];
      if (!p.ok) return false;
      part.data += p.out;
      part.crc = static_cast<std::uint32_t>(crc32_combine(part.crc, p.crc, static_cast<z_off_t>(p.end - p.begin)));
      std::string().swap(p.out);
    } while (k < pieces.size() && pieces[k].begin != 0);
  }
  return true;
} catch (const std::bad_alloc&) {
  return false;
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
