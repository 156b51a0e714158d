#pragma once
// The document model's data, for the layer itself and for the .docx reader
// and writer. Public callers use the object-model classes (document.h, range.h,
// …); this header is for code that moves whole documents in and out.
//
// Stable for the file reader/writer: every struct and field below, their
// meanings and the invariants stated with them. Members marked "cache" are the
// layer's own and may be ignored (they are rebuilt on demand).
//
// Invariants of a Story (read through its accessors: Size, CharAt, Slice,
// FmtSlice, TextIn, FmtsIn, FmtAt, ParaCount, Para, ParaEnd, ParaStart,
// ParaIndexAt):
//  - the text is UTF-16 code units; each has a format (FmtAt: an index into
//    DocData::fonts; 0 is "no direct formatting");
//  - the paragraphs are in order and cover the text exactly: ParaEnd(i) is one
//    past the character that ends paragraph i (13, a section break 12, or a
//    cell/row mark 7); the last paragraph's end is Size() and, in every story,
//    the last character is a paragraph mark 13;
//  - a character 12 that ends a paragraph (kind SectionBreak) is a section
//    break; any other 12 is a page break inside a paragraph; 11 is a line break.
// Every const accessor only reads (none keeps a cache), so threads may read
// one story at once while nobody edits it.
// In the main story, the i-th SectionBreak paragraph closes sections[i]; the
// last section has no break and ends with the story (sections[i]->breakPos is
// the position of that break, -1 for the last: readers fill it in).
//
// Building a document from data (the reader): fill a DocData (start from
// NewBlankData() to have the built-in styles and fonts[0]); build each story
// from its start with Append (text) and AppendPara (a record for the paragraph
// whose mark was appended last); make every anchor
// (bookmarks, field results, footnote references, shape anchors, contents) a
// shared_ptr<Anchor> whose story points into that same DocData, then hand it to
// Documents::Add(std::move(data), fullName): the Document registers the
// anchors so that they follow later edits. Cell paragraphs carry tableId/row/
// col and end with 7; each row ends with a RowEnd paragraph (a lone 7).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "word/model/font_props.h"
#include "word/model/chunked_buffer.h"
#include "word/model/kept_content.h"
#include "word/model/para_props.h"
#include "word/model/props_hash.h"
#include "word/model/text.h"

namespace word::model {

inline constexpr char16_t kParagraphMark = 13;
inline constexpr char16_t kBreakChar = 12;     // section break, or page break inside a paragraph
inline constexpr char16_t kLineBreakChar = 11;
inline constexpr char16_t kCellMark = 7;       // end of cell and end of row

enum class ParaEnd : std::uint8_t { Paragraph, SectionBreak, Cell, RowEnd };

class Story;

// A live span of a story. Every Range, the selection, bookmarks, fields and
// footnote references are anchors; the edit routine moves them.
enum class AnchorKind : std::uint8_t {
  Normal,  // insert at p: q > p moves, q == p stays
  Atomic,  // a field result or footnote reference: text inserted at its start goes in front of it;
           // at an empty one, see Editor::Insert
};
struct Anchor;
// One end of an anchor, filed in its story's order of places (AnchorRegistry).
struct AnchorEnd {
  Anchor* anchor;
  bool isEnd;
  int Place() const;
};
struct AnchorEndOrder {
  using is_transparent = void;
  bool operator()(const AnchorEnd& a, const AnchorEnd& b) const { return a.Place() < b.Place(); }
  bool operator()(const AnchorEnd& a, int p) const { return a.Place() < p; }
  bool operator()(int p, const AnchorEnd& b) const { return p < b.Place(); }
};
using AnchorEnds = std::multiset<AnchorEnd, AnchorEndOrder>;
class StoryAnchors;

// An end behind the place of its story's last edit counts from that story's
// running shift, so an edit moves none of the ends behind it (see
// AnchorRegistry). Set an anchor's ends through its setters only: a filed
// anchor keeps its place in the story's order.
struct Anchor {
  Anchor() = default;
  Anchor(Story* s, int start, int end, AnchorKind k = AnchorKind::Normal)
      : story(s), kind(k), start_(start), end_(end) {}
  Anchor(const Anchor&) = delete;
  Anchor& operator=(const Anchor&) = delete;

  Story* story = nullptr;  // changed only through the registry (Editor::MoveAnchor)
  AnchorKind kind = AnchorKind::Normal;
  bool dead = false;  // deleted along with its text (bookmarks, fields)

