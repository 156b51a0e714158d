#pragma once
// The names and content types of the parts this layer writes and reads.
#include "word/model/text.h"

namespace word::ooxml {

inline constexpr char kContentTypesPart[] = "[Content_Types].xml";
inline constexpr char kDocumentPart[] = "word/document.xml";
inline constexpr char kStylesPart[] = "word/styles.xml";
inline constexpr char kSettingsPart[] = "word/settings.xml";
inline constexpr char kNumberingPart[] = "word/numbering.xml";
inline constexpr char kFootnotesPart[] = "word/footnotes.xml";

inline constexpr char kDocumentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr char kStylesType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr char kSettingsType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
inline constexpr char kNumberingType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
inline constexpr char kFootnotesType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml";
inline constexpr char kHeaderType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
inline constexpr char kFooterType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";

// A custom footnote mark is written as a zero-width space in the reference's
// own run, the mark itself following in a run of its own: the word processor
// shows the text behind the reference, the office suite takes the text of the
// reference's run as its label and shows the rest too, so both show the mark
// once. The reader takes the next run's text as the mark.
inline constexpr char16_t kMarkInNextRun[] = u"\u200B";

// A block kept whole (a nested table, an imported chunk) stands in a paragraph
// of its own; where the format needs a paragraph behind it (the last of a cell,
// a story, a section), the writer writes that paragraph's mark as one marked
// so, which the reader takes for the block's own paragraph, not another.
inline constexpr char kBlockMark[] = "tsm:blockMark";

}  // namespace word::ooxml
