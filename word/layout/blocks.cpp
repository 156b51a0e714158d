#include "word/layout/blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>

#include "word/layout/chunk_scheduler.h"
#include "word/layout/paragraph_lines.h"
#include "word/model/document.h"
#include "word/threads/thread_pool.h"

namespace word::layout {

namespace {

constexpr float kCellMargins = 10.8f;   // left and right cell margins together
// A footnote's lines as the office suite sets them: each as high as its font
// with the leading of the standard's fonts, the first as high as the note's
// number portion in front of its text (the document's default size, raised).
constexpr float kNoteLine = 1.355f;       // in font sizes
constexpr float kNoteFirstLine = 14.15f;  // in points
constexpr float kRowBorder = 0.5f;      // the rule between rows of a table the file gives no borders
constexpr float kAlignTop = -999999.f;  // a frame aligned to the top
constexpr int kParagraphsPerThread = 1000;  // fewer are broken into lines quicker than a thread joins in
constexpr int kChunk = 64;                  // paragraphs a thread takes at a time
constexpr int kMaxThreads = 8;              // past them, adding the blocks in order is what takes the time

using word::BorderData;
using model::Story;

struct NoteRef {
  int pos;
  const model::FootnoteData* note;
};

class FlowBuilder {
 public:
  FlowBuilder(Document& doc, int threads, const std::function<void(const Flow&)>& waiting)
      : doc_(doc), data_(doc.Data()), s_(data_.main), measure_(doc), numbers_(CountNumbers(doc, data_, storyWork_)),
        waiting_(waiting) {
    ParagraphMeasurer::PrepareFonts(data_);
    measure_.UseNumbers(numbers_);
    std::array<const Story*, kSlots> shown{};  // what each slot shows: the section's own, or the nearest before it
    for (std::size_t i = 0; i < data_.sections.size(); ++i) {
      flow_.geometry.push_back(GeometryOf(data_.sections[i]->pageSetup));
      for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (const Story* own = data_.sections[i]->headersFooters[slot].get()) shown[slot] = own;
      MakeRoomForHeadersAndFooters(i, shown);
    }
    for (auto& f : data_.footnotes)
      if (f->reference && f->reference->story == &s_ && !f->reference->dead && f->text)
        notes_.push_back({f->reference->Start(), f.get()});
    std::sort(notes_.begin(), notes_.end(), [](const NoteRef& a, const NoteRef& b) { return a.pos < b.pos; });
    threads_ = ThreadsFor(s_.ParaCount(), threads);
  }

  Flow Build() {
    flow_.blocks.reserve(static_cast<std::size_t>(s_.ParaCount()) + flow_.geometry.size());
    if (threads_ > 1) BuildAlongside();
    else AddBlocks();
    flow_.storyWork = storyWork_;
    return std::move(flow_);
  }

 private:
  const Geometry& Geo() const { return flow_.geometry[static_cast<std::size_t>(section_)]; }

  // The list numbers of every story the layout reads (the main one, the
  // footnotes, the headers and footers), counted here so that nothing the
  // measurers do changes a story. A story several sections show is counted
  // once.
  static model::NumbersByStory CountNumbers(Document& doc, model::DocData& data, std::size_t& work) {
    model::NumbersByStory numbers;
    auto count = [&](Story* s) {
      if (!s || numbers.contains(s)) return;
      numbers.emplace(s, model::NumbersOf(doc, *s));
      if (s != &data.main) work += static_cast<std::size_t>(s->ParaCount());
    };
    count(&data.main);
    for (auto& f : data.footnotes) count(f->text.get());
    for (auto& section : data.sections)
      for (auto& story : section->headersFooters) count(story.get());
    return numbers;
  }

  static int ThreadsFor(int paragraphs, int asked) {
    if (asked > 0) return std::min(asked, kMaxThreads);
    const int threads = threads::ThreadPool::Process().Helpers() + 1;
    return std::clamp(std::min(threads, paragraphs / kParagraphsPerThread), 1, kMaxThreads);
  }

