#pragma once
// The numbering engine: list membership of paragraphs, document copies of
// gallery templates, and the numbers shown, kept for a whole story and
// counted again after changes only where the paragraphs changed, and as far
// on as the numbers change.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// The high half of the codes this layer gives gallery templates
// (ListTemplateData::galleryCode), apart from other writers' codes.
inline constexpr std::uint32_t kGalleryCodeMark = 0x54530000U;
inline bool IsGalleryCode(std::uint32_t code) { return (code & 0xFFFF0000U) == kGalleryCodeMark; }

// The document's own copy of a template: the template itself when it is the
// document's; for a gallery template the copy made from it, refreshed from the
// gallery's current form (made when missing). The copy is known by the
// template it was made from in this run, by the gallery's code once read from
// a file, and where no code names it (a file saved before the codes were
// kept, or numbered by another writer) by its levels' numbers.
std::shared_ptr<ListTemplateData> DocumentListTemplate(Document& doc, const std::shared_ptr<ListTemplateData>& tmpl);

// A new list id numbering with the template.
int NewList(Document& doc, const std::shared_ptr<ListTemplateData>& tmpl);

struct ParaNumber {
  int listId = 0;                   // 0: not numbered
  int level = 0;                    // 1-9
  ListTemplateData* tmpl = nullptr;
  const ListLevelData* levelData = nullptr;  // the level as the list numbers it (LevelOf)
  Text text;                        // the number as shown
};

// The numbers of a story's paragraphs as last counted, by paragraph index:
// valid until the story or the numbering is next changed. Reading them is
// safe on several threads at once.
class StoryNumbers {
 public:
  StoryNumbers(const int* slots, const ParaNumber* numbered, int count)
      : slots_(slots), numbered_(numbered), count_(count) {}
  // Paragraph k's number (listId 0: none, as for k out of range).
  const ParaNumber& At(int k) const;
  int Count() const { return count_; }

 private:
  const int* slots_;
  const ParaNumber* numbered_;
  int count_;
};

// Numbers counted ahead for the stories a reader (the layout) reads, which
// takes no story's marks of change.
using NumbersByStory = std::unordered_map<const Story*, StoryNumbers>;

// The story's numbers, counted again first if anything changed since they
// were: from the first changed paragraph on, as far as the numbers change.
StoryNumbers NumbersOf(Document& doc, Story& s);

// The number of paragraph index k of a story.
const ParaNumber& NumberOf(Document& doc, Story& s, int k);

// Whether a paragraph can have a number at all: from a list of its own, or
// from its style's or a base style's. Only then need NumberOf be asked, which
// after an edit first counts the story's numbers again.
bool MayBeNumbered(const ParaData& p);

// Counts changes to any list template (templates live outside documents).
void TemplatesChanged();

// The number text of one level for value n in a number style.
Text FormatNumber(int n, int numberStyle);

}  // namespace word::model
