#pragma once
// The reader of a word-processing package, private to the .docx layer: one
// object reads one package into the document model. Its work stands in files
// by what they read: docx_reader.cpp the package and its parts, read_body.cpp
// the body and its paragraphs and runs, read_stories.cpp the other stories
// (headers, footers, footnotes), read_tables.cpp tables, read_fields.cpp
// fields and bookmarks, read_styles.cpp styles, lists and run formats,
// read_sections.cpp settings and sections, read_kept.cpp what is kept of
// what the model does not read.
#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/model/model_data.h"
#include "word/model/text.h"
#include "word/ooxml/field_chars.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/kept_xml.h"
#include "word/ooxml/lifted_marks.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"
#include "word/ooxml/props_hash.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/style_names.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

// What the file defines by id or by slot is taken from its first definition:
// a later header or footer reference of a section's slot, footnote, list,
// abstract list or style of an id already read is passed over, so nothing
// read is replaced while anchors or records already point to it.
class DocxReader {
 public:
  DocxReader(PackageReader& pkg, model::DocData& d) : pkg_(pkg), d_(d) {}

  void Read();

 private:
  // The parts the reader takes by their relationship's kind, and the root
  // element a part of that kind has.
  struct PartKind {
    const char* relationship;
    const char* root;
    const char16_t* name;  // in messages
  };
  static const PartKind& KindNamed(std::string_view relationship);

  // Names looked up by the views the parsed tree gives, without a copy.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <typename T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  // --- the package and its parts (docx_reader.cpp) ---
  std::unique_ptr<XmlPart> Parse(const Relationship& r, const PartKind& kind);
  void ParseInto(XmlPart& doc, const Relationship& r, const PartKind& kind);
  [[noreturn]] void RaiseNotOfItsKind(const std::string& part, const char16_t* kind);
  void ParseInto(XmlPart& doc, const std::string& part);
  void Charge(std::size_t bytes);
  void Count(std::uint64_t& count, std::uint64_t most, Text (*reason)());
  void CountParagraph();

  // --- the body: blocks, paragraphs, runs (read_body.cpp) ---
  void ReadBlocks(model::Story& s, pugi::xml_node container, bool main, int tableId = 0, int row = 0, int col = 0);
  void NotePassedOver(pugi::xml_node wrapper);
  void Note(const char16_t* kind);
  static bool PassedOverBetweenBlocks(std::string_view name);
  void EmptyParagraph(model::Story& s, int tableId, int row, int col);
  static void AppendChar(model::Story& s, char16_t c, std::uint32_t fmt);
  static void KeepDecoded(model::Story& s, Text& run, std::uint32_t fmt);
  void Reserve(model::Story& s, pugi::xml_node body);
  static void Count(pugi::xml_node top, std::size_t& paras, std::size_t& chars);
  void Paragraph(model::Story& s, pugi::xml_node p, bool main, int tableId, int row, int col);
  static bool MappedElsewhere(pugi::xml_node c, bool framed, bool openingBreak);
  int Frame(pugi::xml_node fp, pugi::xml_node pPr, ParaProps& direct);
  void Inline(model::Story& s, pugi::xml_node parent);
  void InlineFrom(model::Story& s, pugi::xml_node first);
  static bool PassedOverAmongRuns(std::string_view name);
  static bool IsKeptWrapper(std::string_view name);
  void Run(model::Story& s, pugi::xml_node r);
  void RunContent(model::Story& s, pugi::xml_node r, std::uint32_t fmt);
  // What the chosen content of alternate content in a run is to the reader:
  // objects it keeps, drawings the model reads (which the writer draws again
  // with a fallback of its own), or content it reads as text.
  enum class Chosen { Kept, Redrawn, Read };
  Chosen ChosenKind(pugi::xml_node chosen);
  void AlternateContent(model::Story& s, pugi::xml_node ac, std::uint32_t fmt);
  static bool ShapesOnly(pugi::xml_node drawing, bool vml);
  void Shape(model::Story& s, pugi::xml_node node, bool vml);
  void Finish(model::Story& s);

