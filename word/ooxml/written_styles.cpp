/*
 * Picks the styles a save writes. A document the program made writes all of them. For one read
 * from a file, the walk starts from these: each style with no same-named style in a fresh blank
 * document, or one that differs from it; each paragraph's style in every story; the character
 * styles of fonts; the styles linked from list levels; and the heading styles of tables of
 * contents. It then adds each base, next and kept-link style reachable from those.
 */
#include "word/ooxml/written_styles.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace word::ooxml {

using model::DocData;
using model::StyleData;

namespace {

// A missing link gives an empty Text, so two missing links compare equal.
Text NameOf(const StyleData* s) { return s ? s->name : Text(); }

// Whether a style holds what the blank document's style of its name holds
// (its next style, where none is named, is itself).
bool AsBlank(const StyleData& s, const StyleData& blank) {
  return !s.kept && s.type == blank.type && s.builtIn == blank.builtIn && NameOf(s.base) == NameOf(blank.base) &&
         NameOf(s.next == &s ? nullptr : s.next) == NameOf(blank.next == &blank ? nullptr : blank.next) &&
         s.automaticallyUpdate == blank.automaticallyUpdate && s.languageId == blank.languageId &&
         s.font == blank.font && s.para == blank.para && !s.listTemplate && s.listLevel == blank.listLevel;
}

}  // namespace

std::unordered_set<const StyleData*> WrittenStyles(const DocData& d) {
  std::unordered_set<const StyleData*> out;
  if (!d.readFromFile) {
    for (const auto& s : d.styles) out.insert(s.get());
    return out;
  }
  std::unordered_map<Text, const StyleData*> byName;
  // try_emplace keeps the first style of a repeated name, so every lookup by that name finds it.
  for (const auto& s : d.styles) byName.try_emplace(s->name, s.get());
  const std::unique_ptr<DocData> blankData = model::NewBlankData();
  std::unordered_map<Text, const StyleData*> blank;
  for (const auto& s : blankData->styles) blank.emplace(s->name, s.get());

  std::vector<const StyleData*> named;  // to write, with what each names in turn
  // A name no style of the document has is dropped.
  auto name = [&](const Text& n) {
    if (auto found = byName.find(n); found != byName.end()) named.push_back(found->second);
  };
  for (const auto& s : d.styles) {
    const auto b = blank.find(s->name);
    if (b == blank.end() || !AsBlank(*s, *b->second)) named.push_back(s.get());
  }
  auto story = [&](const model::Story* text) {
    // A paragraph's style may be null; the loop below skips it.
    for (int i = 0; text && i < text->ParaCount(); ++i) named.push_back(text->Para(i).style);
  };
  story(&d.main);
  story(d.footnoteSeparator.get());
  for (const auto& section : d.sections)
    for (const auto& part : section->headersFooters) story(part.get());
  for (const auto& note : d.footnotes) story(note->text.get());
  for (const auto& shape : d.shapes) story(shape->text.get());
  for (const FontProps& f : d.fonts)
    if (f.characterStyle) name(*f.characterStyle);
  std::unordered_set<const model::ListTemplateData*> templates;
  for (const auto& t : d.listTemplates) templates.insert(t.get());
  for (const auto& [id, list] : d.lists) templates.insert(list.tmpl.get());
  // A list may have no template, which would put null in the set.
  templates.erase(nullptr);
  for (const model::ListTemplateData* t : templates)
    for (const model::ListLevelData& level : t->levels) name(level.linkedStyle);
  for (const auto& toc : d.tocs)
    for (const auto& [style, level] : toc->headingStyles) name(style);
  while (!named.empty()) {
    const StyleData* s = named.back();
    named.pop_back();
    // Skipping visited styles ends cycles such as a style whose next is itself, and each style is
    // expanded once.
    if (!s || !out.insert(s).second) continue;
    named.push_back(s->base);
    named.push_back(s->next);
    // The kept link is a name, so it goes through byName like the other references.
    if (s->kept) name(s->kept->link);
  }
  return out;
}

}  // namespace word::ooxml
