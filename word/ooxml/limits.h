#pragma once
// What a file may cost this layer: the one table of limits, for reading and
// for writing alike. The reader refuses a package past any of them before it
// holds it; the writer refuses, before it writes, a document whose file the
// reader would refuse, so nothing written is refused when it is read again.
// Together they keep opening any package within the memory budget of
// docs/file-format.md.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "word/model/model_data.h"
#include "word/model/text.h"

namespace word::ooxml {

struct PackageLimits {
  // The file and its archive (the file is held in memory while it is read).
  std::uint64_t max_file_bytes = 128ull << 20;
  std::uint64_t max_entries = 10000;
  // The XML parts read, counted as their bytes and the trees parsed from them
  // take (XmlTreeBytes); a part read again counts again. Inflated bytes count
  // as they come, so no part is inflated past this.
  std::uint64_t max_xml_bytes = 448ull << 20;
  // The parts carried as they are to the next save (pictures, embedded
  // objects, the theme …), held in memory with the document.
  std::uint64_t max_carried_bytes = 256ull << 20;
  // Inflated to compressed; only checked once a part is past ratio_floor bytes,
  // so small, very regular parts pass.
  std::uint64_t max_ratio = 1000;
  std::uint64_t ratio_floor = 1ull << 20;
  // What the model made of them holds: the text of all stories, the objects
  // it is made of, and the bytes of all objects (ModelBytes).
  std::uint64_t max_characters = 16ull << 20;
  std::uint64_t max_paragraphs = 1ull << 20;
  std::uint64_t max_cells = 100000;
  std::uint64_t max_fields = 1ull << 18;
  std::uint64_t max_sections = 10000;
  std::uint64_t max_model_bytes = 160ull << 20;
};

// The limits every file is read and written within.
inline constexpr PackageLimits kLimits{};

// How often a password may ask to be hashed, for an encrypted package's key
// and for a write protection alike: what writers use (100,000), so a hostile
// file costs a fraction of a second before its password is checked.
inline constexpr std::uint32_t kMaxSpinCount = 100000;

// What the XML part's bytes take once parsed where they stand, counted on the
// bytes before parsing: the bytes, names renamed to this layer's prefixes (at
// most the bytes again), and for every element, text and attribute the node
// the tree makes of it.
std::uint64_t XmlTreeBytes(std::string_view xml);
// The same, counted piece by piece: a part's count is the sum of its pieces'
// counts and XmlTreeBytes("") (the document's own nodes). `before` and
// `after` are the bytes on either side of the piece (as unsigned char), -1
// where the part begins or ends.
std::uint64_t XmlTreeBytesOfPiece(std::string_view piece, int before, int after);

// What the reader counts of a document: the text of all its stories, its
// paragraphs, cells, fields and sections, and the bytes of all its objects
// as the reader charges them while it reads.
struct ModelCounts {
  std::uint64_t characters = 0, paragraphs = 0, cells = 0, fields = 0, sections = 0, bytes = 0;
};
ModelCounts CountModel(const model::DocData& data);

// True when a new table of rows × columns keeps the document's cells and
// paragraphs within the limits, so that the document can still be saved.
bool TableFitsInDocument(const model::DocData& data, int rows, int columns);

// Raises err::kSaveFailed (labelled with `label`), naming the limit, when the
// document, or the XML parts written of it, would pass a limit of the reader.
void CheckModelWritable(const model::DocData& data, const Text& label);
// The XML parts are given by their XmlTreeBytes, the parts carried as they
// are by their bytes.
void CheckPartsWritable(const std::vector<std::uint64_t>& treeBytes, std::uint64_t carriedBytes,
                        std::size_t carriedParts, const Text& label);
// The same for the file's bytes as they go to disk (encrypted or not), and
// for the archive's size and the compression ratio of each of its parts.
void CheckFileWritable(std::uint64_t bytes, const Text& label);
void CheckArchiveWritable(const std::string& archive, const Text& label);

// The reasons a file past a limit is refused, naming the limit.
Text TooManyCharacters();
Text TooManyParagraphs();
Text TooManyCells();
Text TooManyFields();
Text TooManySections();
Text TooMuchXml();
Text TooMuchCarried();
Text TooManyObjects();
Text TooDense();
Text FileTooLarge();

}  // namespace word::ooxml
