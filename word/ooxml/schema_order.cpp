/*
 * Builds the children of one properties element out of order and writes them in the order the
 * format lists them. Each Add or AddXml records where its child's bytes start in bytes_, how long
 * its element name is, and that name's rank in the table for the object's PropsKind. A child's
 * bytes run from its start to the next child's start, so whatever is written after one Add and
 * before the next belongs to that child. WriteChildren, WriteTo and WriteInto emit the children by
 * rank; Clear must reset both the bytes and the records together, as the records are offsets into
 * the bytes.
 */
#include "word/ooxml/schema_order.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace word::ooxml {
namespace {

// A name's index in one of these tables is its rank, and children are written in rising rank. For
// example, in kRun "w:b" ranks 2 and "w:sz" ranks 23, so w:b is written first whatever order they
// were added in.
constexpr const char* kRun[] = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike",
    "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid",
    "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz",
    "w:szCs", "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign",
    "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath",
    // the newer effects, which follow the format's own
    "w14:glow", "w14:shadow", "w14:reflection", "w14:textOutline", "w14:textFill", "w14:scene3d",
    "w14:props3d", "w14:ligatures", "w14:numForm", "w14:numSpacing", "w14:stylisticSets", "w14:cntxtAlts",
    "w:rPrChange"};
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
    "w:docGrid", "w:printerSettings", "w:sectPrChange"};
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

// Style, settings and compat children are ranked the same way, one table for each PropsKind that
// Rank switches on.
constexpr const char* kStyle[] = {
    "w:name", "w:aliases", "w:basedOn", "w:next", "w:link", "w:autoRedefine", "w:hidden", "w:uiPriority",
    "w:semiHidden", "w:unhideWhenUsed", "w:qFormat", "w:locked", "w:personal", "w:personalCompose",
    "w:personalReply", "w:rsid", "w:pPr", "w:rPr", "w:tblPr", "w:trPr", "w:tcPr", "w:tblStylePr"};
constexpr const char* kSettings[] = {
    "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
    "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
    "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
    "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
    "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
    "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
    "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
    "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves", "w:doNotTrackFormatting", "w:documentProtection",
    "w:autoFormatOverride", "w:styleLockTheme", "w:styleLockQFSet", "w:defaultTabStop", "w:autoHyphenation",
    "w:consecutiveHyphenLimit", "w:hyphenationZone", "w:doNotHyphenateCaps", "w:showEnvelope",
    "w:summaryLength", "w:clickAndTypeStyle", "w:defaultTableStyle", "w:evenAndOddHeaders",
    "w:bookFoldRevPrinting", "w:bookFoldPrinting", "w:bookFoldPrintingSheets", "w:drawingGridHorizontalSpacing",
    "w:drawingGridVerticalSpacing", "w:displayHorizontalDrawingGridEvery", "w:displayVerticalDrawingGridEvery",
    "w:doNotUseMarginsForDrawingGridOrigin", "w:drawingGridHorizontalOrigin", "w:drawingGridVerticalOrigin",
    "w:doNotShadeFormData", "w:noPunctuationKerning", "w:characterSpacingControl", "w:printTwoOnOne",
    "w:strictFirstAndLastChars", "w:noLineBreaksAfter", "w:noLineBreaksBefore", "w:savePreviewPicture",
    "w:doNotValidateAgainstSchema", "w:saveInvalidXml", "w:ignoreMixedContent", "w:alwaysShowPlaceholderText",
    "w:doNotDemarcateInvalidXml", "w:saveXmlDataOnly", "w:useXSLTWhenSaving", "w:saveThroughXslt",
    "w:showXMLTags", "w:alwaysMergeEmptyNamespace", "w:updateFields", "w:hdrShapeDefaults", "w:footnotePr",
    "w:endnotePr", "w:compat", "w:docVars", "w:rsids", "m:mathPr", "w:attachedSchema", "w:themeFontLang",
    "w:clrSchemeMapping", "w:doNotIncludeSubdocsInStats", "w:doNotAutoCompressPictures", "w:forceUpgrade",
    "w:captions", "w:readModeInkLockDown", "w:smartTagType", "sl:schemaLibrary", "w:shapeDefaults",
    "w:doNotEmbedSmartTags", "w:decimalSymbol", "w:listSeparator"};