  // The blocks of the main story in order.
  void AddBlocks() {
    const int count = s_.ParaCount();
    for (int k = 0; k < count;) {
      const model::ParaData& p = s_.Para(k);
      if (p.tableId != 0 && p.kind != model::ParaEnd::SectionBreak) {
        k = AddRow(k);
      } else {
        AddParagraph(k);
        ++k;
      }
      if (p.kind == model::ParaEnd::SectionBreak && section_ + 1 < static_cast<int>(flow_.geometry.size())) {
        ++section_;
        Block b;
        b.kind = Block::Kind::SectionStart;
        b.firstPara = b.lastPara = k;
        b.section = section_;
        Add(std::move(b));
      }
    }
  }

  // The pool's threads break the paragraphs outside frames into lines a
  // chunk at a time, each with its own measurer: such a paragraph's block
  // depends on the document and its page alone, so the blocks are the same on
  // any number of threads. They read the list numbers counted before they
  // start. While they work, this thread adds the blocks in order behind
  // them, taking each one broken ahead for the section and width it turns
  // out to have (and laying out any other itself).
  void BuildAlongside() {
    threads::ThreadPool::Process().Start();
    const int count = s_.ParaCount();
    sections_.resize(static_cast<std::size_t>(count));
    for (int k = 0, section = 0; k < count; ++k) {
      sections_[static_cast<std::size_t>(k)] = section;
      if (s_.Para(k).kind == model::ParaEnd::SectionBreak && section + 1 < static_cast<int>(flow_.geometry.size()))
        ++section;
    }
    ChunkScheduler& chunks = ahead_.emplace(count, kChunk);
    flow_.ahead.resize(static_cast<std::size_t>(chunks.Chunks()));
    aheadWidth_ = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(count));
    measure_.ShareDocument(&docLock_);
    struct Unshare {
      ParagraphMeasurer& measure;
      ~Unshare() { measure.ShareDocument(nullptr); }
    } unshare{measure_};
    chunks.Run(
        threads_ - 1, [this] { AddBlocks(); },
        [this]() -> ChunkScheduler::Worker {
          auto measure = std::make_shared<ParagraphMeasurer>(doc_, &docLock_);
          measure->UseNumbers(numbers_);
          return [this, measure](int from, int to) { BreakChunk(*measure, from, to); };
        });
  }

  // Breaks the paragraphs [from, to), a chunk, into lines.
  void BreakChunk(ParagraphMeasurer& measure, int from, int to) {
    // Made here, not before the threads start: each thread fills the memory
    // of its own chunks. The blocks stay where they are made; the flow
    // points at them.
    auto chunk = std::make_unique<Block[]>(kChunk);
    for (int k = from; k < to; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const model::ParaData& p = s_.Para(k);
      aheadWidth_[i] = -1;
      if (p.frameId != 0 || p.kind == model::ParaEnd::RowEnd) continue;
      const Geometry& g = flow_.geometry[static_cast<std::size_t>(sections_[i])];
      const bool cell = p.tableId != 0 && p.kind != model::ParaEnd::SectionBreak;
      const float width = cell ? CellWidth(p, TableOf(p), g) : g.bodyWidth;
      chunk[static_cast<std::size_t>(k - from)] = Lined(measure, k, width, g, sections_[i]);
      aheadWidth_[i] = width;
    }
    flow_.ahead[static_cast<std::size_t>(from / kChunk)] = std::move(chunk);
  }

  // While waiting for a chunk: the flow so far to whoever wants it, if it
  // grew; false when there was nothing to hand over.
  bool Meanwhile() {
    if (!waiting_ || flow_.blocks.size() <= handed_) return false;
    handed_ = flow_.blocks.size();
    waiting_(flow_);
    return true;
  }

  // The first footnote whose reference stands at `from` or behind it.
  std::vector<NoteRef>::const_iterator NoteFrom(int from) const {
    return std::lower_bound(notes_.begin(), notes_.end(), from, [](const NoteRef& r, int p) { return r.pos < p; });
  }

