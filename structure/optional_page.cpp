#include "structure/optional_page.h"

namespace structure {

namespace {

using enum SectionRole;
using enum Side;

const std::vector<OptionalPageInfo>& Table() {
  static const std::vector<OptionalPageInfo> kPages{
      {OptionalPage::Contents, Contents, u"目次", u"DWMC", u"目次1", u"目次2",
       {{Foreword, InFront}}, u"目    次", u"目次标题", u"正文",
       u"目次页不存在，不能删除！", u"确定要删除目次页吗？"},
      {OptionalPage::Introduction, Introduction, u"引言", u"DWYY", u"引言1", u"引言2",
       {{Foreword, Behind}}, u"引    言", u"前言标题", u"段",
       u"引言页不存在，不能删除！", u"确定要删除引言页吗？"},
      {OptionalPage::Annexes, Annexes, u"附录", u"DWFL", u"附录1", u"附录2", {{Body, Behind}},
       u"", u"附录标题", u"段", u"附录页不存在，不能删除！", u"确定要删除全部附录吗？"},
      {OptionalPage::Bibliography, Bibliography, u"参考文献", u"DWWX", u"参考文献1",
       u"参考文献2", {{Index, InFront}, {Annexes, Behind}, {Body, Behind}}, u"参考文献",
       u"参考标题", u"段", u"参考文献页不存在，不能删除！", u"确定要删除参考文献页吗？"},
      {OptionalPage::Index, Index, u"索引", u"DWSY", u"索引1", u"索引2",
       {{Bibliography, Behind}, {Annexes, Behind}, {Body, Behind}}, u"索    引", u"参考标题",
       u"正文", u"索引页不存在，不能删除！", u"确定要删除索引页吗？"},
  };
  return kPages;
}

}  // namespace

std::span<const OptionalPageInfo> OptionalPages() { return Table(); }

const OptionalPageInfo& InfoOf(OptionalPage page) {
  return Table()[static_cast<std::size_t>(page)];
}

std::vector<SectionRole> PartsBefore(OptionalPage page) {
  std::vector<SectionRole> out;
  for (const PlaceNextTo& place : InfoOf(page).places)
    if (place.side == Behind) out.push_back(place.neighbour);
  return out;
}

word::Text AnnexPositionBookmark(char16_t letter) {
  return word::Text(InfoOf(OptionalPage::Annexes).positionBookmark) + letter;
}

}  // namespace structure
