#include "structure/optional_page.h"

namespace structure {

namespace {

using enum SectionRole;
using enum Side;

const std::vector<OptionalPageInfo>& Table() {
  static const std::vector<OptionalPageInfo> kPages{
      {OptionalPage::Contents, Contents, u"目次", u"DWMC", u"目次1", u"目次2",
       {{Foreword, InFront}}},
      {OptionalPage::Introduction, Introduction, u"引言", u"DWYY", u"引言1", u"引言2",
       {{Foreword, Behind}}},
      {OptionalPage::Annexes, Annexes, u"附录", u"DWFL", u"附录1", u"附录2", {{Body, Behind}}},
      {OptionalPage::Bibliography, Bibliography, u"参考文献", u"DWWX", u"参考文献1",
       u"参考文献2", {{Index, InFront}, {Annexes, Behind}, {Body, Behind}}},
      {OptionalPage::Index, Index, u"索引", u"DWSY", u"索引1", u"索引2",
       {{Bibliography, Behind}, {Annexes, Behind}, {Body, Behind}}},
  };
  return kPages;
}

}  // namespace

std::span<const OptionalPageInfo> OptionalPages() { return Table(); }

const OptionalPageInfo& InfoOf(OptionalPage page) {
  return Table()[static_cast<std::size_t>(page)];
}

word::Text AnnexPositionBookmark(char16_t letter) {
  return word::Text(InfoOf(OptionalPage::Annexes).positionBookmark) + letter;
}

}  // namespace structure