  // A header or footer higher than the room between its distance from the
  // page's edge and the margin takes the rest from the body. A page shows
  // one header and one footer (odd, even or first page's): the highest of
  // each kind counts, once.
  void MakeRoomForHeadersAndFooters(std::size_t section, const std::array<const Story*, kSlots>& shown) {
    const model::PageSetupData& ps = data_.sections[section]->pageSetup;
    Geometry& g = flow_.geometry[section];
    float taken[2] = {0, 0};  // by headers, by footers
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      if (!shown[slot]) continue;
      const bool footer = slot >= kSlots / 2;
      const float room = std::max(0.f, footer ? ps.bottomMargin - ps.footerDistance : ps.topMargin - ps.headerDistance);
      // Past the body and its room a header takes all the body can give.
      taken[footer] = std::max(taken[footer], StoryHeight(*shown[slot], footer, g, g.bodyHeight + room) - room);
    }
    g.bodyHeight = std::max(36.f, g.bodyHeight - taken[0] - taken[1]);
  }

  // The height of a header's or footer's paragraphs one below the other,
  // off the grid (a header's framed ones too: the office suite sets a
  // header's frame above its text), as far as it reaches past `enough`. A
  // footer's frames take no room: the office suite sets them beside its text
  // (the standard's page number beside an empty paragraph). Each story is
  // measured once at each width, however many sections show it: a later
  // section that needs more of it goes on where the last one stopped.
  float StoryHeight(const Story& story, bool footer, const Geometry& page, float enough) {
    Geometry g = page;
    g.pitch = 0;
    StoryMeasured& m = storyHeights_[{&story, g.bodyWidth}];
    for (; m.next < story.ParaCount() && m.height <= enough; ++m.next) {
      ++storyWork_;
      const int k = m.next;
      if (story.Para(k).tableId != 0 || (footer && story.Para(k).frameId != 0)) continue;
      m.height += ParaHeight(measure_, story, k, g);
    }
    return m.height;
  }

  // Paragraph k of a story at the page's width, with its spacing.
  static float ParaHeight(ParagraphMeasurer& measure, const Story& story, int k, const Geometry& g) {
    const ParaLines lines = measure.Lines(story, k, g.bodyWidth);
    const ParaProps& props = measure.Props(story.Para(k));
    return props.spaceBefore.value_or(0) + props.spaceAfter.value_or(0) + measure.LinesHeight(g, story.Para(k), lines);
  }

  // A footnote's text at the foot of the page: its own lines, off the grid,
  // the first as high as the note's number makes it.
  float NoteHeight(ParagraphMeasurer& measure, const Geometry& page, const model::FootnoteData& f) const {
    const Story& fs = *f.text;
    Geometry g = page;
    g.pitch = 0;
    g.lineFactor = kNoteLine;
    float h = 0;
    for (int k = 0; k < fs.ParaCount(); ++k) {
      ParaLines lines = measure.Lines(fs, k, g.bodyWidth);
      const ParaProps& props = measure.Props(fs.Para(k));
      const float line = measure.LineHeight(g, fs.Para(k), lines.fontSize);
      h += props.spaceBefore.value_or(0) + props.spaceAfter.value_or(0) + measure.LinesHeight(g, fs.Para(k), lines) +
           (k == 0 ? std::max(0.f, kNoteFirstLine - line) : 0.f);
    }
    return h;
  }

  // Whether paragraph k stands in the body's text, in no table and no frame.
  static bool InTheBody(const model::ParaData& p) {
    return (p.tableId == 0 || p.kind == model::ParaEnd::SectionBreak) && p.frameId == 0;
  }

