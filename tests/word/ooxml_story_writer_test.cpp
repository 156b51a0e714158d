// The story writer leaves nothing out: models that take each of its ways
// (paragraphs with every inline break and mark, tables one after another with
// merged cells, a table in a header, bookmarks and fields at the story's end)
// read back equal, and a model holding text the format has no place for is
// refused, the file saved before staying as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/file_io.h"

namespace {

using namespace word;
using namespace word::model;
using ooxml_test::AddParagraph;

// Swaps in an empty main story, so the main text holds only the paragraphs each builder adds
// afterwards.
std::unique_ptr<DocData> Blank() {
  auto d = NewBlankData();
  d->main = Story{};
  return d;
}

// A table in story s whose rows have the cells given (spans included); each
// cell holds its row and column.
void AddTable(DocData& d, Story& s, const std::vector<std::vector<CellData>>& cells) {
  // Takes the next id and advances `nextId`, so two tables in one model get different ids.
  const int id = d.nextId++;
  TableData t;
  t.rows.resize(cells.size());
  t.cells = cells;
  t.borders.fill(BorderData{1, 4, 0});
  d.tables[id] = t;
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      // Names the cell by its 1-based row and column: row 0, column 1 gives "格12".
      ParaData& p = AddParagraph(d, s, u"格" + FromUtf8(std::to_string(r + 1) + std::to_string(c + 1)), u"正文", 0,
                                 ParaEnd::Cell);
      p.tableId = id;
      p.row = static_cast<int>(r) + 1;
      p.col = static_cast<int>(c) + 1;
    }
    // Each row is closed by an empty paragraph ending in a row mark, tagged with its row but no
    // column.
    ParaData& end = AddParagraph(d, s, u"", u"正文", 0, ParaEnd::RowEnd);
    end.tableId = id;
    end.row = static_cast<int>(r) + 1;
  }
}

std::unique_ptr<DocData> InlineBreaksAndMarks() {
  auto d = Blank();
  // A single paragraph carries each inline break and mark between words; the second paragraph
  // keeps it from being the story's last.
  AddParagraph(*d, d->main, u"制表\t换行\v分页\f分栏\x0e不断\x1e可断\x1f字", u"正文");
  AddParagraph(*d, d->main, u"末段", u"正文");
  return d;
}

std::unique_ptr<DocData> TablesOneAfterAnotherAndInAHeader() {
  auto d = Blank();
  AddParagraph(*d, d->main, u"表前", u"正文");
  // The second table row holds only `spanning`, set beneath a row of two plain cells.
  const CellData cell{100, {}, 0}, spanning{200, {}, 1};
  AddTable(*d, d->main, {{cell, cell}, {spanning}});
  AddTable(*d, d->main, {{cell}});
  AddParagraph(*d, d->main, u"表后", u"正文");
  // Slot 0 of the first section gets a new story whose table comes before its paragraph, so the
  // writer meets a table inside a header.
  auto& header = d->sections[0]->headersFooters[0];
  header = std::make_unique<Story>();
  header->type = 7;
  AddTable(*d, *header, {{cell, cell, cell}});
  AddParagraph(*d, *header, u"页眉", u"正文");
  return d;
}

std::unique_ptr<DocData> BookmarksAndFieldsAtTheEnd() {
  auto d = Blank();
  AddParagraph(*d, d->main, u"甲", u"正文");
  AddParagraph(*d, d->main, u"乙", u"正文");
  Story& m = d->main;
  auto at = [&](int start, int end, AnchorKind kind = AnchorKind::Normal) {
    return std::make_shared<Anchor>(&m, start, end, kind);
  };
  // "Whole" spans the main story, "Point" sits collapsed just before its last character, and
  // "Inner" covers one character.
  d->bookmarks.push_back({u"Whole", at(0, m.Size())});
  d->bookmarks.push_back({u"Point", at(m.Size() - 1, m.Size() - 1)});
  d->bookmarks.push_back({u"Inner", at(2, 3)});
  auto field = std::make_unique<FieldData>();
  field->code = u"SEQ 表 \\* ARABIC";
  field->type = 12;
  // The field's result is an atomic anchor collapsed at offset 3.
  field->result = at(3, 3, AnchorKind::Atomic);
  d->fields.push_back(std::move(field));
  return d;
}

// Each case is written, read back and compared; `Differences` returns an empty string only when
// the two models match, and the case name tags any failure.
TEST(OoxmlStoryWriter, EveryWayOfTheWriterReadsBackEqual) {
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<DocData>()>>> cases{
      {"every kind of object", ooxml_test::EveryKindOfObject},
      {"inline breaks and marks", InlineBreaksAndMarks},
      {"tables one after another and in a header", TablesOneAfterAnotherAndInAHeader},
      {"bookmarks and fields at the end", BookmarksAndFieldsAtTheEnd},
  };
  for (const auto& [name, make] : cases) {
    auto model = make();
    auto read = ooxml::ReadDocx(ooxml::WriteDocx(*model, u"t.docx"), u"t.docx");
    EXPECT_EQ(ooxml_test::Differences(*model, *read), "") << name;
  }
}

TEST(OoxmlStoryWriter, TextWithNoPlaceInTheFormatFailsTheSaveAndKeepsTheEarlierFile) {
  const std::vector<std::pair<const char*, std::function<void(DocData&)>>> faults{
      {"text in a row's end mark",
       [](DocData& d) {
         // Only the first paragraph ending in a row mark is changed; the inserted text lands in
         // that row-end paragraph.
         for (int k = 0; k < d.main.ParaCount(); ++k)
           if (d.main.Para(k).kind == ParaEnd::RowEnd) {
             d.main.InsertText(d.main.ParaStart(k), u"丢", 0);
             break;
           }
       }},
      {"a cell mark inside a paragraph", [](DocData& d) { d.main.InsertText(0, Text(1, kCellMark), 0); }},
  };
  const auto path = std::filesystem::temp_directory_path() / "tesmara-story-writer.docx";
  for (const auto& [name, spoil] : faults) {
    auto model = TablesOneAfterAnotherAndInAHeader();
    // The unspoiled model is saved first, and its bytes, read with a cap of 1 << 20 (1,048,576)
    // bytes, are what a failed save must leave in place.
    ooxml::WriteFileAtomically(path, ooxml::WriteDocx(*model, u"t.docx"), u"t.docx");
    const std::string before = ooxml::ReadWholeFile(path, u"t.docx", 1 << 20);
    spoil(*model);
    Application app;
    Document& doc = app.Documents().Add(std::move(model));
    try {
      doc.SaveAs(FromUtf8(path.string()));
      // Reached only when `SaveAs` returns without throwing.
      ADD_FAILURE() << name << ": saved";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), err::kSaveFailed) << name;
      EXPECT_NE(e.Description().find(u"tesmara-story-writer.docx"), Text::npos) << name;
    }
    // The failed save must leave the earlier file byte for byte as it was.
    EXPECT_EQ(ooxml::ReadWholeFile(path, u"t.docx", 1 << 20), before) << name;
  }
  // Removes the temporary file so later runs start without it.
  std::filesystem::remove(path);
}

}  // namespace
