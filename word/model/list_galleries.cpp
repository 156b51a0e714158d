/*
 * Builds the built-in templates of the three list galleries and exposes templates and their levels
 * through handles that share the template data. BuiltInListTemplate makes nine indented levels
 * whose number text and style depend on the gallery and the index. ListGallery holds seven of
 * them. Reset copies a fresh build into the existing template, and Modified compares the template
 * with a fresh build. Level setters write through the shared data and call
 * model::TemplatesChanged, which raises the epoch that the numbering cache compares before reusing
 * its numbers.
 */
#include "word/model/list_galleries.h"

#include "word/model/error.h"
#include "word/model/format_targets.h"
#include "word/model/lists.h"
#include "word/model/model_data.h"
#include "word/model/units.h"

namespace word {

namespace {

using model::ListLevelData;
using model::ListTemplateData;

struct SimpleForm {
  const char16_t* format;
  int style;
};

// The number gallery: one-level lists; the levels below repeat the form, indented.
const SimpleForm kNumberForms[7] = {{u"%1.", 0}, {u"%1)", 0}, {u"(%1)", 0}, {u"%1.", 1},
                                    {u"%1.", 3}, {u"%1)", 4}, {u"%1.", 4}};
const char16_t* kBullets[7] = {u"\u2022", u"\u25CB", u"\u25A0", u"\u25C6", u"\u2605", u"\u2713", u"\u27A2"};

// A gallery template's code, which its copies in documents keep and save: the
// high half marks the codes as this layer's, apart from other writers' codes.
std::uint32_t GalleryTemplateCode(int gallery, int index) {
  // The gallery goes above bit 8 and the index into the low byte: gallery 2, index 3 gives
  // kGalleryCodeMark | 0x203.
  return model::kGalleryCodeMark | static_cast<std::uint32_t>(gallery) << 8 | static_cast<std::uint32_t>(index);
}

void Indent(ListLevelData& l, int i) {
  // Level index i puts the number at 7.4 mm times i, and the text and tab one step further: index
  // 2 gives 14.8 mm and 22.2 mm.
  l.numberPosition = MillimetersToPoints(7.4f * static_cast<float>(i));
  l.textPosition = MillimetersToPoints(7.4f * static_cast<float>(i + 1));
  l.tabPosition = l.textPosition;
}

}  // namespace

std::shared_ptr<ListTemplateData> BuiltInListTemplate(int gallery, int index) {
  auto t = std::make_shared<ListTemplateData>();
  t->galleryCode = GalleryTemplateCode(gallery, index);
  // `idx` indexes the seven-entry tables, so index must be 1-7 for the bullet and number
  // galleries.
  auto idx = static_cast<std::size_t>(index - 1);
  for (int i = 0; i < 9; ++i) {
    ListLevelData& l = t->levels[static_cast<std::size_t>(i)];
    Indent(l, i);
    // This level's own placeholder, %1 to %9.
    Text n = u"%" + Num(i + 1);
    switch (gallery) {
      case 1:
        l.numberFormat = kBullets[idx];
        l.numberStyle = 23;
        break;
      case 2: {
        Text f = kNumberForms[idx].format;
        // Swaps the form's %1 for this level's placeholder: "(%1)" at level index 2 becomes
        // "(%3)".
        l.numberFormat = f.replace(f.find(u"%1"), 2, n);
        l.numberStyle = kNumberForms[idx].style;
        break;
      }
      default: {
        t->outline = true;
        // Outline forms: 1 "1)" "a)" …, 2 "1." "1.1." …, 3 bullets, 4-7 "1" "1.1" … with
        // growing depth; the Arabic decimal form stands for all of them.
        if (index == 1) {
          l.numberFormat = n + u")";
          // Cycles decimal, lowercase letters and lowercase Roman by level, so levels 1, 4 and 7
          // are decimal.
          l.numberStyle = i % 3 == 0 ? 0 : (i % 3 == 1 ? 4 : 2);
        } else if (index == 3) {
          l.numberFormat = kBullets[static_cast<std::size_t>(i % 7)];
          l.numberStyle = 23;
        } else {
          Text f;
          // Chains every counter up to this level: index 2 gives "%1.%2.%3", and template 2 adds a
          // final dot.
          for (int j = 1; j <= i + 1; ++j) f += (j > 1 ? u"." : u"") + (u"%" + Num(j));
          l.numberFormat = index == 2 ? f + u"." : f;
          l.numberStyle = 0;
        }
      }
    }
  }
  return t;
}

// i_ is 1-based; ListLevels::Item keeps it within 1-9.
model::ListLevelData& ListLevel::L() const { return t_->levels[static_cast<std::size_t>(i_) - 1]; }

#define WORD_LEVEL_PROP(Type, Name, field) WORD_LEVEL_PROP2(Type, Type, Name, field)
// The setter writes the field and then raises the template epoch, so document numbers are counted
// again.
#define WORD_LEVEL_PROP2(Type, Param, Name, field) \
  Type ListLevel::Name() const { return L().field; } \
  void ListLevel::Set##Name(Param v) {               \
    L().field = v;                                  \
    model::TemplatesChanged();                      \
  }