  // A paragraph's borders keep room from its text above and below a run of
  // paragraphs of the same borders and indents (the first line's aside), as
  // the office suite sets them, at a page's head too: the space the file
  // gives the border, and the line's width where one is drawn. A top border
  // that draws no line keeps its space only where the paragraph has left or
  // right borders too (as the standard's styles define all four, none drawn)
  // or the paragraph above has borders of its own.
  static bool SameBorders(const ParagraphMeasurer::GivenBorders& a, const ParaProps& aProps, ParagraphMeasurer& measure,
                          const model::ParaData& q) {
    if (!(a == measure.Borders(q))) return false;
    const ParaProps& bProps = measure.Props(q);
    return aProps.leftIndent.value_or(0) == bProps.leftIndent.value_or(0) &&
           aProps.rightIndent.value_or(0) == bProps.rightIndent.value_or(0);
  }
  static float BorderRoom(const ParagraphMeasurer::GivenBorders& borders, const std::optional<BorderData>& side,
                          const std::optional<float>& space, bool aloneAbove) {
    if (!side || (side->lineStyle == 0 && aloneAbove && !borders.left && !borders.right)) return 0.f;
    return std::max(0.f, space.value_or(0)) + Width(*side);
  }
  static bool Given(const ParagraphMeasurer::GivenBorders& b) { return b.top || b.left || b.bottom || b.right; }

  // The block of a paragraph at a width (the body's, or a cell's) on a page
  // of geometry g.
  Block TextBlock(int k, float width, const Geometry& g) {
    const model::ParaData& p = s_.Para(k);
    if (p.frameId == 0) return Lined(measure_, k, width, g, section_);
    auto f = data_.frames.find(p.frameId);
    if (f == data_.frames.end() || !InFlow(f->second)) {  // beside the text or placed on the page
      Block b;
      b.firstPara = b.lastPara = k;
      b.section = section_;
      return b;
    }
    const model::FrameData& frame = f->second;
    Block b = Lined(measure_, k, frame.width > 0 ? frame.width : width, g, section_);
    PlaceFramed(b, k, frame, g);
    return b;
  }

  // Paragraph k's lines at a width on a page of geometry g, as a block of
  // section `section`: reads the document alone, on any thread.
  Block Lined(ParagraphMeasurer& measure, int k, float width, const Geometry& g, int section) const {
    const model::ParaData& p = s_.Para(k);
    Block b;
    b.firstPara = b.lastPara = k;
    b.section = section;
    const ParaProps& props = measure.Props(p);
    const ParaLines& lines = measure.Reused(s_, k, p, width);
    b.lineCount = static_cast<int>(lines.ends.size());
    b.lineHeight = measure.LineHeight(g, p, lines.fontSize);
    if (!lines.objects.empty()) {
      b.lineHeights.resize(lines.objects.size());
      for (std::size_t i = 0; i < lines.objects.size(); ++i)
        b.lineHeights[i] = lines.objects[i] > 0 ? measure.LineHeight(g, p, lines.fontSize, lines.objects[i]) : b.lineHeight;
    }
    const int start = lines.start;
    b.pageBreaks = lines.pageBreaks;
    // A page break that opens the paragraph is saved as the break before it,
    // and laid out as that: the paragraph goes whole to the next page, unless
    // it stands at a page's head already.
    const bool opensWithBreak =
        !b.pageBreaks.empty() && b.pageBreaks.front() == 0 && lines.ends.front() == start + 1 && b.lineCount > 1;
    if (opensWithBreak) {
      --b.lineCount;
      b.pageBreaks.erase(b.pageBreaks.begin());
      for (int& line : b.pageBreaks) --line;
      if (!b.lineHeights.empty()) b.lineHeights.erase(b.lineHeights.begin());
    }
    // One search for the paragraph, then its lines take the references in order.
    auto note = NoteFrom(start);
    if (note != notes_.end() && note->pos < lines.ends.back()) {
      b.notes.assign(lines.ends.size(), 0.f);
      for (std::size_t i = 0; i < lines.ends.size(); ++i)
        for (; note != notes_.end() && note->pos < lines.ends[i]; ++note) b.notes[i] += NoteHeight(measure, g, *note->note);
      if (opensWithBreak) b.notes.erase(b.notes.begin());
    }
    b.before = props.spaceBefore.value_or(0);
    b.after = props.spaceAfter.value_or(0);
    if (InTheBody(p)) {
      // The room of its borders above and below a run of paragraphs of the same borders.
      const ParagraphMeasurer::GivenBorders& borders = measure.Borders(p);
      auto same = [&](const model::ParaData& q) {
        if (!InTheBody(q)) return false;
        if (q.style == p.style && q.paraFormat == p.paraFormat) return true;  // the common case, without a search
        return SameBorders(borders, props, measure, q);
      };
      // Without a top or a bottom border, no room on that side, whatever the neighbours.
      const model::ParaData* above = borders.top && k > 0 ? &s_.Para(k - 1) : nullptr;
      if (borders.top) {
        const bool bordersAbove = above && InTheBody(*above) && Given(measure.Borders(*above));
        b.borderHead = BorderRoom(borders, borders.top, borders.spaceTop, !bordersAbove);
        if (!above || !same(*above)) b.borderAbove = b.borderHead;
      }
      if (borders.bottom) {
        b.borderFoot = BorderRoom(borders, borders.bottom, borders.spaceBottom, false);
        if (k + 1 >= s_.ParaCount() || !same(s_.Para(k + 1))) b.after += b.borderFoot;
      }
    }
    b.keepNext = props.keepWithNext.value_or(0) != 0;
    b.keepTogether = props.keepTogether.value_or(0) != 0;
    b.widowControl = props.widowControl.value_or(0) != 0;
    b.breakBefore = opensWithBreak || props.pageBreakBefore.value_or(0) != 0;
    return b;
  }

