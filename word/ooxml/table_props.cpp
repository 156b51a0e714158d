/*
 * Converts the properties of tables, rows and cells between their pugixml elements and the model,
 * and works out the grid column widths for writing. Readers bound each number with ParseLongIn to
 * a named range and turn twips into points with FromTwips. Writers add children to a PropsXml.
 * GridWidths derives the tblGrid widths from the cells when the model's own grid does not fit.
 * WriteTableProps then sums that grid into the table's width.
 */
#include "word/ooxml/table_props.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "word/ooxml/number_ranges.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

namespace {

// Table borders use all six sides and cell borders use the first four. kAltSides gives another
// name for left and right, and an empty string means a side has no other name.
constexpr const char* kSides[6] = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
constexpr const char* kAltSides[6] = {"", "w:start", "", "w:end", "", ""};

template <std::size_t N>
std::array<BorderData, N> ReadBorders(pugi::xml_node borders) {
  std::array<BorderData, N> out{};
  for (std::size_t b = 0; b < N; ++b) {
    pugi::xml_node side = borders.child(kSides[b]);
    // The other name is tried only when the main child is missing, so w:left wins over w:start. A
    // side with neither name keeps its value-initialized BorderData.
    if (!side && *kAltSides[b]) side = borders.child(kAltSides[b]);
    if (side) out[b] = ReadBorder(side);
  }
  return out;
}

template <std::size_t N>
void WriteBorders(PropsXml& props, const char* name, const std::array<BorderData, N>& borders) {
  XmlWriter& out = props.Add(name);
  // Each of the N sides goes to WriteBorder in kSides order.
  for (std::size_t b = 0; b < N; ++b) WriteBorder(out, kSides[b], borders[b]);
  out.Close();
}

}  // namespace

std::array<BorderData, 6> ReadTableBorders(pugi::xml_node tblPr) { return ReadBorders<6>(tblPr.child("w:tblBorders")); }

model::TableWidth ReadTableWidth(pugi::xml_node tblPr) {
  pugi::xml_node w = tblPr.child("w:tblW");
  const std::string_view type = w.attribute("w:type").value();
  const char* value = w.attribute("w:w").value();
  // A tblW with no type is read as twips. When tblW is missing, the type is empty and fails the
  // pct test below, so the width stays the default.
  if (w && (type.empty() || type == "dxa"))
    return {model::TableWidth::Kind::Points, FromTwips(ParseLongIn(value, 0, range::kDistance))};
  // Any type other than dxa or pct, such as auto, gives the default width.
  if (type != "pct") return {};
  // Fiftieths of a percent, or a percent written as such ("80%").
  const std::string_view text = value;
  // "80%" gives 80 percent, and "4000" gives 4000 / 50 = 80 percent.
  if (!text.empty() && text.back() == '%') {
    const std::string percent(text.substr(0, text.size() - 1));
    return {model::TableWidth::Kind::Percent,
            static_cast<float>(ParseLongIn(percent.c_str(), 0, range::kTablePercent))};
  }
  return {model::TableWidth::Kind::Percent,
          static_cast<float>(ParseLongIn(value, 0, range::kTableFiftiethsPercent)) / 50.f};
}

std::vector<float> ReadGridColumns(pugi::xml_node tblGrid, int columns) {
  std::vector<float> widths;
  for (pugi::xml_node c : tblGrid.children("w:gridCol")) {
    // Widths stop at `columns`. A grid with fewer gridCol children gives a shorter vector.
    if (static_cast<int>(widths.size()) >= columns) break;
    widths.push_back(FromTwips(ParseLongIn(c.attribute("w:w").value(), 0, range::kDistance)));
  }
  return widths;
}