  int Start() const { return startBehind_ ? start_ + *shift_ : start_; }
  int End() const { return endBehind_ ? end_ + *shift_ : end_; }
  void SetStart(int v) { Set(v, End()); }
  void SetEnd(int v) { Set(Start(), v); }
  void Set(int start, int end);
  void SetCollapsed(int at) { Set(at, at); }

 private:
  friend class StoryAnchors;
  friend class AnchorRegistry;
  int start_ = 0;
  int end_ = 0;
  bool startBehind_ = false, endBehind_ = false;
  bool inOrder_ = false;  // filed in its story's order (not waiting)
  const int* shift_ = nullptr;
  StoryAnchors* filed_ = nullptr;
  AnchorEnds::iterator startAt_, endAt_;
};

inline int AnchorEnd::Place() const { return isEnd ? anchor->End() : anchor->Start(); }

struct ListTemplateData;

// What a style of a file held that the model does not map (model/kept_content.h):
// a save writes it back as read where the model still writes the same.
struct KeptStyle {
  std::vector<KeptXml> children;  // of w:style: its priority, hiding, rsid, quick-style mark … as read
  std::shared_ptr<const KeptProps> para;  // its paragraph properties
  std::shared_ptr<const KeptProps> font;  // its run properties, its language among them
  Text link;                      // the linked style, by name
  std::string id;                 // its id as read: kept content names it so
  std::string name;               // its name as read, which it is written under while the style's name reads as it
  bool isDefault = false;         // the default style of its kind
  std::size_t place = 0;          // where it stood among the file's styles
};

struct StyleData {
  Text name;                        // the local name; compared exactly
  int type = 1;                     // 1 paragraph, 2 character
  bool builtIn = false;
  StyleData* base = nullptr;        // nullptr: no base
  StyleData* next = nullptr;        // nullptr: the style itself
  bool automaticallyUpdate = false;
  int languageId = 2052;
  FontProps font;                   // own fields only; the rest come from base
  ParaProps para;
  std::shared_ptr<ListTemplateData> listTemplate;  // a template of this document
  int listLevel = 0;                // 1-9 when linked
  std::shared_ptr<const KeptStyle> kept;  // null for a style the program made
};

struct KeptListLevel;

struct ListLevelData {
  Text numberFormat;                // %1 … %9 stand for the levels' numbers
  int numberStyle = 0;              // 0 Arabic, 1 I, 2 i, 3 A, 4 a, 23 bullet, 255 none
  float numberPosition = 0;         // points
  float textPosition = 0;
  float tabPosition = 9999999;      // 9999999: not defined
  int trailingCharacter = 0;        // 0 tab, 1 space, 2 nothing
  int alignment = 0;                // 0 left, 1 centre, 2 right
  bool resetOnHigher = true;
  int startAt = 1;
  Text linkedStyle;
  FontProps font;                   // absent field: not fixed
  std::shared_ptr<const KeptListLevel> kept;  // null for a level the program made
};

// What a list level of a file held that the model does not map (its
// template code, legal numbering, picture bullet …).
struct KeptListLevel {
  std::vector<std::pair<std::string, std::string>> attributes;  // of w:lvl but its number (w:tplc …)
  std::shared_ptr<const KeptProps> children;  // of w:lvl but its style, paragraph and run properties
  std::shared_ptr<const KeptProps> para;      // its paragraph properties
};

struct ListTemplateData {
  Text name;
  bool outline = false;             // outline-numbered (multi-level) template
  std::array<ListLevelData, 9> levels;
  // Which gallery template this is, or a document copy was made from
  // (GalleryTemplateCode; 0: none). Saved with the copy (w:tmpl), so that a
  // document read from its file finds its copies as the one in memory does.
  std::uint32_t galleryCode = 0;
  // Document copies only: the gallery template this copy was made from (cache
  // for relinking) and the list that paragraphs of linked styles belong to.
  const ListTemplateData* galleryOrigin = nullptr;
  int styleListId = 0;
  // What a file held of it that the model does not map (its id, its links to
  // numbering styles …); null for a template the program made.
  std::shared_ptr<const KeptProps> kept;
};

// A list's own form of one level of its template (a file's level override):
// the number it starts at, or a level of its own in place of the template's.
struct ListLevelOverride {
  int level = 0;                  // 0-8
  std::optional<int> startAt;     // none: as the level says
  std::shared_ptr<const ListLevelData> definition;  // null: the template's level
};

// A numbered list: paragraphs that carry the same list id count together.
struct ListData {
  ListData(std::shared_ptr<ListTemplateData> t = nullptr,
           std::shared_ptr<const std::vector<ListLevelOverride>> read = nullptr, int on = 0)
      : tmpl(std::move(t)), overrides(std::move(read)), numbersOn(on) {}
  std::shared_ptr<ListTemplateData> tmpl;
  // A list read from a file: its overrides as read, one for each level it
  // overrides (written back as read, none as none). Null for a list the
  // program made: every one after the first of its template is written to
  // restart it.
  std::shared_ptr<const std::vector<ListLevelOverride>> overrides;
  // A list read from a file that overrides nothing numbers on from the first
  // such list of its template (its id here), as other writers mean them: it
  // counts with that list's counters. 0: with its own.
  int numbersOn = 0;
};

// The level `index` (0-8) of a list: its own, or its template's.
const ListLevelData& LevelOf(const ListData& list, std::size_t index);
// The number the list's level `index` starts at.
int StartOf(const ListData& list, std::size_t index);

// A paragraph's record. Where it ends is the story's to say (Story::ParaEnd).
struct ParaData {
  ParaEnd kind = ParaEnd::Paragraph;
  StyleData* style = nullptr;       // never null once in a document
  std::uint32_t paraFormat = 0;     // direct formatting over the style: an index into
                                    // DocData::paraFormats; 0 is "no direct formatting"
  int listId = 0;                   // 0: numbering from the style (if any); -1: numbering removed
  int listLevel = 0;                // 1-9 with a direct list
  int frameId = 0;                  // 0: not framed; else DocData::frames key
  int tableId = 0;                  // 0: not in a table; else DocData::tables key
  int row = 0;                      // 1-based, in a table
  int col = 0;                      // 1-based, in a table (0 for a row-end mark)
};
// Paragraph records move in bulk when paragraphs come and go.
static_assert(std::is_trivially_copyable_v<ParaData>);

// The text of a story with its character formats and paragraph records, each
// kept in chunks of bounded size (ChunkedBuffer), and the ends of the
// paragraphs relative to their chunk's base, so that an edit costs the same at
// any place of a short or a long story, the first one after opening included.
class Story {
 public:
  int type = 1;                     // story type (1 main, 2 footnotes, 5 text box, 6-11 headers/footers, 12 separator)