  // A framed paragraph's room. A frame against the top of the margin stands
  // there and holds the text below its foot and its distance from the text,
  // as the office suite sets it: from the line of the grid nearest to them
  // on (the text may begin inside the distance), and on a page with
  // footnotes from the grid's line below them. One that moves with its
  // paragraph takes its height in the text, with its distance above and
  // below, ending on a line of the grid.
  void PlaceFramed(Block& b, int k, const model::FrameData& frame, const Geometry& g) {
    const int id = s_.Para(k).frameId;
    const bool first = k == 0 || s_.Para(k - 1).frameId != id;
    const bool last = k + 1 >= s_.ParaCount() || s_.Para(k + 1).frameId != id;
    const bool atMargin = frame.relativeVerticalPosition == 0;
    float height = b.Height();
    if (frame.heightRule == 2) height = first ? frame.height : 0;
    else if (frame.heightRule == 1 && first) height = std::max(height, frame.height);
    if (first) frameHeight_ = atMargin ? 0 : frame.verticalDistanceFromText;
    const float above = frameHeight_;
    frameHeight_ += height;
    const float notes = b.NotesTotal();
    b.before = b.after = 0;
    b.lineHeights.clear();
    auto onGrid = [&](float y) { return g.pitch > 0 ? std::ceil(y / g.pitch - 0.01f) * g.pitch : y; };
    const float foot = frameHeight_ + (last ? frame.verticalDistanceFromText : 0);
    if (atMargin) {
      const float below = std::max(0.f, frame.verticalPosition) + foot;
      b.lineCount = 0;
      b.notes.clear();
      b.clearTo = g.pitch > 0 ? std::round(below / g.pitch) * g.pitch : below;
      b.clearBesideNotes = onGrid(below);
      return;
    }
    b.lineCount = 1;
    b.lineHeight = (last ? onGrid(foot) : foot) - above + (first ? above : 0);
    b.notes.assign(1, notes);
  }

  // A frame takes room in the text when the text cannot stand beside it (it
  // does not wrap, or spans the width) and it moves with the text (placed
  // against the margin or its paragraph, not the page).
  bool InFlow(const model::FrameData& f) const {
    if (f.relativeVerticalPosition == 1) return false;
    // Against the margin only from its top (set, or aligned to the top).
    if (f.relativeVerticalPosition == 0 && f.verticalPosition < 0 && f.verticalPosition != kAlignTop) return false;
    return f.textWrap == 0 || f.width <= 0 || f.width >= 0.8f * Geo().bodyWidth;
  }

