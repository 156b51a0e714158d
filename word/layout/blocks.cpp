#include "word/layout/blocks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "word/layout/paragraph_lines.h"
#include "word/model/document.h"

namespace word::layout {

namespace {

constexpr float kCellMargins = 10.8f;   // left and right cell margins together
constexpr float kNoteLine = 1.58f;      // a footnote's line, in font sizes
constexpr float kRowBorder = 0.5f;      // the rule between rows
constexpr float kAlignTop = -999999.f;  // a frame aligned to the top

using model::Story;

struct NoteRef {
  int pos;
  const model::FootnoteData* note;
};

class FlowBuilder {
 public:
  explicit FlowBuilder(Document& doc) : data_(doc.Data()), s_(data_.main), measure_(doc) {
    for (std::size_t i = 0; i < data_.sections.size(); ++i) {
      flow_.geometry.push_back(GeometryOf(data_.sections[i]->pageSetup));
      MakeRoomForHeadersAndFooters(i);
    }
    for (auto& f : data_.footnotes)
      if (f->reference && f->reference->story == &s_ && !f->reference->dead && f->text)
        notes_.push_back({f->reference->Start(), f.get()});
    std::sort(notes_.begin(), notes_.end(), [](const NoteRef& a, const NoteRef& b) { return a.pos < b.pos; });
  }

  Flow Build() {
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
        flow_.blocks.push_back(b);
      }
    }
    return std::move(flow_);
  }

 private:
  const Geometry& Geo() const { return flow_.geometry[static_cast<std::size_t>(section_)]; }

  // Height of the footnotes whose references stand in [from, to).
  float NotesIn(int from, int to) {
    float h = 0;
    auto at = std::lower_bound(notes_.begin(), notes_.end(), from, [](const NoteRef& r, int p) { return r.pos < p; });
    for (; at != notes_.end() && at->pos < to; ++at) h += NoteHeight(*at->note);
    return h;
  }

  // A header or footer higher than the room between its distance from the
  // page's edge and the margin takes the rest from the body.
  void MakeRoomForHeadersAndFooters(std::size_t section) {
    const model::PageSetupData& ps = data_.sections[section]->pageSetup;
    Geometry& g = flow_.geometry[section];
    for (std::size_t slot = 0; slot < 6; ++slot) {
      const Story* story = nullptr;
      for (std::size_t j = section + 1; j-- > 0 && !story;) story = data_.sections[j]->headersFooters[slot].get();
      if (!story) continue;
      const float height = StoryHeight(*story, g);
      const float room = slot < 3 ? ps.topMargin - ps.headerDistance : ps.bottomMargin - ps.footerDistance;
      if (height > room) g.bodyHeight = std::max(36.f, g.bodyHeight - (height - std::max(0.f, room)));
    }
  }

  // The height of a story's paragraphs one below the other, off the grid
  // (framed ones too: the office suite sets a header's frame above its text).
  float StoryHeight(const Story& story, const Geometry& page) {
    Geometry g = page;
    g.pitch = 0;
    float h = 0;
    for (int k = 0; k < story.ParaCount(); ++k) {
      if (story.Para(k).tableId != 0) continue;
      ParaLines lines = measure_.Lines(story, k, g.bodyWidth);
      const ParaProps& props = measure_.Props(story.Para(k));
      h += props.spaceBefore.value_or(0) + props.spaceAfter.value_or(0) +
           static_cast<float>(lines.ends.size()) * measure_.LineHeight(g, story.Para(k), lines.fontSize);
    }
    return h;
  }

  // A footnote's text at the foot of the page: its own lines, off the grid,
  // each a little higher than a line of text for the mark raised in it.
  float NoteHeight(const model::FootnoteData& f) {
    const Story& fs = *f.text;
    Geometry g = Geo();
    g.pitch = 0;
    g.lineFactor = kNoteLine;
    float h = 0;
    for (int k = 0; k < fs.ParaCount(); ++k) {
      ParaLines lines = measure_.Lines(fs, k, g.bodyWidth);
      const ParaProps& props = measure_.Props(fs.Para(k));
      h += props.spaceBefore.value_or(0) + props.spaceAfter.value_or(0) +
           static_cast<float>(lines.ends.size()) * measure_.LineHeight(g, fs.Para(k), lines.fontSize);
    }
    return h;
  }

  // The block of a paragraph at a width (the body's, or a cell's) on a page
  // of geometry g.
  Block TextBlock(int k, float width, const Geometry& g) {
    const model::ParaData& p = s_.Para(k);
    Block b;
    b.firstPara = b.lastPara = k;
    b.section = section_;
    const model::FrameData* frame = nullptr;
    if (p.frameId != 0) {
      auto f = data_.frames.find(p.frameId);
      if (f == data_.frames.end() || !InFlow(f->second)) return b;  // beside the text or placed on the page
      frame = &f->second;
      if (frame->width > 0) width = frame->width;
    }
    const ParaProps& props = measure_.Props(p);
    ParaLines lines = measure_.Lines(s_, k, width);
    const float h = measure_.LineHeight(g, p, lines.fontSize);
    b.lines.assign(lines.ends.size(), h);
    b.notes.assign(lines.ends.size(), 0.f);
    if (!notes_.empty()) {
      int from = s_.ParaStart(k);
      for (std::size_t i = 0; i < lines.ends.size(); ++i) {
        b.notes[i] = NotesIn(from, lines.ends[i]);
        from = lines.ends[i];
      }
    }
    b.pageBreaks = std::move(lines.pageBreaks);
    // A page break that opens the paragraph is saved as the break before it,
    // and laid out as that: the paragraph goes whole to the next page, unless
    // it stands at a page's head already.
    if (!b.pageBreaks.empty() && b.pageBreaks.front() == 0 && lines.ends.front() == s_.ParaStart(k) + 1 &&
        b.lines.size() > 1) {
      b.lines.erase(b.lines.begin());
      b.notes.erase(b.notes.begin());
      b.pageBreaks.erase(b.pageBreaks.begin());
      for (int& line : b.pageBreaks) --line;
      b.breakBefore = true;
    }
    b.before = props.spaceBefore.value_or(0);
    b.after = props.spaceAfter.value_or(0);
    b.keepNext = props.keepWithNext.value_or(0) != 0;
    b.keepTogether = props.keepTogether.value_or(0) != 0;
    b.widowControl = props.widowControl.value_or(0) != 0;
    b.breakBefore = b.breakBefore || props.pageBreakBefore.value_or(0) != 0;
    if (frame) PlaceFramed(b, k, *frame, g);
    return b;
  }

