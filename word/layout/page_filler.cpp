#include "word/layout/page_filler.h"

#include <algorithm>

namespace word::layout {

namespace {

constexpr float kSlack = 0.05f;

}  // namespace

class PageFiller::Filler {
 public:
  explicit Filler(const model::DocData& data) : data_(data) {
    out_.paraPage.assign(static_cast<std::size_t>(data.main.ParaCount()), 0);
    Open(0, true, FirstNumber(0, 0));
  }

  // Places the flow's blocks from the first not placed yet; unless `all`,
  // stops at one kept with blocks the flow does not hold yet.
  void PlaceFrom(const Flow& flow, bool all) {
    flow_ = &flow;
    const auto& blocks = flow.blocks;
    for (std::size_t& i = next_; i < blocks.size(); ++i) {
      const Block& b = *blocks[i];
      if (!all && b.keepNext && !FollowersThere(i)) return;
      if (b.kind == Block::Kind::SectionStart) {
        StartSection(b.section);
        Mark(b);
        continue;
      }
      if (b.lineCount == 0) {
        const float clear = notes_ > 0 ? b.clearBesideNotes : b.clearTo;
        if (clear > y_) {
          y_ = clear;
          placed_ = true;
        }
        underFrame_ = underFrame_ || b.clearTo >= 0;
        if (notes_ == 0) noteShift_ = std::max(noteShift_, b.clearBesideNotes - b.clearTo);
        Mark(b);
        continue;
      }
      headings_ = b.headings;
      if (b.breakBefore && placed_) NewPage();
      if (b.keepNext) KeepWithNext(i);
      if (!b.cells.empty() && !Fits(b.Height(), b.NotesTotal())) {
        // A row that may not split goes whole to the next page; there, one
        // taller than the page breaks all the same, as the office suite
        // breaks it.
        if (b.cantSplit && placed_) FlowOn();
        if (!b.cantSplit || !Fits(b.Height(), b.NotesTotal())) {
          PlaceRow(b);
          continue;
        }
      }
      Place(b);
    }
  }

  Pages Take() { return std::move(out_); }
  std::size_t Steps() const { return steps_; }

 private:
  // Whether the flow holds the blocks that keep-with-next looks at from
  // block i on: the run of blocks kept with the next and the one behind it.
  // The blocks asked about come in order and the flow only grows, so each
  // search goes on where the one before stopped.
  bool FollowersThere(std::size_t i) {
    const auto& blocks = flow_->blocks;
    std::size_t& j = searchedTo_;
    for (j = std::max(i, j); j < blocks.size(); ++j) {
      ++steps_;
      const Block& b = *blocks[j];
      if (b.kind == Block::Kind::SectionStart || !b.keepNext || b.lineCount == 0) return true;
    }
    return false;
  }

  const Geometry& Geo() const { return flow_->geometry[static_cast<std::size_t>(section_)]; }

  // How far the text may reach on this page above `notes` of footnotes (and
  // their separator).
  float Room(float notes) const {
    const float reserve = notes > 0 ? notes + Geo().noteSeparator : 0;
    return std::min(Geo().TextHeight(), Geo().bodyHeight - reserve) + kSlack;
  }

  bool Fits(float height, float notes) const {
    return y_ + height + ShiftFor(notes_ + notes) <= Room(notes_ + notes);
  }

  // How far the text moves down once the page has `notes` of footnotes:
  // under a frame at its top, the office suite sets it otherwise on a page
  // with footnotes (Block::clearBesideNotes).
  float ShiftFor(float notes) const { return notes > 0 && notes_ == 0 ? noteShift_ : 0.f; }

  // The page takes footnotes of height n.
  void TakeNotes(float n) {
    y_ += ShiftFor(n);
    if (n > 0) noteShift_ = 0;
    notes_ += n;
  }

  int FirstNumber(int section, int previous) const {
    const auto& pn = data_.sections[static_cast<std::size_t>(section)]->pageNumbers;
    if (pn.restartNumberingAtSection) return pn.startingNumber;
    return section == 0 ? 1 : previous + 1;
  }