  // Paragraph k's block as broken into lines ahead, if it was, for this
  // section and at this width.
  const Block* BrokenAhead(int k, float width) {
    if (!ahead_ || ahead_->ChunkOf(k) >= ahead_->Chunks()) return nullptr;
    ahead_->WaitFor(
        k, [this](int from, int to) { BreakChunk(measure_, from, to); }, [this] { return Meanwhile(); });
    const auto i = static_cast<std::size_t>(k);
    if (sections_[i] != section_ || aheadWidth_[i] != width) return nullptr;
    return &flow_.ahead[static_cast<std::size_t>(k / kChunk)][static_cast<std::size_t>(k % kChunk)];
  }

  // A block made in order goes to the end of the flow.
  void Add(Block&& b) { flow_.blocks.push_back(&flow_.made.emplace_back(std::move(b))); }

  void AddParagraph(int k) {
    const float width = Geo().bodyWidth;
    if (const Block* b = BrokenAhead(k, width)) flow_.blocks.push_back(b);
    else Add(TextBlock(k, width, Geo()));
  }

  const model::TableData* TableOf(const model::ParaData& p) const {
    auto table = data_.tables.find(p.tableId);
    return table != data_.tables.end() ? &table->second : nullptr;
  }

  // A cell paragraph's width in its table (if it has one): its cell's less
  // the cell's margins.
  float CellWidth(const model::ParaData& p, const model::TableData* table, const Geometry& g) const {
    float width = g.bodyWidth / 4;
    if (table) {
      const auto& rowCells = table->cells;
      const auto r = static_cast<std::size_t>(p.row - 1), c = static_cast<std::size_t>(p.col - 1);
      if (p.row >= 1 && r < rowCells.size() && p.col >= 1 && c < rowCells[r].size() && rowCells[r][c].width > 0)
        width = rowCells[r][c].width;
      else if (p.row >= 1 && r < rowCells.size() && !rowCells[r].empty())
        width = g.bodyWidth / static_cast<float>(rowCells[r].size());
    }
    return std::max(12.f, width - kCellMargins);
  }

  // Whether paragraph k is the lone empty paragraph of a cell that a cell
  // above it merged down takes in.
  bool EmptyMergedCell(int k, const model::ParaData& p, const model::TableData* table) const {
    if (!table || p.kind != model::ParaEnd::Cell || s_.ParaEnd(k) - s_.ParaStart(k) != 1) return false;
    const auto r = static_cast<std::size_t>(p.row - 1), c = static_cast<std::size_t>(p.col - 1);
    return p.row >= 1 && r < table->cells.size() && p.col >= 1 && c < table->cells[r].size() &&
           table->cells[r][c].vMerge == model::VMerge::Continue;
  }

  // A column of the row being laid out: the height of its cells' text so
  // far, their footnotes, and where the text may break over a page.
  struct Column {
    int col = 0;
    float height = 0, notes = 0;
    std::vector<CellBreak> breaks;
  };

  // The column of the row being laid out that a cell paragraph stands in. The
  // cells come in the order of their columns, their paragraphs together: the
  // column is the last one's or a new one, and only cells out of order are
  // searched for. The columns keep their memory from row to row.
  Column& ColumnOf(int col) {
    if (columnCount_ > 0 && columns_[columnCount_ - 1].col == col) return columns_[columnCount_ - 1];
    std::size_t at = columnCount_;
    if (columnCount_ > 0 && columns_[columnCount_ - 1].col > col) {
      at = 0;
      while (at < columnCount_ && columns_[at].col < col) ++at;
      if (at < columnCount_ && columns_[at].col == col) return columns_[at];
    }
    if (columnCount_ == columns_.size()) columns_.emplace_back();
    std::rotate(columns_.begin() + static_cast<std::ptrdiff_t>(at), columns_.begin() + static_cast<std::ptrdiff_t>(columnCount_),
                columns_.begin() + static_cast<std::ptrdiff_t>(columnCount_) + 1);
    ++columnCount_;
    Column& c = columns_[at];
    c.col = col;
    c.height = c.notes = 0;
    c.breaks.clear();
    return c;
  }

