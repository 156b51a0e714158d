// The hashes the reader interns formats by take every field the formats'
// equality compares: formats apart in one field alone fall into buckets
// apart, or a file of many such formats costs the square of their number.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "word/model/kept_content.h"
#include "word/ooxml/props_hash.h"

// A namespace of its own: a unity build joins this file with others.
namespace ooxml_props_hash {
using namespace word;

namespace {

// Each entry pairs a field's name, printed when its check fails, with a change that sets that one
// field on a default-made value.
template <typename T>
using Changes = std::vector<std::pair<const char*, std::function<void(T&)>>>;

// Each change sets one field of a value left as made otherwise.
template <typename T, typename Hash>
void ExpectEachChangeApart(const Changes<T>& changes) {
  // The hash of an untouched value, made once; every changed value must hash differently from it,
  // so any field the hash skips shows up here as an equal hash.
  const std::size_t plain = Hash{}(T{});
  for (const auto& [field, change] : changes) {
    // A fresh value-initialized T for each change, so the changed value differs from the default
    // in the named field alone and earlier changes never carry over.
    T changed{};
    change(changed);
    // Guards the premise: if a change leaves the value equal to the default, a differing hash
    // would prove nothing. ASSERT returns from this helper, so the remaining changes of that type
    // go unchecked.
    ASSERT_FALSE(changed == T{}) << field;
    // Equal values must hash equally, but values apart in this field alone should not, or many
    // formats that differ only here would fall into one bucket.
    EXPECT_NE(Hash{}(changed), plain) << field;
  }
}

// One shared instance each, held by pointer and set into the pointer fields (kept, object,
// wrapper, exceptions), so those fields differ from a default-made value.
const auto kKept = std::make_shared<const model::KeptProps>();
const auto kXml = std::make_shared<const model::KeptXml>();

// Runs the check once for each format type the reader interns, with one change for each field that
// type's equality compares.
TEST(OoxmlPropsHash, EveryFieldTheEqualityComparesTellsFormatsApart) {
  // Font formats: names, flags, sizes, the float spacing, the character style and the pointer
  // fields each get a value other than their default.
  ExpectEachChangeApart<FontProps, model::FontPropsHash>({
      {"name", [](FontProps& f) { f.name = u"A"; }}, {"nameFarEast", [](FontProps& f) { f.nameFarEast = u"A"; }},
      {"nameAscii", [](FontProps& f) { f.nameAscii = u"A"; }}, {"nameOther", [](FontProps& f) { f.nameOther = u"A"; }},
      {"size", [](FontProps& f) { f.size = 9; }}, {"bold", [](FontProps& f) { f.bold = 1; }},
      {"italic", [](FontProps& f) { f.italic = 1; }}, {"underline", [](FontProps& f) { f.underline = 1; }},
      {"strikeThrough", [](FontProps& f) { f.strikeThrough = 1; }},
      {"doubleStrikeThrough", [](FontProps& f) { f.doubleStrikeThrough = 1; }},
      {"outline", [](FontProps& f) { f.outline = 1; }}, {"emboss", [](FontProps& f) { f.emboss = 1; }},
      {"shadow", [](FontProps& f) { f.shadow = 1; }}, {"hidden", [](FontProps& f) { f.hidden = 1; }},
      {"smallCaps", [](FontProps& f) { f.smallCaps = 1; }}, {"allCaps", [](FontProps& f) { f.allCaps = 1; }},
      {"colorIndex", [](FontProps& f) { f.colorIndex = 2; }}, {"engrave", [](FontProps& f) { f.engrave = 1; }},
      {"superscript", [](FontProps& f) { f.superscript = 1; }}, {"subscript", [](FontProps& f) { f.subscript = 1; }},
      {"spacing", [](FontProps& f) { f.spacing = 1.5f; }}, {"scaling", [](FontProps& f) { f.scaling = 90; }},
      {"position", [](FontProps& f) { f.position = 3; }}, {"kerning", [](FontProps& f) { f.kerning = 8; }},
      {"animation", [](FontProps& f) { f.animation = 1; }},
      {"disableCharacterSpaceGrid", [](FontProps& f) { f.disableCharacterSpaceGrid = 1; }},
      {"emphasisMark", [](FontProps& f) { f.emphasisMark = 1; }},
      {"characterStyle", [](FontProps& f) { f.characterStyle = u"A"; }},
      {"object", [](FontProps& f) { f.object = kXml; }}, {"wrapper", [](FontProps& f) { f.wrapper = kXml; }},
      {"kept", [](FontProps& f) { f.kept = kKept; }},
  });
  // Paragraph formats. Two tab-stop changes differ from the default in different members: one only
  // in position, one only in leader, so the hash must cover every member of each stop. The border
  // changes each set a different member of BorderData. borderTop gets a default-made border, yet
  // the ASSERT has confirmed that the value still differs, so setting the border alone must change
  // the hash.
  ExpectEachChangeApart<ParaProps, model::ParaPropsHash>({
      {"leftIndent", [](ParaProps& p) { p.leftIndent = 1; }}, {"rightIndent", [](ParaProps& p) { p.rightIndent = 1; }},
      {"firstLineIndent", [](ParaProps& p) { p.firstLineIndent = 1; }},
      {"spaceBefore", [](ParaProps& p) { p.spaceBefore = 1; }}, {"spaceAfter", [](ParaProps& p) { p.spaceAfter = 1; }},
      {"lineSpacingRule", [](ParaProps& p) { p.lineSpacingRule = 1; }},
      {"lineSpacing", [](ParaProps& p) { p.lineSpacing = 1; }}, {"alignment", [](ParaProps& p) { p.alignment = 1; }},
      {"widowControl", [](ParaProps& p) { p.widowControl = 1; }},
      {"keepWithNext", [](ParaProps& p) { p.keepWithNext = 1; }},
      {"keepTogether", [](ParaProps& p) { p.keepTogether = 1; }},
      {"pageBreakBefore", [](ParaProps& p) { p.pageBreakBefore = 1; }},
      {"noLineNumber", [](ParaProps& p) { p.noLineNumber = 1; }}, {"hyphenation", [](ParaProps& p) { p.hyphenation = 1; }},
      {"outlineLevel", [](ParaProps& p) { p.outlineLevel = 1; }},
      {"autoAdjustRightIndent", [](ParaProps& p) { p.autoAdjustRightIndent = 1; }},
      {"disableLineHeightGrid", [](ParaProps& p) { p.disableLineHeightGrid = 1; }},
      {"farEastLineBreakControl", [](ParaProps& p) { p.farEastLineBreakControl = 1; }},
      {"wordWrap", [](ParaProps& p) { p.wordWrap = 1; }},
      {"hangingPunctuation", [](ParaProps& p) { p.hangingPunctuation = 1; }},
      {"halfWidthPunctuationOnTopOfLine", [](ParaProps& p) { p.halfWidthPunctuationOnTopOfLine = 1; }},
      {"addSpaceBetweenFarEastAndAlpha", [](ParaProps& p) { p.addSpaceBetweenFarEastAndAlpha = 1; }},
      {"addSpaceBetweenFarEastAndDigit", [](ParaProps& p) { p.addSpaceBetweenFarEastAndDigit = 1; }},
      {"baseLineAlignment", [](ParaProps& p) { p.baseLineAlignment = 1; }},
      {"tabStops", [](ParaProps& p) { p.tabStops = std::vector<TabStopData>{{12, 0, 0}}; }},
      {"a tab stop's leader", [](ParaProps& p) { p.tabStops = std::vector<TabStopData>{{0, 0, 1}}; }},
      {"shadingTexture", [](ParaProps& p) { p.shadingTexture = 1; }},
      {"shadingForegroundPatternColorIndex", [](ParaProps& p) { p.shadingForegroundPatternColorIndex = 1; }},
      {"shadingBackgroundPatternColorIndex", [](ParaProps& p) { p.shadingBackgroundPatternColorIndex = 1; }},
      {"borderTop", [](ParaProps& p) { p.borderTop = BorderData{}; }},
      {"borderLeft", [](ParaProps& p) { p.borderLeft = BorderData{1, 4, 0}; }},
      {"borderBottom", [](ParaProps& p) { p.borderBottom = BorderData{0, 8, 0}; }},
      {"borderRight", [](ParaProps& p) { p.borderRight = BorderData{0, 4, 3}; }},
      {"borderDistanceFromTop", [](ParaProps& p) { p.borderDistanceFromTop = 1; }},
      {"borderDistanceFromLeft", [](ParaProps& p) { p.borderDistanceFromLeft = 1; }},
      {"borderDistanceFromBottom", [](ParaProps& p) { p.borderDistanceFromBottom = 1; }},
      {"borderDistanceFromRight", [](ParaProps& p) { p.borderDistanceFromRight = 1; }},
      {"borderShadow", [](ParaProps& p) { p.borderShadow = 1; }}, {"kept", [](ParaProps& p) { p.kept = kKept; }},
  });
  // Row formats under the reader's own row hash. kept and exceptions are set to the same instance
  // in separate changes, so each pointer field must count on its own.
  ExpectEachChangeApart<model::RowData, ooxml::RowHash>({
      {"heightRule", [](model::RowData& r) { r.heightRule = 1; }}, {"height", [](model::RowData& r) { r.height = 1; }},
      {"alignment", [](model::RowData& r) { r.alignment = 1; }}, {"gridBefore", [](model::RowData& r) { r.gridBefore = 1; }},
      {"gridAfter", [](model::RowData& r) { r.gridAfter = 1; }}, {"skipBefore", [](model::RowData& r) { r.skipBefore = 1; }},
      {"skipAfter", [](model::RowData& r) { r.skipAfter = 1; }},
      {"heading", [](model::RowData& r) { r.heading = true; }}, {"cantSplit", [](model::RowData& r) { r.cantSplit = true; }},
      {"kept", [](model::RowData& r) { r.kept = kKept; }}, {"exceptions", [](model::RowData& r) { r.exceptions = kKept; }},
  });
  // Cell formats. Changing only the border at index 3 checks that the hash covers each element of
  // the borders array, not just the first; vMerge moves from its default to Continue.
  ExpectEachChangeApart<model::CellData, ooxml::CellHash>({
      {"width", [](model::CellData& c) { c.width = 1; }},
      {"a border", [](model::CellData& c) { c.borders[3].colorIndex = 1; }},
      {"merged", [](model::CellData& c) { c.merged = 1; }},
      {"vMerge", [](model::CellData& c) { c.vMerge = model::VMerge::Continue; }},
      {"kept", [](model::CellData& c) { c.kept = kKept; }},
  });
}

}  // namespace
}  // namespace ooxml_props_hash