model::RowData ReadRowProps(pugi::xml_node trPr) {
  model::RowData r;
  if (pugi::xml_node h = trPr.child("w:trHeight")) {
    r.height = FromTwips(ParseLongIn(h.attribute("w:val").value(), 0, range::kDistance));
    const std::string_view rule = h.attribute("w:hRule").value();
    // exact gives 2 and auto gives 0. Anything else, a missing hRule included, gives 1.
    // ReadRowProps mirrors this mapping.
    r.heightRule = rule == "exact" ? 2 : rule == "auto" ? 0 : 1;
  }
  const std::string_view jc = trPr.child("w:jc").attribute("w:val").value();
  // end counts as right. Any other value, or none, gives 0.
  r.alignment = jc == "center" ? 1 : (jc == "right" || jc == "end") ? 2 : 0;
  r.gridBefore = static_cast<int>(ParseLongIn(trPr.child("w:gridBefore").attribute("w:val").value(), 0, range::kGridSkip));
  r.gridAfter = static_cast<int>(ParseLongIn(trPr.child("w:gridAfter").attribute("w:val").value(), 0, range::kGridSkip));
  r.heading = SwitchedOn(trPr.child("w:tblHeader"));
  r.cantSplit = SwitchedOn(trPr.child("w:cantSplit"));
  return r;
}

model::CellData ReadCellProps(pugi::xml_node tcPr) {
  model::CellData c;
  pugi::xml_node w = tcPr.child("w:tcW");
  const std::string_view type = w.attribute("w:type").value();
  // Only twips widths are read. A missing tcW parses an empty value and falls back to 0.
  if (type.empty() || type == "dxa") c.width = FromTwips(ParseLongIn(w.attribute("w:w").value(), 0, range::kDistance));
  // merged is the span less one: gridSpan 3 gives 2, and a missing gridSpan gives 0.
  c.merged = static_cast<int>(ParseLongIn(tcPr.child("w:gridSpan").attribute("w:val").value(), 1, range::kGridSpan)) - 1;
  if (pugi::xml_node v = tcPr.child("w:vMerge")) {
    // A vMerge with no val, or any val but restart, continues the merge.
    c.vMerge = std::string_view(v.attribute("w:val").value()) == "restart" ? model::VMerge::Restart : model::VMerge::Continue;
  }
  c.borders = ReadBorders<4>(tcPr.child("w:tcBorders"));
  return c;
}

std::vector<float> GridWidths(const model::TableData& t, std::size_t columns) {
  // columns grows to the widest row's span, so every cell lands inside the vector.
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    columns = std::max(columns, static_cast<std::size_t>(model::RowGridSpan(t, r)));
  // A grid the model gave by its cells' widths has its columns' widths.
  if (t.gridOfWidths && t.gridWidths.size() == columns) return t.gridWidths;
  std::vector<float> widths(columns, 0.f);
  // Each column is given its width once, the first cell that takes it alone
  // first: the first column from each on that none has given its width yet
  // is found by a path halved as it is walked, so a row of one cell spanning
  // a wide grid costs one pass.
  std::vector<std::size_t> open(columns + 1);
  // open[c] leads to the first column at or after c that has no width yet. open[columns] points to
  // itself and stops each walk at the end.
  for (std::size_t c = 0; c <= columns; ++c) open[c] = c;
  auto firstOpen = [&open](std::size_t c) {
    while (open[c] != c) c = open[c] = open[open[c]];
    return c;
  };
  // A spanning cell gives the columns still open what is left of its width
  // once the columns the cells alone gave are taken: the widths of the
  // columns given so, summed up to each column, tell that in a step.
  std::vector<float> aloneBefore;
  std::vector<std::size_t> opened;
  // The first pass handles single-column cells. The second handles spanning cells that have a
  // positive width.
  for (const bool alone : {true, false}) {
    if (!alone) {
      aloneBefore.assign(columns + 1, 0.f);
      // aloneBefore[e] - aloneBefore[f] is the width the first pass gave to columns f through e-1.
      for (std::size_t c = 0; c < columns; ++c) aloneBefore[c + 1] = aloneBefore[c] + widths[c];
    }
    for (std::size_t r = 0; r < t.cells.size(); ++r) {
      // Each row starts at its gridBefore column. Rows past t.rows start at 0.
      std::size_t column = r < t.rows.size() ? static_cast<std::size_t>(t.rows[r].gridBefore) : 0;
      for (const model::CellData& cell : t.cells[r]) {
        const std::size_t span = static_cast<std::size_t>(1 + std::max(0, cell.merged));
        if ((span == 1) == alone && (alone || cell.width > 0)) {
          // Clamping keeps an overlong row inside the grid. When from equals end, no columns are
          // given.
          const std::size_t from = std::min(column, columns), end = std::min(column + span, columns);
          opened.clear();
          for (std::size_t c = firstOpen(from); c < end; c = firstOpen(c)) {
            opened.push_back(c);
            // A column is closed once it is given a width, so the first cell over it wins.
            open[c] = c + 1;
          }
          // A cell over columns 0–2 with width 300, where column 0 already got 100, leaves 200, so
          // columns 1 and 2 get 100 each. When the single cells already exceed the width, left
          // clamps to 0.
          const float left = alone ? cell.width : std::max(0.f, cell.width - (aloneBefore[end] - aloneBefore[from]));
          for (std::size_t c : opened) widths[c] = alone ? left : left / static_cast<float>(opened.size());
        }
        // column advances by the span whether or not this cell gave any widths.
        column += span;
      }
    }
  }
  return widths;
}

