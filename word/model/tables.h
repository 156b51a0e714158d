#pragma once
// Tables. A table's text is its cells and row ends: each cell ends with an
// end-of-cell mark and each row with an end-of-row mark (both read as "\r\a").
#include <vector>

#include "word/model/paragraph_format.h"
#include "word/model/range.h"

namespace word {

inline constexpr int kMaxTableRows = 32767;
inline constexpr int kMaxTableColumns = 63;

class Table;

class Cell {
 public:
  Cell(word::Document* doc, int table, int row, int col) : doc_(doc), table_(table), row_(row), col_(col) {}
  int RowIndex() const { return row_; }
  int ColumnIndex() const { return col_; }
  // The cell's text with its end-of-cell mark.
  word::Range Range() const;
  void Select() const;
  float Width() const;
  void SetWidth(float v);
  // The row's height settings.
  int HeightRule() const;
  void SetHeightRule(int v);
  float Height() const;
  void SetHeight(float v);
  word::Borders Borders() const;
  void Delete();

 private:
  word::Document* doc_;
  int table_, row_, col_;
};

class Cells {
 public:
  Cells(word::Document* doc, int table, int row, int firstCol, int lastCol)
      : doc_(doc), table_(table), row_(row), first_(firstCol), last_(lastCol) {}
  int Count() const { return last_ - first_ + 1; }
  Cell Item(int index) const;
  // Merges the cells into the first: their text becomes its paragraphs.
  void Merge();
  void SetWidth(float v);

 private:
  word::Document* doc_;
  int table_, row_, first_, last_;
};

class Row {
 public:
  Row(word::Document* doc, int table, int index) : doc_(doc), table_(table), index_(index) {}
  int Index() const { return index_; }
  word::Range Range() const;
  word::Cells Cells() const;
  int Alignment() const;
  void SetAlignment(int v);
  int HeightRule() const;
  void SetHeightRule(int v);
  float Height() const;
  void SetHeight(float v);
  // Deletes the row with its text; bookmarks inside go with it.
  void Delete();
  void Select() const;

 private:
  word::Document* doc_;
  int table_, index_;
};

class Rows {
 public:
  // table 0: "no table" (every member raises 4605).
  Rows(word::Document* doc, int table, int first = 1, int last = -1);
  int Count() const;
  Row Item(int index) const;
  Row operator()(int index) const { return Item(index); }
  Row First() const { return Item(1); }
  Row Last() const { return Item(Count()); }
  void SetAlignment(int v);
  void SetHeightRule(int v);
  void SetHeight(float v);
  void Delete();

 private:
  word::Document* doc_;
  int table_, first_, last_;
};

class Table {
 public:
  Table(word::Document* doc, int id) : doc_(doc), id_(id) {}
  int Id() const { return id_; }
  word::Range Range() const;
  word::Rows Rows() const { return word::Rows(doc_, id_); }
  int ColumnCount() const;
  word::Cell Cell(int row, int col) const;  // 5941 when missing
  word::Borders Borders() const;
  word::Font Font() const { return Range().Font(); }
  void Select() const;
  void Delete();

 private:
  word::Document* doc_;
  int id_;
};

class Tables {
 public:
  // Tables of the main story (scope nullptr) or those a span touches.
  Tables(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr) : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  Table Item(int index) const;
  Table operator()(int index) const { return Item(index); }
  // At a collapsed range: the range's paragraph (split there when the range
  // stands inside it) becomes the table, whose cells take its style, and a
  // paragraph follows the table. Directly behind a table, the new rows join
  // it. Counts below 1 or past kMaxTableRows/kMaxTableColumns raise 4608.
  Table Add(const word::Range& range, int rows, int columns);

 private:
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

}  // namespace word
