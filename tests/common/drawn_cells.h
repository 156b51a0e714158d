#pragma once
// What a reader of a saved file draws of a table's rows, read from the
// document part's XML: where each cell begins and how wide it is, in twips,
// and how wide the whole table is. A reader draws the grid's columns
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

// Each row's cells as a reader draws them, of the body's last table (none
// where a row takes more columns than the grid has).
inline std::vector<std::vector<DrawnCell>> DrawnRows(const std::string& body) {
  const std::size_t table = body.rfind("<w:tbl>");
  if (table == std::string::npos) return {};
  const std::string tableXml = body.substr(table, body.find("</w:tbl>", table) - table);
  std::vector<long> grid;
  const std::regex column("<w:gridCol w:w=\"(\\d+)\"\\s*/>");
  const std::string gridXml = tableXml.substr(0, tableXml.find("</w:tblGrid>"));
  for (std::sregex_iterator it(gridXml.begin(), gridXml.end(), column), end; it != end; ++it)
    grid.push_back(std::stol((*it)[1]));
  const long sum = std::accumulate(grid.begin(), grid.end(), 0L);
  // The table's own width.
  std::smatch m;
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
  // The text of each element `name` (not nested) in xml, in order.
  auto elements = [](const std::string& xml, const std::string& name) {
    std::vector<std::string> out;
    for (std::size_t at = xml.find("<" + name); at != std::string::npos; at = xml.find("<" + name, at + 1)) {
      const char next = at + name.size() + 1 < xml.size() ? xml[at + name.size() + 1] : '>';
      if (next != '>' && next != ' ') continue;
      const std::size_t end = xml.find("</" + name + ">", at);
      out.push_back(xml.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return out;
  };
  std::vector<std::vector<DrawnCell>> rows;
  for (const std::string& row : elements(tableXml, "w:tr")) {
    long at = std::regex_search(row, m, std::regex("<w:gridBefore w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 0;
    rows.emplace_back();
    for (const std::string& cell : elements(row, "w:tc")) {
      const long span = std::regex_search(cell, m, std::regex("<w:gridSpan w:val=\"(\\d+)\"/>")) ? std::stol(m[1]) : 1;
      if (at + span > static_cast<long>(grid.size())) return {};
      rows.back().push_back({scaled(std::accumulate(grid.begin(), grid.begin() + at, 0L)),
                             scaled(std::accumulate(grid.begin() + at, grid.begin() + at + span, 0L)), drawn});
      at += span;
    }
  }
  return rows;
}

// The first cell of the last table's last row.
inline DrawnCell LastRowsCell(const std::string& body) {
  const std::vector<std::vector<DrawnCell>> rows = DrawnRows(body);
  return rows.empty() || rows.back().empty() ? DrawnCell{} : rows.back().front();
}

}  // namespace testing_support
