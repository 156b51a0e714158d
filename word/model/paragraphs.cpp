/*
 * Implements the paragraph collection of a span, paragraph stepping and list formatting on top of
 * model::Story and Editor. Paragraphs fixes its first and last paragraph index when it is made,
 * and in list-only mode also the indexes of numbered paragraphs. Paragraph and ListFormat work
 * from the paragraph at their range's start. The list setters change listId and listLevel on the
 * story's paragraphs directly and then call the editor's Touch.
 */
#include "word/model/paragraphs.h"

#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/list_galleries.h"
#include "word/model/lists.h"

namespace word {

using model::Editor;

Paragraphs::Paragraphs(word::Document* doc, model::Story* story, int start, int end, bool listOnly)
    : doc_(doc), story_(story), listOnly_(listOnly) {
  // The span's first and last paragraph indexes are taken once here; later edits to the story do
  // not move them.
  auto [a, b] = Editor::ParaSpan(*story, start, end);
  firstPara_ = a;
  lastPara_ = b;
  if (listOnly) {
    // Numbers are computed once for the whole story, and each paragraph whose number has a nonzero
    // listId is kept, in story order.
    const model::StoryNumbers numbers = model::NumbersOf(*doc, *story);
    for (int k = a; k <= b; ++k)
      if (numbers.At(k).listId != 0) listIndexes_.push_back(k);
  }
}

int Paragraphs::Count() const {
  return listOnly_ ? static_cast<int>(listIndexes_.size()) : lastPara_ - firstPara_ + 1;
}

Paragraph Paragraphs::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  // Example: with first paragraph 4, Item(2) is story paragraph 5; in list-only mode Item(2) is
  // the second numbered index collected at construction.
  int k = listOnly_ ? listIndexes_[static_cast<std::size_t>(index) - 1] : firstPara_ + index - 1;
  // Guards an index past the story's current paragraph count, since the indexes were fixed when
  // the collection was made.
  if (k >= story_->ParaCount()) Raise(err::kMemberMissing);
  return Paragraph(word::Range(doc_, story_, Editor::ParaStart(*story_, k), story_->ParaEnd(k)));
}

void Paragraphs::SetStyle(const word::Text& name) {
  // Styles every paragraph from the first to the last one, numbered or not, even in list-only
  // mode.
  word::Range(doc_, story_, Editor::ParaStart(*story_, firstPara_), story_->ParaEnd(lastPara_))
      .SetStyle(name);
}

void Paragraphs::SetStyle(const word::Style& s) {
  word::Range(doc_, story_, Editor::ParaStart(*story_, firstPara_), story_->ParaEnd(lastPara_))
      .SetStyle(s);
}

word::Style Paragraphs::Style() const {
  return word::Range(doc_, story_, Editor::ParaStart(*story_, firstPara_),
                     story_->ParaEnd(lastPara_))
      .Style();
}

int Paragraph::OutlineLevel() const { return r_.ParagraphFormat().OutlineLevel(); }

Paragraph Paragraph::Next() const {
  auto& s = r_.StoryRef();
  // The paragraph containing the range start, plus one; past the last paragraph this raises
  // instead of wrapping round.
  int k = Editor::ParaIndexAt(s, r_.Start()) + 1;
  if (k >= s.ParaCount()) Raise(err::kMemberMissing);
  return Paragraph(word::Range(&r_.Parent(), &s, Editor::ParaStart(s, k), s.ParaEnd(k)));
}

Paragraph Paragraph::Previous() const {
  auto& s = r_.StoryRef();
  int k = Editor::ParaIndexAt(s, r_.Start()) - 1;
  if (k < 0) Raise(err::kMemberMissing);
  return Paragraph(word::Range(&r_.Parent(), &s, Editor::ParaStart(s, k), s.ParaEnd(k)));
}

// --- list formatting ---

word::Text ListFormat::ListString() const {
  auto& s = r_.StoryRef();
  return model::NumberOf(r_.Parent(), s, Editor::ParaIndexAt(s, r_.Start())).text;
}

int ListFormat::ListType() const {
  auto& s = r_.StoryRef();
  const auto& n = model::NumberOf(r_.Parent(), s, Editor::ParaIndexAt(s, r_.Start()));
  // No template: not in a list. A level whose numberStyle is 23 counts as a bullet, whatever the
  // template; otherwise an outline template gives 4 and any other gives 3.
  if (!n.tmpl) return 0;
  if (n.levelData && n.levelData->numberStyle == 23) return 2;
  return n.tmpl->outline ? 4 : 3;
}

int ListFormat::ListLevelNumber() const {
  auto& s = r_.StoryRef();
  return model::NumberOf(r_.Parent(), s, Editor::ParaIndexAt(s, r_.Start())).level;
}

void ListFormat::SetListLevelNumber(int v) {
  // Levels are 1-based, 1 to 9. Only paragraphs already in a list (listId > 0) take the level; the
  // others are skipped.
  if (v < 1 || v > 9) Raise(err::kValueOutOfRange);
  auto& s = r_.StoryRef();
  auto [a, b] = Editor::ParaSpan(s, r_.Start(), r_.End());
  for (int k = a; k <= b; ++k) {
    auto& p = s.Para(k);
    if (p.listId > 0) p.listLevel = v;
  }
  r_.Parent().Editor().Touch();
}

std::optional<word::ListTemplate> ListFormat::ListTemplate() const {
  auto& s = r_.StoryRef();
  const auto& n = model::NumberOf(r_.Parent(), s, Editor::ParaIndexAt(s, r_.Start()));
  if (!n.tmpl) return std::nullopt;
  // Looked up by listId through at, so a listId missing from the document's lists throws rather
  // than giving a default.
  return word::ListTemplate(r_.Parent().Data().lists.at(n.listId).tmpl);
}

void ListFormat::ApplyListTemplate(const word::ListTemplate& tmpl, bool continuePrevious, int /*applyTo*/) {
  auto& doc = r_.Parent();
  auto& s = r_.StoryRef();
  // Works with the document's own template for the given data, so lists are compared by that
  // document template, not by the gallery one.
  auto copy = model::DocumentListTemplate(doc, tmpl.Data());
  auto [a, b] = Editor::ParaSpan(s, r_.Start(), r_.End());
  int listId = 0;
  if (continuePrevious) {
    // Scans backward from the paragraph before the span and stops at the nearest one whose list
    // uses the same document template.
    for (int k = a - 1; k >= 0 && !listId; --k) {
      int id = s.Para(k).listId;
      if (id > 0 && doc.Data().lists.at(id).tmpl == copy) listId = id;
    }
  }
  if (!listId) listId = model::NewList(doc, copy);
  for (int k = a; k <= b; ++k) {
    auto& p = s.Para(k);
    // The level is chosen before listId is overwritten: a paragraph already in a list keeps its
    // level if it has one, and every other paragraph starts at level 1.
    p.listLevel = p.listId > 0 && p.listLevel > 0 ? p.listLevel : 1;
    p.listId = listId;
  }
  doc.Editor().Touch();
  doc.Editor().Record(u"Numbering");
}

void ListFormat::RemoveNumbers() {
  auto& s = r_.StoryRef();
  auto [a, b] = Editor::ParaSpan(s, r_.Start(), r_.End());
  for (int k = a; k <= b; ++k) {
    // listId -1 and level 0 fail the listId > 0 checks in this file, so the paragraph no longer
    // counts as being in a list.
    s.Para(k).listId = -1;
    s.Para(k).listLevel = 0;
  }
  r_.Parent().Editor().Touch();
}

}  // namespace word
