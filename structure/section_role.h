#pragma once
// The parts of a standard in their fixed document order. Each part is one
// section of the document, found again by its section bookmark; the back cover,
// the last section, has none.
#include <span>

#include "word/model/text.h"

namespace structure {

enum class SectionRole {
  Cover = 1,
  Contents,
  Foreword,
  Introduction,
  Body,
  Annexes,
  Bibliography,
  Index,
  BackCover,
};

// How a part numbers its pages.
enum class PageNumbering { None, Roman, Arabic };

struct SectionRoleInfo {
  SectionRole role;
  int place;                // place in the document order, also the digit of the bookmark
  const char16_t* name;     // Chinese name of the part ("" for cover and back cover)
  const char16_t* bookmark; // section bookmark ("" for the back cover)
  bool optional;            // inserted and deleted on demand
  PageNumbering numbering;
  bool showsNumber;         // its header carries the standard number
};

// All parts, in document order.
std::span<const SectionRoleInfo> SectionRoles();
const SectionRoleInfo& InfoOf(SectionRole role);
// The section bookmark of a part; empty for the back cover.
word::Text SectionBookmark(SectionRole role);

}  // namespace structure