  // --- text: UTF-16 code units, each with its character format ---
  int Size() const { return static_cast<int>(text_.size()); }
  char16_t CharAt(int p) const { return text_[static_cast<std::size_t>(p)]; }
  std::uint32_t FmtAt(int p) const { return fmt_[static_cast<std::size_t>(p)]; }
  void SetFmt(int p, std::uint32_t id) { fmt_[static_cast<std::size_t>(p)] = id; }
  void SetChar(int p, char16_t c) { text_[static_cast<std::size_t>(p)] = c; }
  // A copy of [a, b) of the text or of the formats (clamped to the text).
  Text Slice(int a, int b) const;
  std::vector<std::uint32_t> FmtSlice(int a, int b) const;
  // [a, b) of the text or of the formats in one piece: where it stands when
  // one chunk holds it, else copied into `scratch`.
  const char16_t* TextIn(int a, int b, std::vector<char16_t>& scratch) const {
    return text_.Piece(static_cast<std::size_t>(a), static_cast<std::size_t>(b), scratch);
  }
  const std::uint32_t* FmtsIn(int a, int b, std::vector<std::uint32_t>& scratch) const {
    return fmt_.Piece(static_cast<std::size_t>(a), static_cast<std::size_t>(b), scratch);
  }
  // Characters, formats and records the edits have moved inside the storage
  // since the story was built or copied: what its edits cost.
  std::size_t ItemsMoved() const { return text_.Moved() + fmt_.Moved() + paras_.Moved(); }

  // --- paragraphs ---
  int ParaCount() const { return static_cast<int>(paras_.size()); }
  int ParaEnd(int i) const;         // one past its mark
  int ParaStart(int i) const { return i <= 0 ? 0 : ParaEnd(i - 1); }
  int ParaIndexAt(int pos) const;   // the paragraph holding pos (the last for pos >= Size())
  ParaData& Para(int i) {
    MarkChanged(i, i + 1, 0);  // written through, perhaps
    return paras_[static_cast<std::size_t>(i)].data;
  }
  const ParaData& Para(int i) const { return paras_[static_cast<std::size_t>(i)].data; }
  ParaData& LastPara() { return Para(ParaCount() - 1); }

