/*
 * Writes the parts of a package as raw deflate streams that the archive stores without compressing
 * again. Each part is cut into pieces of kDeflatePieceBytes, and each piece is primed with the up
 * to 32 KB in front of it as a dictionary. Every piece is deflated as its own task on the thread
 * pool. Pieces that do not end their part stop on a sync flush at a byte boundary, so a part's
 * outputs joined in order form one stream. Finish() waits for the tasks, joins each part's bytes,
 * combines their CRCs and sums their sizes and tree counts. DeflatedSource then hands a finished
 * part to libzip with its method, sizes and CRC already declared.
 */
#include "word/ooxml/deflated_parts.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "word/model/text.h"
#include "word/ooxml/bytes.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/limits.h"

namespace word::ooxml {
namespace {

// zlib's default level: within 1% of its best on the parts of a large
// document, in well under its time. The larger hash of memory level 9 finds
// a little more than the default 8 and wins back what the pieces cost.
constexpr int kLevel = 6;
constexpr int kMemLevel = 9;
// Deflate's largest window (MAX_WBITS), so a longer dictionary would go unused.
constexpr std::size_t kWindow = 32 * 1024;

}  // namespace

// One task's input and result; it is kept in pieces_ until Finish() joins it into its part.
struct PartsDeflater::Piece {
  std::size_t part = 0;
  std::shared_ptr<const std::string> owner;  // the bytes, when handed over
  std::string_view data;
  std::string window;  // the up to 32 KB in front of the piece
  int after = -1;      // the byte behind the piece, when known
  bool last = false;   // ends its part's stream
  Bytes out;
  std::uint32_t crc = 0;
  std::uint64_t treeBytes = 0;
  // Finish() refuses any piece still at Z_STREAM_ERROR, including one whose task never ran.
  int code = Z_STREAM_ERROR;  // zlib's, once deflated (Z_STREAM_ERROR until then)
};

// Running out of memory gets the shared reason; any other code is told by zlib's own message, with
// the part named.
Text DeflateFailure(const DeflateStatus& status, const std::string& partName) {
  if (status.code == Z_MEM_ERROR) return reason::kOutOfMemory;
  const char* what = zError(status.code);
  return u"压缩文档部件“" + FromUtf8(partName) + u"”失败（zlib：" + FromUtf8(what ? what : "?") + u"）。";
}

// Deflates one piece and returns zlib's code: the last of its part ends the
// stream, the others end on a byte boundary (a sync flush) so that the next
// piece follows them.
int PartsDeflater::Deflate(Piece& p) try {
  z_stream z{};
  // Negative window bits give raw deflate with no zlib header or trailer, which is the form a zip
  // entry holds.
  if (const int rc = deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY); rc != Z_OK)
    return rc;
  // Runs deflateEnd on every way out of the function, including an early return or a throw.
  struct End {
    z_stream& z;
    ~End() { deflateEnd(&z); }
  } end{z};
  if (!p.window.empty()) {
    const int rc =
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(p.window.data()), static_cast<uInt>(p.window.size()));
    if (rc != Z_OK) return rc;
  }
  const auto* bytes = reinterpret_cast<const Bytef*>(p.data.data());
  const std::size_t n = p.data.size();
  const int flush = p.last ? Z_FINISH : Z_SYNC_FLUSH;
  z.next_in = const_cast<Bytef*>(bytes);
  z.avail_in = static_cast<uInt>(n);
  // The margin covers the sync flush's empty block; if even that falls short, the loop grows the
  // buffer and calls deflate again.
  p.out = Bytes(deflateBound(&z, static_cast<uLong>(n)) + 64);
  std::size_t produced = 0;
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(p.out.data() + produced);
    z.avail_out = static_cast<uInt>(p.out.size() - produced);
    const int rc = deflate(&z, flush);
    produced = p.out.size() - z.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) return rc;
    // A sync flush reports Z_OK, not Z_STREAM_END. Once all input is taken and room is left over,
    // all pending output has been written; a full buffer may still hold back bytes.
    if (!p.last && z.avail_in == 0 && z.avail_out != 0) break;  // flushed in full
    p.out.Resize(p.out.size() * 2, produced);
  }
  p.out.Shrink(produced);
  // The CRC of this piece alone; Finish() combines the CRCs in stream order.
  p.crc = libdeflate_crc32(0, bytes, n);
  // The byte just in front of the piece, or -1 at the start of a part, so the tree count can look
  // across piece edges.
  const int before = p.window.empty() ? -1 : static_cast<unsigned char>(p.window.back());
  p.treeBytes = XmlTreeBytesOfPiece(p.data, before, p.after);
  return Z_OK;
} catch (const std::bad_alloc&) {
  return Z_MEM_ERROR;
}

PartsDeflater::PartsDeflater(threads::ThreadPool& pool) : group_(pool) {}

PartsDeflater::~PartsDeflater() = default;

std::size_t PartsDeflater::BeginPart() {
  // Without this, a new part's first piece would be primed with the previous part's bytes.
  tail_.clear();
  return parts_++;
}

