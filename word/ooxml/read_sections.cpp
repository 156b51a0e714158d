// The settings (variables and document-wide page settings) and the sections,
// with their headers' and footers' references.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "word/model/editor.h"
#include "word/ooxml/doc_grid.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/section_props.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

using namespace model;

void DocxReader::Settings(const std::unique_ptr<XmlPart>& doc) {
  pugi::xml_node root = doc->Root();
  for (pugi::xml_node v : root.child("w:docVars").children("w:docVar")) {
    d_.variables.push_back({AttrText(v, "w:name"), AttrText(v, "w:val")});
    Charge(sizeof(d_.variables.back()) + 2 * (d_.variables.back().name.size() + d_.variables.back().value.size()));
  }
  auto on = [&](const char* name) { return SwitchedOn(root.child(name)); };
  pugi::xml_node wp = root.child("w:writeProtection");
  if (wp.attribute("w:hashValue") || wp.attribute("w:hash")) {
    // Only the hashed form is checked here; the older forms keep "" and
    // so match no password.
    d_.writeProtection = WriteProtectionData{wp.attribute("w:algorithmName").value(),
                                             wp.attribute("w:hashValue").value(),
                                             wp.attribute("w:saltValue").value(),
                                             ParseUnsigned(wp.attribute("w:spinCount").value()).value_or(UINT32_MAX)};
  }
  d_.mirrorMargins = on("w:mirrorMargins") ? 1 : 0;
  for (const FormatName& option : kCompatibilityOptions) {
    if (SwitchedOn(root.child("w:compat").child(option.name))) d_.compatibility.insert(option.value);
  }
  oddEven_ = on("w:evenAndOddHeaders");
  gutterAtTop_ = on("w:gutterAtTop");
  twoOnOne_ = on("w:printTwoOnOne");
  pugi::xml_node fn = root.child("w:footnotePr");
  FootnoteOptions& o = d_.footnoteOptions;
  o.location = std::string_view(fn.child("w:pos").attribute("w:val").value()) == "beneathText" ? 1 : 0;
  o.numberStyle = ValueFor(kPageNumberFormats, fn.child("w:numFmt").attribute("w:val").value(), 0);
  o.startingNumber = static_cast<int>(ParseLongIn(fn.child("w:numStart").attribute("w:val").value(), 1, range::kFootnoteStart));
  const std::string_view restart = fn.child("w:numRestart").attribute("w:val").value();
  o.numberingRule = restart == "eachSect" ? 1 : restart == "eachPage" ? 2 : 0;
  if (pugi::xml_node tab = root.child("w:defaultTabStop"))
    d_.defaultTabStop = FromTwips(ParseLongIn(tab.attribute("w:val").value(), Twips(d_.defaultTabStop), range::kTabDistance));
  // The rest is written back as read, in its order.
  const bool protectionRead = d_.writeProtection.has_value();
  d_.keptProps.settings = KeepChildren(root, [&](pugi::xml_node c) {
    for (const char* mapped : {"w:mirrorMargins", "w:gutterAtTop", "w:defaultTabStop", "w:evenAndOddHeaders",
                               "w:printTwoOnOne", "w:footnotePr", "w:compat", "w:docVars"})
      if (Is(c, mapped)) return false;
    return !(protectionRead && Is(c, "w:writeProtection"));
  });
  d_.keptProps.compat = KeepChildren(root.child("w:compat"), [](pugi::xml_node c) {
    return std::none_of(std::begin(kCompatibilityOptions), std::end(kCompatibilityOptions),
                        [&](const FormatName& option) { return Is(c, option.name); });
  });
}