  // --- building a story from its start (readers) ---
  void Append(TextView text, std::uint32_t fmt);
  void Append(char16_t c, std::uint32_t fmt) { Append(TextView(&c, 1), fmt); }
  // Room for a story of this many characters and paragraphs, known ahead.
  void Reserve(std::size_t chars, std::size_t paras);
  // Closes a paragraph at the end of the text (after its mark was appended).
  void AppendPara(const ParaData& p) { InsertPara(ParaCount(), p, Size()); }

  // --- edits (the editor keeps paragraphs and marks in step) ---
  // Text at p; paragraph ends at or behind p move with it. Memory running out
  // leaves the story as it was, as it does for InsertPara; the erasing edits
  // never fail.
  void InsertText(int p, TextView text, std::uint32_t fmt);
  void EraseText(int a, int b);
  // A record at index k that ends at `end` (in front of the paragraph now at k).
  void InsertPara(int k, const ParaData& p, int end);
  void EraseParas(int k, int count);

  // --- records changed, for what is derived from them (list numbers) ---
  // Since the mark was last taken, the records of each span [from, to) may
  // have changed (or come or gone), `shift` records more than stood there
  // before (fewer if negative); the records between spans are as they were.
  // The spans are in order and apart; edits at many places end up in a few
  // of them (the nearest merged). Taking the mark clears it.
  struct ParaSpan {
    int from = 0, to = 0, shift = 0;
  };
  struct ParaChanges {
    std::vector<ParaSpan> spans;  // none: nothing changed
  };
  ParaChanges TakeParaChanges() {
    changes_.last = 0;
    return std::exchange(changes_.c, ParaChanges{});
  }

 private:
  struct Slot {
    ParaData data;
    int end;                        // less its chunk's base
    void Rebase(std::ptrdiff_t delta) { end += static_cast<int>(delta); }
  };
  // Records [from, to) changed, `added` records added (less if negative) at to.
  void MarkChanged(int from, int to, int added) {
    // Most often the records of a span marked already, written again.
    const auto& spans = changes_.c.spans;
    if (added == 0 && changes_.last < spans.size() && spans[changes_.last].from <= from &&
        to <= spans[changes_.last].to)
      return;
    MarkSpan(from, to, added);
  }
  void MarkSpan(int from, int to, int added);
  // Edits at more places than this merge into the spans nearest each other.
  static constexpr std::size_t kMaxSpans = 8;
  // Room for marking one more span, taken before a record is added or goes,
  // so that marking it cannot fail after.
  void MakeChangeRoom() { changes_.c.spans.reserve(kMaxSpans + 1); }
  // The records from the one holding p on end `delta` later.
  void ShiftEnds(int p, int delta);
  ChunkedBuffer<char16_t> text_;
  ChunkedBuffer<std::uint32_t> fmt_;
  ChunkedBuffer<Slot> paras_;
  // A new story, or a copy, counts as changed throughout.
  struct ChangeMark {
    static ParaChanges Whole() { return ParaChanges{{ParaSpan{0, 1 << 30, 0}}}; }
    ParaChanges c = Whole();
    std::size_t last = 0;  // the span marked last
    ChangeMark() = default;
    ChangeMark(const ChangeMark&) {}
    ChangeMark& operator=(const ChangeMark&) {
      c = Whole();
      last = 0;
      return *this;
    }
  };
  ChangeMark changes_;
};

struct PageSetupData {
  float topMargin = 72, bottomMargin = 72, leftMargin = 90, rightMargin = 90, gutter = 0;
  float headerDistance = 42.55f, footerDistance = 49.6f;
  float pageWidth = 595.3f, pageHeight = 841.9f;
  int orientation = 0;              // 0 portrait, 1 landscape
  int firstPageTray = 0, otherPagesTray = 0;
  int sectionStart = 2;             // 0 continuous, 2 new page, 3 even, 4 odd
  int differentFirstPageHeaderFooter = 0;
  int verticalAlignment = 0;
  int suppressEndnotes = 0;
  int gutterOnTop = 0;
  int gutterPos = 0;
  float charsLine = 39, linesPage = 44;
  int layoutMode = 0;
  // The grid's pitches as a file gave them (twips; the format's character
  // spacing): written again while they still give linesPage and charsLine, so
  // that a file opened and saved keeps its values.
  std::optional<long> fileLinePitch, fileCharSpace;
  int lineNumberingActive = 0;
  int twoOnOne = 0;
};

struct PageNumberSettings {
  int numberStyle = 0;              // 0 Arabic, 1 upper Roman, 2 lower Roman, 3 A, 4 a
  bool restartNumberingAtSection = false;
  int startingNumber = 1;
  bool includeChapterNumber = false;
  int chapterPageSeparator = 0;
  int headingLevelForChapter = 0;
  bool showFirstPageNumber = true;
};

// Headers and footers of a section: index 0-2 header primary, first page,
// even pages; 3-5 footer primary, first page, even pages. A null story is
// linked to the previous section. Sections that are not neighbours may hold
// one story together (a part that a file names from several sections): an
// edit to it shows in each, and it goes when the last of them lets it go.
struct SectionData {
  PageSetupData pageSetup;
  PageNumberSettings pageNumbers;
  std::array<std::shared_ptr<Story>, 6> headersFooters;
  int breakPos = -1;                // cache: position of its closing break in the main story (-1 for the last)
  // What its properties in a file held (columns, page borders, line numbering,
  // text direction …); null for a section the program made.
  std::shared_ptr<const KeptProps> kept;
};

struct BookmarkData {
  Text name;                        // as given; names match without regard to letter case
  std::shared_ptr<Anchor> anchor;
};

// The document's bookmarks in the order they were added, with an index by
// upper-case name beside them, so that a bookmark is found by its name in
// constant time and adding n bookmarks costs the list O(n) (filing their
// ranges among the story's anchors adds O(log A) each: O(n log n) in all). Entries are changed only
// through the list (their anchors may move freely), which keeps the index
// right; a name held twice (never by the layer) is found as its first.
// Erase empties a place; reading skips emptied places and changes nothing, and
// only the non-const calls close the list up.
class BookmarkList {
  using Items = std::vector<BookmarkData>;

