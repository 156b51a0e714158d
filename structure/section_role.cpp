#include "structure/section_role.h"

#include <array>

namespace structure {

namespace {

using enum SectionRole;
using enum PageNumbering;

constexpr std::array<SectionRoleInfo, 9> kRoles{{
    {Cover, 1, u"", u"BzSecFM1", false, None, false},
    {Contents, 2, u"目次", u"BzSecMC2", true, Roman, true},
    {Foreword, 3, u"前言", u"BzSecQY3", false, Roman, true},
    {Introduction, 4, u"引言", u"BzSecYY4", true, Roman, true},
    {Body, 5, u"正文", u"BzSecZW5", false, Arabic, true},
    {Annexes, 6, u"附录", u"BzSecFL6", true, Arabic, true},
    {Bibliography, 7, u"参考文献", u"BzSecWX7", true, Arabic, true},
    {Index, 8, u"索引", u"BzSecSY8", true, Arabic, true},
    {BackCover, 9, u"", u"", false, None, false},
}};

}  // namespace

std::span<const SectionRoleInfo> SectionRoles() { return kRoles; }

const SectionRoleInfo& InfoOf(SectionRole role) {
  return kRoles[static_cast<std::size_t>(role) - 1];
}

word::Text SectionBookmark(SectionRole role) { return InfoOf(role).bookmark; }

}  // namespace structure
