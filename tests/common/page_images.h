#pragma once
// Rendered pages as grey images (pdftoppm's PGM files at a low resolution),
// and where two of them differ as a reader would see it: the anti-aliasing of
// an edge that falls a fraction of a pixel apart is no difference, a word, a
// line or a box that is missing, added or moved is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/common/shell.h"

namespace testing_support {

struct PageImage {
  int width = 0, height = 0;
  std::vector<unsigned char> grey;  // row by row, 0 black to 255 white
  unsigned char At(int x, int y) const { return grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// A binary PGM with 8-bit samples, as pdftoppm -gray writes it; empty when
// the file is not one.
inline PageImage ReadPgm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  if (!(in >> magic >> width >> height >> maxval) || magic != "P5" || maxval != 255 || width <= 0 || height <= 0 ||
      width > 20000 || height > 20000) {
    return {};
  }
  in.get();  // the one white-space character before the samples
  PageImage image{width, height, std::vector<unsigned char>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  if (!in.read(reinterpret_cast<char*>(image.grey.data()), static_cast<std::streamsize>(image.grey.size()))) return {};
  return image;
}

// The pages of a PDF as grey images at `dpi`, in order; the PGM files go
// beside the PDF.
inline std::vector<PageImage> PageImagesOf(const std::filesystem::path& pdf, int dpi = 50) {
  const std::filesystem::path prefix = pdf.parent_path() / (pdf.stem().string() + "-page");
  auto [said, status] = Shell("pdftoppm -gray -r " + std::to_string(dpi) + " " + Quoted(pdf) + " " + Quoted(prefix));
  EXPECT_EQ(status, 0) << said;
  // prefix-1.pgm … or prefix-01.pgm …, as many digits as the last page takes.
  std::map<int, std::filesystem::path> pages;
  const std::string start = prefix.filename().string() + "-";
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(start) && entry.path().extension() == ".pgm")
      pages[std::atoi(name.c_str() + start.size())] = entry.path();
  }
  std::vector<PageImage> out;
  for (const auto& [number, file] : pages) out.push_back(ReadPgm(file));
  return out;
}

// Pixels of one page that no pixel of the other page, at the same place or
// one pixel around it, comes within `tolerance` grey levels of (looked for
// both ways), and the box that holds them (in pixels).
struct PageDifference {
  int pixels = 0;
  int left = 0, top = 0, right = -1, bottom = -1;
};

inline PageDifference Difference(const PageImage& a, const PageImage& b, int tolerance = 64) {
  PageDifference d;
  if (a.width != b.width || a.height != b.height) {
    d.pixels = std::max(a.width * a.height, b.width * b.height);
    d.right = std::max(a.width, b.width) - 1;
    d.bottom = std::max(a.height, b.height) - 1;
    return d;
  }
  auto unmatched = [&](const PageImage& one, const PageImage& other, int x, int y) {
    const int v = one.At(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int ox = x + dx, oy = y + dy;
        if (ox < 0 || oy < 0 || ox >= other.width || oy >= other.height) continue;
        if (std::abs(v - other.At(ox, oy)) <= tolerance) return false;
      }
    }
    return true;
  };
  d.left = a.width;
  d.top = a.height;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y) || (!unmatched(a, b, x, y) && !unmatched(b, a, x, y))) continue;
      ++d.pixels;
      d.left = std::min(d.left, x);
      d.top = std::min(d.top, y);
      d.right = std::max(d.right, x);
      d.bottom = std::max(d.bottom, y);
    }
  }
  if (d.pixels == 0) d.left = d.top = 0;
  return d;
}

}  // namespace testing_support