void PartsDeflater::AddPiece(std::string bytes, bool last) {
  // Shared by every piece cut from these bytes, so they outlive the caller's string for as long as
  // any task reads them.
  auto owner = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view all = *owner;
  std::size_t begin = 0;
  // A do-while, so empty bytes still give one piece; a last piece that is empty still ends the
  // part's stream.
  do {
    const std::size_t end = std::min(all.size(), begin + kDeflatePieceBytes);
    auto piece = std::make_unique<Piece>();
    // The part begun last: BeginPart() must come first.
    piece->part = parts_ - 1;
    piece->owner = owner;
    piece->data = all.substr(begin, end - begin);
    piece->window = tail_;
    piece->after = end < all.size() ? static_cast<unsigned char>(all[end]) : -1;
    piece->last = last && end == all.size();
    const std::string_view data = piece->data;
    // tail_ keeps the last 32 KB across calls. For example, 20 KB kept plus a 16 KB piece makes 36
    // KB, and the first 4 KB are dropped.
    if (data.size() >= kWindow) {
      tail_.assign(data.substr(data.size() - kWindow));
    } else {
      tail_ += data;
      if (tail_.size() > kWindow) tail_.erase(0, tail_.size() - kWindow);
    }
    Queue(std::move(piece));
    begin = end;
  } while (begin < all.size());
}

std::size_t PartsDeflater::TakePart(std::string bytes) {
  const std::size_t part = BeginPart();
  AddPiece(std::move(bytes), /*last=*/true);
  return part;
}

// The pieces view the caller's bytes and own nothing of them.
std::size_t PartsDeflater::AddPart(std::string_view bytes) {
  const std::size_t part = BeginPart();
  std::size_t begin = 0;
  do {
    const std::size_t end = std::min(bytes.size(), begin + kDeflatePieceBytes);
    auto piece = std::make_unique<Piece>();
    piece->part = part;
    piece->data = bytes.substr(begin, end - begin);
    // The window is read from the same view, so no tail is kept. For example, begin = 196608
    // primes the piece with bytes 163840 to 196607, and the first piece gets no window.
    const std::size_t primed = std::min(begin, kWindow);
    piece->window.assign(bytes.substr(begin - primed, primed));
    piece->after = end < bytes.size() ? static_cast<unsigned char>(bytes[end]) : -1;
    piece->last = end == bytes.size();
    Queue(std::move(piece));
    begin = end;
  } while (begin < bytes.size());
  return part;
}

// Each piece is a task of its own: the pool's threads take them as they
// come, and Finish() does those left.
void PartsDeflater::Queue(std::unique_ptr<Piece> piece) {
  // Only the unique_ptr moves inside pieces_, so the Piece the task holds by reference stays where
  // it is.
  Piece& p = *piece;
  pieces_.push_back(std::move(piece));
  group_.Run([&p] { p.code = Deflate(p); });
}

DeflateStatus PartsDeflater::Finish(std::vector<DeflatedPart>& out) try {
  group_.Wait();
  for (const auto& p : pieces_)
    if (p->code != Z_OK) return {p->code, p->part};
  out.assign(parts_, DeflatedPart{});
  // Each part starts from the count of an empty input, and each piece's count is added to it.
  for (DeflatedPart& part : out) part.treeBytes = XmlTreeBytes("");
  std::vector<std::size_t> bytes(parts_, 0);
  for (const auto& p : pieces_) bytes[p->part] += p->out.size();
  for (std::size_t i = 0; i < parts_; ++i) out[i].data.reserve(bytes[i]);
  for (const auto& p : pieces_) {
    DeflatedPart& part = out[p->part];
    part.data += std::string_view(p->out);
    // Appends the piece's CRC as if its bytes followed the part's earlier ones, using the piece's
    // length before deflating.
    part.crc = static_cast<std::uint32_t>(crc32_combine(part.crc, p->crc, static_cast<z_off_t>(p->data.size())));
    part.size += p->data.size();
    part.treeBytes += p->treeBytes;
    // Frees each piece's output once it has been copied, so the compressed bytes are not held
    // twice.
    p->out = Bytes();
  }
  return {};
} catch (const std::bad_alloc&) {
  // A failure here belongs to no single piece, so part 0 is reported.
  return {Z_MEM_ERROR, 0};
}

DeflateStatus DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out) {
  PartsDeflater deflater;
  for (std::string_view part : inputs) deflater.AddPart(part);
  return deflater.Finish(out);
}

namespace {

// Refers to the part without copying it, so the part must outlive the archive's use of the source.
struct Source {
  const DeflatedPart& part;
  std::size_t pos = 0;
  zip_error_t error;
};

zip_int64_t Serve(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  Source& s = *static_cast<Source*>(userdata);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      // Reading starts over from the first byte each time the source is opened.
      s.pos = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      // Gives no more than what is left; 0 at the end tells libzip the data is done.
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
      // Declares the data as already deflated, with its sizes and CRC, so the archive writes the
      // bytes as they are.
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
      // Frees the Source allocated in DeflatedSource; this is its only owner once the source
      // exists.
      delete &s;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      // The -1 ends the list of commands.
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&s.error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

zip_source_t* DeflatedSource(zip_t* zip, const DeflatedPart& part) {
  auto* source = new Source{part, 0, {}};
  zip_error_init(&source->error);
  zip_source_t* made = zip_source_function(zip, Serve, source);
  // When the source is not made, nothing else holds the Source, so it is released here.
  if (!made) {
    zip_error_fini(&source->error);
    delete source;
  }
  return made;
}

}  // namespace word::ooxml
