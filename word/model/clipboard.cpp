// Copy, Cut and Paste of formatted content: text with its character
// formatting, paragraph styles, bookmarks and fields. A paste brings the styles
// the target lacks; the target's own definition wins for names it has.
#include <algorithm>
#include <map>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/field_codes.h"
#include "word/model/model_state.h"

namespace word {

using model::Editor;

void Range::Copy() const {
  auto& clip = doc_->App().Model().clipboard;
  const model::Story& s = *anchor_->story;
  auto& ed = doc_->Editor();
  int a = anchor_->Start(), b = anchor_->End();
  model::Fragment f;
  f.valid = true;
  // Cells are copied as their paragraphs: a cell's mark becomes a paragraph
  // mark and a row's end mark is left out, so no table mark lands outside a
  // table where the copy is pasted.
  auto [pa, pb] = Editor::ParaSpan(s, a, b);
  std::vector<int> rowEnds;
  for (int k = pa; k <= pb; ++k)
    if (s.Para(k).kind == model::ParaEnd::RowEnd && s.ParaEnd(k) - 1 >= a && s.ParaEnd(k) <= b)
      rowEnds.push_back(s.ParaEnd(k) - 1);
  auto offset = [&](int q) {
    return q - a - static_cast<int>(std::lower_bound(rowEnds.begin(), rowEnds.end(), q) - rowEnds.begin());
  };
  std::map<std::uint32_t, std::uint32_t> fontMap;
  f.fonts.emplace_back();
  for (int i = a; i < b; ++i) {
    if (std::binary_search(rowEnds.begin(), rowEnds.end(), i)) continue;
    f.text.push_back(s.CharAt(i) == model::kCellMark ? model::kParagraphMark : s.CharAt(i));
    std::uint32_t id = s.FmtAt(i);
    auto it = fontMap.find(id);
    if (it == fontMap.end()) {
      f.fonts.push_back(ed.FontAt(id));
      it = fontMap.emplace(id, static_cast<std::uint32_t>(f.fonts.size() - 1)).first;
    }
    f.fmt.push_back(it->second);
  }
  // Paragraph records for every mark inside; style pointers are re-pointed at
  // copies of the definitions.
  std::map<const model::StyleData*, model::StyleData*> styleMap;
  auto copyStyle = [&](auto& self, const model::StyleData* st) -> model::StyleData* {
    if (!st) return nullptr;
    auto it = styleMap.find(st);
    if (it != styleMap.end()) return it->second;
    f.styles.push_back(std::make_unique<model::StyleData>(*st));
    model::StyleData* c = f.styles.back().get();
    styleMap[st] = c;
    c->listTemplate = nullptr;
    c->listLevel = 0;
    c->base = self(self, st->base);
    c->next = st->next == st ? c : self(self, st->next);
    return c;
  };
  for (int k = pa; k <= pb; ++k) {
    model::ParaData p = s.Para(k);
    if (s.ParaEnd(k) > b) break;
    if (p.kind == model::ParaEnd::RowEnd) continue;
    if (p.kind == model::ParaEnd::Cell) p.kind = model::ParaEnd::Paragraph;
    p.style = copyStyle(copyStyle, p.style);
    f.paraFormats.push_back(model::ParaFormat(doc_->Data(), p.paraFormat));
    p.paraFormat = static_cast<std::uint32_t>(f.paraFormats.size() - 1);
    p.listId = 0;
    p.frameId = p.tableId = p.row = p.col = 0;
    f.paras.emplace_back(offset(s.ParaEnd(k)), p);
  }
  for (auto& bm : doc_->Data().bookmarks) {
    const auto& an = *bm.anchor;
    if (an.story == anchor_->story && an.Start() >= a && an.End() <= b)
      f.bookmarks.push_back({bm.name, {offset(an.Start()), offset(an.End())}});
  }
  for (auto& fd : doc_->Data().fields) {
    const auto& an = *fd->result;
    if (an.story != anchor_->story || an.Start() < a || an.End() > b) continue;
    model::FieldData field = *fd;  // its code, lock and form data
    field.result.reset();
    f.fields.push_back({std::move(field), {offset(an.Start()), offset(an.End())}});
  }
  clip = std::move(f);
}

void Range::Cut() {
  int start = anchor_->Start(), end = anchor_->End();
  doc_->Editor().WholeReferences(*anchor_->story, start, end);
  anchor_->Set(start, end);
  Copy();
  Delete();
}

void Range::Paste() {
  auto& clip = doc_->App().Model().clipboard;
  if (!clip.valid) return;
  auto& ed = doc_->Editor();
  auto& data = doc_->Data();
  model::Story& s = *anchor_->story;
  // Styles: the target's own definitions win.
  std::map<const model::StyleData*, model::StyleData*> styleMap;
  std::vector<std::pair<const model::StyleData*, model::StyleData*>> added;
  for (auto& st : clip.styles) {
    model::StyleData* own = model::FindStyle(data, st->name);
    if (!own) {
      data.styles.push_back(std::make_unique<model::StyleData>(*st));
      own = data.styles.back().get();
      own->base = own->next = nullptr;
      added.emplace_back(st.get(), own);
    }
    styleMap[st.get()] = own;
  }
  for (auto& [from, to] : added) {
    to->base = from->base ? styleMap[from->base] : nullptr;
    to->next = from->next ? styleMap[from->next] : nullptr;
  }
  if (anchor_->End() > anchor_->Start()) ed.Delete(s, anchor_->Start(), anchor_->End());
  // Where the text goes, so that what it holds lands with it.
  int p = ed.OutsideMarks(s, std::min(anchor_->Start(), s.Size() - 1));
  std::vector<std::uint32_t> fonts;
  for (auto& fp : clip.fonts) fonts.push_back(ed.Intern(fp));
  // Insert in runs of equal formatting; section breaks are made as breaks.
  const auto& t = clip.text;
  std::size_t i = 0;
  std::size_t pi = 0;  // next paragraph record
  while (i < t.size()) {
    bool isSectionBreak = false;
    while (pi < clip.paras.size() && clip.paras[pi].first <= static_cast<int>(i)) ++pi;
    if (pi < clip.paras.size() && clip.paras[pi].first == static_cast<int>(i) + 1 &&
        clip.paras[pi].second.kind == model::ParaEnd::SectionBreak)
      isSectionBreak = true;
    if (isSectionBreak && &s == &data.main) {
      // In a table, which holds no section break, it ends a paragraph.
      const int at = p + static_cast<int>(i);
      if (s.Para(Editor::ParaIndexAt(s, at)).tableId)
        ed.Insert(s, at, word::Text(1, model::kParagraphMark), fonts[clip.fmt[i]]);
      else
        ed.InsertSectionBreak(at, 2);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < t.size() && clip.fmt[j] == clip.fmt[i] && t[j] != model::kBreakChar) ++j;
    ed.Insert(s, p + static_cast<int>(i), TextView(t).substr(i, j - i), fonts[clip.fmt[i]]);
    i = j;
  }
  int end = p + static_cast<int>(t.size());
  for (const auto& [cpEnd, cp] : clip.paras) {
    auto& target = s.Para(Editor::ParaIndexAt(s, p + cpEnd - 1));
    target.style = styleMap.count(cp.style) ? styleMap[cp.style] : target.style;
    target.paraFormat = ed.InternPara(clip.paraFormats[cp.paraFormat]);
  }
  for (auto& [name, span] : clip.bookmarks) {
    if (!data.bookmarks.Find(name)) data.bookmarks.push_back({name, ed.NewAnchor(&s, p + span.first, p + span.second)});
  }
  for (auto& [field, span] : clip.fields) {
    auto fd = std::make_unique<model::FieldData>(field);
    fd->result = ed.NewAnchor(&s, p + span.first, p + span.second, model::AnchorKind::Atomic);
    data.fields.push_back(std::move(fd));
  }
  ed.Touch();
  anchor_->Set(p, end);
}

}  // namespace word