  void Open(int section, bool first, int number, bool blank = false) {
    Page p;
    p.section = section;
    p.number = number;
    p.numberStyle = data_.sections[static_cast<std::size_t>(section)]->pageNumbers.numberStyle;
    p.blank = blank;
    p.firstOfSection = first;
    out_.pages.push_back(p);
    y_ = 0;
    notes_ = 0;
    noteShift_ = 0;
    underFrame_ = false;
    placed_ = false;
    flowedOn_ = false;
  }
  int Current() const { return static_cast<int>(out_.pages.size()) - 1; }
  void NewPage() { Open(section_, false, out_.pages.back().number + 1); }
  // A new page the text flows on to, where no break asked for one: the
  // paragraph at its head leaves out its spacing before, as the word
  // processor sets it. A table running on to it has its heading rows there
  // first, where they leave room for more (they place nothing that moves
  // a row on).
  void FlowOn() {
    NewPage();
    flowedOn_ = true;
    if (headings_ < Geo().TextHeight()) y_ = headings_;
  }

  void StartSection(int section) {
    const int start = data_.sections[static_cast<std::size_t>(section)]->pageSetup.sectionStart;
    const int previous = out_.pages.back().number;
    if (start == 0) {  // runs on, on the same page
      section_ = section;
      return;
    }
    int number = FirstNumber(section, previous);
    const bool wantOdd = start == 4, wantEven = start == 3;
    if ((wantOdd && number % 2 == 0) || (wantEven && number % 2 != 0)) {
      Open(section_, false, previous + 1, true);
      number = FirstNumber(section, previous + 1);
    }
    section_ = section;
    Open(section, true, number);
  }

  void Mark(const Block& b) {
    for (int k = b.firstPara; k <= b.lastPara && k < static_cast<int>(out_.paraPage.size()); ++k)
      out_.paraPage[static_cast<std::size_t>(k)] = Current();
  }

  // A paragraph kept with the next goes on a new page when the run of kept
  // paragraphs and what the next one must put on this page, as its own rules
  // say (Opening), do not fit here but fit a page; and, as the office suite
  // has it, when the next one, kept from leaving its last line alone, gives
  // a line that fits here back to the next page.
  void KeepWithNext(std::size_t i) {
    if (!placed_ || (i > 0 && flow_->blocks[i - 1]->keepNext && flow_->blocks[i - 1]->kind != Block::Kind::SectionStart))
      return;
    float height = 0, notes = 0;
    std::size_t j = i;
    for (; j < flow_->blocks.size(); ++j) {
      const Block& b = *flow_->blocks[j];
      if (b.kind == Block::Kind::SectionStart) return;
      if (!b.keepNext || b.lineCount == 0) break;
      height += b.Height();
      notes += b.NotesTotal();
    }
    const Block* next = j < flow_->blocks.size() ? flow_->blocks[j] : nullptr;
    if (next && (next->kind == Block::Kind::SectionStart || next->lineCount == 0)) next = nullptr;
    const bool givesBack = next && GivesALineBack(*next, y_ + height, notes_ + notes);
    if (next) height += Opening(*next, notes);
    if (Fits(height, notes) && !givesBack) return;
    if (height < Geo().TextHeight()) FlowOn();
  }

  // Whether all lines of a paragraph under widow and orphan control but its
  // last fit on this page from y on (above `notes` of footnotes), so that
  // its last line would stand alone and it gives another one back.
  bool GivesALineBack(const Block& b, float y, float notes) {
    if (b.kind != Block::Kind::Text || !b.widowControl || b.keepTogether || b.lineCount < 4 || !b.pageBreaks.empty())
      return false;
    return Fitting(b, 0, 0, y + b.before + b.borderAbove, notes) + 1 == static_cast<std::size_t>(b.lineCount);
  }