constexpr const char* kCompat[] = {
    "w:useSingleBorderforContiguousCells", "w:wpJustification", "w:noTabHangInd", "w:noLeading",
    "w:spaceForUL", "w:noColumnBalance", "w:balanceSingleByteDoubleByteWidth", "w:noExtraLineSpacing",
    "w:doNotLeaveBackslashAlone", "w:ulTrailSpace", "w:doNotExpandShiftReturn", "w:spacingInWholePoints",
    "w:lineWrapLikeWord6", "w:printBodyTextBeforeHeader", "w:printColBlack", "w:wpSpaceWidth",
    "w:showBreaksInFrames", "w:subFontBySize", "w:suppressBottomSpacing", "w:suppressTopSpacing",
    "w:suppressSpacingAtTopOfPage", "w:suppressTopSpacingWP", "w:suppressSpBfAfterPgBrk",
    "w:swapBordersFacingPages", "w:convMailMergeEsc", "w:truncateFontHeightsLikeWP6", "w:mwSmallCaps",
    "w:usePrinterMetrics", "w:doNotSuppressParagraphBorders", "w:wrapTrailSpaces", "w:footnoteLayoutLikeWW8",
    "w:shapeLayoutLikeWW8", "w:alignTablesRowByRow", "w:forgetLastTabAlignment", "w:adjustLineHeightInTable",
    "w:autoSpaceLikeWord95", "w:noSpaceRaiseLower", "w:doNotUseHTMLParagraphAutoSpacing",
    "w:layoutRawTableWidth", "w:layoutTableRowsApart", "w:useWord97LineBreakRules", "w:doNotBreakWrappedTables",
    "w:doNotSnapToGridInCell", "w:selectFldWithFirstOrLastChar", "w:applyBreakingRules",
    "w:doNotWrapTextWithPunct", "w:doNotUseEastAsianBreakRules", "w:useWord2002TableStyleRules",
    "w:growAutofit", "w:useFELayout", "w:useNormalStyleForList", "w:doNotUseIndentAsNumberingTabStop",
    "w:useAltKinsokuLineBreakRules", "w:allowSpaceOfSameStyleInTable", "w:doNotSuppressIndentation",
    "w:doNotAutofitConstrainedTables", "w:autofitToFirstFixedWidthCell", "w:underlineTabInNumList",
    "w:displayHangulFixedWidth", "w:splitPgBreakAndParaMark", "w:doNotVertAlignCellWithSp",
    "w:doNotBreakConstrainedForcedTable", "w:doNotVertAlignInTxbx", "w:useAnsiKerningPairs",
    "w:cachedColBalance", "w:compatSetting"};

// The list tables rank a template's own children and a level's children. "w:lvl" ends
// kListTemplate, so the levels follow the template's other settings.
constexpr const char* kListTemplate[] = {"w:nsid", "w:multiLevelType", "w:tmpl", "w:name",
                                         "w:styleLink", "w:numStyleLink", "w:lvl"};
constexpr const char* kListLevel[] = {"w:start", "w:numFmt", "w:lvlRestart", "w:pStyle", "w:isLgl",
                                      "w:suff", "w:lvlText", "w:lvlPicBulletId", "w:legacy", "w:lvlJc",
                                      "w:pPr", "w:rPr"};

// Finds the name by a linear scan. A name absent from the table ranks N, one past the last listed
// name, so unknown children come after every known one. For example, any unlisted name ranks 12 in
// kListLevel.
template <std::size_t N>
int RankIn(const char* const (&table)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == table[i]) return static_cast<int>(i);
  }
  return static_cast<int>(N);
}

