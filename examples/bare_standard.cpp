#include "examples/bare_standard.h"

#include <array>
#include <utility>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/variables.h"

namespace examples {

namespace {

using word::Text;

constexpr std::array<const char16_t*, 2> kCover{u"Q/KST 003\u20142026", u"产品包装要求"};

// The standard's name, then the clauses of a chapter written with titles and
// those written without.
constexpr std::array<const char16_t*, 14> kBody{
    u"产品包装要求",
    u"包装要求",
    u"材料",
    u"纸箱",
    u"瓦楞纸箱",
    u"五层瓦楞纸箱",
    u"耐破强度",
    u"五层瓦楞纸箱的耐破强度应不低于1500 kPa。",
    u"包装应防潮、防震。",
    u"包装箱应便于搬运。",
    u"包装箱的提手应牢固。",
    u"提手应能承受箱重的三倍。",
    u"提手的试验按附录A进行。",
    u"其他要求由供需双方商定。",
};

constexpr std::array<const char16_t*, 13> kAnnex{
    u"跌落试验",
    u"试验设备",
    u"跌落试验机",
    u"试验台面",
    u"台面材料",
    u"钢板",
    u"台面应为厚度不小于10 mm的钢板。",
    u"试验前样品应在标准环境中放置24 h。",
    u"跌落高度为800 mm。",
    u"每个样品跌落三次。",
    u"三次跌落分别以底面、侧面和棱着地。",
    u"着地后检查样品的损坏情况。",
    u"试验结果记入试验报告。",
};

const std::array<BarePart, 3> kParts{{
    {u"BzSecFM1", kCover},
    {u"BzSecZW5", kBody},
    {u"BzSecFL6", kAnnex},
}};

// The markers that make it an own standard of the current layout, and its
// number and name.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 4> kVariables{{
    {u"Ver", u"20"},
    {u"Developer", u"Kestrova"},
    {u"ParNo", u"Q/KST 003\u20142026"},
    {u"ParName", u"产品包装要求"},
}};

}  // namespace

std::span<const BarePart> BareStandardParts() { return kParts; }

word::Document& MakeBareStandard(word::Application& app) {
  word::Document& doc = app.Documents().Add();
  Text all;
  std::array<int, kParts.size()> starts{};
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    for (const char16_t* para : kParts[i].paragraphs) {
      if (!all.empty()) all += u'\r';
      if (para == kParts[i].paragraphs.front()) starts[i] = static_cast<int>(all.size());
      all += para;
    }
  }
  doc.Content().InsertAfter(all);
  // A page-starting section break in front of each part after the first,
  // from the back so that the positions in front stay put.
  for (std::size_t i = kParts.size(); i-- > 1;) {
    doc.Range(starts[i], starts[i]).Select();
    doc.Selection().InsertBreak(2);
  }
  for (std::size_t i = 0; i < kParts.size(); ++i)
    doc.Bookmarks().Add(kParts[i].bookmark, doc.Sections().Item(static_cast<int>(i) + 1).Range());
  for (const auto& [name, value] : kVariables) doc.Variables().Add(name, value);
  doc.Range(0, 0).Select();
  return doc;
}

}  // namespace examples