 public:
  // Walks the bookmarks in order past the places Erase emptied.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = BookmarkData;
    using difference_type = std::ptrdiff_t;
    using pointer = const BookmarkData*;
    using reference = const BookmarkData&;
    const_iterator() = default;
    reference operator*() const { return *at_; }
    pointer operator->() const { return &*at_; }
    const_iterator& operator++() {
      ++at_;
      SkipEmptied();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const const_iterator& o) const { return at_ == o.at_; }

   private:
    friend class BookmarkList;
    const_iterator(Items::const_iterator at, Items::const_iterator end) : at_(at), end_(end) { SkipEmptied(); }
    void SkipEmptied() {
      while (at_ != end_ && !at_->anchor) ++at_;
    }
    Items::const_iterator at_, end_;
  };
  const_iterator begin() const { return {items_.begin(), items_.end()}; }
  const_iterator end() const { return {items_.end(), items_.end()}; }
  std::size_t size() const { return items_.size() - emptied_; }
  bool empty() const { return size() == 0; }
  // The i-th bookmark in order: closes the list up first, which is why it
  // takes the list non-const (and moves the entries Find returned).
  const BookmarkData& operator[](std::size_t i) {
    CloseUp();
    return items_[i];
  }
  void push_back(BookmarkData b);
  // The bookmark of that name, matched without regard to letter case; null when none.
  const BookmarkData* Find(TextView name) const;
  // Drops every bookmark for which drop(b) holds, keeping the others' order.
  template <class Drop>
  std::size_t EraseIf(Drop drop) {
    CloseUp();
    const std::size_t n = std::erase_if(items_, drop);
    if (n > 0) Reindex();
    return n;
  }
  // Drops one bookmark: its place is emptied in constant time, and the list
  // closes up once half of it is emptied, so that deleting n bookmarks one by
  // one costs O(n).
  void Erase(const BookmarkData* b);

 private:
  void CloseUp();
  void Reindex();
  Items items_;                                   // an emptied place has no anchor
  std::unordered_map<Text, std::size_t> byName_;  // upper-case name -> first place in items_
  std::size_t emptied_ = 0;
  bool sharedNames_ = false;  // some name is (or was) held twice
};

struct VariableData {
  Text name;
  Text value;
};

