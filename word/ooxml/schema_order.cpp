#include "word/ooxml/schema_order.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace word::ooxml {
namespace {

constexpr const char* kRun[] = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike",
    "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid",
    "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz",
    "w:szCs", "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign",
    "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath"};
constexpr const char* kParagraph[] = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl",
    "w:numPr", "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens",
    "w:kinsoku", "w:wordWrap", "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE",
    "w:autoSpaceDN", "w:bidi", "w:adjustRightInd", "w:snapToGrid", "w:spacing", "w:ind",
    "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc", "w:textDirection",
    "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};
constexpr const char* kSection[] = {
    "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz",
    "w:pgMar", "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt",
    "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter",
    "w:docGrid", "w:printerSettings"};
constexpr const char* kTable[] = {
    "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize",
    "w:tblStyleColBandSize", "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders",
    "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook"};
constexpr const char* kRow[] = {
    "w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter",
    "w:cantSplit", "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden"};
constexpr const char* kCell[] = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd",
    "w:noWrap", "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"};

template <std::size_t N>
int RankIn(const char* const (&table)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == table[i]) return static_cast<int>(i);
  }
  return static_cast<int>(N);
}

int Rank(PropsKind kind, std::string_view name) {
  switch (kind) {
    case PropsKind::Run: return RankIn(kRun, name);
    case PropsKind::Paragraph: return RankIn(kParagraph, name);
    case PropsKind::Section: return RankIn(kSection, name);
    case PropsKind::Table: return RankIn(kTable, name);
    case PropsKind::Row: return RankIn(kRow, name);
    case PropsKind::Cell: return RankIn(kCell, name);
  }
  return 0;
}

}  // namespace

void SortProps(pugi::xml_node props, PropsKind kind) {
  std::vector<std::pair<int, pugi::xml_node>> children;
  int last = -1;
  bool sorted = true;
  for (pugi::xml_node c : props.children()) {
    const int rank = Rank(kind, c.name());
    sorted = sorted && rank >= last;
    last = rank;
    children.emplace_back(rank, c);
  }
  if (sorted) return;
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [rank, node] : children) props.append_move(node);
}

}  // namespace word::ooxml