  // A cell paragraph's lines below the text of its column so far, with the
  // places behind its lines where the cell may break over a page: behind
  // every line, as the office suite breaks a row, which holds back no line
  // for widow and orphan control; where its lines are kept together, behind
  // its last.
  static void AddToColumn(Column& c, const Block& p) {
    float y = c.height + p.before;
    const int n = p.lineCount;
    for (int j = 1; j <= n; ++j) {
      y += p.Line(static_cast<std::size_t>(j - 1));
      c.notes += p.Note(static_cast<std::size_t>(j - 1));
      const bool allowed = j == n || !p.keepTogether;
      if (allowed) c.breaks.push_back({y, j == n ? y + p.after : y, c.notes});
    }
    c.height = y + p.after;
  }

  // The width of a border in points, none when it draws no line.
  static float Width(const BorderData& b) { return b.lineStyle != 0 ? static_cast<float>(b.lineWidth) / 8.f : 0.f; }

  // The rules a row takes in its height, as the office suite sets them: the
  // one above it (the table's top for the first row, the one between rows for
  // the others, or its cells' own) and, for the last row, the one below it.
  // A table with no border at all keeps half a point between rows, as the
  // table style a file may give it draws (the layout reads no table styles).
  static std::pair<float, float> RowRules(const model::TableData* table, int row) {
    if (!table || row < 1 || static_cast<std::size_t>(row) > table->cells.size()) return {kRowBorder, 0.f};
    const auto& cells = table->cells[static_cast<std::size_t>(row) - 1];
    const bool last = static_cast<std::size_t>(row) == table->cells.size();
    float above = Width(table->borders[row == 1 ? 0 : 4]), below = last ? Width(table->borders[2]) : 0.f;
    bool any = std::any_of(table->borders.begin(), table->borders.end(), [](const BorderData& b) { return b.lineStyle != 0; });
    for (const model::CellData& c : cells) {
      above = std::max(above, Width(c.borders[0]));
      if (last) below = std::max(below, Width(c.borders[2]));
      any = any || std::any_of(c.borders.begin(), c.borders.end(), [](const BorderData& b) { return b.lineStyle != 0; });
    }
    if (!any) return {kRowBorder, 0.f};
    return {above, below};
  }

  // The heading rows a table repeats at the head of each page it runs on
  // to: the consecutive ones at its top, as the office suite repeats them;
  // none where they are the whole table.
  static int HeadingRows(const model::TableData* table) {
    if (!table) return 0;
    const auto& rows = table->rows;
    const auto n = std::find_if(rows.begin(), rows.end(), [](const model::RowData& r) { return !r.heading; }) - rows.begin();
    return n == static_cast<std::ptrdiff_t>(rows.size()) ? 0 : static_cast<int>(n);
  }