WORD_LEVEL_PROP2(Text, const Text&, NumberFormat, numberFormat)
WORD_LEVEL_PROP(int, NumberStyle, numberStyle)
WORD_LEVEL_PROP(float, NumberPosition, numberPosition)
WORD_LEVEL_PROP(float, TextPosition, textPosition)
WORD_LEVEL_PROP(float, TabPosition, tabPosition)
WORD_LEVEL_PROP(int, TrailingCharacter, trailingCharacter)
WORD_LEVEL_PROP(int, Alignment, alignment)
WORD_LEVEL_PROP(bool, ResetOnHigher, resetOnHigher)
WORD_LEVEL_PROP(int, StartAt, startAt)
WORD_LEVEL_PROP2(Text, const Text&, LinkedStyle, linkedStyle)
#undef WORD_LEVEL_PROP
#undef WORD_LEVEL_PROP2

word::Font ListLevel::Font() const { return word::Font(model::LevelFont(t_, i_)); }

ListLevel ListLevels::Item(int index) const {
  if (index < 1 || index > 9) Raise(err::kMemberMissing);
  return ListLevel(t_, index);
}

Text ListTemplate::Name() const { return t_->name; }
void ListTemplate::SetName(const Text& v) { t_->name = v; }
bool ListTemplate::OutlineNumbered() const { return t_->outline; }

ListTemplate ListTemplates::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return ListTemplate((*v_)[static_cast<std::size_t>(index) - 1]);
}

ListGallery::ListGallery(int kind) : kind_(kind) {
  for (int i = 1; i <= 7; ++i) templates_.push_back(BuiltInListTemplate(kind, i));
}

void ListGallery::Reset(int index) {
  if (index < 1 || index > 7) Raise(err::kMemberMissing);
  auto fresh = BuiltInListTemplate(kind_, index);
  // Assigns into the existing data instead of replacing the pointer, so handles that already share
  // it see the reset.
  auto& t = *templates_[static_cast<std::size_t>(index) - 1];
  t.name = fresh->name;
  t.outline = fresh->outline;
  t.levels = fresh->levels;
  model::TemplatesChanged();
}

bool ListGallery::Modified(int index) const {
  if (index < 1 || index > 7) Raise(err::kMemberMissing);
  auto fresh = BuiltInListTemplate(kind_, index);
  auto& t = *templates_[static_cast<std::size_t>(index) - 1];
  // Only format, style, linked style, start and font are compared, with the name; positions,
  // alignment and trailing character are not.
  for (std::size_t i = 0; i < 9; ++i) {
    auto& a = t.levels[i];
    auto& b = fresh->levels[i];
    if (a.numberFormat != b.numberFormat || a.numberStyle != b.numberStyle || a.linkedStyle != b.linkedStyle ||
        a.startAt != b.startAt || a.font != b.font)
      return true;
  }
  return t.name != fresh->name;
}

ListGalleries::ListGalleries() = default;

ListGallery& ListGalleries::Item(int index) {
  switch (index) {
    case 1: return bullets_;
    case 2: return numbers_;
    case 3: return outline_;
    default: Raise(err::kMemberMissing);
  }
}

}  // namespace word