void WriteTableProps(PropsXml& tblPr, const model::TableData& t, const std::vector<float>& grid) {
  long total = 0;
  // The total adds up each column's own twips value.
  for (float w : grid) total += Twips(w);
  // A grid that sums to zero writes an automatic width.
  tblPr.Add("w:tblW").Attr("w:w", total).Attr("w:type", total > 0 ? "dxa" : "auto").Close();
  WriteBorders(tblPr, "w:tblBorders", t.borders);
  tblPr.Add("w:tblLayout").Attr("w:type", "fixed").Close();
}

void WriteRowProps(PropsXml& trPr, const model::RowData& row) {
  if (row.gridBefore > 0) trPr.Add("w:gridBefore").Attr("w:val", row.gridBefore).Close();
  if (row.gridAfter > 0) trPr.Add("w:gridAfter").Attr("w:val", row.gridAfter).Close();
  if (row.heightRule != 0) {
    trPr.Add("w:trHeight").Attr("w:val", Twips(row.height)).Attr("w:hRule", row.heightRule == 2 ? "exact" : "atLeast").Close();
  }
  // 1 writes center, and any other nonzero value writes right.
  if (row.alignment != 0) trPr.Add("w:jc").Attr("w:val", row.alignment == 1 ? "center" : "right").Close();
  if (row.heading) trPr.Add("w:tblHeader").Close();
  if (row.cantSplit) trPr.Add("w:cantSplit").Close();
}

void WriteCellProps(PropsXml& tcPr, const model::CellData& c) {
  // The width is always written, and a width that is not positive is typed auto.
  tcPr.Add("w:tcW").Attr("w:w", Twips(c.width)).Attr("w:type", c.width > 0 ? "dxa" : "auto").Close();
  // merged 2 writes gridSpan 3.
  if (c.merged > 0) tcPr.Add("w:gridSpan").Attr("w:val", c.merged + 1).Close();
  if (c.vMerge == model::VMerge::Restart) tcPr.Add("w:vMerge").Attr("w:val", "restart").Close();
  if (c.vMerge == model::VMerge::Continue) tcPr.Add("w:vMerge").Close();
  WriteBorders(tcPr, "w:tcBorders", c.borders);
}

void WriteGrid(PropsXml& grid, const std::vector<float>& widths) {
  XmlWriter& out = grid.Add("w:tblGrid");
  for (float w : widths) out.Leaf("w:gridCol", "w:w", Dec(Twips(w)));
  out.Close();
}

}  // namespace word::ooxml