// Fields nested in another field's code stand in that code as the word
// processor shows them: kFieldBegin, their own code, kFieldSeparator, their
// result as text, kFieldEnd (IF \x13PAGE\x141\x15 = 1 "a" "b").
inline constexpr char16_t kFieldBegin = 0x13;
inline constexpr char16_t kFieldSeparator = 0x14;
inline constexpr char16_t kFieldEnd = 0x15;

// What a field's begin says beside its code.
struct FieldMarks {
  bool locked = false;  // its result is never updated
  bool dirty = false;   // its result is out of date: a reader is to update it
  std::vector<KeptXml> data;  // what the begin holds as read: a form field's data, …
  // The tracked deletion or move away its end stood in, as read (a wrapper):
  // written around the end again.
  std::shared_ptr<const KeptXml> endRevision;
};

struct FieldData {
  int type = -1;                    // -1 empty (code decides), 33 PAGE, 12 SEQ, 13 TOC, 51 MACROBUTTON
  Text code;                        // verbatim, without the field braces
  std::shared_ptr<Anchor> result;   // the result's span in its story (may be collapsed)
  FieldMarks marks;
};

struct FrameData {
  int id = 0;
  int textWrap = 1;
  int widthRule = 0;                // 0 auto, 1 at least, 2 exactly
  float width = 0;
  int heightRule = 0;
  float height = 0;
  float horizontalPosition = 0;     // or -999998 left, -999996 right, -999995 centre, -999999 top (vertical)
  float verticalPosition = 0;
  int relativeHorizontalPosition = 0;  // 0 margin, 1 page, 2 column
  int relativeVerticalPosition = 2;    // 0 margin, 1 page, 2 paragraph
  float horizontalDistanceFromText = 0;
  float verticalDistanceFromText = 0;
  bool lockAnchor = false;
  std::array<BorderData, 4> borders{};  // top, left, bottom, right
  int orientation = 0;              // text direction: 0 horizontal, 2 upward
};

struct ShapeData {
  int type = 17;                    // 17 text box, 9 line
  std::shared_ptr<Anchor> anchor;   // the paragraph it is anchored to (collapsed at its start)
  float left = 0, top = 0, width = 0, height = 0, rotation = 0;
  int relativeHorizontalPosition = 0, relativeVerticalPosition = 0;
  bool lockAnchor = false, lockAspectRatio = false;
  int wrapType = 3;
  bool fillVisible = true;
  int fillForeColor = 0xFFFFFF;
  float fillTransparency = 0;
  bool fillSolid = true;
  bool lineVisible = true;
  float lineWeight = 0.75f;
  int lineDashStyle = 1, lineStyle = 1, lineForeColor = 0, lineBackColor = 0xFFFFFF;
  int beginArrowheadStyle = 1, endArrowheadStyle = 1;
  float marginLeft = 7.2f, marginRight = 7.2f, marginTop = 3.6f, marginBottom = 3.6f;
  int textOrientation = 1;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // lines
  float distanceTop = 0, distanceBottom = 0, distanceLeft = 0, distanceRight = 0;  // from the text around it
  Text name;                        // as a file named it; empty: the writer names it
  std::unique_ptr<Story> text;      // text boxes
};

struct FootnoteData {
  Text mark;                        // the custom reference mark
  bool numbered = false;            // numbered by the file's reader: the mark is its number as read
  std::shared_ptr<Anchor> reference;  // the mark in its story
  std::unique_ptr<Story> text;      // starts with a copy of the mark
};

