/*
 * Estimates what reading a saved package back would cost and refuses a save whose result would
 * pass the reader's limits in kLimits. XmlTreeBytes sizes the parsed tree of XML text from its
 * bytes alone, while CountModel tallies characters, paragraphs, cells, fields and sections and a
 * byte charge for the model. CheckModelWritable and TableFitsInDocument compare those counts with
 * the limits. CheckPartsWritable, CheckFileWritable and CheckArchiveWritable check the written
 * parts, the file's size and each entry's compression ratio, each refusing through RaiseUnsavable
 * with one of the reason texts defined at the end.
 */
#include "word/ooxml/limits.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

#include "word/model/para_props.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/kept_xml.h"

namespace word::ooxml {
namespace {

// pugixml's node and attribute records on a 64-bit system.
constexpr std::uint64_t kNodeBytes = 64;
constexpr std::uint64_t kAttributeBytes = 40;

Text Number(std::uint64_t n) { return FromUtf8(std::to_string(n)); }
// Whole mebibytes, rounded down by the shift: a limit of 1.5 MiB reads as "1 MB".
Text MiB(std::uint64_t bytes) { return Number(bytes >> 20) + u" MB"; }

}  // namespace

// `before` and `after` are the bytes just outside the piece, or -1 where there is none, so a piece
// can be sized alone and its edge nodes still counted as in the whole text; the charge is two
// bytes per byte plus a record per node and attribute counted.
std::uint64_t XmlTreeBytesOfPiece(std::string_view piece, int before, int after) {
  // An element, comment or instruction starts at each '<' not closing one;
  // a text ends at each '<' that follows no '>' (and at the end). The bytes
  // in the middle, each with both neighbours in the piece, are counted in one
  // branch-free loop the compiler runs on whole vectors.
  const auto* b = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t n = piece.size();
  std::uint64_t nodes = 0, attributes = 0;
  // The same count as the block loop, for the first and last byte, whose neighbour may lie outside
  // the piece: a '<' with no byte after it starts no node, and one with no byte before it ends no
  // text.
  auto edge = [&](std::size_t i) {
    const int previous = i > 0 ? b[i - 1] : before;
    const int next = i + 1 < n ? b[i + 1] : after;
    if (b[i] == '<') nodes += (next >= 0 && next != '/') + (previous >= 0 && previous != '>');
    attributes += b[i] == '=';
  };
  if (n > 0) edge(0);
  // Blocks small enough for 16-bit counts (at most two a byte), which the
  // vectors hold eight at a time.
  for (std::size_t start = 1; start + 1 < n;) {
    // Stopping at n - 1 keeps b[i + 1] inside the piece; a block of 16384 bytes yields at most
    // 32768 nodes and 16384 attributes, within a 16-bit count.
    const std::size_t stop = std::min<std::size_t>(start + 16384, n - 1);
    std::uint16_t blockNodes = 0, blockAttributes = 0;
    for (std::size_t i = start; i < stop; ++i) {
      const std::uint16_t lt = b[i] == '<';
      blockNodes += (lt & (b[i + 1] != '/')) + (lt & (b[i - 1] != '>'));
      blockAttributes += b[i] == '=';
    }
    nodes += blockNodes;
    attributes += blockAttributes;
    start = stop;
  }
  if (n > 1) edge(n - 1);
  // For `<a x="1">t</a>` (14 bytes): the first '<' starts a node, the second ends the text "t",
  // one '=': 28 + 2 × 64 + 40 = 196.
  return 2 * static_cast<std::uint64_t>(n) + nodes * kNodeBytes + attributes * kAttributeBytes;
}

// A whole document has no outside neighbours and is charged two node records on top: the example
// above comes to 324.
std::uint64_t XmlTreeBytes(std::string_view xml) { return 2 * kNodeBytes + XmlTreeBytesOfPiece(xml, -1, -1); }

namespace {

// A map's entry around its value, as the reader charges it.
constexpr std::uint64_t kEntryBytes = 48;

// Each kept object is read again as one of its own, with a format of its own,
// wherever it stands (a copy of the character too).
void CountStory(const model::Story* story, const model::DocData& d, ModelCounts& c) {
  // A missing story, such as an absent footnote separator, charges nothing.
  if (!story) return;
  c.characters += static_cast<std::uint64_t>(story->Size());
  c.paragraphs += static_cast<std::uint64_t>(story->ParaCount());
  std::vector<char16_t> scratch;
  constexpr int kPiece = 1 << 16;
  // Text is fetched a slice of at most kPiece characters at a time through `scratch`, and each
  // slice is searched for object characters.
  for (int from = 0; from < story->Size(); from += kPiece) {
    const int to = std::min(story->Size(), from + kPiece);
    const char16_t* text = story->TextIn(from, to, scratch);
    for (const char16_t* at = std::find(text, text + (to - from), model::kObjectChar); at != text + (to - from);
         at = std::find(at + 1, text + (to - from), model::kObjectChar)) {
      const std::uint32_t fmt = story->FmtAt(from + static_cast<int>(at - text));
      // Format 0, a format past the end of d.fonts, or one with no kept object adds nothing.
      if (fmt == 0 || fmt >= d.fonts.size() || !d.fonts[fmt].object) continue;
      // Charged per occurrence: an object format standing three times costs its kept XML and
      // format three times.
      c.bytes += KeptCharge(*d.fonts[fmt].object) + 2 * sizeof(FontProps) + kEntryBytes;
    }
  }
}

}  // namespace

ModelCounts CountModel(const model::DocData& d) {
  using namespace model;
  ModelCounts c;
  CountStory(&d.main, d, c);
  CountStory(d.footnoteSeparator.get(), d, c);
  // A story that sections share is one part of the file, read once.
  std::unordered_set<const Story*> shared;
  for (const auto& s : d.sections) {
    for (const auto& story : s->headersFooters) {
      if (story && shared.insert(story.get()).second) CountStory(story.get(), d, c);
    }
  }
  for (const auto& f : d.footnotes) CountStory(f->text.get(), d, c);
  for (const auto& s : d.shapes) CountStory(s->text.get(), d, c);
  // Wrappers and marks between characters: each read again once.
  std::unordered_set<const KeptXml*> wrappers;
  for (const FontProps& f : d.fonts) {
    // Walks out through `outer` and stops at the first wrapper already counted, so a chain that
    // several formats share is charged once.
    for (const KeptXml* w = f.wrapper.get(); w && wrappers.insert(w).second; w = w->outer.get()) c.bytes += KeptCharge(*w);
  }
  for (const KeptMarkData& m : d.keptMarks) c.bytes += KeptCharge(*m.xml) + sizeof(KeptMarkData) + sizeof(Anchor);
  c.fields = d.fields.size();
  c.sections = d.sections.size();
  std::uint64_t& b = c.bytes;
  b += c.paragraphs * sizeof(ParaData);
  // Each table costs its record and map entry, each row its record and vector, each cell its
  // record.
  for (const auto& [id, t] : d.tables) {
    b += sizeof(TableData) + kEntryBytes;
    for (const auto& row : t.cells) {
      b += sizeof(RowData) + sizeof(row);
      c.cells += row.size();
      b += row.size() * sizeof(CellData);
    }
  }
  b += d.listTemplates.size() * sizeof(ListTemplateData);
  b += d.lists.size() * (sizeof(ListData) + kEntryBytes);
  b += d.styles.size() * sizeof(StyleData);
  for (const VariableData& v : d.variables) b += sizeof(VariableData) + 2 * (v.name.size() + v.value.size());
  b += d.sections.size() * sizeof(SectionData);
  // Formats once each, as they are interned; those of kept objects with
  // their objects, above.
  for (const FontProps& f : d.fonts) {
    // Formats with kept objects are skipped here, since CountStory already charged them where they
    // stand.
    if (!f.object) b += 2 * sizeof(FontProps) + kEntryBytes;
  }
  for (const ParaProps& p : d.paraFormats) {
    b += 2 * sizeof(ParaProps) + kEntryBytes + (p.tabStops ? p.tabStops->size() * sizeof(TabStopData) : 0);
  }
  b += d.frames.size() * (sizeof(FrameData) + kEntryBytes);
  for (const BookmarkData& m : d.bookmarks) b += sizeof(BookmarkData) + sizeof(Anchor) + 2 * m.name.size();
  b += d.tocs.size() * (sizeof(TocData) + sizeof(Anchor));
  for (const auto& f : d.fields) b += sizeof(FieldData) + sizeof(Anchor) + 2 * (f ? f->code.size() : 0);
  b += d.shapes.size() * (sizeof(ShapeData) + sizeof(Anchor) + sizeof(Story));
  b += d.footnotes.size() * (sizeof(FootnoteData) + sizeof(Anchor) + sizeof(Story));
  return c;
}

bool TableFitsInDocument(const model::DocData& data, int rows, int columns) {
  // A table with no rows or no columns adds nothing and always fits.
  if (rows < 1 || columns < 1) return true;
  const ModelCounts c = CountModel(data);
  const auto cells = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns);
  // Each cell holds a paragraph, each row an end-of-row mark.
  const std::uint64_t paragraphs = cells + static_cast<std::uint64_t>(rows);
  return c.cells + cells <= kLimits.max_cells && c.paragraphs + paragraphs <= kLimits.max_paragraphs &&
         c.bytes + cells * sizeof(model::CellData) + paragraphs * sizeof(model::ParaData) <= kLimits.max_model_bytes;
}

