#pragma once
// A saved document as the office suite lays it out: rendered to PDF by
// scripts/render-pages.sh (with its own fonts) and read back with the PDF
// tools as pieces of text with their page, place and font size. What a test
// asserts from them (the order of texts, positions against the margin, one
// size against another) does not depend on the glyphs of the fonts.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/common/rendered_pages.h"
#include "tests/common/shell.h"

namespace tesmara_test {

struct ShownText {
  int page = 0;
  double top = 0, left = 0;  // points from the page's top left corner
  double size = 0;           // the font's size in points, rounded by the tools
  std::string text;
};

// The value of an attribute of one element line of the tools' XML.
inline double XmlNumber(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=\"");
  return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at + name.size() + 3);
}

// True when the office suite and the PDF tools are installed (and the
// renderings are not switched off with TESMARA_WITH_OFFICE=0).
inline bool CanRender() {
  return !testing_support::OfficeSuite().empty() && RunShell("command -v pdftotext && command -v pdftohtml").status == 0;
}

// Every piece of text of the rendered document in the tools' reading order,
// or nothing when the office suite or the PDF tools are missing.
inline std::optional<std::vector<ShownText>> RenderedTexts(const fs::path& docx, const fs::path& folder) {
  if (!CanRender()) return std::nullopt;
  const fs::path pdf = testing_support::RenderToPdf(docx, folder);
  Result xml = RunShell("pdftohtml -xml -i -stdout -zoom 1 '" + pdf.string() + "'");
  EXPECT_EQ(xml.status, 0) << xml.out;
  std::vector<ShownText> out;
  std::vector<std::pair<int, double>> sizes;  // font id, size
  int page = 0;
  std::size_t from = 0;
  while (from < xml.out.size()) {
    std::size_t end = xml.out.find('\n', from);
    if (end == std::string::npos) end = xml.out.size();
    const std::string line = xml.out.substr(from, end - from);
    from = end + 1;
    if (line.starts_with("<page ")) {
      page = static_cast<int>(XmlNumber(line, "number"));
    } else if (line.find("<fontspec ") != std::string::npos) {
      sizes.emplace_back(static_cast<int>(XmlNumber(line, "id")), XmlNumber(line, "size"));
    } else if (line.starts_with("<text ")) {
      ShownText t{page, XmlNumber(line, "top"), XmlNumber(line, "left"), 0, ""};
      const int font = static_cast<int>(XmlNumber(line, "font"));
      for (const auto& [id, size] : sizes)
        if (id == font) t.size = size;
      // The text without markup (bold and italic come as tags).
      bool inTag = false;
      for (char c : line.substr(line.find('>') + 1, line.rfind("</text>") - line.find('>') - 1)) {
        if (c == '<') inTag = true;
        if (!inTag) t.text += c;
        if (c == '>') inTag = false;
      }
      out.push_back(std::move(t));
    }
  }
  return out;
}

// The first piece holding `text`, searched from piece `from` on.
inline const ShownText* FindShown(const std::vector<ShownText>& all, const std::string& text, std::size_t from = 0) {
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].text.find(text) != std::string::npos) return &all[i];
  return nullptr;
}

// Every piece's text joined, for failure messages and counts.
inline std::string AllText(const std::vector<ShownText>& all) {
  std::string out;
  for (const ShownText& t : all) out += t.text + "\n";
  return out;
}

}  // namespace tesmara_test
