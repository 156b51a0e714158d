// Stories that come and go as a whole: a header or footer unlinked from the
// section before (copied) or linked again (forgotten).
#include <map>

#include "word/model/document.h"
#include "word/model/editor.h"

namespace word::model {

void Editor::ForgetStory(const Story* story) {
  if (!story) return;
  DocData& data = Data();
  std::erase_if(data.fields, [&](const std::unique_ptr<FieldData>& f) { return f->result->story == story; });
  data.bookmarks.EraseIf([&](const BookmarkData& b) { return b.anchor->story == story; });
  std::erase_if(data.keptMarks, [&](const KeptMarkData& m) { return m.anchor->story == story; });
  DropFramesAndTablesOf(*story, 0, story->ParaCount());
  // A text box anchored in the story goes with its own text.
  std::vector<std::unique_ptr<ShapeData>> shapes;
  for (auto& sh : data.shapes)
    if (sh->anchor->story == story) shapes.push_back(std::move(sh));
  std::erase(data.shapes, nullptr);
  for (auto& sh : shapes) ForgetStory(sh->text.get());
  for (auto& a : anchors_.AllOf(story)) {
    anchors_.Move(a, &data.main);
    a->SetCollapsed(0);
    a->dead = true;
  }
  anchors_.Forget(story);
  caches_.erase(story);
}

void Editor::LetGoOfHeaderFooter(std::shared_ptr<Story>& slot) {
  // Sections alone hold these stories, so a count of one is this section's.
  if (slot.use_count() == 1) ForgetStory(slot.get());
  slot.reset();
}

std::unique_ptr<Story> Editor::CopyStory(const Story& s) {
  DocData& data = Data();
  auto c = std::make_unique<Story>(s);
  // Each frame and table the copy holds gets its own data under a new id.
  std::map<int, int> frameIds, tableIds;
  for (int k = 0; k < c->ParaCount(); ++k) {
    ParaData& p = c->Para(k);
    if (p.frameId && data.frames.count(p.frameId)) {
      auto [it, fresh] = frameIds.try_emplace(p.frameId, 0);
      if (fresh) {
        it->second = data.nextId++;
        FrameData f = data.frames.at(p.frameId);
        f.id = it->second;
        data.frames[it->second] = f;
      }
      p.frameId = it->second;
    }
    if (p.tableId && data.tables.count(p.tableId)) {
      auto [it, fresh] = tableIds.try_emplace(p.tableId, 0);
      if (fresh) {
        it->second = data.nextId++;
        data.tables[it->second] = data.tables.at(p.tableId);
      }
      p.tableId = it->second;
    }
  }
  // Fields in the story, such as a page number, come along at the same places.
  std::vector<std::unique_ptr<FieldData>> copies;
  for (const auto& f : data.fields) {
    if (f->result->story != &s) continue;
    auto copy = std::make_unique<FieldData>(*f);  // its code, lock and form data
    copy->result = NewAnchor(c.get(), f->result->Start(), f->result->End(), f->result->kind);
    copies.push_back(std::move(copy));
  }
  for (auto& f : copies) data.fields.push_back(std::move(f));
  return c;
}

}  // namespace word::model
