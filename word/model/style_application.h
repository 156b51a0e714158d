#pragma once
// What applying a paragraph style does to the text's own formatting.
namespace word::model {

class Editor;
class Story;

// Applying a paragraph style to paragraph `index` of s takes away each value
// of a property of direct character formatting that covers more than half of
// the paragraph (its mark included), as the word processor does: text set
// apart by a word or two keeps its look (other values of the property, a
// superscript among text set not raised too), a paragraph formatted
// throughout takes the style's. Footnote reference marks and formulas keep
// theirs, and count for no text of the paragraph.
void DropMostlyDirectFont(Editor& ed, Story& s, int index);

}  // namespace word::model
