/*
 * Keeps the application's caption labels in insertion order, starting with three built-in ones,
 * and hands out CaptionLabel views that point into the owned entries; name lookup is exact, and
 * Add returns the existing label for a repeated name.
 */
#include "word/model/captions.h"

#include <algorithm>

#include "word/model/error.h"

namespace word {

CaptionLabels::CaptionLabels() {
  for (const char16_t* n : {u"图", u"表", u"公式"}) {
    auto d = std::make_unique<CaptionLabelData>();
    d->name = n;
    d->builtIn = true;
    // Only 表 starts above, at position 0.
    d->position = std::u16string_view(n) == u"表" ? 0 : 1;
    labels_.push_back(std::move(d));
  }
}

CaptionLabel CaptionLabels::Item(int index) {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  // Entries are heap-allocated, so a returned view stays valid as labels_ grows.
  return CaptionLabel(labels_[static_cast<std::size_t>(index) - 1].get());
}

CaptionLabel CaptionLabels::Item(const Text& name) {
  for (auto& l : labels_)
    if (l->name == name) return CaptionLabel(l.get());
  Raise(err::kMemberMissing);
}

bool CaptionLabels::Exists(const Text& name) const {
  return std::any_of(labels_.begin(), labels_.end(), [&](auto& l) { return l->name == name; });
}

CaptionLabel CaptionLabels::Add(const Text& name) {
  if (name.empty()) Raise(err::kInvalidArgument);
  if (Exists(name)) return Item(name);
  auto d = std::make_unique<CaptionLabelData>();
  d->name = name;
  labels_.push_back(std::move(d));
  return CaptionLabel(labels_.back().get());
}

}  // namespace word
