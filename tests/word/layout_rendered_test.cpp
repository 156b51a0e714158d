// The layout against the office suite: documents built on the model's data
// (the layout tests' standard page), saved and rendered; each marked
// paragraph stands on the page of the rendering that the layout gives it.
// Skipped where the office suite or the PDF tools are not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "tests/common/rendered_pages.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/package.h"

namespace {

namespace fs = std::filesystem;
using word::Text;
using word::model::ParaEnd;

class RenderedLayout : public layout_test::Layout {
 protected:
  RenderedLayout() : folder_(fs::temp_directory_path() / ("rendered-layout-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~RenderedLayout() override { fs::remove_all(folder_); }

  // The last paragraph, whose text names it, has its page compared.
  void Mark(const Text& text) { markers_.back().push_back({word::ToUtf8(text), Last()}); }
  void Marker(const Text& text) {
    Para(text);
    Mark(text);
  }

  // Builds a document (with `build`, then Open), saves it as `name` and
  // keeps the layout's page of each of its markers.
  void AddDocument(const std::string& name, const std::function<void()>& build) {
    Restart(true);
    markers_.emplace_back();
    build();
    Open();
    const word::layout::Pages pages = Laid();
    for (Marked& m : markers_.back()) m.page = pages.PageOfParagraph(m.paragraph);
    docs_.push_back(folder_ / (name + ".docx"));
    std::ofstream(docs_.back(), std::ios::binary) << word::ooxml::WriteDocx(doc->Data(), word::FromUtf8(name));
  }

  // Opens a package another program wrote (`bytes`, saved as `name`) and
  // keeps the layout's page of each paragraph whose text is one of `marked`.
  void AddPackage(const std::string& name, const std::string& bytes, const std::vector<Text>& marked) {
    docs_.push_back(folder_ / (name + ".docx"));
    std::ofstream(docs_.back(), std::ios::binary) << bytes;
    word::Document& opened = app.Documents().Open(word::FromUtf8(docs_.back().string()));
    const word::layout::Pages pages = word::layout::LayOut(opened);
    const word::model::Story& s = opened.Data().main;
    markers_.emplace_back();
    for (int k = 0; k < s.ParaCount(); ++k)
      if (std::find(marked.begin(), marked.end(), s.Slice(s.ParaStart(k), s.ParaEnd(k) - 1)) != marked.end())
        markers_.back().push_back({word::ToUtf8(s.Slice(s.ParaStart(k), s.ParaEnd(k) - 1)), k, pages.PageOfParagraph(k)});
    EXPECT_EQ(markers_.back().size(), marked.size()) << name;
  }

  // Renders every document in one start of the office suite and compares
  // the pages (false: the suite is not installed).
  bool CompareWithTheRendering() {
    const auto rendered = testing_support::RenderedPagesOfEach(docs_, folder_ / "pages");
    if (rendered.empty()) return false;
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      SCOPED_TRACE(docs_[i].filename().string());
      // The blanks the PDF's text puts between Chinese characters and digits
      // depend on the fonts: the markers are found without them.
      std::vector<std::string> pages = rendered[i];
      for (std::string& page : pages) std::erase(page, ' ');
      for (const Marked& m : markers_[i]) {
        int shown = -1;
        for (std::size_t p = 0; p < pages.size() && shown < 0; ++p)
          if (pages[p].find(m.text) != std::string::npos) shown = static_cast<int>(p);
        EXPECT_EQ(m.page, shown) << m.text;
      }
    }
    return true;
  }

 private:
  struct Marked {
    std::string text;
    int paragraph = 0, page = -1;
  };
  fs::path folder_;
  std::vector<fs::path> docs_;
  std::vector<std::vector<Marked>> markers_;
};

}  // namespace

// Rows that may not split: one that fits a page goes whole to the next,
// one taller than a page goes to the next page's head and breaks from there.
TEST_F(RenderedLayout, RowsThatMayNotSplitGoToTheNextPage) {
  for (const bool cantSplit : {false, true})
    for (const int lines : {9, 95}) {
      AddDocument("row-" + std::to_string(lines) + (cantSplit ? "-whole" : ""), [&] {
        Lines(40);
        word::model::TableData table;
        table.rows.resize(1);
        table.rows[0].cantSplit = cantSplit;
        word::model::CellData narrow, wide;
        narrow.width = 60;
        wide.width = 200;
        table.cells = {{narrow, wide}};
        data->tables[3] = table;
        Cell(u"行首", 1, 1);
        Mark(u"行首");
        Cell(Text(static_cast<std::size_t>(18 * lines), u'字'), 1, 2);
        Cell(u"", 1, 0, ParaEnd::RowEnd);
        Marker(u"表后");
        Lines(35);
        Marker(u"标记");
      });
    }
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

// A row that breaks over a page breaks line by line within its cells, as
// the office suite breaks it, whatever its paragraphs' widow and orphan
// control: a cell's first line alone on a page's last line, or its last line
// alone at the next page's head. Behind the row, lines fill the next page up
// to a marker that stands on it only where the row left one line there.
TEST_F(RenderedLayout, ARowBreaksLineByLineWhateverItsParagraphsWidowControl) {
  const struct {
    const char* name;
    int before, after;  // lines in front of the row and behind its marker
  } cases[] = {{"first-line-alone", 40, 38}, {"last-line-alone", 39, 39}};
  for (const auto& c : cases)
    AddDocument(c.name, [&] {
      Lines(c.before);
      word::model::TableData table;
      table.rows.resize(1);
      word::model::CellData narrow, wide;
      narrow.width = 60;
      wide.width = 200;  // 18 characters a line
      table.cells = {{narrow, wide}};
      data->tables[3] = table;
      Cell(u"行首", 1, 1);
      Mark(u"行首");
      word::ParaProps widowControl;
      widowControl.widowControl = 1;
      Cell(Text(18 * 3, u'字'), 1, 2).paraFormat = Format(widowControl);
      Cell(u"", 1, 0, ParaEnd::RowEnd);
      Marker(u"表后");
      Lines(c.after);
      Marker(u"标记");
    });
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

// Formulas, units and symbols typed as text, in the standard's fonts: each
// paragraph fits one line in the widths of its fonts (the Latin letters,
// blanks and symbols narrower than the half and whole em of their classes).
// Behind 20 lines and the formulas, numbered lines show where the page ends.
TEST_F(RenderedLayout, FormulasTypedAsTextTakeTheirFontsWidths) {
  const Text formulas[] = {
      u"按式 U = k·u_c 计算扩展不确定度，其中包含因子 k = 2，u_c 为合成标准不确定度，取两位小数。",
      u"试样在 (23 ± 2) ℃、相对湿度 (50 ± 5) % 的环境中放置 24 h 后测量其尺寸，并记录全部测量结果。",
      u"电阻 R = U / I，功率 P = U × I，其中 U 为电压，I 为电流，单位为 V 和 A，均取三次测量平均值。",
      u"比值 r = m₁ / m₀ × 1000 ‰，m₀ 为试样原质量，m₁ 为试样烘干后的质量，单位均为克，取两位数。",
      u"当 x ≤ 0.5 时取 y = √x；当 x > 0.5 时取 y = x − 0.25，结果修约到 0.01，并注明所用公式的编号等。",
      u"“扩展不确定度”—— 测量结果的区间，温度 t → 20 ℃ 时取 U₉₅ = 0.3 ℃……其余的各种情况从略。",
  };
  AddDocument("formulas", [&] {
    Lines(20);
    for (int i = 0; i < 3; ++i)
      for (const Text& formula : formulas) Para(formula);
    for (int i = 1; i <= 20; ++i) Marker(u"第" + word::Num(i) + u"行");
  });
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

// Paragraphs whose borders draw no line but keep a space from the text (as
// the standard's styles define them: nil borders, a point above and below)
// beside paragraphs of other borders or indents: the office suite keeps the
// space above and below each run of paragraphs of the same borders and
// indents, and the line's width where one is drawn; a border that draws no
// line only where the paragraph has left or right borders too (as the
// standard's styles give all four), none above and below alone.
// Behind 10 lines and 32 such paragraphs, numbered lines show where the
// pages end. A run set over pages keeps the space at the foot and head of
// each page too, where the office suite closes its borders and opens them
// again: there the numbered lines are the run's own.
TEST_F(RenderedLayout, TheSpaceOfBordersDrawnOrNotTakesItsRoomAboveAndBelowEachRun) {
  const struct {
    const char* name;
    int lineStyle, space;  // the bordered paragraphs' top and bottom borders, in points
    bool sides;            // with left and right borders that draw no line
    bool overPages;        // one run of 90 numbered lines
  } cases[] = {{"borders-nil", 0, 3, true, false},
               {"borders-single", 1, 2, false, false},
               {"borders-nil-above-and-below", 0, 3, false, false},
               {"borders-nil-over-pages", 0, 3, true, true}};
  for (const auto& c : cases)
    AddDocument(c.name, [&] {
      word::ParaProps bordered, indented;
      bordered.borderTop = bordered.borderBottom = word::BorderData{c.lineStyle, 8, 0};
      bordered.borderDistanceFromTop = bordered.borderDistanceFromBottom = static_cast<float>(c.space);
      if (c.sides) {
        bordered.borderLeft = bordered.borderRight = word::BorderData{0, 4, 0};
        bordered.borderDistanceFromLeft = bordered.borderDistanceFromRight = 4.f;
      }
      indented = bordered;
      indented.leftIndent = 21.f;
      if (c.overPages) {
        for (int i = 1; i <= 90; ++i) {
          Para(u"第" + word::Num(i) + u"行").paraFormat = Format(bordered);
          Mark(u"第" + word::Num(i) + u"行");
        }
        return;
      }
      Lines(10);
      for (int i = 0; i < 8; ++i) {
        Para(layout_test::kLine).paraFormat = Format(bordered);
        Para(layout_test::kLine).paraFormat = Format(bordered);
        Para(layout_test::kLine).paraFormat = Format(indented);
        Para(layout_test::kLine);
      }
      for (int i = 1; i <= 40; ++i) Marker(u"第" + word::Num(i) + u"行");
    });
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

namespace {

// A row of a table: its second cell's lines (18 characters each), and
// whether it is a heading row or may not split.
struct RowSpec {
  int lines = 1;
  bool heading = false, cantSplit = false;
};

std::vector<RowSpec> Rows(int n, RowSpec spec = {}) { return std::vector<RowSpec>(static_cast<std::size_t>(n), spec); }
std::vector<RowSpec> operator+(std::vector<RowSpec> a, const std::vector<RowSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Heading rows repeated at the head of each page a table runs on to, beside
// rows that break over a page and rows that may not split; heading rows at a
// page's foot going on with the first row; heading rows below the top and a
// table of heading rows alone, which repeat nothing.
TEST_F(RenderedLayout, HeadingRowsStandAgainAtTheHeadOfEachPageTheTableRunsOnTo) {
  const RowSpec heading{1, true, false};
  const struct {
    const char* name;
    int before;
    std::vector<RowSpec> rows;
  } tables[] = {
      {"headings", 0, Rows(2, heading) + Rows(77)},
      {"headings-at-foot", 40, Rows(2, heading) + Rows(78)},
      {"headings-over-a-breaking-row", 10, Rows(1, heading) + Rows(30) + Rows(1, {20}) + Rows(30)},
      {"headings-over-a-whole-row", 10, Rows(1, heading) + Rows(30) + Rows(1, {9, false, true}) + Rows(30)},
      {"heading-below-the-top", 0, Rows(1) + Rows(1, heading) + Rows(78)},
      {"headings-alone", 0, Rows(80, heading)},
  };
  for (const auto& t : tables)
    AddDocument(t.name, [&] {
      Lines(t.before);
      // Half-point rules all round, as a standard's tables draw them.
      const word::BorderData rule{1, 4, 0};
      word::model::TableData table;
      table.borders.fill(rule);
      word::model::CellData narrow, wide;
      narrow.width = 60;
      wide.width = 200;
      narrow.borders.fill(rule);
      wide.borders.fill(rule);
      for (const RowSpec& r : t.rows) {
        table.rows.emplace_back().heading = r.heading;
        table.rows.back().cantSplit = r.cantSplit;
        table.cells.push_back({narrow, wide});
      }
      data->tables[3] = table;
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        Cell(r == 0 ? u"表首" : u"行", row, 1);
        if (r == 0) Mark(u"表首");
        Cell(Text(static_cast<std::size_t>(18 * t.rows[r].lines - 1), u'字'), row, 2);
        Cell(u"", row, 0, ParaEnd::RowEnd);
      }
      Marker(u"表后");
      Lines(30);
      Marker(u"标记");
    });
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

namespace {

// A package of one main part, with a picture (a red dot stretched to its
// extent) that the part's drawings name as "pic".
std::string PackageWithAPicture(const std::string& body) {
  static const std::string kPng(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
      "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x38\x21\x27\x07"
      "\x00\x02\xb6\x01\x05\x34\xa6\x75\xaa\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      69);
  const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  return word::ooxml::BuildPackage(
      {{"[Content_Types].xml",
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
        "<Default Extension='xml' ContentType='application/xml'/><Default Extension='png' ContentType='image/png'/>"
        "<Override PartName='/word/document.xml' "
        "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/></Types>"},
       {"_rels/.rels", "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
                       "<Relationship Id='R1' Type='" + rels + "/officeDocument' Target='word/document.xml'/></Relationships>"},
       {"word/_rels/document.xml.rels",
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='pic' Type='" + rels + "/image' Target='media/dot.png'/></Relationships>"},
       {"word/media/dot.png", kPng},
       {"word/document.xml",
        "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' xmlns:r='" + rels +
            "' xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
            " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
            " xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture'><w:body>" + body +
            // The standard's body page: 42 lines of the grid's 15.85 points.
            "<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:top='1786' w:right='1134' w:bottom='1460'"
            " w:left='1417' w:header='851' w:footer='992' w:gutter='0'/>"
            "<w:docGrid w:type='lines' w:linePitch='317'/></w:sectPr></w:body></w:document>"}},
      u"pictures");
}

// A picture in a run, `width` by `height` points: in the line, or placed on
// the page's corner with no text wrapped around it.
std::string Picture(int width, int height, bool anchored) {
  const std::string cx = std::to_string(width * 12700), cy = std::to_string(height * 12700);
  const std::string graphic =
      "<wp:extent cx='" + cx + "' cy='" + cy + "'/>" + (anchored ? "<wp:wrapNone/>" : "") +
      "<wp:docPr id='1' name='dot'/><a:graphic><a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'>"
      "<pic:pic><pic:nvPicPr><pic:cNvPr id='1' name='dot.png'/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
      "<a:blip r:embed='pic'/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x='0' y='0'/>"
      "<a:ext cx='" + cx + "' cy='" + cy + "'/></a:xfrm><a:prstGeom prst='rect'><a:avLst/></a:prstGeom></pic:spPr>"
      "</pic:pic></a:graphicData></a:graphic>";
  if (!anchored) return "<w:r><w:drawing><wp:inline distT='0' distB='0' distL='0' distR='0'>" + graphic + "</wp:inline></w:drawing></w:r>";
  return "<w:r><w:drawing><wp:anchor distT='0' distB='0' distL='0' distR='0' simplePos='0' relativeHeight='1'"
         " behindDoc='1' locked='0' layoutInCell='1' allowOverlap='1'><wp:simplePos x='0' y='0'/>"
         "<wp:positionH relativeFrom='page'><wp:posOffset>0</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom='page'><wp:posOffset>0</wp:posOffset></wp:positionV>" +
         graphic + "</wp:anchor></w:drawing></w:r>";
}

std::string Paragraph(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }
// Text in the standard's size, 10.5 points.
std::string TextRun(const std::string& text) { return "<w:r><w:rPr><w:sz w:val='21'/></w:rPr><w:t>" + text + "</w:t></w:r>"; }
std::string Line(const std::string& text) { return Paragraph(TextRun(text)); }

}  // namespace

// Pictures in the text of another writer's file: one in the line takes the
// whole lines of the grid its height needs, in a paragraph of its own or on
// the second line of two, and in exact line spacing too; one placed on the
// page takes none. Behind
// 20 lines and the picture's paragraph, 40 numbered lines show where the
// page ends.
TEST_F(RenderedLayout, PicturesInTheLineTakeTheirHeightThoseOnThePageNone) {
  const struct {
    const char* name;
    std::string runs;  // the picture's paragraph
  } cases[] = {
      {"picture-alone", Picture(150, 100, false)},
      {"picture-small", Picture(15, 10, false)},
      {"picture-behind-text", TextRun(word::ToUtf8(Text(50, u'字'))) + Picture(150, 100, false)},
      {"picture-on-the-page", Picture(150, 300, true)},
      {"picture-in-exact-spacing", "<w:pPr><w:spacing w:line='280' w:lineRule='exact'/></w:pPr>" + Picture(150, 100, false)},
  };
  std::vector<Text> numbered;
  for (int i = 1; i <= 40; ++i) numbered.push_back(u"第" + word::Num(i) + u"行");
  for (const auto& c : cases) {
    std::string body;
    for (int i = 0; i < 20; ++i) body += Line("前文");
    body += Paragraph(c.runs);
    for (const Text& line : numbered) body += Line(word::ToUtf8(line));
    AddPackage(c.name, PackageWithAPicture(body), numbered);
  }
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}
