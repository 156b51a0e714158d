#pragma once
// The cover's layout procedures. Each writes finished strings at the active
// document's selection: a frame maker and its writer run back to back (the
// writer types into the frame the maker left selected); every other writer
// makes its own box where the selection is and leaves the selection inside it,
// so the caller puts the selection back before the next piece. None handles a
// failure: the first one ends the procedure and reaches the caller, the pieces
// made so far stay.
#include "standardinfo/cover_tables.h"
#include "word/model/text.h"

namespace word {
class Application;
class Frame;
class Shape;
}  // namespace word

namespace standardinfo {

// A text box at the page position (millimetres), its text selected and, when
// a bookmark name is given, bookmarked.
word::Shape AddCoverTextBox(word::Application& app, const CoverBox& box);

// No border on any side and no shadow, as every frame of a standard has.
void ClearFrameBorders(word::Frame& frame);

// Selects a frame's text in front of its closing paragraph mark (which
// carries the frame), so that what is typed next goes into the frame.
void SelectFrameText(const word::Frame& frame);

// The marking and classification frames over the selection, bookmarked, their
// text selected.
void AddCoverMarkFrame(word::Application& app);
void AddCoverIcsFrame(word::Application& app);
void WriteCoverMark(word::Application& app, word::TextView mark);
// hasFilingNumber: nonzero for true, as the 16-bit flag is passed.
void WriteCoverClassification(word::Application& app, word::TextView ccsCode, short hasFilingNumber,
                              word::TextView icsCode, word::TextView filingNumber);

void WriteCoverEnterpriseName(word::Application& app, word::TextView name, word::TextView suffix);
void WriteCoverStandardNumber(word::Application& app, word::TextView number, word::TextView replacedNumbers);
void WriteCoverStandardName(word::Application& app, word::TextView name, word::TextView englishName,
                            word::TextView adoption);
void WriteCoverDates(word::Application& app, word::TextView issueDate, word::TextView implementDate);
// alignment 0: the issue date, flush left; otherwise the implementation date.
void WriteCoverDate(word::Application& app, word::TextView date, int alignment);
void WriteCoverPublisher(word::Application& app, word::TextView name);
// A rule 170 mm long at (left, top) millimetres on the page; left selected.
void DrawCoverLine(word::Application& app, short left, short top);

}  // namespace standardinfo
