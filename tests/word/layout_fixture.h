#pragma once
// A document built on the model's data for the layout's tests, laid out on
// the standard's page (A4, 43 lines of the grid, 45 characters).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ooxml_document_model.h"
#include "word/layout/page_layout.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/sections.h"

namespace layout_test {

using word::Text;
using word::model::DocData;
using word::model::ParaEnd;

const Text kLine(30, u'字');           // one line of the body
const Text kFullLine(44, u'字');       // a line as wide as the body
const Text kTwoLines(45, u'字');       // one character more: two lines

class Layout : public ::testing::Test {
 protected:
  Layout() { Restart(); }

  // A new document on the standard's page; on its body pages' (`bodyPage`:
  // 679.6 points of body, 42 lines of 15.85) with the file's line pitch.
  void Restart(bool bodyPage = false) {
    data = word::model::NewBlankData();
    data->main = word::model::Story{};
    auto& ps = data->sections.front()->pageSetup;
    StandardPage(ps);
    if (bodyPage) {
      ps.bottomMargin = 73.f;
      ps.fileLinePitch = 317;
    }
  }

  static void StandardPage(word::model::PageSetupData& ps) {
    ps.topMargin = 89.3f;
    ps.bottomMargin = 65.2f;
    ps.leftMargin = 70.85f;
    ps.rightMargin = 56.7f;
    ps.pageWidth = 595.3f;
    ps.pageHeight = 841.9f;
    ps.linesPage = 43;
    ps.charsLine = 45;
    ps.layoutMode = 2;  // the line grid
  }

  word::model::ParaData& Para(const Text& text, ParaEnd kind = ParaEnd::Paragraph, const Text& style = u"正文") {
    return ooxml_test::AddParagraph(*data, data->main, text, style, 0, kind);
  }
  void Lines(int n) {
    for (int i = 0; i < n; ++i) Para(kLine);
  }
  // A paragraph in a cell of table 3 (the row's end: column 0).
  word::model::ParaData& Cell(const Text& text, int row, int col, ParaEnd kind = ParaEnd::Cell) {
    auto& p = Para(text, kind);
    p.tableId = 3;
    p.row = row;
    p.col = col;
    return p;
  }
  // Closes the current section with a break; the next one starts as `start` says.
  word::model::SectionData& Section(int start, int numberStyle = 0, bool restart = false) {
    Para(u"", ParaEnd::SectionBreak);
    auto s = std::make_unique<word::model::SectionData>();
    StandardPage(s->pageSetup);
    s->pageSetup.sectionStart = start;
    s->pageNumbers.numberStyle = numberStyle;
    s->pageNumbers.restartNumberingAtSection = restart;
    data->sections.push_back(std::move(s));
    return *data->sections.back();
  }
  // A row of table `id`: a paragraph for each cell, then the row's end.
  void TableRow(int id, int row, const std::vector<Text>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      auto& p = Para(cells[c], ParaEnd::Cell);
      p.tableId = id;
      p.row = row;
      p.col = static_cast<int>(c) + 1;
    }
    auto& end = Para(u"", ParaEnd::RowEnd);
    end.tableId = id;
    end.row = row;
  }
  std::uint32_t Format(const word::ParaProps& p) { return word::model::InternParaFormat(*data, p); }
  int Last() const { return data->main.ParaCount() - 1; }

  word::Document& Open() {
    Para(u"");  // the story ends with a paragraph mark
    doc = &app.Documents().Add(std::move(data));
    return *doc;
  }
  word::layout::Pages Laid() { return word::layout::LayOut(*doc); }
  Text NumberOf(int paragraph) {
    auto pages = Laid();
    return pages.NumberText(pages.PageOfParagraph(paragraph));
  }

  word::Application app;
  std::unique_ptr<DocData> data;
  word::Document* doc = nullptr;
};

}  // namespace layout_test