  // One row of a table: its cells side by side, the row as tall as the
  // tallest with its rules; where a cell may break over a page, the row keeps
  // its cells' places to break. Heading rows keep with the row behind them;
  // the rows behind them know their height.
  int AddRow(int k) {
    const model::ParaData& first = s_.Para(k);
    const int count = s_.ParaCount();
    const model::TableData* table = TableOf(first);
    columnCount_ = 0;
    if (first.tableId != headings_.table || first.row <= 1) headings_ = {first.tableId, HeadingRows(table), 0.f};

    bool keepNext = false;
    int end = k;
    while (end < count) {
      const model::ParaData& p = s_.Para(end);
      if (p.tableId != first.tableId || p.row != first.row) break;
      if (p.kind == model::ParaEnd::RowEnd) {
        ++end;
        break;
      }
      // The empty cells a cell merged down takes in hold nothing to lay out.
      if (EmptyMergedCell(end, p, table)) {
        ++end;
        continue;
      }
      const float width = CellWidth(p, table, Geo());
      Block fresh;
      const Block* cell = BrokenAhead(end, width);
      if (!cell) {
        fresh = TextBlock(end, width, Geo());
        cell = &fresh;
      }
      AddToColumn(ColumnOf(p.col), *cell);
      keepNext = keepNext || cell->keepNext;
      ++end;
    }
    if (end == k) end = k + 1;
    const auto [above, below] = RowRules(table, first.row);
    float text = 0, notes = 0;
    bool breaks = false;  // a cell may break inside its text
    for (std::size_t i = 0; i < columnCount_; ++i) {
      text = std::max(text, columns_[i].height);
      notes += columns_[i].notes;
      breaks = breaks || columns_[i].breaks.size() > 1;
    }
    float height = above + text + below;
    bool cantSplit = false;
    if (table && first.row >= 1 && static_cast<std::size_t>(first.row) <= table->rows.size()) {
      const model::RowData& row = table->rows[static_cast<std::size_t>(first.row) - 1];
      if (row.heightRule == 2) height = row.height;
      else if (row.heightRule == 1) height = std::max(height, row.height);
      // A row of exact height, or taller than its text, goes whole.
      breaks = breaks && (row.heightRule == 0 || (row.heightRule == 1 && row.height <= above + text + below));
      cantSplit = row.cantSplit;
    }
    Block b;
    b.kind = Block::Kind::Row;
    b.firstPara = k;
    b.lastPara = end - 1;
    b.section = section_;
    b.lineCount = 1;
    b.lineHeight = height;
    if (notes != 0) b.notes = {notes};
    b.keepTogether = true;
    b.keepNext = keepNext;
    b.ruleAbove = above;
    b.ruleBelow = below;
    b.cantSplit = cantSplit && breaks;
    if (first.row >= 1 && first.row <= headings_.rows) {
      headings_.height += height;
      b.keepNext = true;
    } else {
      b.headings = headings_.height;
    }
    if (breaks) {
      b.cells.reserve(columnCount_);
      for (std::size_t i = 0; i < columnCount_; ++i) b.cells.push_back(columns_[i].breaks);
    }
    Add(std::move(b));
    return end;
  }

  Document& doc_;
  model::DocData& data_;
  const Story& s_;
  ParagraphMeasurer measure_;
  std::size_t storyWork_ = 0;            // Flow::storyWork
  const model::NumbersByStory numbers_;  // the stories' list numbers, counted before the threads start
  const std::function<void(const Flow&)>& waiting_;
  std::size_t handed_ = 0;  // blocks of the flow handed to waiting_ so far
  Flow flow_;
  std::vector<NoteRef> notes_;
  int threads_ = 1;
  // Breaking into lines on the pool's threads (BuildAlongside), by paragraph.
  std::optional<ChunkScheduler> ahead_;  // the chunks broken into lines ahead
  std::vector<int> sections_;            // the section each stands in, as counted ahead
  std::mutex docLock_;                   // held around every call into the document
  // By paragraph, the width it was broken into lines at ahead (for the
  // section counted ahead); -1: not broken ahead.
  std::unique_ptr<float[]> aheadWidth_;
  int section_ = 0;
  float frameHeight_ = 0;  // the frame being laid out, so far
  std::vector<Column> columns_;  // the row being laid out: its columns, the first columnCount_ of these
  struct {
    int table = 0;     // the table of the last row laid out
    int rows = 0;      // its heading rows (HeadingRows)
    float height = 0;  // of those laid out so far
  } headings_;
  std::size_t columnCount_ = 0;
  struct StoryMeasured {
    int next = 0;      // the first paragraph not measured yet
    float height = 0;  // of those before it
  };
  std::map<std::pair<const Story*, float>, StoryMeasured> storyHeights_;  // headers and footers, by story and width
};

}  // namespace

// Line by line, as the pages fill.
float Block::Height() const {
  float lines = 0;
  for (int i = 0; i < lineCount; ++i) lines += Line(static_cast<std::size_t>(i));
  return before + borderAbove + lines + after;
}

float Block::NotesTotal() const { return std::accumulate(notes.begin(), notes.end(), 0.f); }

Flow BuildFlow(Document& doc, int threads, const std::function<void(const Flow&)>& waiting) {
  return FlowBuilder(doc, threads, waiting).Build();
}

}  // namespace word::layout
