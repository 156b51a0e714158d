#pragma once
// The main story as the page filler sees it: paragraphs with the heights of
// their lines, table rows as tall as their tallest cell with the places their
// cells may break over a page, and the starts of sections. Framed paragraphs
// stand outside the flow and take no room.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "word/layout/page_geometry.h"

namespace word {
class Document;
}

namespace word::layout {

// A section's slots of headers and footers: headers (0 primary, 1 first page,
// 2 even pages), then footers in the same order.
constexpr std::size_t kSlots = 6;

// A place where a table row's cell may break over a page: the height of the
// cell's text above it, where the text behind it begins (past the spacing
// after a paragraph that ends there), and the height of the footnotes above it.
struct CellBreak {
  float end = 0, resume = 0, notes = 0;
};

struct Block {
  enum class Kind { Text, Row, SectionStart };
  Kind kind = Kind::Text;
  int firstPara = 0, lastPara = 0;  // the main story's paragraphs it holds
  int section = 0;
  int lineCount = 0;                // a row: one line, as tall as the row
  float lineHeight = 0;             // every line's: a paragraph's lines are as high as its highest font makes them
  std::vector<float> lineHeights;   // each line's, where a kept object makes one higher; empty: lineHeight
  std::vector<float> notes;         // height of the footnotes whose references stand on each line; empty: none
  std::vector<int> pageBreaks;      // lines behind which a page break stands
  float before = 0, after = 0;
  float borderAbove = 0;            // the room its borders keep above its text where their run begins
  // The room its borders keep above its text at a page's head and below it
  // at a page's foot, where they close around its lines on the page, also
  // within a run of the same borders or a paragraph.
  float borderHead = 0, borderFoot = 0;
  bool keepNext = false, keepTogether = false, widowControl = false, breakBefore = false;
  float clearTo = -1;               // a frame at the top of the page: the text goes on below this
  float clearBesideNotes = -1;      // the same on a page with footnotes
  // A row: the rules above and below it, in its height (below: the table's
  // last row), and, for a row that may break over a page, each cell's places
  // to break in order, the last behind its whole text (empty: it goes whole).
  // A row that may not split (cantSplit) breaks only where it is taller than
  // a page. A row behind its table's heading rows: their height, which they
  // take again at the head of each page it runs on to (0: none).
  float ruleAbove = 0, ruleBelow = 0;
  std::vector<std::vector<CellBreak>> cells;
  bool cantSplit = false;
  float headings = 0;

  float Height() const;
  float Line(std::size_t line) const { return lineHeights.empty() ? lineHeight : lineHeights[line]; }
  float Note(std::size_t line) const { return notes.empty() ? 0.f : notes[line]; }
  float NotesTotal() const;
};

struct Flow {
  std::vector<Geometry> geometry;   // each section's
  std::vector<const Block*> blocks; // in order, kept in `made` or `ahead`
  std::deque<Block> made;           // the blocks made in order
  std::vector<std::unique_ptr<Block[]>> ahead;  // chunks of paragraphs broken into lines ahead, on helper threads
  // The paragraphs of the other stories gone through (the list numbers of
  // footnotes, headers and footers counted, the heights of headers and
  // footers measured): tests bound its growth.
  std::size_t storyWork = 0;
};

// The paragraphs are broken into lines on up to `threads` threads (0: as
// the machine's cores and the story's length suggest); the flow is the same
// for any count. While the calling thread waits for the others, it hands
// `waiting` the flow as far as it goes (its blocks stay where they are).
Flow BuildFlow(Document& doc, int threads = 0, const std::function<void(const Flow&)>& waiting = {});

}  // namespace word::layout
