#pragma once
// What a reader of a saved file draws of a table's last row, read from the
// document part's XML: where its one cell begins and how wide it is, in
// twips, from the grid's columns; and how wide the whole grid is.
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

struct DrawnCell {
  long left = -1, width = -1, grid = -1;
};
inline DrawnCell LastRowsCell(const std::string& body) {
  const std::size_t table = body.rfind("<w:tbl>");
  const std::size_t row = body.rfind("<w:tr>");
  if (table == std::string::npos || row == std::string::npos) return {};
  std::vector<long> grid;
  const std::regex column("<w:gridCol w:w=\"(\\d+)\"/>");
  const std::string gridXml = body.substr(table, body.find("</w:tblGrid>", table) - table);
  for (std::sregex_iterator it(gridXml.begin(), gridXml.end(), column), end; it != end; ++it)
    grid.push_back(std::stol((*it)[1]));
  const std::string rowXml = body.substr(row, body.find("</w:tr>", row) - row);
  std::smatch m;
  const long before = std::regex_search(rowXml, m, std::regex("<w:gridBefore w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 0;
  const long span = std::regex_search(rowXml, m, std::regex("<w:gridSpan w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 1;
  if (before + span > static_cast<long>(grid.size())) return {};
  DrawnCell out;
  out.left = std::accumulate(grid.begin(), grid.begin() + before, 0L);
  out.width = std::accumulate(grid.begin() + before, grid.begin() + before + span, 0L);
  out.grid = std::accumulate(grid.begin(), grid.end(), 0L);
  return out;
}

}  // namespace testing_support