  // A framed paragraph's room. A frame against the top of the margin holds
  // the text below its foot; one that moves with its paragraph takes its
  // height in the text. Either way with its distance from the text above and
  // below, ending on a line of the grid.
  void PlaceFramed(Block& b, int k, const model::FrameData& frame, const Geometry& g) {
    const int id = s_.Para(k).frameId;
    const bool first = k == 0 || s_.Para(k - 1).frameId != id;
    const bool last = k + 1 >= s_.ParaCount() || s_.Para(k + 1).frameId != id;
    float height = b.Height();
    if (frame.heightRule == 2) height = first ? frame.height : 0;
    else if (frame.heightRule == 1 && first) height = std::max(height, frame.height);
    if (first) frameHeight_ = frame.verticalDistanceFromText;
    const float above = frameHeight_;
    frameHeight_ += height;
    float notes = 0;
    for (float n : b.notes) notes += n;
    b.before = b.after = 0;
    auto onGrid = [&](float y) { return g.pitch > 0 ? std::ceil(y / g.pitch - 0.01f) * g.pitch : y; };
    const float foot = frameHeight_ + (last ? frame.verticalDistanceFromText : 0);
    if (frame.relativeVerticalPosition == 0) {
      b.lines.clear();
      b.notes.clear();
      b.clearTo = onGrid(std::max(0.f, frame.verticalPosition) + foot);
      return;
    }
    b.lines.assign(1, (last ? onGrid(foot) : foot) - above + (first ? above : 0));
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

  void AddParagraph(int k) { flow_.blocks.push_back(TextBlock(k, Geo().bodyWidth, Geo())); }

  // One row of a table: its cells side by side, the row as tall as the tallest.
  int AddRow(int k) {
    const model::ParaData& first = s_.Para(k);
    const int count = s_.ParaCount();
    auto table = data_.tables.find(first.tableId);
    std::map<int, float> cellHeights;

    float notes = 0;
    bool keepNext = false;
    int end = k;
    while (end < count) {
      const model::ParaData& p = s_.Para(end);
      if (p.tableId != first.tableId || p.row != first.row) break;
      if (p.kind == model::ParaEnd::RowEnd) {
        ++end;
        break;
      }
      float width = Geo().bodyWidth / 4;
      if (table != data_.tables.end()) {
        const auto& rowCells = table->second.cells;
        const auto r = static_cast<std::size_t>(p.row - 1), c = static_cast<std::size_t>(p.col - 1);
        if (p.row >= 1 && r < rowCells.size() && p.col >= 1 && c < rowCells[r].size() && rowCells[r][c].width > 0)
          width = rowCells[r][c].width;
        else if (p.row >= 1 && r < rowCells.size() && !rowCells[r].empty())
          width = Geo().bodyWidth / static_cast<float>(rowCells[r].size());
      }
      Block cell = TextBlock(end, std::max(12.f, width - kCellMargins), Geo());
      cellHeights[p.col] += cell.Height();
      notes += std::accumulate(cell.notes.begin(), cell.notes.end(), 0.f);
      keepNext = keepNext || cell.keepNext;
      ++end;
    }
    if (end == k) end = k + 1;
    float height = 0;
    for (auto& [col, h] : cellHeights) height = std::max(height, h + kRowBorder);
    if (table != data_.tables.end() && first.row >= 1 &&
        static_cast<std::size_t>(first.row) <= table->second.rows.size()) {
      const model::RowData& row = table->second.rows[static_cast<std::size_t>(first.row) - 1];
      if (row.heightRule == 2) height = row.height;
      else if (row.heightRule == 1) height = std::max(height, row.height);
    }
    Block b;
    b.kind = Block::Kind::Row;
    b.firstPara = k;
    b.lastPara = end - 1;
    b.section = section_;
    b.lines = {height};
    b.notes = {notes};
    b.keepTogether = true;
    b.keepNext = keepNext;
    flow_.blocks.push_back(b);
    return end;
  }

  model::DocData& data_;
  const Story& s_;
  ParagraphMeasurer measure_;
  Flow flow_;
  std::vector<NoteRef> notes_;
  int section_ = 0;
  float frameHeight_ = 0;  // the frame being laid out, so far
};

}  // namespace

float Block::Height() const { return before + std::accumulate(lines.begin(), lines.end(), 0.f) + after; }

Flow BuildFlow(Document& doc) { return FlowBuilder(doc).Build(); }

}  // namespace word::layout