// Tables read from a file carry the property children the model does not
// hold (KeptProps, kept_content.h): null for what the program made.
struct RowData {
  int heightRule = 0;               // 0 auto, 1 at least, 2 exactly
  float height = 0;
  int alignment = 0;
  int gridBefore = 0, gridAfter = 0;  // grid columns the row leaves empty before and after its cells
  // What a file's row skips of its grid before and after its cells (points,
  // the columns as a reader draws them) where its alignment does not put it
  // there: part of the row wherever its alignment puts it, once the table is
  // placed by its widths (PlaceRowsOnGrid).
  float skipBefore = 0, skipAfter = 0;
  bool heading = false;    // repeated at the top of each page the table runs on to
  bool cantSplit = false;  // never split over two pages
  std::shared_ptr<const KeptProps> kept{};        // its properties' children
  std::shared_ptr<const KeptProps> exceptions{};  // the table's properties it alone has, as read
  bool operator==(const RowData&) const = default;
};
// A cell merged down: the first of the column's cells merged (Restart) and
// those under it that it takes in (Continue), which stand in their rows as
// empty cells.
enum class VMerge : std::uint8_t { None, Restart, Continue };
struct CellData {
  float width = 0;                  // 0: not known (a width the model does not measure)
  std::array<BorderData, 4> borders{};
  int merged = 0;                   // cells merged into the one before
  VMerge vMerge = VMerge::None;
  std::shared_ptr<const KeptProps> kept{};
  bool operator==(const CellData&) const = default;
};
// The grid columns a row's cells take, spans included.
inline int GridSpan(const std::vector<CellData>& row) {
  int n = 0;
  for (const CellData& c : row) n += 1 + c.merged;
  return n;
}
// How wide a table's file has it drawn (w:tblW): as wide as its grid, in
// points, or in percent of the text's width.
struct TableWidth {
  enum class Kind : std::uint8_t { Auto, Points, Percent };
  Kind kind = Kind::Auto;
  float value = 0;
};
struct TableData {
  std::vector<RowData> rows;
  std::vector<std::vector<CellData>> cells;   // [row][col]
  std::array<BorderData, 6> borders{};        // top, left, bottom, right, inside h, inside v
  int firstParaHint = 0;                      // cache: where its first paragraph stood in the main story
  // The rows' grid columns (spans, columns skipped) are those its cells'
  // widths and its rows' alignments give (PlaceRowsOnGrid, table_grid.h),
  // not a file's: they are given again when a width or an alignment changes.
  bool gridOfWidths = false;
  std::vector<float> gridWidths;  // the columns' widths (points) that grid gives
  // What a reader draws of a file's table: its own width and its grid's
  // columns' widths (points), which it stretches or shrinks to that width.
  TableWidth width{};
  std::vector<float> fileGrid;
  std::shared_ptr<const KeptProps> kept{};      // its properties' children
  std::shared_ptr<const KeptProps> keptGrid{};  // its grid (one child, w:tblGrid)
};
// The grid columns row r (from 0) takes, with those it leaves empty: every
// row of a table takes as many.
inline int RowGridSpan(const TableData& t, std::size_t r) {
  const int skipped = r < t.rows.size() ? t.rows[r].gridBefore + t.rows[r].gridAfter : 0;
  return GridSpan(t.cells[r]) + skipped;
}
// The cell of row r that starts at grid column `column` (both from 0), or -1.
inline int CellAtColumn(const TableData& t, std::size_t r, int column) {
  if (r >= t.cells.size()) return -1;
  int at = r < t.rows.size() ? t.rows[r].gridBefore : 0;
  for (std::size_t c = 0; c < t.cells[r].size(); ++c) {
    if (at == column) return static_cast<int>(c);
    if (at > column) return -1;
    at += 1 + t.cells[r][c].merged;
  }
  return -1;
}

struct TocData {
  int id = 0;
  std::shared_ptr<Anchor> range;
  std::vector<std::pair<Text, int>> headingStyles;  // style name, level, in list order
  bool useHeadingStyles = true, useFields = false, includePageNumbers = true, rightAlignPageNumbers = true;
  int tabLeader = 1;
  int upperHeadingLevel = 1, lowerHeadingLevel = 9;
  FieldMarks marks;
  // Its field's code as read: written as read while the settings are those
  // read from it, and its switches the settings do not hold kept otherwise.
  Text codeRead;
};

// A mark a file held between characters that the model does not read (the
// start or end of a comment's range, of a permission …), kept where it stood
// and written back there. It never goes with deleted text (it holds none);
// it goes with its story.
struct KeptMarkData {
  std::shared_ptr<Anchor> anchor;  // collapsed
  std::shared_ptr<const KeptXml> xml;
};

// What the styles, settings and numbering of a file held that the model does
// not map, written back as read; empty for a document the program made.
struct KeptDocumentProps {
  std::shared_ptr<const KeptXml> docDefaults, latentStyles;
  std::vector<KeptXml> styles;     // table and numbering styles, whole
  std::vector<std::size_t> stylePlaces;  // where each of them stood among the file's styles
  std::vector<KeptXml> settings;   // the children of the settings the model does not map, in order
  std::vector<KeptXml> compat;     // the same of the compatibility settings
  std::vector<KeptXml> numbering;  // the pictures of picture bullets
  // The paragraphs of the separator above the footnotes where the model holds
  // no story of it (it draws the separator's line or nothing), and of the
  // continuation separator; none read: the writer's own. The notice of
  // footnotes continued on the next page: none read, none written.
  std::optional<std::vector<KeptXml>> footnoteSeparator, continuationSeparator, continuationNotice;
  bool noSettings = false;  // the package had no settings part
};