std::unique_ptr<SectionData> DocxReader::Section(pugi::xml_node sp) {
  Count(sections_, limits_.max_sections, TooManySections);
  Charge(sizeof(SectionData));
  auto s = std::make_unique<SectionData>();
  PageSetupData& ps = s->pageSetup;
  ps.gutterOnTop = gutterAtTop_ ? 1 : 0;
  ps.twoOnOne = twoOnOne_ ? 1 : 0;
  if (!sp) {
    KeepSectionProps(sp, *s);
    return s;
  }
  ps.sectionStart = ValueFor(kSectionStarts, sp.child("w:type").attribute("w:val").value(), 2);
  pugi::xml_node pgSz = sp.child("w:pgSz");
  if (pgSz) {
    ps.pageWidth = FromTwips(ParseLongIn(pgSz.attribute("w:w").value(), Twips(ps.pageWidth), range::kPageSize));
    ps.pageHeight = FromTwips(ParseLongIn(pgSz.attribute("w:h").value(), Twips(ps.pageHeight), range::kPageSize));
    ps.orientation = std::string_view(pgSz.attribute("w:orient").value()) == "landscape" ? 1 : 0;
  }
  pugi::xml_node m = sp.child("w:pgMar");
  const std::pair<const char*, float*> margins[] = {
      {"w:top", &ps.topMargin},       {"w:right", &ps.rightMargin},
      {"w:bottom", &ps.bottomMargin}, {"w:left", &ps.leftMargin},
      {"w:header", &ps.headerDistance}, {"w:footer", &ps.footerDistance},
      {"w:gutter", &ps.gutter}};
  for (const auto& [name, field] : margins) {
    if (m.attribute(name)) *field = std::fabs(FromTwips(ParseLongIn(m.attribute(name).value(), 0, range::kOffset)));
  }
  pugi::xml_node src = sp.child("w:paperSrc");
  ps.firstPageTray = static_cast<int>(ParseLong(src.attribute("w:first").value(), 0));
  ps.otherPagesTray = static_cast<int>(ParseLong(src.attribute("w:other").value(), 0));
  ps.lineNumberingActive = sp.child("w:lnNumType") ? 1 : 0;
  pugi::xml_node pg = sp.child("w:pgNumType");
  s->pageNumbers.numberStyle = ValueFor(kPageNumberFormats, pg.attribute("w:fmt").value(), 0);
  if (pg.attribute("w:start")) {
    s->pageNumbers.restartNumberingAtSection = true;
    s->pageNumbers.startingNumber = static_cast<int>(ParseLongIn(pg.attribute("w:start").value(), 1, range::kStartNumber));
  }
  if (pg.attribute("w:chapStyle")) {
    s->pageNumbers.includeChapterNumber = true;
    s->pageNumbers.headingLevelForChapter = static_cast<int>(ParseLong(pg.attribute("w:chapStyle").value(), 0));
    s->pageNumbers.chapterPageSeparator = ValueFor(kChapterSeparators, pg.attribute("w:chapSep").value(), 0);
  }
  const std::string_view va = sp.child("w:vAlign").attribute("w:val").value();
  ps.verticalAlignment = va == "center" ? 1 : va == "both" ? 2 : va == "bottom" ? 3 : 0;
  ps.suppressEndnotes = sp.child("w:noEndnote") ? 1 : 0;
  ps.differentFirstPageHeaderFooter = sp.child("w:titlePg") ? 1 : 0;
  ps.gutterPos = sp.child("w:rtlGutter") ? 2 : (gutterAtTop_ ? 1 : 0);
  if (pugi::xml_node grid = sp.child("w:docGrid")) ReadDocGrid(grid, ps, GridFontSize());
  // Headers and footers: a missing reference keeps the previous section's.
  // Each slot is read once: its first reference that names a part of the
  // package wins and later ones are passed over, so no story read is
  // replaced while anchors point into it. A reference of an unknown type
  // stands for the default only where the section names no default.
  std::array<const Relationship*, 6> named{};
  std::array<const Relationship*, 2> unknownTyped{};  // header, footer
  for (pugi::xml_node ref : sp.children()) {
    const bool header = Is(ref, "w:headerReference");
    if (!header && !Is(ref, "w:footerReference")) continue;
    const Relationship* rel = mainBeingRead_->rels.Find(ref.attribute("r:id").value());
    if (!rel || rel->external || !pkg_.Has(rel->target)) continue;
    if (!IsRelationshipType(rel->type, "header") && !IsRelationshipType(rel->type, "footer")) {
      RaiseNotOfItsKind(rel->target, header ? u"页眉" : u"页脚");
    }
    const int slot = ValueFor(kHeaderFooterTypes, ref.attribute("w:type").value(), -1);
    const Relationship*& winner = slot < 0 ? unknownTyped[header ? 0 : 1] : named[static_cast<std::size_t>(slot + (header ? 0 : 3))];
    if (!winner) winner = rel;
  }
  for (std::size_t kind = 0; kind < 2; ++kind) {
    if (!named[3 * kind]) named[3 * kind] = unknownTyped[kind];
  }
  for (std::size_t slot = 0; slot < 6; ++slot) {
    if (named[slot]) s->headersFooters[slot] = HeaderFooter(static_cast<int>(slot), *named[slot]);
  }
  KeepSectionProps(sp, *s);
  return s;
}

// What the section's properties hold beside what the model reads of them
// (columns, page borders, line numbering, text direction …); none where
// the model writes them as read.
void DocxReader::KeepSectionProps(pugi::xml_node sp, SectionData& s) {
  PropsXml made(PropsKind::Section);
  WriteOwnSectionProps(made, s.pageSetup, s.pageNumbers, GridFontSize());
  // What the file leaves unsaid (a page size, the margins, or the whole
  // section's properties) the reading program chooses: it stays unsaid
  // while the model still holds what it took for it.
  bool unsaid = false;
  for (std::size_t i = 0; i < made.Count(); ++i) {
    const std::string name(made.NameAt(i));
    unsaid = unsaid || !sp.child(name.c_str());
  }
  // The references are the model's; a printer's settings name a part by a
  // relationship, which kept properties do not carry (a printer's own).
  s.kept = KeepUnlessMade(
      sp, made,
      [](pugi::xml_node c) {
        return !Is(c, "w:headerReference") && !Is(c, "w:footerReference") && !Is(c, "w:printerSettings");
      },
      unsaid);
}

float DocxReader::GridFontSize() const {
  for (const auto& s : d_.styles) {
    if (s->name == u"正文" && s->font.size) return *s->font.size;
  }
  return *DefaultFont().size;
}

}  // namespace word::ooxml