  // --- the other stories: headers, footers, footnotes (read_stories.cpp) ---
  void Separator(pugi::xml_node sep);
  void KeepSeparator(pugi::xml_node sep, std::optional<std::vector<model::KeptXml>>& kept);
  std::shared_ptr<model::Story> HeaderFooter(int slot, const Relationship& rel);
  bool FootnoteReference(model::Story& s, pugi::xml_node ref, std::uint32_t fmt);
  void FinishFootnoteMark(model::Story& s);
  void ReadStory(model::Story& story, pugi::xml_node container);

  // --- tables (read_tables.cpp) ---
  void CellBlocks(model::Story& s, pugi::xml_node tc, bool main, int tableId, int row, int col);
  void Table(model::Story& s, pugi::xml_node tbl, bool main);
  void FillGrid(model::Story& s, std::vector<model::CellData>& cells, int grid, int tableId, int row);

  // --- fields and bookmarks (read_fields.cpp) ---
  void RangeMark(model::Story& s, pugi::xml_node n);
  void BookmarkStart(model::Story& s, pugi::xml_node n);
  void BookmarkEnd(model::Story& s, pugi::xml_node n);
  void PairKeptBookmark(model::KeptXml& kept, const LoneBookmarkEnd& end);
  void KeepBookmarkStart(const std::string& id);
  void AddField(model::Story& s, const Text& read, int start, int end, std::size_t slot = SIZE_MAX,
                model::FieldMarks marks = {});
  void TocLeader(model::TocData& t) const;
  bool InFieldCode() const;
  void BeginField(pugi::xml_node begin, bool simple);
  void FieldCode(const Text& code);
  void SeparateField(model::Story& s);
  void EndField(model::Story& s, pugi::xml_node run = {});
  bool NestedFieldResult(pugi::xml_node c);
  void SimpleField(model::Story& s, pugi::xml_node n);

  // --- styles, lists and run formats (read_styles.cpp) ---
  FontProps FontOf(pugi::xml_node rPr);
  static bool KeepsRunChild(pugi::xml_node c);
  void Numbering(const std::unique_ptr<XmlPart>& doc);
  std::shared_ptr<const std::vector<model::ListLevelOverride>> Overrides(pugi::xml_node num);
  void Level(pugi::xml_node lvl, model::ListLevelData& l);
  int ListOf(pugi::xml_node numPr) const;
  void KeepTemplate(pugi::xml_node abs, model::ListTemplateData& t);
  void KeepLevel(pugi::xml_node lvl, model::ListLevelData& l);
  void Styles(const std::unique_ptr<XmlPart>& doc);
  static int LanguageId(std::string_view tag, int fallback);
  std::shared_ptr<model::KeptStyle> KeptStyleOf(pugi::xml_node st, const model::StyleData& s, bool isDefault);
  model::StyleData* StyleById(std::string_view id);
  model::StyleData* NormalStyle();
  std::uint32_t InternOf(pugi::xml_node rPr);
  std::uint32_t Intern(const FontProps& f);

  // --- settings and sections (read_sections.cpp) ---
  void Settings(const std::unique_ptr<XmlPart>& doc);
  std::unique_ptr<model::SectionData> Section(pugi::xml_node sp);
  void KeepSectionProps(pugi::xml_node sp, model::SectionData& s);
  float GridFontSize() const;

