#include "word/layout/page_filler.h"

#include <algorithm>

namespace word::layout {

namespace {

constexpr float kSlack = 0.05f;
// The separator above a page's footnotes with its spacing, as the office
// suite leaves it (its renderings put it between 11 and 13.8 points).
constexpr float kNoteSeparator = 12.5f;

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
        if (b.clearTo > y_) {
          y_ = b.clearTo;
          placed_ = true;
        }
        Mark(b);
        continue;
      }
      if (b.breakBefore && placed_) NewPage();
      if (b.keepNext) KeepWithNext(i);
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

  bool Fits(float height, float notes) const {
    const float reserve = notes_ + notes > 0 ? notes_ + notes + kNoteSeparator : 0;
    return y_ + height <= flow_->geometry[static_cast<std::size_t>(section_)].bodyHeight - reserve + kSlack;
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
    placed_ = false;
  }
  int Current() const { return static_cast<int>(out_.pages.size()) - 1; }
  void NewPage() { Open(section_, false, out_.pages.back().number + 1); }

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
  // paragraphs and the next one's first line do not fit here but fit a page.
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
      for (float n : b.notes) notes += n;
    }
    if (j < flow_->blocks.size() && flow_->blocks[j]->kind != Block::Kind::SectionStart && flow_->blocks[j]->lineCount > 0) {
      const Block& next = *flow_->blocks[j];
      height += next.before + next.lineHeight;
      notes += next.Note(0);
    }
    if (Fits(height, notes)) return;
    const float page = flow_->geometry[static_cast<std::size_t>(section_)].bodyHeight;
    if (height < page) NewPage();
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
    const float page = flow_->geometry[static_cast<std::size_t>(section_)].bodyHeight;
    for (std::size_t i = from; i < static_cast<std::size_t>(b.lineCount); ++i) {
      y += b.lineHeight;
      notes += b.Note(i);
      if (y > page - (notes > 0 ? notes + kNoteSeparator : 0) + kSlack) break;
      ++n;
      if (BreaksAt(b, at, i)) break;
    }
    return n;
  }

  void Place(const Block& b) {
    y_ += b.before;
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
        if (b.widowControl && rest >= 2) {
          if (rest - fit == 1 && fit >= 2) --fit;  // no single last line at the next page's head
          if (i == 0 && fit == 1) move = true;     // nor a single first line at a page's foot, then
        }
        if (move || fit == 0) {
          movedWhole = movedWhole || i == 0;
          NewPage();
          y_ += i == 0 ? b.before : 0;
          continue;
        }
      }
      if (fit == 0) fit = 1;  // a line taller than the page still goes somewhere
      if (!marked) {
        Mark(b);
        marked = true;
      }
      for (std::size_t n = 0; n < fit; ++n) {
        y_ += b.lineHeight;
        notes_ += b.Note(i + n);
      }
      placed_ = true;
      i += fit;
      if (i < total || broken) NewPage();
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
  bool placed_ = false;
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
