/*
 * Writes a list template's and a list level's own properties as child elements of w:abstractNum,
 * w:lvl and the level's w:pPr. Most children hold a single w:val, while the tab stop and the
 * indents take attributes of their own. Model values that select a name are clamped into the range
 * of their name table, so a value out of range still writes a known name.
 */
#include "word/ooxml/numbering_props.h"

#include <algorithm>

#include "word/ooxml/format_names.h"
#include "word/ooxml/units.h"

namespace word::ooxml {

namespace {

// A child of one w:val (named so apart from the writer's own, with which a
// unity build joins this file).
void ValueOf(PropsXml& props, const char* name, std::string_view v) { props.Add(name).Attr("w:val", v).Close(); }

}  // namespace

void WriteOwnTemplateProps(PropsXml& abstractNum, const model::ListTemplateData& t) {
  ValueOf(abstractNum, "w:multiLevelType", t.outline ? "multilevel" : "singleLevel");
  if (t.galleryCode != 0) ValueOf(abstractNum, "w:tmpl", LongHex(t.galleryCode));
  if (!t.name.empty()) ValueOf(abstractNum, "w:name", ToUtf8(t.name));
}

void WriteOwnLevelProps(PropsXml& lvl, const model::ListLevelData& l) {
  ValueOf(lvl, "w:start", Dec(l.startAt));
  ValueOf(lvl, "w:numFmt", NameFor(kListNumberFormats, l.numberStyle, "decimal"));
  if (!l.resetOnHigher) ValueOf(lvl, "w:lvlRestart", "0");
  static const char* kSuffix[] = {"tab", "space", "nothing"};
  // A trailingCharacter below 0 writes "tab" and one above 2 writes "nothing", so the index always
  // stays inside the three-entry array.
  ValueOf(lvl, "w:suff", kSuffix[std::clamp(l.trailingCharacter, 0, 2)]);
  ValueOf(lvl, "w:lvlText", ToUtf8(l.numberFormat));
  static const char* kJc[] = {"left", "center", "right"};
  ValueOf(lvl, "w:lvlJc", kJc[std::clamp(l.alignment, 0, 2)]);
}

void WriteOwnLevelParaProps(PropsXml& pPr, const model::ListLevelData& l) {
  if (l.tabPosition != 9999999.f) {
    pPr.Add("w:tabs").Open("w:tab").Attr("w:val", "num").Attr("w:pos", Twips(l.tabPosition)).Close().Close();
  }
  XmlWriter& ind = pPr.Add("w:ind").Attr("w:left", Twips(l.textPosition));
  // Hanging is the text position minus the number position in twips. With text at 720 and the
  // number at 360, w:hanging is 360; with the number at 900 it is -180, which is written as
  // w:firstLine 180.
  const long hanging = Twips(l.textPosition) - Twips(l.numberPosition);
  if (hanging >= 0) {
    ind.Attr("w:hanging", hanging);
  } else {
    ind.Attr("w:firstLine", -hanging);
  }
  ind.Close();
}

}  // namespace word::ooxml