// Picks the table for the kind. The return after the switch is reached only for a value outside
// the listed kinds, which then ranks 0.
int Rank(PropsKind kind, std::string_view name) {
  switch (kind) {
    case PropsKind::Run: return RankIn(kRun, name);
    case PropsKind::Paragraph: return RankIn(kParagraph, name);
    case PropsKind::Section: return RankIn(kSection, name);
    case PropsKind::Table: return RankIn(kTable, name);
    case PropsKind::Row: return RankIn(kRow, name);
    case PropsKind::Cell: return RankIn(kCell, name);
    case PropsKind::Style: return RankIn(kStyle, name);
    case PropsKind::Settings: return RankIn(kSettings, name);
    case PropsKind::Compat: return RankIn(kCompat, name);
    case PropsKind::ListTemplate: return RankIn(kListTemplate, name);
    case PropsKind::ListLevel: return RankIn(kListLevel, name);
  }
  return 0;
}

}  // namespace

// The offset is taken before the element opens, so the child's bytes begin at its '<'. The
// returned writer lets the caller add attributes and content, which stay part of this child until
// the next child is added.
XmlWriter& PropsXml::Add(std::string_view name) {
  const std::size_t begin = bytes_.size();
  XmlWriter& out = writer_.Open(name);
  Added(begin);
  return out;
}

// The whole fragment counts as one child, ranked by the first element name it starts with; any
// further elements in it travel with that child.
void PropsXml::AddXml(std::string_view xml) {
  const std::size_t begin = bytes_.size();
  writer_.Raw(xml);
  Added(begin);
}

// Reads the name back from the bytes just written. The name starts after the '<' at begin and ends
// at the first space, '/' or '>'. For example, with "<w:b/>" at offset 0, end stops at 4 on the
// '/', giving nameSize 3 and the name "w:b".
void PropsXml::Added(std::size_t begin) {
  std::size_t end = begin + 1;
  while (end < bytes_.size() && bytes_[end] != ' ' && bytes_[end] != '/' && bytes_[end] != '>') ++end;
  const std::size_t nameSize = end - begin - 1;
  children_.push_back({Rank(kind_, std::string_view(bytes_).substr(begin + 1, nameSize)), begin, nameSize});
}

void PropsXml::Clear() {
  bytes_.clear();
  children_.clear();
}

// The name lies one byte past the child's '<'. This relies on Added having recorded begin and
// nameSize for the same bytes.
std::string_view PropsXml::NameAt(std::size_t index) const {
  return std::string_view(bytes_).substr(children_[index].begin + 1, children_[index].nameSize);
}

// The last child runs to the end of bytes_, so anything appended after it, such as a closing tag,
// is part of it.
std::string_view PropsXml::BytesAt(std::size_t index) const {
  const std::size_t end = index + 1 < children_.size() ? children_[index + 1].begin : bytes_.size();
  return std::string_view(bytes_).substr(children_[index].begin, end - children_[index].begin);
}

// Joins every child with this name in the order they were added, not by rank. It returns an empty
// string when no child has that name.
std::string PropsXml::BytesNamed(std::string_view name) const {
  std::string out;
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (NameAt(i) == name) out += BytesAt(i);
  return out;
}

// The children in rank order with none left out, written into a fresh string.
std::string PropsXml::Sorted() const {
  std::string out;
  XmlWriter writer(out);
  WriteChildren(writer, {});
  return out;
}

// A first pass checks whether the ranks already never decrease, and sorts only if they do not. The
// stable sort keeps children of equal rank, such as repeats of one name or unknown names that all
// rank N, in the order they were added.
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
    // A child whose name appears in except is skipped, by a linear search over the list.
    if (std::find(except.begin(), except.end(), NameAt(i)) != except.end()) continue;
    out.Raw(BytesAt(i));
  }
}

// With no children and keepEmpty false, nothing is written, not even the element's own tag.
// Otherwise the children, minus the except names, are wrapped in an element called name.
void PropsXml::WriteTo(XmlWriter& out, const char* name, bool keepEmpty,
                       std::initializer_list<std::string_view> except) const {
  if (children_.empty() && !keepEmpty) return;
  out.Open(name);
  WriteChildren(out, except);
  out.Close();
}

// Nests these children as a single child of parent. That child is ranked by name in the parent's
// own table, and its inner children are sorted by this object's table.
void PropsXml::WriteInto(PropsXml& parent, const char* name, bool keepEmpty) const {
  if (children_.empty() && !keepEmpty) return;
  XmlWriter& out = parent.Add(name);
  WriteChildren(out, {});
  out.Close();
}

}  // namespace word::ooxml
