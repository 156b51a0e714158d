#pragma once
// Saved documents as the office suite lays them out: rendered to PDF (blank
// pages kept, as they print on both sides) and read back page by page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/shell.h"

namespace testing_support {

// Renders the documents into `folder` with scripts/render-pdf.sh, in one start
// of the office suite, with the tests' pinned fonts or (`machineFonts`) the
// machine's own; their PDFs' paths, in the same order.
inline std::vector<std::filesystem::path> RenderToPdfs(const std::vector<std::filesystem::path>& docs,
                                                       const std::filesystem::path& folder, bool machineFonts = false) {
  std::string command = std::string(machineFonts ? "TESMARA_RENDER_FONTS=machine " : "") +
                        Quoted(std::filesystem::path(TESMARA_SOURCE_DIR) / "scripts" / "render-pdf.sh") + " " +
                        Quoted(folder);
  std::vector<std::filesystem::path> pdfs;
  for (const std::filesystem::path& docx : docs) {
    command += " " + Quoted(docx);
    pdfs.push_back(folder / (docx.stem().string() + ".pdf"));
  }
  auto [rendered, status] = Shell(command);
  EXPECT_EQ(status, 0) << rendered;
  return pdfs;
}

inline std::filesystem::path RenderToPdf(const std::filesystem::path& docx, const std::filesystem::path& folder) {
  return RenderToPdfs({docx}, folder).front();
}

// The text of each page of a PDF. What the tool says of the file (a comment's
// annotation it finds no box for) is no text of a page.
inline std::vector<std::string> PagesOf(const std::filesystem::path& pdf) {
  auto [text, read] = Shell("(pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null)");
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

// True when the office suite and pdftotext are installed (and the renderings
// are not left to another run with TESMARA_WITH_OFFICE=0).
inline bool CanRenderPages() { return !OfficeSuite().empty() && Shell("command -v pdftotext").second == 0; }

// The text of each page of the rendered document (into `pages`), or empty
// when the office suite or the PDF tools are missing.
inline std::vector<std::string> RenderedPages(const std::filesystem::path& docx, const std::filesystem::path& pages) {
  if (!CanRenderPages()) return {};
  return PagesOf(RenderToPdf(docx, pages));
}

// The pages of each document, all rendered in one start of the office suite
// (documents of different names), or nothing when the tools are missing.
inline std::vector<std::vector<std::string>> RenderedPagesOfEach(const std::vector<std::filesystem::path>& docs,
                                                                 const std::filesystem::path& pages,
                                                                 bool machineFonts = false) {
  std::vector<std::vector<std::string>> out;
  if (!CanRenderPages() || docs.empty()) return out;
  for (const std::filesystem::path& pdf : RenderToPdfs(docs, pages, machineFonts)) out.push_back(PagesOf(pdf));
  return out;
}

}  // namespace testing_support
