// Stories that come and go as a whole: a header or footer unlinked from the
// section before (copied) or linked again (forgotten).
#include <algorithm>
#include <map>

#include "word/document.h"
#include "word/editor.h"

namespace word::model {

namespace {

bool UsedElsewhere(Editor& ed, const Story* story, int ParaData::*member, int id) {
  for (Story* other : ed.AllStories()) {
    if (other == story) continue;
    if (std::any_of(other->paras.begin(), other->paras.end(), [&](const ParaData& p) { return p.*member == id; }))
      return true;
  }
  return false;
}

}  // namespace

void Editor::ForgetStory(const Story* story) {
  if (!story) return;
  DocData& data = Data();
  std::erase_if(data.fields, [&](const std::unique_ptr<FieldData>& f) { return f->result->story == story; });
  for (const ParaData& p : story->paras) {
    if (p.frameId && !UsedElsewhere(*this, story, &ParaData::frameId, p.frameId)) data.frames.erase(p.frameId);
    if (p.tableId && !UsedElsewhere(*this, story, &ParaData::tableId, p.tableId)) data.tables.erase(p.tableId);
  }
  for (auto& w : anchors_)
    if (auto a = w.lock(); a && a->story == story) {
      a->story = &data.main;
      a->start = a->end = 0;
      a->dead = true;
    }
}

std::unique_ptr<Story> Editor::CopyStory(const Story& s) {
  DocData& data = Data();
  auto c = std::make_unique<Story>();
  c->type = s.type;
  c->text = s.text;
  c->fmt = s.fmt;
  c->paras = s.paras;
  // Each frame and table the copy holds gets its own data under a new id.
  std::map<int, int> frameIds, tableIds;
  for (ParaData& p : c->paras) {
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
    auto copy = std::make_unique<FieldData>();
    copy->serial = data.nextId++;
    copy->type = f->type;
    copy->code = f->code;
    copy->result = NewAnchor(c.get(), f->result->start, f->result->end, f->result->kind);
    copies.push_back(std::move(copy));
  }
  for (auto& f : copies) data.fields.push_back(std::move(f));
  return c;
}

}  // namespace word::model
