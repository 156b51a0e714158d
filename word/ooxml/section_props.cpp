/*
 * Fills a section's property element with the children for its page setup and page numbers, taken
 * from the model. Each child is added through PropsXml, which puts them out in the format's order,
 * so the order of the Add calls here does not matter. WriteSectionProps passes
 * WriteOwnSectionProps as a callback to WriteWithKept, together with the section's kept data.
 */
#include "word/ooxml/section_props.h"

#include <algorithm>
#include <utility>

#include "word/ooxml/doc_grid.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

void WriteOwnSectionProps(PropsXml& sectPr, const model::PageSetupData& ps, const model::PageNumberSettings& pn,
                          float gridFontSize) {
  // NameFor maps the model's section start to its format name; "nextPage" is the name passed for
  // it to fall back on.
  sectPr.Add("w:type").Attr("w:val", NameFor(kSectionStarts, ps.sectionStart, "nextPage")).Close();
  XmlWriter& pgSz = sectPr.Add("w:pgSz");
  pgSz.Attr("w:w", Twips(ps.pageWidth)).Attr("w:h", Twips(ps.pageHeight));
  // Only orientation 1 writes landscape. Any other value leaves the attribute out.
  if (ps.orientation == 1) pgSz.Attr("w:orient", "landscape");
  pgSz.Close();
  XmlWriter& pgMar = sectPr.Add("w:pgMar");
  // All seven distances are always written in twips, zero ones included.
  const std::pair<const char*, float> margins[] = {
      {"w:top", ps.topMargin},       {"w:right", ps.rightMargin},
      {"w:bottom", ps.bottomMargin}, {"w:left", ps.leftMargin},
      {"w:header", ps.headerDistance}, {"w:footer", ps.footerDistance},
      {"w:gutter", ps.gutter}};
  for (const auto& [name, value] : margins) pgMar.Attr(name, Twips(value));
  pgMar.Close();
  // The paper source is written only when either tray is nonzero, and then both trays are written.
  if (ps.firstPageTray || ps.otherPagesTray) {
    sectPr.Add("w:paperSrc").Attr("w:first", ps.firstPageTray).Attr("w:other", ps.otherPagesTray).Close();
  }
  // Line numbering is written with a count of 1 and no other settings.
  if (ps.lineNumberingActive) sectPr.Add("w:lnNumType").Attr("w:countBy", "1").Close();
  XmlWriter& pgNum = sectPr.Add("w:pgNumType");
  pgNum.Attr("w:fmt", NameFor(kPageNumberFormats, pn.numberStyle, "decimal"));
  // The start number is written only on a restart. Without it, numbering carries on from the
  // previous section.
  if (pn.restartNumberingAtSection) pgNum.Attr("w:start", pn.startingNumber);
  if (pn.includeChapterNumber) {
    pgNum.Attr("w:chapStyle", pn.headingLevelForChapter);
    pgNum.Attr("w:chapSep", NameFor(kChapterSeparators, pn.chapterPageSeparator, "hyphen"));
  }
  pgNum.Close();
  static const char* kVAlign[] = {"top", "center", "both", "bottom"};
  // The clamp keeps the index inside kVAlign: 7 gives "bottom" and -1 gives "top".
  sectPr.Add("w:vAlign").Attr("w:val", kVAlign[std::clamp(ps.verticalAlignment, 0, 3)]).Close();
  if (ps.suppressEndnotes) sectPr.Add("w:noEndnote").Close();
  if (ps.differentFirstPageHeaderFooter) sectPr.Add("w:titlePg").Close();
  // Only gutterPos 2 gives a right-to-left gutter.
  if (ps.gutterPos == 2) sectPr.Add("w:rtlGutter").Close();
  WriteDocGrid(sectPr, ps, gridFontSize);
}

void WriteSectionProps(PropsXml& sectPr, const model::SectionData& s, float gridFontSize) {
  WriteWithKept(sectPr, s.kept.get(),
                [&](PropsXml& out) { WriteOwnSectionProps(out, s.pageSetup, s.pageNumbers, gridFontSize); });
}

}  // namespace word::ooxml