  // --- what the model does not read, kept (read_kept.cpp) ---
  static bool Regenerated(const Relationship& r);
  void KeepUnread(const std::vector<Relationship>& rootRels);
  bool Carriable(const std::string& part);
  model::KeptRelation Carry(const Relationship& rel);
  model::KeptRelation CarryNamed(std::string_view id);
  std::shared_ptr<model::KeptXml> Keep(pugi::xml_node node, model::KeptLevel level, bool withContent = true);
  std::shared_ptr<const model::KeptNote> KeptNoteOf(std::string_view id);
  std::shared_ptr<const model::KeptProps> KeepUnlessMade(pugi::xml_node props, const PropsXml& made,
                                                  const std::function<bool(pugi::xml_node)>& keeps,
                                                  bool always = false);
  std::shared_ptr<const model::KeptProps> KeepNotMade(pugi::xml_node props, const PropsXml& made,
                                                      const std::function<bool(pugi::xml_node)>& keeps);
  // What `keep` gives of the kept properties' records, charged as they grow.
  template <typename Keep>
  std::shared_ptr<const model::KeptProps> ChargedProps(Keep keep) {
    const std::size_t before = keptProps_.Bytes();
    std::shared_ptr<const model::KeptProps> kept = keep();
    Charge(keptProps_.Bytes() - before);
    return kept;
  }
  void AppendObject(model::Story& s, std::uint32_t fmt, std::shared_ptr<const model::KeptXml> kept);
  void BlockObject(model::Story& s, pugi::xml_node n, int tableId, int row, int col);
  static bool IsKeptMark(std::string_view name);
  void KeepMark(model::Story& s, pugi::xml_node n);
  std::shared_ptr<const model::KeptProps> KeepProps(pugi::xml_node props, const PropsXml& made, bool whole = false);
  // The same of the values `v` a table's property element gave, which
  // `write` makes the writer's children of: nothing where the element is
  // what the writer makes of them, found by its bytes for each value, made once.
  template <typename Props, typename Written, typename Write>
  std::shared_ptr<const model::KeptProps> KeepPropsOf(pugi::xml_node props, const Props& v, Written& written,
                                                      PropsKind kind, Write write) {
    if (OwnWriting(props, [](pugi::xml_node) { return true; }, WrittenOf(written, v, kind, write))) return nullptr;
    PropsXml made(kind);
    write(made, v);
    return KeepProps(props, made);
  }
  void KeepDrawing(model::Story& s, pugi::xml_node c, std::uint32_t fmt, pugi::xml_node drawn = {});