struct FootnoteOptions {
  int location = 0, numberingRule = 0, startingNumber = 1, numberStyle = 0;
};

// The write password as the file keeps it: a salted, iterated hash, never the
// password itself. An algorithm this layer cannot check is kept as "".
struct WriteProtectionData {
  std::string algorithm;             // "SHA-512"
  std::string hashValue, saltValue;  // base64, as stored
  std::uint32_t spinCount = 0;
  bool operator==(const WriteProtectionData&) const = default;
};

struct DocData {
  Story main;
  std::vector<std::unique_ptr<SectionData>> sections;  // at least one
  std::vector<std::unique_ptr<StyleData>> styles;      // document order; never removed
  std::vector<FontProps> fonts;                        // Story::fmt indexes; fonts[0] is empty
  std::unordered_map<FontProps, std::uint32_t, FontPropsHash> fontIds;  // cache: InternFont's index
  std::size_t fontsIndexed = 0;                                         // cache: entries fontIds knows
  // ParaData::paraFormat indexes; paraFormats[0] is empty. Entries are shared
  // by every paragraph that has the same direct formatting: never changed in
  // place (InternParaFormat gives the id of a changed copy).
  std::vector<ParaProps> paraFormats;
  std::map<ParaProps, std::uint32_t> paraFormatIds;    // cache: InternParaFormat's index
  std::size_t paraFormatsIndexed = 0;                  // cache: entries paraFormatIds knows
  std::vector<std::shared_ptr<ListTemplateData>> listTemplates;
  std::map<int, ListData> lists;
  BookmarkList bookmarks;
  std::vector<VariableData> variables;                 // insertion order
  std::vector<std::unique_ptr<FieldData>> fields;      // fields at one place stand in this order
  std::map<int, FrameData> frames;
  std::vector<std::unique_ptr<ShapeData>> shapes;
  // In the order of their references, all in the main story: the reader
  // reads them so, an edit never moves one reference past another, and a new
  // footnote goes to its place (a queue: one added in front moves no other).
  std::deque<std::unique_ptr<FootnoteData>> footnotes;
  std::unique_ptr<Story> footnoteSeparator;
  FootnoteOptions footnoteOptions;
  std::map<int, TableData> tables;
  std::vector<std::unique_ptr<TocData>> tocs;
  int nextId = 1;                                      // ids for lists, frames, tables
  // Page settings that hold for the whole document.
  int oddAndEvenPagesHeaderFooter = 0;
  int mirrorMargins = 0;
  std::set<int> compatibility;                          // the compatibility options that are on
  std::optional<WriteProtectionData> writeProtection;  // set by a save with a write password
  float defaultTabStop = 21;                            // points: where tabs stop that no tab stop sets
  // Read from a file: the built-in styles it did not define are the
  // program's, which a save adds only where the document needs them.
  bool readFromFile = false;
  // What a file held that the model does not read, carried to the next save:
  // the parts the main document's relationships and the package's own name
  // that no kept content names (the theme, endnotes, comments, the document's
  // properties …), and the marks kept between characters.
  std::vector<KeptRelation> keptDocumentRels, keptPackageRels;
  std::vector<KeptMarkData> keptMarks;
  KeptDocumentProps keptProps;
  // What opening the file could not keep as it was, as the user is told it
  // (each kind once); never written.
  std::vector<Text> passedOver;
};

// A blank document's data: one empty paragraph in "正文", one section, the
// built-in styles.
std::unique_ptr<DocData> NewBlankData();

// The id of run format f in data.fonts (added when new; 0 for none).
std::uint32_t InternFont(DocData& data, const FontProps& f);

// The id of direct paragraph formatting p in data.paraFormats (added when
// new; 0 for none), and the formatting an id stands for.
std::uint32_t InternParaFormat(DocData& data, const ParaProps& p);
const ParaProps& ParaFormat(const DocData& data, std::uint32_t id);

// The built-in style named so, added to data when missing (readers call it to
// map the file's styles onto the built-in ones).
StyleData* FindStyle(DocData& data, TextView name);

}  // namespace word::model
