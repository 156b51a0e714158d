#pragma once
// What a reader of a saved file draws of a table's last row, read from the
// document part's XML: where its one cell begins and how wide it is, in
// twips, and how wide the whole table is. A reader draws the grid's columns
// stretched or shrunk to the table's own width where it has one: in twips, or
// in fiftieths of a percent of the text's width (that of the part's last
// section).
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The attribute `name` of the first element `element` in xml, or -1.
inline long AttributeOf(const std::string& xml, const std::string& element, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(xml, m, std::regex("<" + element + "\\s([^>]*)>"))) return -1;
  const std::string attributes = m[1];
  if (!std::regex_search(attributes, m, std::regex("\\b" + name + "=\"(\\d+)\""))) return -1;
  return std::stol(m[1]);
}

struct DrawnCell {
  long left = -1, width = -1, grid = -1;
};
inline DrawnCell LastRowsCell(const std::string& body) {
  const std::size_t table = body.rfind("<w:tbl>");
  const std::size_t row = body.rfind("<w:tr>");
  if (table == std::string::npos || row == std::string::npos) return {};
  std::vector<long> grid;
  const std::regex column("<w:gridCol w:w=\"(\\d+)\"\\s*/>");
  const std::string gridXml = body.substr(table, body.find("</w:tblGrid>", table) - table);
  for (std::sregex_iterator it(gridXml.begin(), gridXml.end(), column), end; it != end; ++it)
    grid.push_back(std::stol((*it)[1]));
  const std::string rowXml = body.substr(row, body.find("</w:tr>", row) - row);
  std::smatch m;
  const long before = std::regex_search(rowXml, m, std::regex("<w:gridBefore w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 0;
  const long span = std::regex_search(rowXml, m, std::regex("<w:gridSpan w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 1;
  if (before + span > static_cast<long>(grid.size())) return {};
  const long sum = std::accumulate(grid.begin(), grid.end(), 0L);
  // The table's own width.
  const std::string tblPr = gridXml.substr(0, gridXml.find("<w:tblGrid"));
  const std::size_t sectPr = body.rfind("<w:sectPr");
  const std::string section = sectPr == std::string::npos ? "" : body.substr(sectPr);
  const long textWidth = AttributeOf(section, "w:pgSz", "w:w") - AttributeOf(section, "w:pgMar", "w:left") -
                         AttributeOf(section, "w:pgMar", "w:right");
  long drawn = sum;
  if (std::regex_search(tblPr, m, std::regex("<w:tblW\\s([^>]*)>"))) {
    const std::string attributes = m[1];
    const long w = AttributeOf(tblPr, "w:tblW", "w:w");
    if (attributes.find("\"dxa\"") != std::string::npos && w > 0) drawn = w;
    if (attributes.find("\"pct\"") != std::string::npos) drawn = w * textWidth / 5000;
  }
  auto scaled = [&](long twips) { return sum > 0 ? twips * drawn / sum : twips; };
  DrawnCell out;
  out.left = scaled(std::accumulate(grid.begin(), grid.begin() + before, 0L));
  out.width = scaled(std::accumulate(grid.begin() + before, grid.begin() + before + span, 0L));
  out.grid = drawn;
  return out;
}

}  // namespace testing_support