  // Whether the children of `element` that `keeps` takes are what the model
  // writes of the value it read of them (`written`): most often so (a file
  // this layer wrote), and then nothing is kept.
  template <typename Keeps>
  bool OwnWriting(pugi::xml_node element, Keeps keeps, std::string_view written) {
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element && keeps(c) && !WrittenAs(c, written, scratch_)) return false;
    }
    return written.empty();
  }

  // What the model writes of a value read, made once for each value.
  template <typename Props, typename Written, typename Write>
  const std::string& WrittenOf(Written& written, const Props& p, PropsKind kind, Write write) {
    auto [at, fresh] = written.try_emplace(p);
    if (fresh) {
      PropsXml model(kind);
      write(model, p);
      at->second = model.Sorted();
      Charge(2 * sizeof(Props) + kNodeBytes + at->second.size());
    }
    return at->second;
  }

  // The children of `element` that `keeps` takes, kept as read with the
  // relationships they name, in the part being read.
  template <typename Keeps>
  std::vector<model::KeptXml> KeepChildren(pugi::xml_node element, Keeps keeps,
                                           model::KeptLevel level = model::KeptLevel::Run) {
    std::vector<model::KeptXml> out;
    for (pugi::xml_node c : element.children())
      if (c.type() == pugi::node_element && keeps(c)) out.push_back(std::move(*Keep(c, level)));
    return out;
  }

  // A part whose content is read, as what is kept of it needs it: its
  // relationships by id, the ids its kept content named, its namespaces.
  struct PartBeingRead {
    explicit PartBeingRead(std::vector<Relationship> partRels) : rels(std::move(partRels)) {}
    RelationshipsById rels;
    std::set<std::string> named;
    PartNamespaces namespaces;
  };

  // The part whose content is being read; set for the span of one part's stories.
  struct InPart {
    InPart(DocxReader& r, PartBeingRead& part) : reader(r), outer(std::exchange(r.part_, &part)) {}
    ~InPart() { reader.part_ = outer; }
    DocxReader& reader;
    PartBeingRead* outer;
  };

  // Reads the part `r` names with its own relationships, which what is kept
  // of it names.
  template <typename Read>
  void WithItsRelationships(const Relationship& r, Read read) {
    PartBeingRead part(ReadRelationships(pkg_, r.target));
    InPart in(*this, part);
    read();
  }

  struct OpenField {
    Text code;
    bool inCode = true;
    int start = 0;
    std::size_t slot = SIZE_MAX;
    bool codeAround = false;  // a field around it was in its code when it began
    // Begun in another field's code, it is text of that code: what it holds
    // goes into the code of the outermost field (`root`, in the stack).
    bool nested = false;
    std::size_t root = 0;
    model::FieldMarks marks;
  };

  PackageReader& pkg_;
  model::DocData& d_;
  std::string mainPart_;
  std::vector<Relationship> rels_;
  // Kept content: the parts carried (shared by everything kept from this
  // file), the parts the writer makes anew, the content types, the main part
  // and the footnotes as they are read, and the part being read.
  std::shared_ptr<model::KeptPackage> carried_ = std::make_shared<model::KeptPackage>();
  std::set<std::string> regenerated_;  // lower case
  ContentTypes types_;
  std::unique_ptr<PartBeingRead> mainBeingRead_, footnotesBeingRead_;
  PartBeingRead* part_ = nullptr;
  std::shared_ptr<const model::KeptXml> wrapper_;  // around the runs being read
  KeptPropsReader keptProps_;
  ByName<model::StyleData*> styles_;
  StyleNames styleNames_;
  model::StyleData* defaultStyle_ = nullptr;
  std::vector<std::pair<model::ListLevelData*, std::string>> pendingLinks_;
  std::unique_ptr<XmlPart> footnotesDoc_;
  ByName<pugi::xml_node> footnoteNodes_;
  ByName<std::shared_ptr<const model::KeptNote>> keptNotes_;  // what kept content names, by id
  pugi::xml_node pendingFootnote_;
  bool markInNextRun_ = false;  // the reference's run held kMarkInNextRun
  Text currentMark_;
  std::unordered_map<FontProps, std::string, model::FontPropsHash> writtenFonts_;  // WrittenOf's
  std::unordered_map<ParaProps, std::string, model::ParaPropsHash> writtenParas_;  // WrittenOf's
  std::unordered_map<model::RowData, std::string, RowHash> writtenRows_;
  std::unordered_map<model::CellData, std::string, CellHash> writtenCells_;
  std::string scratch_;
  Text run_;  // a run's text as decoded, reused from run to run
  ByName<std::size_t> openBookmarks_;
  // Bookmarks that start in kept content (a nested table) and end outside
  // it, or the other way round: their starts kept, by id, until their ends
  // are read; the model's bookmarks whose ends kept content holds, which
  // went into kept marks, leave the model when reading ends.
  ByName<std::shared_ptr<const model::KeptBookmark>> keptBookmarkStarts_;
  std::vector<const model::Anchor*> bookmarksKept_;
  FieldChars fieldChars_;  // of the story being read
  EndRevisions endRevisions_;  // fields' ends moved out of revisions (lifted_marks.h)
  std::vector<OpenField> fieldStack_;
  std::string lastHeaderParts_[6];
  std::array<std::map<std::string, std::shared_ptr<model::Story>>, 6> headerFooterStories_;  // by slot, by part
  std::string lastFrameKey_;
  int pageSide_ = 0;  // of the header or footer being read: 1 odd pages, 2 even pages, 0 any
  int upwardFrame_ = 0;  // the frame of upward text whose paragraph is being read
  int lastFrameId_ = 0;
  int paraStart_ = 0;
  static constexpr std::size_t kNodeBytes = 48;  // a map's entry around its value
  // What the model read so far holds, against the limits.
  const PackageLimits& limits_ = pkg_.Limits();
  std::uint64_t charsRead_ = 0;
  std::uint64_t modelBytes_ = 0;
  std::uint64_t paragraphs_ = 0, cells_ = 0, fields_ = 0, sections_ = 0;
  std::set<std::string> footnotesUsed_;
  std::set<Text> bookmarkNames_;  // upper case
  bool oddEven_ = false, gutterAtTop_ = false, twoOnOne_ = false;
};

}  // namespace word::ooxml
