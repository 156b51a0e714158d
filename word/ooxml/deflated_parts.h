#pragma once
// The parts of a package being written, deflated before they go into the
// archive: the library that writes the archive takes the deflated bytes as
// they are. A large part is deflated in pieces on several threads at once,
// each piece primed with the 32 KB in front of it, so the result is one
// deflate stream compressed nearly as tightly as in one go. A part can be
// handed over piece by piece while its writer is still producing it, so that
// deflating overlaps writing.
#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "word/model/text.h"
#include "word/threads/thread_pool.h"

namespace word::ooxml {

struct DeflatedPart {
  std::string data;            // raw deflate stream
  std::uint64_t size = 0;      // bytes before deflating
  std::uint32_t crc = 0;       // CRC-32 of those bytes
  std::uint64_t treeBytes = 0; // XmlTreeBytes of those bytes (see limits.h)
};

// The size of the pieces a part is deflated in, and the bytes a writer hands
// over at a time: large enough that priming each with the 32 KB before it
// costs next to nothing in size, small enough to spread a document over the
// cores and to leave little to deflate once its writer is done.
inline constexpr std::size_t kDeflatePieceBytes = 192 * 1024;

// How deflating went: the first piece that failed, if one did.
struct DeflateStatus {
  int code = 0;          // zlib's code: Z_OK, Z_MEM_ERROR (memory ran out), or another failure
  std::size_t part = 0;  // the part of the piece that failed
  bool Ok() const { return code == 0; }
};

// The reason a save gives for a failed status: memory running out, or what
// the compressor said of which part.
Text DeflateFailure(const DeflateStatus& status, const std::string& partName);

// Deflates the pieces of the parts on the process's threads while the caller
// goes on handing them over.
class PartsDeflater {
 public:
  explicit PartsDeflater(threads::ThreadPool& pool = threads::ThreadPool::Process());
  // Drops the pieces not yet begun and waits for those being deflated.
  ~PartsDeflater();
  PartsDeflater(const PartsDeflater&) = delete;
  PartsDeflater& operator=(const PartsDeflater&) = delete;

  // Starts the next part and returns its index (0, 1, … in order).
  std::size_t BeginPart();
  // The next bytes of the part begun last (`last`: its end); they are
  // deflated on other threads while the caller goes on. Bytes handed over
  // must not end in '<' unless they are the last (the tree count looks one
  // byte ahead).
  void AddPiece(std::string bytes, bool last);
  // A whole part at once, kept by the deflater.
  std::size_t TakePart(std::string bytes);
  // A whole part at once, kept alive by the caller as long as the deflater
  // (whose end waits for every thread that reads it).
  std::size_t AddPart(std::string_view bytes);
  // Waits for every piece, the calling thread lending a hand; out[i] is part
  // i when all went well.
  DeflateStatus Finish(std::vector<DeflatedPart>& out);

 private:
  struct Piece;
  static int Deflate(Piece& piece);
  void Queue(std::unique_ptr<Piece> piece);

  std::vector<std::unique_ptr<Piece>> pieces_;  // in stream order
  std::size_t parts_ = 0;
  std::string tail_;  // the last 32 KB of the part being handed over
  threads::TaskGroup group_;  // after the pieces: ends, waiting for its tasks, before them
};

// Deflates each of the inputs.
DeflateStatus DeflateParts(const std::vector<std::string_view>& inputs, std::vector<DeflatedPart>& out);

// An archive source that hands the part's deflated bytes to the archive as
// they are, declaring their method, sizes and checksum; nullptr on failure.
// The part must outlive the archive's closing.
zip_source_t* DeflatedSource(zip_t* zip, const DeflatedPart& part);

}  // namespace word::ooxml
