#pragma once
// A saved document as the office suite lays it out: rendered to PDF (blank
// pages kept, as they print on both sides) and read back page by page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/shell.h"

namespace testing_support {

// Renders the document into `folder` with scripts/render-pages.sh; the PDF's path.
inline std::filesystem::path RenderToPdf(const std::filesystem::path& docx, const std::filesystem::path& folder) {
  auto [rendered, status] = Shell(Quoted(std::filesystem::path(TESMARA_SOURCE_DIR) / "scripts" / "render-pages.sh") +
                                  " " + Quoted(docx) + " " + Quoted(folder));
  EXPECT_EQ(status, 0) << rendered;
  return folder / (docx.stem().string() + ".pdf");
}

// The text of each page of the rendered document (into `pages`), or empty
// when the office suite or the PDF tools are missing.
inline std::vector<std::string> RenderedPages(const std::filesystem::path& docx, const std::filesystem::path& pages) {
  if (OfficeSuite().empty() || Shell("command -v pdftotext").second != 0) return {};
  const std::filesystem::path pdf = RenderToPdf(docx, pages);
  auto [text, read] = Shell("pdftotext -layout " + Quoted(pdf) + " -");
  EXPECT_EQ(read, 0) << text;
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\f') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  if (out.back().find_first_not_of(" \n") == std::string::npos) out.pop_back();
  return out;
}

}  // namespace testing_support
