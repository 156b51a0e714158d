#pragma once
// A saved document as the office suite lays it out: rendered to PDF (blank
// pages kept, as they print on both sides) and read back page by page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/shell.h"

namespace testing_support {

// The text of each page of the rendered document (into `pages`), or empty
// when the office suite or the PDF tools are missing.
inline std::vector<std::string> RenderedPages(const std::filesystem::path& docx, const std::filesystem::path& pages) {
  if (OfficeSuite().empty() || Shell("command -v pdftotext").second != 0) return {};
  auto [rendered, status] = Shell(Quoted(std::filesystem::path(TESMARA_SOURCE_DIR) / "scripts" / "render-pages.sh") +
                                  " " + Quoted(docx) + " " + Quoted(pages));
  EXPECT_EQ(status, 0) << rendered;
  const std::filesystem::path pdf = pages / (docx.stem().string() + ".pdf");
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