void CheckModelWritable(const model::DocData& data, const Text& label) {
  const ModelCounts c = CountModel(data);
  // The reason gets a sentence added saying such a file could not be opened again and the save is
  // refused.
  const auto refuse = [&](Text reason) {
    RaiseUnsavable(label, reason + u"这样的文件将无法再打开，已拒绝保存。");
  };
  if (c.characters > kLimits.max_characters) refuse(TooManyCharacters());
  if (c.paragraphs > kLimits.max_paragraphs) refuse(TooManyParagraphs());
  if (c.cells > kLimits.max_cells) refuse(TooManyCells());
  if (c.fields > kLimits.max_fields) refuse(TooManyFields());
  if (c.sections > kLimits.max_sections) refuse(TooManySections());
  if (c.bytes > kLimits.max_model_bytes) refuse(TooManyObjects());
}

void CheckPartsWritable(const std::vector<std::uint64_t>& treeBytes, std::uint64_t carriedBytes,
                        std::size_t carriedParts, const Text& label) {
  std::uint64_t bytes = 0;
  for (std::uint64_t part : treeBytes) bytes += part;
  // The entry count is the XML parts written plus the parts carried as they were.
  if (bytes > kLimits.max_xml_bytes || treeBytes.size() + carriedParts > kLimits.max_entries) {
    RaiseUnsavable(label, TooMuchXml() + u"这样的文件将无法再打开，已拒绝保存。");
  }
  if (carriedBytes > kLimits.max_carried_bytes) {
    RaiseUnsavable(label, TooMuchCarried() + u"这样的文件将无法再打开，已拒绝保存。");
  }
}