  // The least part of a block that stands on the page it begins on, by its
  // own rules, and (added to `notes`) the footnotes of that part: its first
  // line; all its lines where they are kept together (a row that cannot
  // break, or may not split: the row); the first two where no single first
  // or last line may stand apart (all of two or three), with the room its
  // borders keep below them at the page's foot; a row that may break, the
  // least one of its cells puts there.
  static float Opening(const Block& b, float& notes) {
    if (b.kind == Block::Kind::Row && !b.cells.empty() && !b.cantSplit) {
      float least = b.lineHeight;
      for (const auto& cell : b.cells) least = std::min(least, cell.front().end);
      return b.ruleAbove + least;
    }
    int lines = 1;
    if (b.keepTogether) lines = b.lineCount;
    else if (b.widowControl && b.lineCount >= 2) lines = b.lineCount <= 3 ? b.lineCount : 2;
    if (!b.pageBreaks.empty()) lines = std::min(lines, b.pageBreaks.front() + 1);
    float height = b.before + b.borderAbove + b.borderFoot;
    for (int n = 0; n < lines; ++n) {
      notes += b.Note(static_cast<std::size_t>(n));
      height += b.Line(static_cast<std::size_t>(n));
    }
    return height;
  }

  // How far a cell's text reaches on the page where it breaks before its
  // break `at` (the last: with the spacing behind its text).
  static float Reached(const std::vector<CellBreak>& breaks, std::size_t at) {
    return at == breaks.size() ? breaks[at - 1].resume : breaks[at - 1].end;
  }

  // A row that does not fit breaks over the page line by line within its
  // cells, as the word processor breaks a row that may: each cell puts on
  // this page as much of its text as fits and its paragraphs' rules allow,
  // the rest goes on at the next page's head (and so on, for a row taller
  // than a page). A row none of whose cells has a line that fits moves on
  // whole, unless it stands at a page's head already.
  void PlaceRow(const Block& b) {
    const std::size_t cells = b.cells.size();
    std::vector<std::size_t> next(cells, 0);  // each cell's first break not reached yet
    std::vector<float> from(cells, 0.f), notesFrom(cells, 0.f);  // where each cell's text goes on
    bool marked = false;
    for (;;) {
      const float rule = marked ? 0.f : b.ruleAbove;
      float used = 0, notes = 0;
      bool some = false, done = true;
      std::vector<std::size_t> reach = next;
      for (std::size_t c = 0; c < cells; ++c) {
        const auto& breaks = b.cells[c];
        std::size_t at = next[c];
        for (; at < breaks.size(); ++at) {
          ++steps_;
          const float total = notes_ + notes + breaks[at].notes - notesFrom[c];
          if (y_ + rule + breaks[at].end - from[c] + ShiftFor(total) > Room(total)) break;
        }
        if (at > next[c]) {
          some = true;
          used = std::max(used, Reached(breaks, at) - from[c]);
          notes += breaks[at - 1].notes - notesFrom[c];
        }
        reach[c] = at;
        done = done && at == breaks.size();
      }
      if (!some && placed_) {  // not a line of it fits: on at the next page
        FlowOn();
        continue;
      }
      if (!some) {  // a line taller than the page: each cell's next goes here all the same
        done = true;
        for (std::size_t c = 0; c < cells; ++c) {
          const auto& breaks = b.cells[c];
          if (next[c] < breaks.size()) {
            reach[c] = next[c] + 1;
            used = std::max(used, Reached(breaks, reach[c]) - from[c]);
            notes += breaks[next[c]].notes - notesFrom[c];
          }
          done = done && reach[c] == breaks.size();
        }
      }
      if (!marked) Mark(b);
      marked = true;
      TakeNotes(notes);
      y_ += rule + used;
      placed_ = true;
      for (std::size_t c = 0; c < cells; ++c) {
        if (reach[c] == next[c]) continue;
        from[c] = b.cells[c][reach[c] - 1].resume;
        notesFrom[c] = b.cells[c][reach[c] - 1].notes;
        next[c] = reach[c];
      }
      if (done) break;
      FlowOn();
    }
    y_ += b.ruleBelow;
  }

  // The first of b's page breaks (lines in ascending order) at or behind
  // `line`, going on from `from`: the lines are asked about in order.
  std::size_t NextBreak(const Block& b, std::size_t from, std::size_t line) {
    for (; from < b.pageBreaks.size() && b.pageBreaks[from] < static_cast<int>(line); ++from) ++steps_;
    return from;
  }
  bool BreaksAt(const Block& b, std::size_t at, std::size_t line) {
    ++steps_;
    return at < b.pageBreaks.size() && b.pageBreaks[at] == static_cast<int>(line);
  }

