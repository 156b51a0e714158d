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
    "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook", "w:tblCaption", "w:tblDescription", "w:tblPrChange"};
constexpr const char* kRow[] = {
    "w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter",
    "w:cantSplit", "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden", "w:ins",
    "w:del", "w:trPrChange"};
constexpr const char* kCell[] = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd",
    "w:noWrap", "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark", "w:headers",
    "w:cellIns", "w:cellDel", "w:cellMerge", "w:tcPrChange"};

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

XmlWriter& PropsXml::Add(std::string_view name) {
  children_.push_back({Rank(kind_, name), name, bytes_.size()});
  return writer_.Open(name);
}

void PropsXml::AddRaw(std::string_view name, std::string_view xml) {
  children_.push_back({Rank(kind_, name), name, bytes_.size()});
  bytes_ += xml;
}

void PropsXml::Clear() {
  bytes_.clear();
  children_.clear();
}

std::string_view PropsXml::Bytes(std::size_t index) const {
  const std::size_t end = index + 1 < children_.size() ? children_[index + 1].begin : bytes_.size();
  return std::string_view(bytes_).substr(children_[index].begin, end - children_[index].begin);
}

void PropsXml::WriteChildren(XmlWriter& out, std::initializer_list<std::string_view> except) const {
  std::vector<std::size_t> order(children_.size());
  bool sorted = true;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    order[i] = i;
    sorted = sorted && (i == 0 || children_[i - 1].rank <= children_[i].rank);
  }
  if (!sorted) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return children_[a].rank < children_[b].rank; });
  }
  for (std::size_t i : order) {
    if (std::find(except.begin(), except.end(), children_[i].name) != except.end()) continue;
    out.Raw(Bytes(i));
  }
}

void PropsXml::WriteTo(XmlWriter& out, const char* name, bool keepEmpty,
                       std::initializer_list<std::string_view> except) const {
  if (children_.empty() && !keepEmpty) return;
  out.Open(name);
  WriteChildren(out, except);
  out.Close();
}

void PropsXml::WriteInto(PropsXml& parent, const char* name, bool keepEmpty) const {
  if (children_.empty() && !keepEmpty) return;
  XmlWriter& out = parent.Add(name);
  WriteChildren(out, {});
  out.Close();
}

}  // namespace word::ooxml