void CheckFileWritable(std::uint64_t bytes, const Text& label) {
  if (bytes > kLimits.max_file_bytes) RaiseUnsavable(label, FileTooLarge() + u"这样的文件将无法再打开，已拒绝保存。");
}

void CheckArchiveWritable(const std::string& archive, const Text& label) {
  CheckFileWritable(archive.size(), label);
  zip_error_t error;
  zip_error_init(&error);
  // The buffer is not handed over (freep is 0): `archive` owns its bytes and must outlive `zip`.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  if (!zip) {
    // When opening fails the source is still this function's to free; on success zip_discard frees
    // it together with the archive.
    if (source) zip_source_free(source);
    RaiseUnsavable(label, u"无法建立文档包。");
  }
  bool tooDense = false;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && !tooDense; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose stat cannot be read is skipped rather than refused.
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    // The + 1 keeps an entry with a compressed size of zero from dividing by zero; entries no
    // larger than ratio_floor are never too dense, and e.g. 1,000,000 bytes stored in 999 gives a
    // ratio of 1000.
    tooDense = stat.size > kLimits.ratio_floor && stat.size / (stat.comp_size + 1) > kLimits.max_ratio;
  }
  zip_discard(zip);
  if (tooDense) RaiseUnsavable(label, TooDense() + u"这样的文件将无法再打开，已拒绝保存。");
}

// Each reason text states the limit it names, counts in full and byte limits in MB.
Text TooManyCharacters() { return u"文档的文字超过允许的 " + Number(kLimits.max_characters) + u" 个字符。"; }
Text TooManyParagraphs() { return u"文档的段落超过允许的 " + Number(kLimits.max_paragraphs) + u" 个。"; }
Text TooManyCells() { return u"文档的表格单元格超过允许的 " + Number(kLimits.max_cells) + u" 个。"; }
Text TooManyFields() { return u"文档的域超过允许的 " + Number(kLimits.max_fields) + u" 个。"; }
Text TooManySections() { return u"文档的分节超过 " + Number(kLimits.max_sections) + u" 个。"; }
Text TooMuchXml() {
  return u"文档包的 XML 部件（连同解析它们所需的内存）超过允许的 " + MiB(kLimits.max_xml_bytes) + u"。";
}
Text TooMuchCarried() {
  return u"文档包中原样保留的部件（图片、嵌入对象……）超过允许的 " + MiB(kLimits.max_carried_bytes) + u"。";
}
Text TooManyObjects() {
  return u"文档的对象（段落、样式、列表、域、书签……）所占内存超过允许的 " + MiB(kLimits.max_model_bytes) + u"。";
}
Text TooDense() {
  return u"文档包中有部件的压缩比超过允许的 " + Number(kLimits.max_ratio) + u" 倍（大段重复的文字）。";
}
Text FileTooLarge() { return u"文件超过允许的 " + MiB(kLimits.max_file_bytes) + u"。"; }

}  // namespace word::ooxml