  // How many of the lines from `from` fit on this page, `at` the first page
  // break at or behind `from`.
  std::size_t Fitting(const Block& b, std::size_t from, std::size_t at, float y, float notes) {
    std::size_t n = 0;
    for (std::size_t i = from; i < static_cast<std::size_t>(b.lineCount); ++i) {
      y += b.Line(i);
      notes += b.Note(i);
      if (y + b.borderFoot + ShiftFor(notes) > Room(notes)) break;
      ++n;
      if (BreaksAt(b, at, i)) break;
    }
    return n;
  }

  // A paragraph's borders close around its lines at a page's foot and open
  // again at the next page's head, also within a run of paragraphs of the
  // same borders, as the office suite sets them.
  void Place(const Block& b) {
    if (placed_ || !flowedOn_) y_ += b.before;
    y_ += placed_ ? b.borderAbove : b.borderHead;
    const auto total = static_cast<std::size_t>(b.lineCount);
    bool marked = false;
    bool movedWhole = false;
    std::size_t at = 0;  // the first page break at or behind line i
    for (std::size_t i = 0; i < total;) {
      at = NextBreak(b, at, i);
      std::size_t fit = Fitting(b, i, at, y_, notes_);
      const std::size_t rest = total - i;
      const bool broken = fit > 0 && BreaksAt(b, at, i + fit - 1);  // a page break ends the page here
      if (fit < rest && placed_ && !broken) {
        bool move = false;
        if (i == 0 && (b.keepTogether || b.kind == Block::Kind::Row)) move = !movedWhole;
        // No single last line at the next page's head under widow control,
        // nor a single first line at a page's foot, then; on the page of a
        // frame the text stands under, the office suite holds that one back
        // without widow control too.
        if (b.widowControl && rest >= 2 && rest - fit == 1 && fit >= 2) --fit;
        const bool noOrphan = b.widowControl || (underFrame_ && b.kind != Block::Kind::Row);
        if (noOrphan && rest >= 2 && i == 0 && fit == 1) move = true;
        if (move || fit == 0) {
          movedWhole = movedWhole || i == 0;
          FlowOn();
          y_ += b.borderHead;
          continue;
        }
      }
      if (fit == 0) fit = 1;  // a line taller than the page still goes somewhere
      if (!marked) {
        Mark(b);
        marked = true;
      }
      for (std::size_t n = 0; n < fit; ++n) {
        TakeNotes(b.Note(i + n));
        y_ += b.Line(i + n);
      }
      placed_ = true;
      i += fit;
      if (broken) NewPage();
      else if (i < total) FlowOn();
      if (i < total) y_ += b.borderHead;
    }
    y_ += b.after;
  }

  const Flow* flow_ = nullptr;
  const model::DocData& data_;
  std::size_t next_ = 0;  // the first block not placed yet
  Pages out_;
  int section_ = 0;
  float y_ = 0;
  float notes_ = 0;
  bool underFrame_ = false;  // the page has a frame against its top that the text stands under
  float noteShift_ = 0;  // ShiftFor: the text's move on this page once it has footnotes
  bool placed_ = false;
  bool flowedOn_ = false;  // the page was begun by the text flowing on (FlowOn)
  float headings_ = 0;     // the block being placed: Block::headings
  std::size_t searchedTo_ = 0;  // FollowersThere found the blocks up to this one kept with the next
  std::size_t steps_ = 0;
};

PageFiller::PageFiller(const model::DocData& data) : filler_(std::make_unique<Filler>(data)) {}
PageFiller::~PageFiller() = default;
void PageFiller::Feed(const Flow& flow) { filler_->PlaceFrom(flow, false); }
Pages PageFiller::Finish(const Flow& flow) {
  filler_->PlaceFrom(flow, true);
  return filler_->Take();
}

std::size_t PageFiller::SearchSteps() const { return filler_->Steps(); }

Pages FillPages(const Flow& flow, const model::DocData& data) { return PageFiller(data).Finish(flow); }

}  // namespace word::layout
